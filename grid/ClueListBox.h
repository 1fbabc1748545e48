#pragma once
// The solve panel's list of all clues. Each item keeps the clue slot it was listed from,
// so choosing an item finds that slot's entry whatever order the slots were given out in.
// A click in the list drops the grid's cursor; releasing the left button on an item
// chooses it; a right click, or either button on the scroll bars, drops the selection.
#include <QListWidget>
#include <optional>
#include <string>
#include <vector>

#include "model/PuzzleRecord.h"

namespace plenk {

class GridHost;

class TClueListBox : public QListWidget {
    Q_OBJECT
public:
    TClueListBox(int id, QWidget* parent, GridHost& host);

    int ControlId() const { return id_; }
    // Items are as wide as this, so the list scrolls sideways across long clues.
    void SetHorizontalExtent(int pixels);
    // The whole clue in UTF-8; `label` leads it, as the solver's view numbers its clues.
    void AddClue(int slot, const std::string& clue, const std::string& label = {});
    // A line that cannot be chosen, such as a section's heading.
    void AddHeading(const std::string& text);
    // Every item as wide as the list and as high as its text takes, wrapped at spaces,
    // with no sideways scrolling; from now on again whenever the list changes its size.
    void WrapItems();
    // No items.
    void Clear();
    // Whether an item lists the slot.
    bool Holds(int slot) const { return RowOf(slot) >= 0; }
    // The item of the slot selected and scrolled into view; none when no item lists it.
    void SelectSlot(int slot);
    // The item of the slot marked, as the crossing entry's clue is, and scrolled into view;
    // none: no item is.
    void MarkSlot(std::optional<int> slot);
    std::optional<int> MarkedSlot() const;
    // The chosen item's slot, or none when no item is selected.
    std::optional<int> SelectedSlot() const;
    // The chosen item's text, at most 60 characters.
    std::string SelectedText() const;
    void ClearSelection();

signals:
    // The left button was released over the list, or Enter pressed on an item.
    void Chosen();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int RowOf(int slot) const;  // -1 for none
    void DropCursorAndSelection();
    int ItemWidth(const QListWidgetItem& it) const;

    int id_;
    GridHost& host_;
    int extent_ = 0;
    bool wrapping_ = false;  // items wrap to the list's width, whatever it becomes
    std::vector<int> slots_;  // the slot of each item, in item order; 0 for a heading
    int markedRow_ = -1;
};

}  // namespace plenk
