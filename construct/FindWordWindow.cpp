#include "construct/FindWordWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QLineEdit>
#include <algorithm>
#include <charconv>
#include <cstring>

#include "construct/WordSource.h"
#include "fill/UserWordList.h"
#include "fill/WordChoice.h"
#include "platform/Alert.h"
#include "platform/Profile.h"
#include "platform/Settings.h"

#include "grid/GridGeometry.h"
#include "grid/GridPainter.h"
#include "model/RunState.h"
#include "platform/Modal.h"
#include "res/FillDialogs.h"

namespace plenk {

namespace {

// "12 Across: C.T..": the entry as the clue editor labels it, and its letters, a dot for
// each empty square.
std::string EntryLabel(const PuzzleRecord& p, const PuzzleExtras& extras, const Entry& e) {
    std::string letters = EntryWord(p, extras, e);
    std::replace(letters.begin(), letters.end(), '\0', '.');
    return EntryName(e.Number, e.Direction) + ": " + letters;
}

std::string CountText(std::size_t count) {
    if (count == 0) return "No word fits.";
    if (count == 1) return "1 word fits.";
    return std::to_string(count) + " words fit.";
}

std::string PatternCountText(std::size_t count) {
    if (count == 0) return "No word matches.";
    if (count == 1) return "1 word matches.";
    return std::to_string(count) + " words match.";
}

// "STOP\t85\tin STOPS": the word, its score, and the entry it stands in or holds.
std::string MatchLine(const WordMatch& m) {
    std::string line = m.Word + "\t" + std::to_string(m.Score);
    if (!m.Nests.empty()) line += (m.Nests.size() > m.Word.size() ? "\tin " : "\tholds ") + m.Nests;
    return line;
}

}  // namespace

TFindWordWindow::TFindWordWindow(QWidget* parent, GridHost& host, WordSource& source)
    : TemplateDialog(parent, FindWordDlg()), host_(host), source_(source), record_(host.Record()), state_(host.Run()) {
    setModal(false);
    QListWidget* list = ListItem(FoundWords);
    list->setUniformItemSizes(true);  // a short entry has thousands of words
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { PlaceChosen(); });
    connect(ButtonItem(CrossingsFillable), &QAbstractButton::toggled, this, [this] { Refresh(); });
    connect(ButtonItem(FindAlphabetical), &QAbstractButton::toggled, this, [this] { Refresh(); });
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(matches_.size())) SetItemText(RescoreEdit, std::to_string(matches_[row].Score));
    });
    qApp->installEventFilter(this);
}

void TFindWordWindow::Open(std::shared_ptr<const WordIndex> words) {
    words_ = std::move(words);
    // With no snapshot to compare against, the Refresh below searches even if nothing has changed
    // since the window was last open.
    looked_.reset();
    Refresh();
    show();
    raise();
    activateWindow();
    ListItem(FoundWords)->setFocus();
}

void TFindWordWindow::Command(int id) {
    switch (id) {
    case PlaceButton:
        // Enter in a field acts on that field; elsewhere it places the chosen word.
        if (focusWidget() == EditItem(FindPatternEdit)) Command(FindPatternButton);
        else if (focusWidget() == EditItem(RescoreEdit)) RescoreChosen();
        else PlaceChosen();
        break;
    case FindPatternButton:
        pattern_ = ItemText(FindPatternEdit);
        Refresh();
        ListItem(FoundWords)->setFocus();
        break;
    case RescoreButton: RescoreChosen(); break;
    case NeverButton: NeverUseChosen(); break;
    default: TemplateDialog::Command(id);
    }
}

// A filter runs before the event's receiver, so cursor and letters are still the old ones here and
// a direct Refresh would miss the change. Returning false lets the event go on to its receiver.
bool TFindWordWindow::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (isVisible()) RefreshSoon();
        break;
    default: break;
    }
    return false;
}

// After the event that called for it has been handled, and once for a burst of them.
void TFindWordWindow::RefreshSoon() {
    if (refreshPending_) return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so that input arriving during Refresh can queue another.
            // The window may have been hidden since the call was queued, hence the second test.
            refreshPending_ = false;
            if (isVisible()) Refresh();
        },
        Qt::QueuedConnection);
}

TFindWordWindow::Looked TFindWordWindow::LookNow() const {
    Looked now;
    now.Cursor = state_.Cursor;
    now.Direction = state_.HighlightDirection;
    now.Check = IsChecked(CrossingsFillable) ? CrossingCheck::EveryCrossingFillable : CrossingCheck::None;
    now.Order = IsChecked(FindAlphabetical) ? WordOrder::Alphabetical : WordOrder::ByScore;
    now.Pattern = pattern_;
    now.Words = words_.get();
    now.Size = record_.Size;
    std::memcpy(now.Letters.data(), record_.Solution, now.Letters.size());
    return now;
}

// The entry through the cursor square in the highlight's direction: the run it starts, as
// typing fills it.
std::optional<Entry> TFindWordWindow::EntryAtCursor(const Looked& now) const {
    if (!now.Cursor || !record_.IsWhite(*now.Cursor)) return std::nullopt;
    const Square first = FirstOfRun(record_, *now.Cursor, now.Direction);
    for (const Entry& e : Entries(record_))
        if (e.First == first && e.Direction == now.Direction) return e;
    return std::nullopt;
}

