#include "grid/GridAccessible.h"

#include <QWidget>

#include "platform/AccessibleEvents.h"

#include "grid/GridGeometry.h"
#include "platform/TextEncoding.h"
#include "res/Layout.h"

namespace plenk {

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// One square of the grid's table. It holds no state of its own: it asks its table, which
// asks the document, so it reads true after every change.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCellAccessible(GridAccessible& table, Square s) : table_(table), square_(s) {}

    bool isValid() const override { return table_.isValid() && table_.Host().Record().Inside(square_.x, square_.y); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_.window(); }
    QAccessibleInterface* parent() const override { return &table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        const PuzzleRecord& p = table_.Host().Record();
        if (t == QAccessible::Name)
            return Q(SquareName(p, table_.Host().Document().Extras(), table_.Host().Run(), square_, table_.MarksOf(square_)));
        if (t == QAccessible::Description && table_.IsCursor(square_)) return Q(table_.Announcement());
        return {};
    }

    QRect rect() const override {
        const PuzzleRecord& p = table_.Host().Record();
        const QWidget* grid = static_cast<QWidget*>(table_.object());
        const QPoint topLeft = grid->mapToGlobal(QPoint(SquareLeft(p, square_.x), SquareTop(p, square_.y)));
        return {topLeft, QSize(SquareSide() + 1, SquareSide() + 1)};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const bool cursor = table_.IsCursor(square_);
        state.focusable = true;  // black squares too, for the black-square tool's keys
        state.selectable = true;
        state.selected = cursor;
        state.focused = cursor && static_cast<QWidget*>(table_.object())->hasFocus();
        state.readOnly = true;  // letters are typed on the grid, not set through this
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return table_.IsCursor(square_); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return square_.x - 1; }
    int rowIndex() const override { return square_.y - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return &table_; }

private:
    GridAccessible& table_;
    Square square_;
};

}  // namespace

GridAccessible::GridAccessible(QWidget* grid, GridHost& host, KeyboardSquare keyboardSquare)
    : QAccessibleWidget(grid, QAccessible::Table), host_(host), keyboardSquare_(std::move(keyboardSquare)) {}

// The grid's window goes with its owner, the host, half gone by now: nothing here asks it.
GridAccessible::~GridAccessible() { DeleteCells(); }

GridAccessible* GridAccessible::Of(QWidget* grid) {
    return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid));
}

// No puzzle yet: a table of no cells.
int GridAccessible::Side() const { return host_.Record().Side(); }

std::optional<Square> GridAccessible::SquareOfIndex(int index) const {
    const int side = Side();
    if (index < 0 || index >= side * side) return std::nullopt;
    return Square{index % side + 1, index / side + 1};
}

SquareMarksRead GridAccessible::MarksOf(Square s) const {
    return {wrong_.count({s.x, s.y}) > 0, host_.Run().Revealed[s.x - 1][s.y - 1]};
}

std::optional<Square> GridAccessible::KeyboardAt() const {
    const auto s = keyboardSquare_();
    if (!s || !host_.Record().Inside(s->x, s->y)) return std::nullopt;
    return s;
}

bool GridAccessible::IsCursor(Square s) const { return KeyboardAt() == s; }

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString GridAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return QStringLiteral("Grid");
    if (t == QAccessible::Description && Side() > 0)
        return QStringLiteral("%1 by %1 squares").arg(Side());
    return QAccessibleWidget::text(t);
}

// The squares, then the tool windows of the column, which are children of the grid's window.
int GridAccessible::childCount() const { return CellCount() + QAccessibleWidget::childCount(); }

QAccessibleInterface* GridAccessible::child(int index) const {
    if (index >= CellCount()) return QAccessibleWidget::child(index - CellCount());
    const auto s = SquareOfIndex(index);
    if (!s) return nullptr;
    if (cellsSide_ != Side()) const_cast<GridAccessible*>(this)->ForgetCells();
    if (const auto it = cells_.find(index); it != cells_.end()) return QAccessible::accessibleInterface(it->second);
    auto* cell = new GridCellAccessible(const_cast<GridAccessible&>(*this), *s);
    cells_[index] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    auto* other = const_cast<QAccessibleInterface*>(child);
    if (const auto* cell = other ? other->tableCellInterface() : nullptr; cell && other->parent() == this)
        return cell->rowIndex() * Side() + cell->columnIndex();
    const int window = QAccessibleWidget::indexOfChild(child);
    return window < 0 ? -1 : CellCount() + window;
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
    if (QAccessibleInterface* window = QAccessibleWidget::childAt(x, y)) return window;
    const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
    const auto s = SquareAt(host_.Record(), p.x(), p.y());
    return s ? child(IndexOf(*s)) : nullptr;
}

