#pragma once
#include <vector>

#include "platform/Menu.h"

namespace plenk {

// "Main_Menu": the main window's menu, every item in its state at start-up.
const std::vector<MenuItemSpec>& MainMenu();
// "Plenk_Acc": Ctrl+S, Ctrl+P and Ctrl+X, and Ctrl+F and Ctrl+L for Find Word and Fill.
const std::vector<AcceleratorSpec>& PlenkAcc();

}  // namespace plenk
