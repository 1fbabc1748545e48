#pragma once
// The "Solve" panel at the top of the tool-window column in solve mode: the direction
// buttons with their indicator, the "?" button that peeks at the answers, and the list of
// all clues, from which an entry can be chosen. In the solver's view it stands beside the
// grid, and its clues may take two lists, ACROSS and DOWN.
#include <optional>

#include "grid/GridHost.h"
#include "model/PuzzleRecord.h"
#include "platform/ToolWindow.h"

namespace plenk {

class TClueListBox;
class TFocusButton;
class TPeekButton;

class TSolvePanel : public ToolWindow {
    Q_OBJECT
public:
    enum : int { AcrossButtonId = 209, DownButtonId = 210, PeekButtonId = 211, ClueListId = 212 };

    TSolvePanel(QWidget* parent, const std::string& title, GridHost& host);
    static int PanelHeight();
    // The clue list's height: what the panel leaves below the buttons, in whole lines.
    static int ClueListHeight();

    // Every stored clue reference, rows top to bottom and columns left to right, across
    // before down at each square; in the solver's view the numbered sections.
    void FillClueList();
    // The entry of the clue chosen in `list`, highlighted whole from its first square.
    void SelectListedClue(TClueListBox& list);
    // Removes the clue lists' selection.
    void ClearSelection();
    // The solver's view: the panel at `place` in its parent, its buttons in a row where
    // the width allows, and its clues in two lists or one filling the rest.
    void ArrangeForSolverView(const RectI& place, bool twoLists);
    // The solver's view's lists follow the cursor: its entry's clue selected and scrolled
    // into view, the crossing entry's clue marked; nothing selected without a cursor.
    void FollowCursor();
    // The direction circles show the run state's direction: repainted when it has changed
    // since they were last asked for.
    void ShowDirection();
    // A child's notification: a button was clicked.
    void Notify(int id);

    TFocusButton& AcrossButton() const { return *across_; }
    TFocusButton& DownButton() const { return *down_; }
    // The list of all clues, or of the ACROSS clues when there are two.
    TClueListBox& ClueList() const { return *list_; }
    // The DOWN clues' list, when there are two.
    TClueListBox* DownList() const { return downList_; }
    TPeekButton& PeekButton() const { return *peek_; }

    // The direction indicator over the two direction buttons.
    void Paint(Dc& dc) override;

private:
    std::optional<Dir> shownDirection_;  // what the next paint of the circles shows
    void SetupWindow();
    void ChooseDirection(Dir dir);
    TClueListBox* NewList(int id);
    // The list that holds the slot's clue.
    TClueListBox& ListOf(int slot) const;

    GridHost& host_;

    TFocusButton* across_;
    TFocusButton* down_;
    TClueListBox* list_;
    TClueListBox* downList_ = nullptr;
    TPeekButton* peek_;
};

}  // namespace plenk