QAccessibleInterface* GridAccessible::focusChild() const {
    if (!widget()->hasFocus()) return QAccessibleWidget::focusChild();  // a tool window's control
    const auto at = KeyboardAt();
    return at ? child(IndexOf(*at)) : nullptr;
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= Side() || column >= Side()) return nullptr;
    return child(row * Side() + column);
}

int GridAccessible::selectedCellCount() const { return selectedCells().size(); }

QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
    const auto at = KeyboardAt();
    if (!at) return {};
    return {child(IndexOf(*at))};
}

QString GridAccessible::columnDescription(int column) const { return QStringLiteral("column %1").arg(column + 1); }
QString GridAccessible::rowDescription(int row) const { return QStringLiteral("row %1").arg(row + 1); }

// The cells are made anew by the table itself when the grid's side changes.
void GridAccessible::modelChange(QAccessibleTableModelChangeEvent*) {}

void GridAccessible::DeleteCells() {
    for (const auto& [index, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

void GridAccessible::ForgetCells() {
    DeleteCells();
    cellsSide_ = Side();
}

void GridAccessible::ForgetCellsIfResized() {
    if (cellsSide_ != Side()) PuzzleOpened();
}

void GridAccessible::PuzzleOpened() {
    ForgetCells();
    wrong_.clear();
    told_ = {};
    announcement_.clear();
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    SendAccessibleEvent(reset);
}

void GridAccessible::Send(QAccessible::Event event, std::optional<Square> s) {
    if (!s || !host_.Record().Inside(s->x, s->y)) return;
    QAccessibleEvent e(child(IndexOf(*s)), event);
    SendAccessibleEvent(e);
}

GridAccessible::Told GridAccessible::Now() const {
    const RunState& state = host_.Run();
    const auto at = KeyboardAt();
    if (!at) return {};
    // The square the black-square tool paints lies in no entry being typed.
    if (at != state.Cursor) return {at, Dir::Across, std::nullopt};
    return {at, state.HighlightDirection, CursorEntryRead(host_.Record(), state)};
}

void GridAccessible::CursorMoved() {
    ForgetCellsIfResized();
    const Told now = Now();
    if (now == told_) return;
    const Told before = told_;
    told_ = now;
    if (now.entry != before.entry) {
        // The whole clue, as long as its writer made it.
        const std::string clue =
            now.entry && now.entry->Slot ? WholeClue(host_.Record(), host_.Document().Extras(), now.entry->Slot) : std::string();
        announcement_ = now.entry ? EntryAnnouncement(*now.entry, clue) : std::string();
    } else {
        announcement_.clear();
    }
    if (before.cursor != now.cursor) {
        Send(QAccessible::SelectionRemove, before.cursor);
        Send(QAccessible::NameChanged, before.cursor);  // read in the direction it is left in
    }
    if (!now.cursor) {
        // Past an entry's last square the grid itself holds the keyboard.
        if (widget()->hasFocus()) {
            QAccessibleEvent focus(widget(), QAccessible::Focus);
            SendAccessibleEvent(focus);
        }
        return;
    }
    Send(QAccessible::NameChanged, now.cursor);
    Send(QAccessible::DescriptionChanged, now.cursor);
    Send(QAccessible::Selection, now.cursor);
    if (widget()->hasFocus()) Send(QAccessible::Focus, now.cursor);
}

void GridAccessible::FocusTaken() {
    ForgetCellsIfResized();
    if (const auto cursor = Now().cursor) Send(QAccessible::Focus, cursor);
}

void GridAccessible::Changed(const DocumentChange& change) {
    ForgetCellsIfResized();
    if (change.Whole) wrong_.clear();
    // Black squares change the numbers and lengths other squares are read with.
    if (change.Whole || !change.Blocks.empty()) {
        QAccessibleTableModelChangeEvent update(this, QAccessibleTableModelChangeEvent::DataChanged);
        update.setFirstRow(0);
        update.setFirstColumn(0);
        update.setLastRow(Side() - 1);
        update.setLastColumn(Side() - 1);
        SendAccessibleEvent(update);
    }
    for (const Square s : change.Letters) {
        wrong_.erase({s.x, s.y});
        Send(QAccessible::NameChanged, s);
    }
    for (const Square s : change.Blocks) {
        wrong_.erase({s.x, s.y});
        Send(QAccessible::NameChanged, s);
    }
    for (const Square s : change.Marks) Send(QAccessible::NameChanged, s);  // circled, shaded, pencilled
    for (const Square s : change.Crossed) {
        wrong_.insert({s.x, s.y});
        Send(QAccessible::NameChanged, s);
    }
}

}  // namespace plenk
