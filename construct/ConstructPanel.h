#pragma once
// The "Construct" panel at the top of the tool-window column in construct mode: the
// black-square and letter tools, the direction words are picked in, symmetric painting,
// and the way into the clue editor. The host reads its two flags for the grid.
#include <map>

#include "construct/ConstructHost.h"
#include "model/PuzzleRecord.h"
#include "platform/ToolWindow.h"

class QAbstractButton;

namespace plenk {

enum ConstructButton : int {
    BlackSquareButton = 201,
    LetterButton = 202,
    AcrossButton = 203,
    DownButton = 204,
    ClueEditorButton = 205,
    SymmetryButton = 206,
};

class TConstructPanel : public ToolWindow {
    Q_OBJECT
public:
    TConstructPanel(QWidget* parent, const std::string& title, ConstructHost& host);

    bool SymmetryOn = true;
    bool BlackSquareMode = false;

    // The click of one of the buttons 201..206.
    void ButtonClicked(int id);
    QAbstractButton* Button(int id) const;
    void Paint(Dc& dc) override;

    // The part of the panel that holds the three lights.
    static constexpr RectI IndicatorRect{2, 2, 183, 169};

private:
    void AddButton(int id, int x, int y);
    void UseBlackSquareTool();
    void UseLetterTool();
    void ChooseDirection(Dir direction);
    void ToggleSymmetry();
    void OpenClueEditor();
    void EnableDirectionButtons(bool enable);

    ConstructHost& host_;
    std::map<int, QAbstractButton*> buttons_;
};

// Where the clue editor starts: the cursor square as column x 100 + row, 0 without a cursor.
int ClueEditorStart(const PuzzleRecord& p, const RunState& state);

}  // namespace plenk
