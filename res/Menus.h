#pragma once
#include <string>
#include <vector>

#include "platform/Menu.h"

namespace plenk {

// "Main_Menu": the main window's menu, every item in its state at start-up.
const std::vector<MenuItemSpec>& MainMenu();
// The items of the solver's view, hidden while it is off: check and reveal, the pencil and
// the timer.
const std::vector<int>& SolverViewCommands();
// "Plenk_Acc": Ctrl+S, Ctrl+P and Ctrl+X, Ctrl+F and Ctrl+L for Find Word and Fill,
// Ctrl+T for the tightest entry while the grid shows its fillability,
// Ctrl+Shift with L, W, P, R and E to check and reveal and I for the pencil, Ctrl+Z to
// undo, and Ctrl+Y or Ctrl+Shift+Z to redo.
const std::vector<AcceleratorSpec>& PlenkAcc();
// Score Puzzle has a shortcut only in the solver's view, Ctrl+Shift+S, which its item
// then shows.
const std::vector<AcceleratorSpec>& SolverViewAcc();
std::string ScoreItemText(bool solverView);

}  // namespace plenk
