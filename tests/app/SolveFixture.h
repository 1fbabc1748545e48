#pragma once
// A shown main window with a puzzle opened through Puzzle > Solve, its clues referred to
// as the clue editor leaves them, and helpers to work the solve panel with the mouse.
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "GridFixture.h"
#include "grid/ClueBar.h"
#include "grid/ClueListBox.h"
#include "grid/ClueWindow.h"
#include "grid/GridInput.h"
#include "grid/FocusButton.h"
#include "grid/PeekButton.h"
#include "grid/SolvePanel.h"
#include "model/EntryRules.h"
#include "platform/Profile.h"
#include "platform/Settings.h"
#include "res/CommandIds.h"

namespace plenk::test {

// A small puzzle to solve: entries of two to five letters both ways, a square that starts
// both an across and a down entry, and squares in one entry only.
inline const std::vector<std::string> SmallPuzzleRows = {
    "CAT#S",
    "A#ONE",
    "BOX#A",
    "#NEWT",
    "SO#AS",
};

// The clue text the helpers below give an entry: its number and direction.
inline std::string ClueName(const Entry& e) {
    return std::to_string(e.Number) + (e.Direction == Dir::Across ? " across" : " down");
}

// Every entry refers to the slot of its place in walk order, which holds its ClueName.
inline PuzzleRecord Clued(const std::vector<std::string>& rows) {
    PuzzleRecord p = GridFromText(rows);
    for (const Entry& e : Entries(p)) {
        p.Ref(e.First.x, e.First.y, e.Direction) = static_cast<std::int16_t>(e.Ordinal);
        p.Clue(e.Ordinal).Assign(ClueName(e));
    }
    return p;
}

// The solver's letters are the answers.
inline void SolveAll(PuzzleRecord& p) {
    for (int x = 1; x <= p.Size; ++x)
        for (int y = 1; y <= p.Size; ++y)
            if (!p.IsBlack(x, y)) p.Guess(x, y) = p.Sol(x, y);
}

class SolveFixture : public GridFixture {
protected:
    // Puzzle > Solve on a file holding `record`; afterwards the picture is fresh and the
    // recorder empty.
    void OpenToSolve(const PuzzleRecord& record, const std::string& name = "ABC.plz") {
        puzzlePath = MakePuzzleFile(name, record);
        script.ThenFile(puzzlePath);
        window->Command(CM_SOLVE);
        ASSERT_NE(window->SolvePanel, nullptr);
        Settle();
        Repaint();
    }

    // Puzzle > Solve with the solver's view as the settings file has it.
    void OpenWithView(bool on, const PuzzleRecord& record, const std::string& name = "ABC.plz") {
        WritePrivateProfileString(SettingsSection, "SolverView", on ? "1" : "0", SettingsPath);
        OpenToSolve(record, name);
        window->FocusGrid();
    }
    // A key as the user presses it, through the active window to the grid.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->FocusGrid();
        QTest::keyClick(window->windowHandle(), key, modifiers);
        Settle();
    }
    void TypeKeys(const std::string& letters) {
        for (char c : letters) QTest::keyClick(&window->Client(), c);
    }
    // The cursor put on an entry by a click in a direction (a click on the cursor's own
    // square would switch the direction in the solver's view: the cursor goes first).
    void ClickIn(Square s, Dir dir) {
        if (State.Cursor == s) ClearCursor(*window);
        State.Direction = dir;
        Click(s.x, s.y);
        recorder.Clear();
    }
    // The clue as the Clue window, or in the solver's view the bar over the grid, draws it.
    std::string ClueWindowText() const {
        DcRecorder drawn;
        Dc dc(nullptr, &drawn);
        if (window->ClueBar) window->ClueBar->Paint(dc);
        else window->ClueWindow->Paint(dc);
        std::string text;
        for (const DcCall& c : drawn.Only(DcOp::TextOut))
            if (!window->ClueBar || c.args[0] == TClueBar::TextLeft) text += (text.empty() ? "" : " ") + c.text;
        return text;
    }

    TSolvePanel& Panel() const { return *window->SolvePanel; }
    TClueListBox& List() const { return Panel().ClueList(); }
    std::vector<std::string> ListTexts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < List().count(); ++i) texts.push_back(List().item(i)->text().toStdString());
        return texts;
    }
    int ListItem(const std::string& text) const {
        for (int i = 0; i < List().count(); ++i)
            if (List().item(i)->text().toStdString() == text) return i;
        ADD_FAILURE() << "no list item " << text;
        return 0;
    }
    // A click on a list item, as the user gives it.
    void ClickListItem(int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(List().viewport(), button, {}, List().visualItemRect(List().item(row)).center());
    }
    void ChooseClue(const std::string& text) { ClickListItem(ListItem(text)); }
    void PressButton(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

    // The indicator as the panel paints it.
    std::vector<DcCall> IndicatorCircles() const {
        DcRecorder circles;
        Dc dc(nullptr, &circles);
        Panel().Paint(dc);
        return circles.Only(DcOp::Ellipse);
    }

    // Whether any pixel of a square's interior has the colour (or, with nothing given, is
    // not white).
    bool InteriorHas(int x, int y, std::optional<Rgb> colour = std::nullopt) const {
        for (int px = SquareLeft(Puzzle, x) + 1; px < SquareLeft(Puzzle, x) + SquareSide(); ++px)
            for (int py = SquareTop(Puzzle, y) + 1; py < SquareTop(Puzzle, y) + SquareSide(); ++py) {
                const Rgb c = PixelAt(px, py);
                if (colour ? c == *colour : !(c == White)) return true;
            }
        return false;
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::string puzzlePath;
};

inline constexpr Rgb Blue{0, 0, 255};

}  // namespace plenk::test
