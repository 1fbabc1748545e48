#pragma once
// The "Clue" window: the clue of the entry being typed, broken into lines.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/RunState.h"
#include "platform/ToolWindow.h"

namespace plenk {

// The width of a text in pixels, as the window's drawing context measures it.
using TextWidth = std::function<int(std::string_view)>;

// The lines a UTF-8 `text` is drawn in, none wider than `width` where a break allows:
// breaks go at the last space or hyphen that lets the line fit; the space vanishes, the
// hyphen starts the next line. A run without either breaks after 20 characters, or sooner
// if those do not fit, so every clue ends in a few lines. An empty text has no lines.
std::vector<std::string> WrapClueText(std::string_view text, int width, const TextWidth& measure);

class TClueWindow : public ToolWindow {
    Q_OBJECT
public:
    // The record, for the label of the cursor's entry in the solver's view.
    TClueWindow(QWidget* parent, const std::string& title, const PuzzleRecord& p, const RunState& state);

    // The current clue, in as many lines as it takes.
    void Paint(Dc& dc) override;
    // What it shows, in UTF-8: the clue, led by its entry's label in the solver's view.
    std::string ShownText() const;
    // The window's height for the current clue: the usual four lines, or as many as a
    // longer clue takes.
    int HeightNeeded() const;
    static int HeightFor(int lines);

private:
    std::vector<std::string> Lines(const Dc& dc) const;

    const PuzzleRecord& p_;
    const RunState& state_;
};

}  // namespace plenk
