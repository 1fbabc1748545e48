#include "construct/EntryClueList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "model/Answers.h"
#include "model/EntryRules.h"

namespace plenk {

namespace {

constexpr int OrdinalRole = Qt::UserRole;
const QColor Maroon(128, 0, 0);

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

TEntryClueList::TEntryClueList(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(3);
    setHeaderLabels({"No.", "Answer", "Clue"});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now) {
        if (now && now->data(0, OrdinalRole).toInt() > 0) emit Chosen(now->data(0, OrdinalRole).toInt());
    });
    // The highlight is the entry shown, or the one just chosen (which the editor then
    // shows): a selection that comes some other way, as the button let go over another row
    // after the list scrolled, goes back to the entry shown.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> selected = selectedItems();
        if (selected.size() == 1 && (selected.front() == ItemOf(shown_) || selected.front() == currentItem())) return;
        Select(shown_);
    });
}

void TEntryClueList::AddHeading(const char* text) {
    auto* heading = new QTreeWidgetItem(this, {QString::fromLatin1(text)});
    heading->setFlags(Qt::NoItemFlags);  // a section's heading is no entry to choose
    heading->setFirstColumnSpanned(true);
    QFont bold = font();
    bold.setBold(true);
    heading->setFont(0, bold);
    heading->setForeground(0, palette().text());
}

void TEntryClueList::Fill(const PuzzleRecord& p, const PuzzleExtras& e) {
    const QSignalBlocker quiet(this);
    clear();
    shown_ = 0;
    const std::vector<Entry> entries = Entries(p);
    items_.assign(entries.size(), nullptr);
    for (const Dir dir : {Dir::Across, Dir::Down}) {
        AddHeading(dir == Dir::Across ? "ACROSS" : "DOWN");
        for (const Entry& entry : entries) {
            if (entry.Direction != dir) continue;
            auto* item = new QTreeWidgetItem(this, {QString::number(entry.Number),
                                                     QString::fromStdString(EntryAnswer(p, e, entry)), QString()});
            item->setData(0, OrdinalRole, entry.Ordinal);
            item->setTextAlignment(NumberColumn, Qt::AlignRight | Qt::AlignVCenter);
            const bool hasSlot = PuzzleRecord::IsSlot(entry.Ordinal);
            MarkClue(item, hasSlot ? WholeClue(p, e, entry.Ordinal) : std::string(), hasSlot);
            items_[static_cast<std::size_t>(entry.Ordinal - 1)] = item;
        }
    }
    for (int c : {NumberColumn, AnswerColumn}) resizeColumnToContents(c);
}

void TEntryClueList::MarkClue(QTreeWidgetItem* item, const std::string& utf8, bool hasSlot) {
    const bool none = IsBlank(utf8);
    item->setText(ClueColumn, none ? QString::fromLatin1(hasSlot ? NoClueMark : "(no clue slot)") : QString::fromStdString(utf8));
    QFont font = this->font();
    font.setItalic(none);
    item->setFont(ClueColumn, font);
    item->setForeground(ClueColumn, none ? QBrush(Maroon) : palette().text());
    item->setData(ClueColumn, Qt::UserRole, none);
}

void TEntryClueList::ShowClue(int ordinal, const std::string& utf8) {
    if (QTreeWidgetItem* item = ItemOf(ordinal)) MarkClue(item, utf8, PuzzleRecord::IsSlot(ordinal));
}

void TEntryClueList::Select(int ordinal) {
    const QSignalBlocker quiet(this);
    shown_ = ordinal;
    QTreeWidgetItem* item = ItemOf(ordinal);
    setCurrentItem(item);
    // A row in view stays where it is (it may be the one just clicked); one out of view is
    // brought to the middle, with the entries around it.
    if (item && !viewport()->rect().contains(visualItemRect(item))) scrollToItem(item, QAbstractItemView::PositionAtCenter);
}

int TEntryClueList::SelectedOrdinal() const {
    const QTreeWidgetItem* item = currentItem();
    return item ? item->data(0, OrdinalRole).toInt() : 0;
}

QTreeWidgetItem* TEntryClueList::ItemOf(int ordinal) const {
    if (ordinal < 1 || ordinal > static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(ordinal - 1)];
}

int TEntryClueList::UncluedCount() const {
    int count = 0;
    for (const QTreeWidgetItem* item : items_) count += item->data(ClueColumn, Qt::UserRole).toBool();
    return count;
}

// Enter is the list's own: it is not the editor's default ">>>>".
void TEntryClueList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit Entered();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

}  // namespace plenk
