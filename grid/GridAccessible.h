#pragma once
// The grid as assistive technology reads it: a table of the puzzle's squares, rows and
// columns as the grid's, each cell named for what a sighted solver sees in it (see
// SquareSpeech.h), selected while it is the cursor and focused while the grid has the
// keyboard. The grid's owner tells it when the cursor moves or the document changes, and
// it sends the events that make a screen reader say the new square and, when the entry
// changes, the entry's clue.
#include <QAccessibleWidget>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "grid/GridHost.h"
#include "grid/SquareSpeech.h"

namespace plenk {

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The square the keyboard is on: the cursor, or the square the keys paint in the
    // black-square tool.
    using KeyboardSquare = std::function<std::optional<Square>()>;
    GridAccessible(QWidget* grid, GridHost& host, KeyboardSquare keyboardSquare);
    ~GridAccessible() override;

    // The interface of `grid`'s table, if it has one.
    static GridAccessible* Of(QWidget* grid);

    // Another puzzle is shown: every cell is new, nothing is crossed.
    void PuzzleOpened();
    // After any input: the cursor's old and new cell, and the entry's clue when the entry
    // changed. Telling twice tells nothing new.
    void CursorMoved();
    // The grid took the keyboard: the cursor's cell is focused.
    void FocusTaken();
    // What the document changed: letters, squares made black or white, a check's crosses.
    void Changed(const DocumentChange& change);
    // The cursor's entry and clue as last announced, "" when the cursor stayed in its
    // entry: the cursor cell's description says it.
    const std::string& Announcement() const { return announcement_; }

    // What the cells read.
    GridHost& Host() const { return host_; }
    int Side() const;
    int CellCount() const { return Side() * Side(); }
    std::optional<Square> SquareOfIndex(int index) const;
    int IndexOf(Square s) const { return (s.y - 1) * Side() + (s.x - 1); }
    SquareMarksRead MarksOf(Square s) const;
    // Whether `s` is the square the keyboard is on.
    bool IsCursor(Square s) const;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface: one cell selected at most, the cursor's; the user selects
    // by moving the cursor, not through these.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Side(); }
    int rowCount() const override { return Side(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    // Where the cursor was last told to be.
    struct Told {
        std::optional<Square> cursor;
        Dir dir = Dir::Across;
        std::optional<Entry> entry;
        bool operator==(const Told&) const = default;
    };
    Told Now() const;
    // A new grid, or another size: the cells are made anew.
    void ForgetCellsIfResized();
    void ForgetCells();
    void DeleteCells();
    void Send(QAccessible::Event event, std::optional<Square> s);

    std::optional<Square> KeyboardAt() const;

    GridHost& host_;
    KeyboardSquare keyboardSquare_;
    mutable std::map<int, QAccessible::Id> cells_;  // made as they are asked for
    mutable int cellsSide_ = 0;
    Told told_;
    std::string announcement_;
    std::set<std::pair<int, int>> wrong_;  // squares a check crossed, until their letter changes
};

}  // namespace plenk
