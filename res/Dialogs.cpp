#include "res/Dialogs.h"

namespace plenk {

namespace {

// The kinds of file the open dialog lists: the program's own puzzles first, then the
// crossword files it converts into its own on opening.
constexpr const char* OpenFileTypes = "Puzzles (*.plz)\nCrossword files (*.puz *.ipuz)";
constexpr const char* WordListTypes = "Word lists (*.txt *.dict)\nAll files (*)";

DialogTemplate FileDialogTemplate(const char* name, bool withFileList, const char* nameLabel = "Pu&zzle:",
                                  const char* filesLabel = "&Puzzles:", const char* types = OpenFileTypes) {
    DialogTemplate t{name, name, 20, 20, 222, withFileList ? 160 : 132, ModalDialogStyle, false, {}};
    t.controls = {
        {Ctl::Static, -1, nameLabel, 6, 8, 32, 10},
        {Ctl::Edit, 100, "", 40, 6, 130, 12, CS_NONE, 255},
        {Ctl::Static, -1, "Directory:", 6, 24, 42, 10},
        {Ctl::Static, 101, "", 50, 24, 166, 10},
        {Ctl::DefPushButton, 1, "OK", 178, 6, 38, 14},
        {Ctl::PushButton, 2, "Cancel", 178, 24, 38, 14},
    };
    const int dirsX = withFileList ? 112 : 6;
    if (withFileList) {
        t.controls.push_back({Ctl::Static, -1, filesLabel, 6, 40, 80, 10});
        t.controls.push_back({Ctl::ListBox, 102, "", 6, 50, 100, 76});
    }
    t.controls.push_back({Ctl::Static, -1, "&Directories:", dirsX, 40, 80, 10});
    t.controls.push_back({Ctl::ListBox, 103, "", dirsX, 50, 104, 76});
    if (withFileList) {
        t.controls.push_back({Ctl::Static, -1, "List files of &type:", 6, 130, 100, 10});
        t.controls.push_back({Ctl::DropList, 104, types, 6, 140, 210, 36});
    }
    return t;
}

}  // namespace

const DialogTemplate& PuzzleOpenDlg() {
    static const DialogTemplate t = FileDialogTemplate("Puzzle Open", true);
    return t;
}

const DialogTemplate& WordListOpenDlg() {
    static const DialogTemplate t = FileDialogTemplate("Word List Open", true, "&List:", "&Files:", WordListTypes);
    return t;
}

const DialogTemplate& PuzzleSaveAsDlg() {
    static const DialogTemplate t = FileDialogTemplate("Puzzle Save As", false);
    return t;
}

const DialogTemplate& SaveDlg() {
    static const DialogTemplate t{"Save_dlg", "", 60, 60, 130, 65, WS_POPUP | WS_BORDER, false, {
        {Ctl::BlackFrame, -1, "", 4, 4, 122, 57},
        {Ctl::Static, -1, "Puzzle has been saved !", 24, 28, 96, 10},
    }};
    return t;
}

const DialogTemplate& RevertDlg() {
    static const DialogTemplate t{"Revert_dlg", "Revert to saved", 60, 60, 128, 67, ModalDialogStyle, false, {
        {Ctl::BlackFrame, -1, "", 4, 4, 120, 59},
        {Ctl::Static, -1, "Abandon work and revert to last saved version?", 12, 8, 103, 26},
        {Ctl::PushButton, 1, "OK", 12, 36, 45, 17},
        {Ctl::PushButton, 2, "Cancel", 70, 36, 45, 17},
    }};
    return t;
}

const DialogTemplate& AboutDlg() {
    static const DialogTemplate t{"About_dlg", "About Plenwick Demo", 50, 30, 142, 150, ModalDialogStyle, false, {
        {Ctl::BlackFrame, -1, "", 4, 4, 134, 142},
        {Ctl::StaticCenter, -1, "PLENWICK FOR WINDOWS", 20, 10, 102, 10},
        {Ctl::Static, -1, "--------------------------------", 23, 20, 96, 8},
        {Ctl::StaticCenter, -1, "Crosswords to solve, build,", 12, 32, 118, 9},
        {Ctl::StaticCenter, -1, "clue, score and print.", 12, 42, 118, 9},
        {Ctl::StaticCenter, -1, "Version 1.0", 12, 56, 118, 9},
        {Ctl::Static, -1, "--------------------------------", 23, 75, 96, 8},
        {Ctl::StaticCenter, -1, "Plenwick Demo", 12, 88, 118, 9},
        {Ctl::StaticCenter, -1, "Free software for the desktop", 12, 100, 118, 9},
        {Ctl::DefPushButton, 1, "OK", 54, 126, 34, 14},
    }};
    return t;
}

const DialogTemplate& PrefDlg() {
    static const DialogTemplate t{"Pref_dlg", "Preferences", 40, 30, 140, 228, ModalDialogStyle, true, {
        {Ctl::Static, -1, "Manuscript Heading", 6, 6, 90, 9},
        {Ctl::Edit, 142, "", 10, 16, 124, 12, CS_NONE, 59},
        {Ctl::Edit, 143, "", 10, 30, 124, 12, CS_NONE, 59},
        {Ctl::Edit, 144, "", 10, 44, 124, 12, CS_NONE, 59},
        {Ctl::Edit, 145, "", 10, 58, 124, 12, CS_DISABLED, 59},
        {Ctl::Edit, 146, "", 10, 72, 124, 12, CS_DISABLED, 59},
        {Ctl::Static, -1, "Dictionary Path", 6, 86, 90, 9},
        {Ctl::Edit, 147, "", 10, 96, 124, 12, CS_NONE, 78},
        {Ctl::CheckBox, 148, "Sound Card", 6, 112, 66, 10, CS_DISABLED},
        {Ctl::CheckBox, 152, "Clues On Left", 6, 124, 66, 10},
        {Ctl::Radio, 149, "Text Out ASCII", 76, 112, 62, 10, CS_DISABLED},
        {Ctl::Radio, 150, "Text Out ANSI", 76, 124, 62, 10, CS_DISABLED},
        {Ctl::Static, -1, "Page Length", 36, 140, 44, 9},
        {Ctl::DropList, 153, "", 81, 138, 22, 44, CS_NONE, 2},
        {Ctl::CheckBox, 154, "Solver's &View", 6, 154, 90, 10},
        {Ctl::CheckBox, 156, "&Tab skips filled entries", 16, 166, 118, 10},
        // The folders of the puzzles whose clues the clue editor suggests, separated by ";".
        {Ctl::Static, -1, "Clue &Folders", 6, 180, 90, 9},
        {Ctl::Edit, 155, "", 10, 190, 124, 12, CS_NONE, 255},
        {Ctl::PushButton, 2, "&Cancel", 10, 208, 50, 14},
        {Ctl::PushButton, 1, "&OK", 80, 208, 50, 14},
        {Ctl::DefPushButton, 151, "", 144, 10, 8, 4, CS_HIDDEN},
    }};
    return t;
}

const DialogTemplate& PrintDlg() {
    constexpr unsigned style = DS_MODALFRAME | WS_POPUP | WS_CAPTION;  // no system menu: OK, Cancel or Escape
    static const DialogTemplate t{"Print_dlg", "Print", 21, 21, 188, 138, style, false, {
        {Ctl::Static, 131, "Printer Name", 9, 8, 110, 8},
        {Ctl::GroupBox, 138, "Print Style", 10, 20, 111, 80},
        {Ctl::Radio, 132, "&Manuscript", 17, 35, 99, 13},
        {Ctl::Radio, 133, "&Numbered grid", 17, 50, 98, 13},
        {Ctl::Radio, 134, "&Solution grid", 17, 65, 98, 13},
        {Ctl::Radio, 135, "&Puzzle page", 17, 80, 98, 13},
        {Ctl::Static, -1, "Puzzle Title", 9, 104, 110, 8},
        {Ctl::Edit, 141, "", 10, 116, 111, 12, CS_NONE, 29},
        {Ctl::BitmapButton, 1, "OK", 141, 8, 35, 25, CS_CHECKED},
        {Ctl::BitmapButton, 2, "Cancel", 141, 40, 32, 20},
    }};
    return t;
}

const DialogTemplate& WinnerDlg() {
    constexpr unsigned style = WS_POPUP | WS_CAPTION;  // no system menu: the buttons and Escape are the ways out
    static const DialogTemplate t{"Winner_dlg", "Congratulations!", 40, 44, 142, 78, style, false, {
        {Ctl::Static, -1, "Puzzle has been correctly solved ...", 12, 8, 118, 9},
        {Ctl::DefPushButton, 2, "C&ancel", 93, 56, 36, 14},
        {Ctl::PushButton, 139, "&Clear", 13, 56, 36, 14},
        {Ctl::PushButton, 140, "&Delete", 53, 56, 36, 14},
    }};
    return t;
}

const DialogTemplate& WinnerRevealedDlg() {
    static const DialogTemplate t = [] {
        DialogTemplate d = WinnerDlg();
        d.controls.push_back({Ctl::Static, WinnerTimeId, "", 12, 22, 118, 9});
        d.controls.push_back({Ctl::Static, WinnerRevealedNoteId, "", 12, 34, 118, 9});
        return d;
    }();
    return t;
}

}  // namespace plenk
