#pragma once
// The clue editor ("Autoclue"): one entry of a finished grid at a time, its word and label
// in a header and its clue in an edit field. The buttons walk the entries in clue order,
// each move storing the clue being edited first. A window of its own, owned by the main
// window, which takes no input while the editor is open, so the grid cannot change under it.
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "construct/ConstructHost.h"
#include "model/EntryRules.h"
#include "platform/Gdi.h"

class QLineEdit;
class QPushButton;

namespace plenk {

class Dc;

enum AutoclueControl : int {
    NextButton = 1,  // the default button, so Enter in the clue moves on
    ClueEdit = 214,
    PreviousButton = 216,
    DoneButton = 217,
    UncluedButton = 218,
    PasteButton = 219,
};

class TAutoclueWindow : public QWidget {
    Q_OBJECT
public:
    // A window of the host's; `startPosition`: the grid cursor's square as column x 100 +
    // row, or 0 for none.
    TAutoclueWindow(ConstructHost& host, const std::string& title, int startPosition);
    // Gives the grid the focus back (the host's input comes back as the editor goes). The
    // host deletes its editors before it goes itself.
    ~TAutoclueWindow() override;

    // Shows the window, set up on its first entry.
    void MakeWindow();
    void SetupWindow();
    // The click of a button, by its id.
    void ButtonClicked(int id);
    void Paint(Dc& dc);

    int StartPosition() const { return startPosition_; }
    const EntryWalk& Walk() const { return walk_; }
    QLineEdit* Edit() const { return edit_; }
    QPushButton* Button(int id) const;
    // The whole window's size, frame and caption included, as the layout gives it.
    int WindowWidth() const { return windowWidth_; }
    int WindowHeight() const { return windowHeight_; }
    // The header with the word and its label, repainted after every move.
    RectI HeaderRect() const { return headerRect_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    using WalkMove = std::function<bool(EntryWalk&)>;

    void AddButton(int id, const char* caption, int x, int width, const char* name);
    void StoreClue();
    void Move(const WalkMove& move);
    void ShowClue();
    bool HasSlot() const;

    ConstructHost& host_;
    int startPosition_;
    int windowWidth_;
    int windowHeight_;
    RectI headerRect_;
    std::string clueText_;  // between the edit field and the clue slots
    EntryWalk walk_;
    QLineEdit* edit_ = nullptr;
    std::map<int, QPushButton*> buttons_;
};

}  // namespace plenk
