#include "construct/WordListsDialog.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <charconv>

#include "construct/WordSource.h"
#include "platform/Alert.h"
#include "platform/Modal.h"
#include "platform/Settings.h"
#include "res/Dialogs.h"
#include "res/FillDialogs.h"

namespace plenk {

std::string ListLine(const ListChoice& list) {
    return std::string(list.On ? "[x] " : "[ ] ") + (list.BuiltIn() ? "Built-in list" : list.Path);
}

TWordListsDialog::TWordListsDialog(QWidget* parent, std::string builtInPath)
    : TemplateDialog(parent, WordListsDlg()), builtInPath_(std::move(builtInPath)) {
    QListWidget* lists = ListItem(ListsBox);
    connect(lists, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(choice_.Lists.size())) CheckItem(ListOn, choice_.Lists[row].On);
    });
    connect(ButtonItem(ListOn), &QAbstractButton::toggled, this, [this](bool on) {
        const int row = Current();
        if (row < 0 || choice_.Lists[row].On == on) return;
        choice_.Lists[row].On = on;
        ShowLists(row);
    });
}

void TWordListsDialog::SetupWindow() {
    choice_ = WordChoiceFromSettings(SettingsPath);
    ShowLists(0);
    SetItemText(MinScoreEdit, std::to_string(choice_.MinScore));
    SetItemText(NeverEdit, NeverWordsText(choice_.Never));
    ListItem(ListsBox)->setFocus();
}

void TWordListsDialog::ShowLists(int current) {
    QListWidget* lists = ListItem(ListsBox);
    const QSignalBlocker quiet(lists);
    lists->clear();
    for (const ListChoice& list : choice_.Lists) lists->addItem(QString::fromStdString(ListLine(list)));
    if (current >= 0 && current < lists->count()) {
        lists->setCurrentRow(current);
        CheckItem(ListOn, choice_.Lists[current].On);
    }
}

int TWordListsDialog::Current() const {
    const int row = ListItem(ListsBox)->currentRow();
    return row >= 0 && row < static_cast<int>(choice_.Lists.size()) ? row : -1;
}

void TWordListsDialog::Command(int id) {
    switch (id) {
    case AddListButton: AddList(); break;
    case RemoveListButton: {
        const int row = Current();
        // The built-in list stays among them: switched off, it gives no words.
        if (row < 0 || choice_.Lists[row].BuiltIn()) {
            MessageBeep(0);
            break;
        }
        choice_.Lists.erase(choice_.Lists.begin() + row);
        ShowLists(std::min(row, static_cast<int>(choice_.Lists.size()) - 1));
        break;
    }
    case ListUpButton: Move(-1); break;
    case ListDownButton: Move(1); break;
    case IDOK:
        if (!ReadFields()) break;
        if (!WriteWordChoice(choice_, SettingsPath)) {
            ReportError("Cannot write the settings file.");
            break;
        }
        EndDialog(IDOK);
        break;
    default: TemplateDialog::Command(id);
    }
}

void TWordListsDialog::Move(int by) {
    const int row = Current();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= static_cast<int>(choice_.Lists.size())) {
        MessageBeep(0);
        return;
    }
    std::swap(choice_.Lists[row], choice_.Lists[to]);
    ShowLists(to);
}

void TWordListsDialog::AddList() {
    const auto path = RunFileDialog(this, WordListOpenDlg(), "Add a word list", "*.txt", ".txt");
    if (!path) return;
    for (const ListChoice& list : choice_.Lists)
        if (list.Path == *path) return;  // there already
    const int row = std::max(Current(), 0);
    choice_.Lists.insert(choice_.Lists.begin() + row, {*path, true});
    ShowLists(row);
}

// The least score and the never list, from their fields; false, said, when the score is none.
bool TWordListsDialog::ReadFields() {
    const std::string text = ItemText(MinScoreEdit);
    int score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || score < MinWordScore ||
        score > MaxWordScore) {
        ReportError("The least score is a number from 0 to 100.");
        EditItem(MinScoreEdit)->setFocus();
        return false;
    }
    choice_.MinScore = score;
    choice_.Never = ParseNeverWords(ItemText(NeverEdit));
    return true;
}

}  // namespace plenk
