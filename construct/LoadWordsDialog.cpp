#include "construct/LoadWordsDialog.h"

#include <QProgressBar>
#include <algorithm>

#include "res/FillDialogs.h"

namespace plenk {

TLoadWordsDialog::TLoadWordsDialog(QWidget* parent) : TWorkDialog(parent, LoadWordsDlg()) {
    ProgressItem(FillProgressBar)->setRange(0, 0);  // busy: how long a list takes is not known ahead
}

LoadedWords TLoadWordsDialog::Run(const WordChoice& choice, const std::string& builtInList) {
    const auto on = std::count_if(choice.Lists.begin(), choice.Lists.end(), [](const ListChoice& l) { return l.On; });
    SetItemText(FillMessage, on > 1 ? "Loading the word lists..." : "Loading the word list...");
    LoadedWords loaded;
    RunAside([&] { loaded = LoadWords(choice, builtInList, CancelFlag()); }, QuietLoad);
    return loaded;
}

}  // namespace plenk
