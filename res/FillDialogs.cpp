#include "res/FillDialogs.h"

namespace plenk {

// A modeless window: its place is set beside the grid when it is first shown. The score
// stands after a tab, right of the longest word, and a word that stands inside another
// entry or holds one is marked after a second tab. A pattern looks across lengths instead
// of at the cursor's entry, until the field is emptied.
const DialogTemplate& FindWordDlg() {
    constexpr unsigned style = WS_POPUP | WS_CAPTION | WS_SYSMENU;  // closing it is Close
    static const DialogTemplate t{"FindWord_dlg", "Find Word", 0, 0, 180, 214, style, false, {
        {Ctl::Static, FoundEntry, "", 6, 6, 168, 10},
        {Ctl::Static, -1, "P&attern:", 6, 19, 30, 10},
        {Ctl::Edit, FindPatternEdit, "", 38, 17, 94, 12, CS_NONE, 60},
        {Ctl::PushButton, FindPatternButton, "&Look", 136, 16, 38, 14},
        {Ctl::ListBox, FoundWords, "", 6, 33, 168, 96, CS_NONE, 0, {110, 130}},
        {Ctl::Static, FoundCount, "", 6, 132, 168, 10},
        {Ctl::CheckBox, CrossingsFillable, "only words that leave every crossing entry fillable", 6, 144, 168, 10,
         CS_CHECKED},
        {Ctl::CheckBox, FindAlphabetical, "in alp&habetical order", 6, 156, 168, 10},
        {Ctl::Static, -1, "&Score:", 6, 172, 24, 10},
        {Ctl::Edit, RescoreEdit, "", 32, 170, 24, 12, CS_NONE, 3},
        {Ctl::PushButton, RescoreButton, "&Rescore", 60, 169, 50, 14},
        {Ctl::PushButton, NeverButton, "&Never Use", 114, 169, 60, 14},
        {Ctl::DefPushButton, PlaceButton, "&Place", 34, 193, 50, 14},
        {Ctl::PushButton, 2, "Close", 96, 193, 50, 14},
    }};
    return t;
}

// The lists Find Word and Fill take their words from, first over the rest, the built-in
// list among them; each on or off. Words below the least score, and those never to use,
// are left out.
const DialogTemplate& WordListsDlg() {
    static const DialogTemplate t{"WordLists_dlg", "Word Lists", 40, 30, 240, 178, ModalDialogStyle, false, {
        {Ctl::Static, -1, "&Lists, each over those below it:", 6, 6, 160, 10},
        {Ctl::ListBox, ListsBox, "", 6, 17, 170, 84},
        {Ctl::PushButton, AddListButton, "&Add...", 182, 17, 52, 14},
        {Ctl::PushButton, RemoveListButton, "&Remove", 182, 35, 52, 14},
        {Ctl::PushButton, ListUpButton, "Move &Up", 182, 53, 52, 14},
        {Ctl::PushButton, ListDownButton, "Move &Down", 182, 71, 52, 14},
        {Ctl::CheckBox, ListOn, "&Use this list", 6, 105, 120, 10},
        {Ctl::Static, -1, "Least &score (0 to 100):", 6, 122, 84, 10},
        {Ctl::Edit, MinScoreEdit, "", 92, 120, 24, 12, CS_NONE, 3},
        {Ctl::Static, -1, "&Never use:", 6, 138, 40, 10},
        {Ctl::Edit, NeverEdit, "", 48, 136, 186, 12},
        {Ctl::DefPushButton, 1, "OK", 118, 158, 50, 14},
        {Ctl::PushButton, 2, "Cancel", 184, 158, 50, 14},
    }};
    return t;
}

// Enter and Esc both cancel: the dialog asks nothing, it only shows the search going.
const DialogTemplate& FillDlg() {
    static const DialogTemplate t{"Fill_dlg", "Fill", 60, 60, 160, 72, ModalDialogStyle, false, {
        {Ctl::Static, FillMessage, "", 8, 8, 144, 20},
        {Ctl::ProgressBar, FillProgressBar, "", 8, 30, 144, 10},
        {Ctl::DefPushButton, 2, "Cancel", 56, 50, 48, 14},
    }};
    return t;
}

// The word lists loading: Fill's dialog under a caption of its own, since Find Word and
// Show Fillability wait for the lists too.
const DialogTemplate& LoadWordsDlg() {
    static const DialogTemplate t = [] {
        DialogTemplate load = FillDlg();
        load.name = "LoadWords_dlg";
        load.caption = "Word Lists";
        return load;
    }();
    return t;
}

}  // namespace plenk
