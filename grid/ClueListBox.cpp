#include "grid/ClueListBox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "grid/GridInput.h"
#include "platform/Palette.h"
#include "platform/TextEncoding.h"
#include "res/Layout.h"

namespace plenk {

namespace {

// Room the style keeps between an item's edge and its text.
constexpr int ItemTextMargin = 4;
// Behind the crossing entry's clue.
constexpr Rgb MarkColour = palette::PaleYellow;

}  // namespace

TClueListBox::TClueListBox(int id, QWidget* parent, GridHost& host) : QListWidget(parent), id_(id), host_(host) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The keyboard belongs to the grid; Tab reaches the list only once F6 has brought the
    // keyboard to the panel, and a click leaves it on the grid.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Clues"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
}

void TClueListBox::SetHorizontalExtent(int pixels) {
    extent_ = pixels;
    for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(ItemWidth(*item(i)), Layout.CharHeight));
}

// The extent, or as wide as the item's text where a long clue needs more.
int TClueListBox::ItemWidth(const QListWidgetItem& it) const {
    return std::max(extent_, fontMetrics().horizontalAdvance(it.text()) + 2 * ItemTextMargin);
}

void TClueListBox::AddClue(int slot, const std::string& clue, const std::string& label) {
    auto* entry = new QListWidgetItem(QString::fromStdString(label + clue), this);
    entry->setSizeHint(QSize(ItemWidth(*entry), Layout.CharHeight));
    slots_.push_back(slot);
}

void TClueListBox::AddHeading(const std::string& text) {
    auto* heading = new QListWidgetItem(QString::fromStdString(text), this);
    heading->setFlags(Qt::ItemIsEnabled);
    QFont bold = font();
    bold.setBold(true);
    heading->setFont(bold);
    slots_.push_back(0);
}

void TClueListBox::WrapItems() {
    wrapping_ = true;
    extent_ = 0;
    setWordWrap(true);
    setUniformItemSizes(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the scroll bar whether it shows or not, so that no item is cut off when it
    // comes.
    const int width = QListWidget::width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
    const int textWidth = std::max(1, width - 2 * ItemTextMargin);
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* it = item(i);
        const QFontMetrics metrics(it->font());
        const int height = metrics.boundingRect(QRect(0, 0, textWidth, 1 << 20), Qt::TextWordWrap, it->text()).height();
        it->setSizeHint(QSize(width, height + 2));
    }
}

void TClueListBox::Clear() {
    clear();
    slots_.clear();
    markedRow_ = -1;
}

int TClueListBox::RowOf(int slot) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] == slot) return static_cast<int>(i);
    return -1;
}

// Typing within an entry selects its item again and again: only a change costs the list
// its work.
void TClueListBox::SelectSlot(int slot) {
    const int row = RowOf(slot);
    if (row < 0) return ClearSelection();
    QListWidgetItem* it = item(row);
    if (currentItem() == it && it->isSelected()) return;
    setCurrentItem(it);
    scrollToItem(it, QAbstractItemView::EnsureVisible);
}

void TClueListBox::MarkSlot(std::optional<int> slot) {
    const int row = slot ? RowOf(*slot) : -1;
    if (row == markedRow_) return;
    if (markedRow_ >= 0 && markedRow_ < count()) item(markedRow_)->setBackground(QBrush());
    markedRow_ = row;
    if (row < 0) return;
    item(row)->setBackground(ToQColor(MarkColour));
    scrollToItem(item(row), QAbstractItemView::EnsureVisible);
}

std::optional<int> TClueListBox::MarkedSlot() const {
    if (markedRow_ < 0) return std::nullopt;
    return slots_.at(static_cast<std::size_t>(markedRow_));
}

std::optional<int> TClueListBox::SelectedSlot() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    return slots_.at(static_cast<std::size_t>(row(selected.front())));
}

std::string TClueListBox::SelectedText() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return {};
    return ToAnsi(selected.front()->text()).substr(0, ClueMaxLength);
}

void TClueListBox::ClearSelection() {
    if (!currentItem() && !selectionModel()->hasSelection()) return;
    clearSelection();
    setCurrentItem(nullptr);
}

void TClueListBox::DropCursorAndSelection() {
    ClearCursor(host_);
    ClearSelection();
}

void TClueListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        QListWidget::mousePressEvent(event);  // the item under the pointer is selected
        ClearCursor(host_);
    } else if (event->button() == Qt::RightButton) {
        DropCursorAndSelection();
    }
}

// The second press of a double click is a press like the first.
void TClueListBox::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TClueListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) emit Chosen();
}

// The arrows choose an item and Enter picks its entry, as releasing the mouse on it does.
void TClueListBox::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && SelectedSlot()) {
        emit Chosen();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TClueListBox::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    if (wrapping_) WrapItems();
}

void TClueListBox::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

// The scroll bars: either button drops the cursor and the selection; the left one then
// scrolls as usual, the right one does nothing more.
bool TClueListBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) return true;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return QListWidget::eventFilter(watched, event);
    const auto button = static_cast<QMouseEvent*>(event)->button();
    if (button != Qt::LeftButton && button != Qt::RightButton) return false;
    DropCursorAndSelection();
    return button == Qt::RightButton;
}

}  // namespace plenk