void TFindWordWindow::Refresh() {
    const Looked now = LookNow();
    if (looked_ && *looked_ == now) return;
    looked_ = now;
    entry_ = EntryAtCursor(now);
    matches_.clear();
    if (words_ && !now.Pattern.empty()) {
        matches_ = FindPattern(*words_, now.Pattern, now.Order);
    } else if (entry_ && words_) {
        matches_ = FindWords(record_, RebusAnswersOf(host_.Document().Extras()), *words_, entry_->First.x,
                             entry_->First.y, entry_->Direction, now.Check);
        if (now.Order != WordOrder::ByScore) SortMatches(matches_, now.Order);
    }
    ShowEntry();
    ShowWords();
}

void TFindWordWindow::ShowEntry() {
    SetItemText(FoundEntry, entry_ ? EntryLabel(record_, host_.Document().Extras(), *entry_) : "");
    if (!looked_->Pattern.empty()) SetItemText(FoundCount, PatternCountText(matches_.size()));
    else if (!looked_->Cursor) SetItemText(FoundCount, "Click a square of the grid to choose an entry.");
    else if (!entry_) SetItemText(FoundCount, "No entry at the cursor.");
    else SetItemText(FoundCount, CountText(matches_.size()));
}

void TFindWordWindow::ShowWords() {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(matches_.size()));
    for (const WordMatch& m : matches_) lines << QString::fromStdString(MatchLine(m));
    QListWidget* list = ListItem(FoundWords);
    list->clear();
    list->addItems(lines);
    if (!lines.isEmpty()) list->setCurrentRow(0);
}

const WordMatch* TFindWordWindow::Chosen() const {
    const int row = ListItem(FoundWords)->currentRow();
    return row >= 0 && row < static_cast<int>(matches_.size()) ? &matches_[row] : nullptr;
}

// The chosen word with the score of the field, in the user's own list from now on.
void TFindWordWindow::RescoreChosen() {
    const WordMatch* chosen = Chosen();
    const std::string text = ItemText(RescoreEdit);
    int score = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (!chosen || error != std::errc{} || end != text.data() + text.size() || score < MinWordScore ||
        score > MaxWordScore) {
        MessageBeep(0);
        return;
    }
    const std::string path = OwnListPath(SettingsPath);
    if (!ScoreInUserListFile(path, chosen->Word, score)) {
        ReportError("Cannot write the word list " + path + ".");
        return;
    }
    ReloadWords();
}

// The chosen word on the never list of the settings, used by no Find Word or Fill again.
void TFindWordWindow::NeverUseChosen() {
    const WordMatch* chosen = Chosen();
    if (!chosen) {
        MessageBeep(0);
        return;
    }
    std::vector<std::string> never = ParseNeverWords(ReadSetting(NeverKey, ""));
    never.push_back(chosen->Word);
    if (!WritePrivateProfileString(SettingsSection, NeverKey, NeverWordsText(never), SettingsPath)) {
        ReportError("Cannot write the settings file.");
        return;
    }
    ReloadWords();
}

// The lists read again, the list shown afresh with the chosen row kept where it was; the
// words as they were when the load is cancelled.
void TFindWordWindow::ReloadWords() {
    const int row = ListItem(FoundWords)->currentRow();
    source_.Forget();
    if (auto words = source_.Words(parentWidget())) words_ = std::move(words);
    looked_.reset();
    Refresh();
    QListWidget* list = ListItem(FoundWords);
    if (row >= 0 && list->count() > 0) list->setCurrentRow(std::min(row, list->count() - 1));
}

void TFindWordWindow::PlaceChosen() {
    const int row = ListItem(FoundWords)->currentRow();
    if (!entry_ || row < 0 || row >= static_cast<int>(matches_.size()) || !Fits(matches_[row].Word)) {
        MessageBeep(0);
        return;
    }
    const std::string& word = matches_[row].Word;
    if (word == EntryWord(record_, host_.Document().Extras(), *entry_)) return;  // there already
    WriteWord(word);
    Refresh();
}

// The word still agrees with every letter of the entry; empty and undecided squares take any.
bool TFindWordWindow::Fits(const std::string& word) const {
    const std::string letters = EntryWord(record_, host_.Document().Extras(), *entry_);
    if (letters.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (letters[i] != '\0' && letters[i] != '?' && letters[i] != word[i]) return false;
    return true;
}

// One step, as the constructor would type it: the squares from the cursor on keep their
// highlight, as typing leaves them.
// A rebus square's letters are given and stay; the word's others go into their squares.
void TFindWordWindow::WriteWord(const std::string& word) {
    const PuzzleExtras& extras = host_.Document().Extras();
    PuzzleEdit edit;
    std::size_t at = 0;
    for (Square s = entry_->First; record_.IsWhite(s) && at < word.size(); s = Step(s, entry_->Direction, 1)) {
        const std::string& rebus = extras.At(s).Rebus;
        if (!rebus.empty()) {
            at += rebus.size();
            continue;
        }
        edit.SetSolution(s, static_cast<std::uint8_t>(word[at++]));
    }
    host_.Document().Apply(edit);
}

}  // namespace plenk
