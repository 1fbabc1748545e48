#!/usr/bin/env bash
# Solves the first entry of the sample meadow as a screen-reader user does: on a display
# of its own (Xvfb and openbox) with a session bus and the accessibility bus, the program
# started as a desktop starts it for a screen reader, and solve_by_ear.py reading it
# through AT-SPI and typing with xdotool. Exits 77 (skipped) when a package it needs is
# missing (xvfb, openbox, xdotool, x11-utils, dbus, at-spi2-core, python3-pyatspi); every
# step has a time limit.
#   tests/atspi/solve-by-ear.sh BUILD_DIR [SCREENSHOT.png]
set -euo pipefail
build=$(cd "$1" && pwd)
shot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb openbox xdotool xprop dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/bin/puzzles/meadow.plz" "$work/"
# The settings of a fresh installation, in a folder of the run's own.
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

export PLENK_BUILD="$build" PLENK_WORK="$work" PLENK_SHOT="$shot" PLENK_HERE="$here"
timeout 120 dbus-run-session -- bash -c '
  set -u
  pids=()
  stop() { for ((i=${#pids[@]}-1; i>=0; i--)); do kill "${pids[i]}" 2>/dev/null; wait "${pids[i]}" 2>/dev/null; done; }
  trap stop EXIT
  # Xvfb takes a display number no other server holds and says which.
  exec 3>"$PLENK_WORK/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$PLENK_WORK/xvfb.log" 2>&1 & pids+=($!)
  exec 3>&-
  for _ in $(seq 100); do [ -s "$PLENK_WORK/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$PLENK_WORK/display")"
  [ "$DISPLAY" != ":" ] || { echo "Xvfb did not start"; exit 1; }
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$PLENK_WORK/bus.log" 2>&1 & pids+=($!)
  openbox >"$PLENK_WORK/openbox.log" 2>&1 & pids+=($!)
  # The program starts once the window manager can give its window the keyboard.
  for _ in $(seq 100); do xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break; sleep 0.1; done
  # Qt offers its accessibility tree to a screen reader once the desktop says one runs;
  # here no desktop says it, so the program is told to offer it all the same.
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PLENK_BUILD/bin/plenkapp" "$PLENK_WORK/meadow.plz" >"$PLENK_WORK/app.log" 2>&1 & pids+=($!)
  status=0
  timeout 90 /usr/bin/python3 -u "$PLENK_HERE/solve_by_ear.py" "$DISPLAY" SALON || status=$?
  if [ -n "$PLENK_SHOT" ]; then
    xwd -root -silent | convert xwd:- "$PLENK_SHOT" 2>/dev/null || echo "no screenshot: xwd or convert is missing"
  fi
  exit $status
'
