#include "construct/SuggestionList.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace plenk {

namespace {

constexpr int SuggestionRole = Qt::UserRole;
const QColor Maroon(128, 0, 0);

std::string Puzzles(int n) { return std::to_string(n) + (n == 1 ? " puzzle" : " puzzles"); }

std::string JoinedSpellings(const std::vector<std::string>& spellings) {
    std::string joined;
    for (const std::string& s : spellings) joined += (joined.empty() ? "\u201C" : ", \u201C") + s + "\u201D";
    return joined;
}

}  // namespace

std::string OwnCluesHeading(const std::string& answer, std::size_t found, const SuggestionsState& state) {
    if (state.NoFolders) return "Your clues: no Clue Folders in Preferences";
    std::string read = Puzzles(state.Archive.Puzzles);
    if (state.Archive.Skipped > 0) read += ", " + std::to_string(state.Archive.Skipped) + " skipped";
    if (state.Archive.Cut) read += ", more not read";
    if (state.Indexing) return "Your clues: reading your puzzles (" + read + " so far)";
    if (found == 0) return "Your clues: none for " + answer + " in " + read;
    return "Your clues, from " + read;
}

std::string WordNetHeading(const std::string& answer, const Suggestions& found, const SuggestionsState& state) {
    if (state.WordNetLoading) return "WordNet: loading";
    if (state.WordNetMissing) return "WordNet: not installed (package wordnet-base)";
    if (!found.Spellings.empty()) return "WordNet: " + JoinedSpellings(found.Spellings);
    if (!found.BaseSpellings.empty()) return "WordNet: " + answer + " as a form of " + JoinedSpellings(found.BaseSpellings);
    return "WordNet: no entry for " + answer;
}

TSuggestionList::TSuggestionList(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(2);
    setHeaderLabels({"Suggestion", "From"});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    header()->setSectionResizeMode(FromColumn, QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { Take(item); });
}

void TSuggestionList::AddHeading(const std::string& text) {
    auto* heading = new QTreeWidgetItem(this, {QString::fromStdString(text)});
    heading->setFlags(Qt::NoItemFlags);
    heading->setFirstColumnSpanned(true);
    QFont bold = font();
    bold.setBold(true);
    heading->setFont(TextColumn, bold);
    heading->setForeground(TextColumn, QBrush(Maroon));
    heading->setToolTip(TextColumn, heading->text(TextColumn));  // a narrow list cuts it
}

void TSuggestionList::AddSuggestions(const std::vector<Suggestion>& list) {
    for (const Suggestion& s : list) {
        auto* item = new QTreeWidgetItem(this, {QString::fromStdString(s.Text), QString::fromStdString(s.From)});
        item->setData(TextColumn, SuggestionRole, true);
        item->setToolTip(TextColumn, item->text(TextColumn));
    }
}

void TSuggestionList::Show(const std::string& answer, const Suggestions& found, const SuggestionsState& state) {
    clear();
    AddHeading(OwnCluesHeading(answer, found.Own.size(), state));
    AddSuggestions(found.Own);
    AddHeading(WordNetHeading(answer, found, state));
    AddSuggestions(found.WordNet);
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->data(TextColumn, SuggestionRole).toBool()) {
            setCurrentItem(topLevelItem(i));
            break;
        }
    scrollToTop();
}

std::vector<std::string> TSuggestionList::Texts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->data(TextColumn, SuggestionRole).toBool())
            texts.push_back(topLevelItem(i)->text(TextColumn).toStdString());
    return texts;
}

std::vector<std::string> TSuggestionList::Headings() const {
    std::vector<std::string> texts;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (!topLevelItem(i)->data(TextColumn, SuggestionRole).toBool())
            texts.push_back(topLevelItem(i)->text(TextColumn).toStdString());
    return texts;
}

void TSuggestionList::Take(QTreeWidgetItem* item) {
    if (item && item->data(TextColumn, SuggestionRole).toBool()) emit Taken(item->text(TextColumn));
}

// Enter takes the current suggestion; it is not the editor's default ">>>>".
void TSuggestionList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Take(currentItem());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

}  // namespace plenk
