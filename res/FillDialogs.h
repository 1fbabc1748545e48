#pragma once
// The windows of Find Word and Fill, each one table in dialog units.
#include "platform/DialogTemplate.h"

namespace plenk {

enum FillControl : int {
    FoundEntry = 230,      // the entry at the cursor and its letters
    FoundWords = 231,      // the words that fit, best score first
    FoundCount = 232,      // how many
    CrossingsFillable = 233,
    PlaceButton = 234,     // the default button: Enter places the chosen word
    FillMessage = 240,     // what the fill is doing
    FillProgressBar = 241, // the time limit going, or the word lists loading
    FindPatternEdit = 235, // a pattern to look for, across lengths
    FindPatternButton = 236,
    FindAlphabetical = 237,  // the words in alphabetical order, not best first
    RescoreEdit = 238,     // the chosen word's new score
    RescoreButton = 239,
    NeverButton = 242,     // the chosen word never to be used
    ListsBox = 250,        // the word lists, first over the rest
    ListOn = 251,          // the chosen list used or not
    AddListButton = 252,
    RemoveListButton = 253,
    ListUpButton = 254,
    ListDownButton = 255,
    MinScoreEdit = 256,
    NeverEdit = 257,
};

const DialogTemplate& FindWordDlg();  // "FindWord_dlg"
const DialogTemplate& FillDlg();      // "Fill_dlg"
const DialogTemplate& LoadWordsDlg(); // "LoadWords_dlg"
const DialogTemplate& WordListsDlg(); // "WordLists_dlg"

}  // namespace plenk
