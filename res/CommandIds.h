#pragma once
// Menu command identifiers of the main window.

namespace plenk {

enum CommandId : int {
    CM_SOLVE = 101,
    CM_CONSTRUCT_OPEN = 102,
    CM_SAVE = 103,
    CM_SAVE_AS = 104,
    CM_PRINT = 105,
    CM_PRINTER_SETUP = 106,
    CM_EXIT = 107,
    CM_DICTIONARY = 110,
    CM_SCORE = 111,
    CM_EXPORT_METAFILE = 112,
    CM_EXPORT_EPS = 113,
    CM_ANALYZE = 114,
    CM_EXPORT_CLIPPER = 115,
    CM_FIND_DUPE = 116,
    CM_NEW_11 = 117,  // 117..123: new grids of 11, 13, ... 23
    CM_NEW_23 = 123,
    CM_REVERT = 124,
    CM_PREFERENCES = 125,
    CM_FIND_WORD = 126,
    CM_FILL = 127,
    CM_CHECK_LETTER = 128,  // 128..132: the solver's view's checking and revealing
    CM_CHECK_WORD = 129,
    CM_CHECK_PUZZLE = 130,
    CM_REVEAL_LETTER = 131,
    CM_REVEAL_WORD = 132,
    CM_UNDO = 133,
    CM_REDO = 134,
    CM_CIRCLE = 135,  // 135..140: construct mode's marks on the cursor's square, and the puzzle's texts
    CM_SHADE = 136,
    CM_UNMARK = 137,
    CM_REBUS = 138,
    CM_NULL = 139,
    CM_PROPERTIES = 140,
    CM_NOTES = 141,
    CM_WORD_LISTS = 142,
    CM_SHOW_FILLABILITY = 143,  // construct mode: the grid shaded where it will not fill
    CM_TIGHTEST_ENTRY = 144,    // the cursor to the entry fewest words fit
    CM_PENCIL = 150,  // 150..152: the solver's view's pencil and timer
    CM_PAUSE_TIMER = 151,
    CM_SHOW_TIMER = 152,
    CM_HELP_CONTENTS = 901,
    CM_ABOUT = 999,
};

// Position of the "&Special" pop-up on the menu bar, counted from 0: after Puzzle, Edit
// and Options.
inline constexpr int SpecialMenuPosition = 3;

constexpr int NewGridSize(int command) { return 11 + 2 * (command - CM_NEW_11); }

}  // namespace plenk
