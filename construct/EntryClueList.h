#pragma once
// The clue editor's list of every entry: a section headed ACROSS and one headed DOWN, each
// entry with its number, its answer and the clue the editor shows for it, an entry without
// a clue marked. It follows the editor's walk; choosing an entry, with the mouse or the
// arrow keys, asks the editor to go there.
#include <QTreeWidget>
#include <string>

#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"

namespace plenk {

class TEntryClueList : public QTreeWidget {
    Q_OBJECT
public:
    enum Column { NumberColumn, AnswerColumn, ClueColumn };

    explicit TEntryClueList(QWidget* parent);

    // The grid's entries afresh, each with the clue of its slot, the one the editor shows.
    void Fill(const PuzzleRecord& p, const PuzzleExtras& e);
    // The clue of the entry at place `ordinal` of the walk, as just stored.
    void ShowClue(int ordinal, const std::string& utf8);
    // The entry selected and scrolled into view, without telling anyone.
    void Select(int ordinal);
    // The walk place of the selected entry, 0 for none.
    int SelectedOrdinal() const;
    // The row of an entry (for tests), or none.
    QTreeWidgetItem* ItemOf(int ordinal) const;
    // The entries marked as without a clue, as the list shows them.
    int UncluedCount() const;

signals:
    // The user chose the entry at this place of the walk.
    void Chosen(int ordinal);
    // Enter on an entry: the user is ready to write its clue.
    void Entered();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddHeading(const char* text);
    void MarkClue(QTreeWidgetItem* item, const std::string& utf8, bool hasSlot);

    std::vector<QTreeWidgetItem*> items_;  // by walk place, from 1 at index 0
    int shown_ = 0;                        // the entry the editor shows, as last selected
};

// How a row shows an entry without a clue.
inline constexpr const char* NoClueMark = "(no clue)";

}  // namespace plenk
