#pragma once
// The "Solve" panel at the top of the tool-window column in solve mode: the direction
// buttons with their indicator, the "?" button that peeks at the answers, and the list of
// all clues, from which an entry can be chosen.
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
    // before down at each square.
    void FillClueList();
    // The entry of the chosen clue, highlighted whole from its first square.
    void SelectListedClue();
    // Removes the clue list's selection.
    void ClearSelection();
    // A child's notification: a button was clicked.
    void Notify(int id);

    TFocusButton& AcrossButton() const { return *across_; }
    TFocusButton& DownButton() const { return *down_; }
    TClueListBox& ClueList() const { return *list_; }
    TPeekButton& PeekButton() const { return *peek_; }

    // The direction indicator over the two direction buttons.
    void Paint(Dc& dc) override;

private:
    void SetupWindow();
    void ChooseDirection(Dir dir);

    GridHost& host_;

    TFocusButton* across_;
    TFocusButton* down_;
    TClueListBox* list_;
    TPeekButton* peek_;
};

}  // namespace plenk
