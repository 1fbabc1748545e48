#pragma once
// The clue editor ("Autoclue"): one entry of a finished grid at a time, its word and label
// in a header and its clue, of any length, in an edit field, with a note of its length when
// a classic reader sees less of it. The buttons walk the entries in clue order, each move
// storing the clue being edited first. Beside that, the list of every entry with its clue,
// which follows the walk and puts the editor on the entry chosen, and below it the
// suggestions for the entry shown, which a double-click or Enter puts into the clue. A
// window of its own, owned by the main window, which takes no input while the editor is
// open, so the grid cannot change under it.
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "construct/ConstructHost.h"
#include "model/EntryRules.h"
#include "platform/Gdi.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace plenk {

class Dc;
class TEntryClueList;
class TSuggestionList;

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
    QLabel* LengthNote() const { return lengthNote_; }
    TEntryClueList* ClueList() const { return clueList_; }
    TSuggestionList* SuggestionList() const { return suggestions_; }
    // The classic editing area (header, clue and buttons in their frame): its size as a
    // window of its own, frame and caption included, as the layout gives it. The window
    // itself is larger: the clue list stands to its right, the suggestions below it.
    int AreaWidth() const { return areaWidth_; }
    int AreaHeight() const { return areaHeight_; }
    // The header with the word and its label, repainted after every move.
    RectI HeaderRect() const { return headerRect_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    using WalkMove = std::function<bool(EntryWalk&)>;

    void AddButton(int id, const char* caption, int x, int width, const char* name);
    void AddClueList(int left, int height);
    void AddSuggestions(int top);
    void StoreClue();
    void Move(const WalkMove& move);
    void GoTo(int ordinal);
    void ShowClue();
    void ShowLengthNote();
    void ShowSuggestions();
    void TakeSuggestion(const QString& text);
    bool HasSlot() const;
    std::string Answer() const;

    ConstructHost& host_;
    int startPosition_;
    int areaWidth_;
    int areaHeight_;
    RectI headerRect_;
    std::string clueText_;  // between the edit field and the clue slots, UTF-8
    EntryWalk walk_;
    QLineEdit* edit_ = nullptr;
    std::map<int, QPushButton*> buttons_;
    QLabel* lengthNote_ = nullptr;
    TEntryClueList* clueList_ = nullptr;
    TSuggestionList* suggestions_ = nullptr;
};

// What the length note says of a clue: its length in characters, and how much of it a
// classic reader, which keeps 60 characters of Windows ANSI, sees. Empty for no clue.
std::string ClueLengthNote(const std::string& utf8);

}  // namespace plenk
