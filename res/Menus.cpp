#include "res/Menus.h"

#include "res/CommandIds.h"

namespace plenk {

const std::vector<int>& SolverViewCommands() {
    static const std::vector<int> ids = {CM_CHECK_LETTER, CM_CHECK_WORD, CM_CHECK_PUZZLE, CM_REVEAL_LETTER,
                                         CM_REVEAL_WORD, CM_PENCIL, CM_PAUSE_TIMER, CM_SHOW_TIMER};
    return ids;
}

std::string ScoreItemText(bool solverView) { return solverView ? "&Score Puzzle\tCtrl+Shift+S" : "&Score Puzzle"; }

const std::vector<AcceleratorSpec>& SolverViewAcc() {
    static const std::vector<AcceleratorSpec> table = {{"Ctrl+Shift+S", CM_SCORE}};
    return table;
}

const std::vector<MenuItemSpec>& MainMenu() {
    static const std::vector<MenuItemSpec> menu = {
        {0, "&Puzzle", false, {
            {CM_SOLVE, "&Solve...", false, {}},
            {0, "&Construct", false, {
                {0, "&New", false, {
                    {117, "11 x", false, {}}, {118, "13 x", false, {}}, {119, "15 x", false, {}},
                    {120, "17 x", false, {}}, {121, "19 x", false, {}}, {122, "21 x", false, {}},
                    {123, "23 x", false, {}},
                }},
                {CM_CONSTRUCT_OPEN, "&Open...", false, {}},
            }},
            {0, "", false, {}},
            {CM_SAVE, "Sa&ve\tCtrl+S", true, {}},
            {CM_SAVE_AS, "Save &As...", true, {}},
            {0, "", false, {}},
            {CM_PRINT, "&Print...\tCtrl+P", true, {}},
            {CM_PRINTER_SETUP, "P&rinter Setup...", false, {}},
            {0, "", false, {}},
            {CM_EXIT, "E&xit\tCtrl+X", false, {}},
        }},
        {0, "&Edit", false, {
            {CM_UNDO, "&Undo\tCtrl+Z", true, {}},
            {CM_REDO, "&Redo\tCtrl+Y", true, {}},
        }},
        {0, "&Options", false, {
            {CM_DICTIONARY, "&Dictionary", false, {}},
            {0, "", false, {}},
            {CM_SCORE, "&Score Puzzle", true, {}},
            // Shown only in the solver's view (SolverViewCommands).
            {CM_CHECK_LETTER, "Check &Letter\tCtrl+Shift+L", true, {}},
            {CM_CHECK_WORD, "Check &Word\tCtrl+Shift+W", true, {}},
            {CM_CHECK_PUZZLE, "&Check Puzzle\tCtrl+Shift+P", true, {}},
            {CM_REVEAL_LETTER, "Reveal L&etter\tCtrl+Shift+R", true, {}},
            {CM_REVEAL_WORD, "Reveal W&ord\tCtrl+Shift+E", true, {}},
            {CM_PENCIL, "Penc&il\tCtrl+Shift+I", true, {}},
            {CM_PAUSE_TIMER, "Pause &Timer", true, {}},
            {CM_SHOW_TIMER, "Show Ti&mer", true, {}},
            {CM_REVERT, "&Revert to Saved...", true, {}},
            {CM_FIND_DUPE, "&Find Dupe...", true, {}},
            {CM_SHOW_FILLABILITY, "Show F&illability", true, {}},
            {CM_TIGHTEST_ENTRY, "&Tightest Entry\tCtrl+T", true, {}},
            {CM_NOTES, "Puzzle &Notes...", true, {}},
            {0, "", false, {}},
            {CM_PREFERENCES, "&Preferences...", false, {}},
        }},
        {0, "&Special", true, {
            {CM_EXPORT_METAFILE, "Export &Metafile", false, {}},
            {CM_EXPORT_EPS, "Export &EPS", false, {}},
            {CM_EXPORT_CLIPPER, "Export &Clipper", false, {}},
            {0, "", false, {}},
            {CM_ANALYZE, "&Analyze...", false, {}},
            {0, "", false, {}},
            {CM_FIND_WORD, "Find &Word...\tCtrl+F", false, {}},
            {CM_FILL, "&Fill\tCtrl+L", false, {}},
            {CM_WORD_LISTS, "Word &Lists...", false, {}},
            {0, "", false, {}},
            {CM_CIRCLE, "C&ircle Square\tCtrl+Shift+C", false, {}},
            {CM_SHADE, "S&hade Square\tCtrl+Shift+H", false, {}},
            {CM_UNMARK, "&Unmark Square", false, {}},
            {CM_REBUS, "&Rebus Square\tIns", false, {}},
            {CM_NULL, "&Null Square\tCtrl+Shift+N", false, {}},
            {0, "", false, {}},
            {CM_PROPERTIES, "Puzzle &Properties...", false, {}},
        }},
        {0, "&Help", false, {
            {CM_HELP_CONTENTS, "&Contents", false, {}},
            {0, "", false, {}},
            {CM_ABOUT, "&About...", false, {}},
        }},
    };
    return menu;
}

const std::vector<AcceleratorSpec>& PlenkAcc() {
    static const std::vector<AcceleratorSpec> table = {
        {"Ctrl+S", CM_SAVE},
        {"Ctrl+P", CM_PRINT},
        {"Ctrl+X", CM_EXIT},
        {"Ctrl+F", CM_FIND_WORD},
        {"Ctrl+L", CM_FILL},
        {"Ctrl+T", CM_TIGHTEST_ENTRY},
        {"Ctrl+Shift+L", CM_CHECK_LETTER},
        {"Ctrl+Shift+W", CM_CHECK_WORD},
        {"Ctrl+Shift+P", CM_CHECK_PUZZLE},
        {"Ctrl+Shift+R", CM_REVEAL_LETTER},
        {"Ctrl+Shift+E", CM_REVEAL_WORD},
        {"Ctrl+Shift+I", CM_PENCIL},
        {"Ctrl+Shift+C", CM_CIRCLE},
        {"Ctrl+Shift+H", CM_SHADE},
        {"Ctrl+Shift+N", CM_NULL},
        {"Ctrl+Z", CM_UNDO},
        {"Ctrl+Y", CM_REDO},
        {"Ctrl+Shift+Z", CM_REDO},
    };
    return table;
}

}  // namespace plenk
