#include "construct/AutoclueWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "construct/ClueEdit.h"
#include "construct/ClueSuggestions.h"
#include "construct/EntryClueList.h"
#include "construct/SuggestionList.h"
#include "model/Answers.h"
#include "model/RecordConversion.h"
#include "model/WindowsAnsi.h"
#include "platform/Dc.h"
#include "platform/Modal.h"
#include "platform/SystemMetrics.h"
#include "platform/TextEncoding.h"
#include "platform/WindowStyle.h"
#include "res/Layout.h"

namespace plenk {

namespace {

// An owned window's defaults: a caption and a border, without system menu, minimise or
// maximise box or sizing border. Done is the way out.
constexpr unsigned EditorStyle = WS_OVERLAPPED | WS_CAPTION;
constexpr int EditorLeft = 40;
constexpr int ClassicWidth = 390;  // the classic editing area
constexpr int Border = 1;
constexpr int HeaderRight = 375;  // the label ends here
constexpr Rgb Maroon{128, 0, 0};
// Beside and below the classic area: the clue list to its right, the suggestions under it.
constexpr int PaneLeft = 12;
constexpr int PaneWidth = 363;  // as wide as the clue field
constexpr int WidestClueList = 440;  // room for a long clue in one line
constexpr int NarrowestClueList = 180;
constexpr int Gap = 8;
constexpr int SuggestionLines = 12;

// "17 Across", "5 Down".
std::string EntryLabel(const EntryWalk& w) { return EntryName(w.EntryNo, w.Direction); }

std::string Characters(std::size_t n) { return std::to_string(n) + (n == 1 ? " character" : " characters"); }

}  // namespace

std::string ClueLengthNote(const std::string& utf8) {
    if (utf8.empty()) return {};
    const AnsiConversion ansi = AnsiFromUtf8(utf8);
    const std::string note = Characters(Utf8Length(utf8));
    if (ansi.Text.size() > static_cast<std::size_t>(ClueMaxLength))
        return note + ": a classic reader sees the first " + std::to_string(ClassicClue(utf8).size() - 3) +
               " and \"...\"";
    if (ansi.Replaced == 1) return note + ": a classic reader shows 1 of them otherwise";
    if (ansi.Replaced > 1) return note + ": a classic reader shows " + std::to_string(ansi.Replaced) + " of them otherwise";
    return note;
}

TAutoclueWindow::TAutoclueWindow(ConstructHost& host, const std::string& title, int startPosition)
    : QWidget(&host.Window(), WindowFlagsFor(Qt::Dialog, EditorStyle)),
      host_(host),
      startPosition_(startPosition),
      areaWidth_(ClassicWidth),
      areaHeight_(GetSystemMetrics(SM_CYCAPTION) + Layout.CellSize + 6 * Layout.CharHeight + 4),
      headerRect_{10, 3, 377, 3 * Layout.CharHeight} {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(title));
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    move(EditorLeft, GetSystemMetrics(SM_CYMENU) + caption + 11);

    const int h = Layout.CharHeight;
    const int c = Layout.CellSize;
    edit_ = new TClueEdit(this);
    edit_->setGeometry(12, 2 * h + c / 2, 363, h / 2 + h);
    AddButton(NextButton, ">>>>", 87, 70, "Next entry");
    AddButton(PreviousButton, "<<<<", 12, 70, "Previous entry");
    AddButton(UncluedButton, "#", 175, 40, "Next entry without a clue");
    AddButton(PasteButton, "+", 220, 40, "Paste");
    AddButton(DoneButton, "Done", 305, 70, "Done");
    Button(NextButton)->setDefault(true);

    // Below the area's frame: the note of the clue's length, then the suggestions.
    const int areaBottom = areaHeight_ - caption - Border;
    lengthNote_ = new QLabel(this);
    lengthNote_->setGeometry(PaneLeft, areaBottom + 2, PaneWidth, h + 2);
    connect(edit_, &QLineEdit::textChanged, this, [this] { ShowLengthNote(); });
    AddSuggestions(areaBottom + h + 6);
    const int height = suggestions_->geometry().bottom() + 1 + Gap;
    AddClueList(areaWidth_ - 2 * Border + Gap / 2, height);
    setFixedSize(clueList_->geometry().right() + 1 + Gap, height);

    // The main window takes no input while the editor is open, yet its panels and menu
    // keep their look, which disabling it would gray. The window manager keeps the
    // editor above it.
    setWindowModality(Qt::WindowModal);
    walk_ = EntryWalk{};
}

TAutoclueWindow::~TAutoclueWindow() { host_.FocusGrid(); }

// `name` says in words what a caption of signs shows, for its tooltip and for assistive
// technology.
void TAutoclueWindow::AddButton(int id, const char* caption, int x, int width, const char* name) {
    const int h = Layout.CharHeight;
    auto* button = new QPushButton(caption, this);
    button->setAccessibleName(QString::fromLatin1(name));
    if (button->text() != button->accessibleName()) button->setToolTip(button->accessibleName());
    button->setGeometry(x, 4 * h + Layout.CellSize / 2 + h / 2 + 2, width, h / 2 + h);
    button->setAutoDefault(true);  // Enter on a button presses that button
    connect(button, &QPushButton::clicked, this, [this, id] { ButtonClicked(id); });
    buttons_[id] = button;
}

// A label over each list, whose letter (Alt+S, Alt+L) takes the focus into it.
void TAutoclueWindow::AddSuggestions(int top) {
    const int h = Layout.CharHeight;
    auto* label = new QLabel("&Suggestions (Enter or a double-click takes one)", this);
    label->setGeometry(PaneLeft, top, PaneWidth, h + 2);
    suggestions_ = new TSuggestionList(this);
    suggestions_->setGeometry(PaneLeft, top + h + 4, PaneWidth, SuggestionLines * h + 4);
    label->setBuddy(suggestions_);
    connect(suggestions_, &TSuggestionList::Taken, this, &TAutoclueWindow::TakeSuggestion);
    connect(&host_.Suggestions(), &ClueSuggestions::Changed, this, [this] { ShowSuggestions(); });
}

// As wide as the screen leaves room for beside the classic area, within bounds.
void TAutoclueWindow::AddClueList(int left, int height) {
    const int h = Layout.CharHeight;
    const int room = GetSystemMetrics(SM_CXFULLSCREEN) - EditorLeft - 2 * Border - left - Gap;
    const int width = std::clamp(room, NarrowestClueList, WidestClueList);
    auto* label = new QLabel("C&lues", this);
    label->setGeometry(left, 4, width, h + 2);
    clueList_ = new TEntryClueList(this);
    clueList_->setGeometry(left, h + 8, width, height - (h + 8) - Gap);
    label->setBuddy(clueList_);
    connect(clueList_, &TEntryClueList::Chosen, this, &TAutoclueWindow::GoTo);
    connect(clueList_, &TEntryClueList::Entered, this, [this] { edit_->setFocus(); });
}

QPushButton* TAutoclueWindow::Button(int id) const {
    const auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

void TAutoclueWindow::MakeWindow() {
    show();
    SetupWindow();
    activateWindow();
}

void TAutoclueWindow::SetupWindow() {
    clueList_->Fill(host_.Record(), host_.Document().Extras());
    host_.Suggestions().Prepare(ClueFoldersSetting());
    const bool found = startPosition_ == 0
                           ? WalkNext(host_.Record(), walk_)
                           : WalkFind(host_.Record(), walk_, startPosition_ / 100, startPosition_ % 100,
                                      host_.Run().HighlightDirection);
    if (!found) MessageBeep(0);
    ShowClue();
    edit_->setFocus();
    // With the cursor on a word its clue is most likely to be rewritten: typing replaces it.
    if (startPosition_ != 0) edit_->selectAll();
}

void TAutoclueWindow::ButtonClicked(int id) {
    switch (id) {
    case NextButton: Move([this](EntryWalk& w) { return WalkNext(host_.Record(), w); }); break;
    case PreviousButton: Move([this](EntryWalk& w) { return WalkPrevious(host_.Record(), w); }); break;
    case UncluedButton:
        Move([this](EntryWalk& w) {
            WalkNextUnclued(host_.Record(), w);
            return true;  // ending on the last entry is no fault
        });
        break;
    case PasteButton:
        if (HasSlot()) edit_->paste();
        break;
    case DoneButton:
        StoreClue();
        close();
        break;
    default: break;
    }
}

// Entries past the 180th, and a grid without entries, have no clue slot.
bool TAutoclueWindow::HasSlot() const { return PuzzleRecord::IsSlot(walk_.ClueSlot); }

// The record keeps the clue's classic form, the puzzle's extras the whole of a longer one.
void TAutoclueWindow::StoreClue() {
    if (!HasSlot()) return;
    clueText_ = edit_->text().toStdString();
    // Each entry the walk passes records its slot; only a clue typed is a change to save.
    PuzzleEdit edit;
    edit.SetClueText({walk_.Col, walk_.Row}, walk_.Direction, walk_.ClueSlot, clueText_);
    if (!edit_->isModified()) edit.Quietly();
    host_.Document().Apply(edit);
    clueList_->ShowClue(walk_.ClueSlot, clueText_);
}

// The focus stays where it is: in the clue after Enter, on the button after a click.
void TAutoclueWindow::Move(const WalkMove& move) {
    StoreClue();
    if (!move(walk_)) MessageBeep(0);
    ShowClue();
}

// Chosen in the clue list: the clue being edited is stored, as any move stores it.
void TAutoclueWindow::GoTo(int ordinal) {
    if (ordinal == walk_.ClueSlot) return;
    Move([this, ordinal](EntryWalk& w) { return WalkTo(host_.Record(), w, ordinal); });
}

// The clue of the slot that the entry's place in clue order gives it: after the black
// squares have changed, the reference stored at its first square may be another entry's.
void TAutoclueWindow::ShowClue() {
    clueText_ = HasSlot() ? WholeClue(host_.Record(), host_.Document().Extras(), walk_.ClueSlot) : std::string();
    update(headerRect_.left, headerRect_.top, headerRect_.right - headerRect_.left, headerRect_.bottom - headerRect_.top);
    edit_->setEnabled(HasSlot());
    edit_->setText(QString::fromStdString(clueText_));
    // The header names the entry and its word; the field is read with them.
    edit_->setAccessibleName(walk_.OnEntry() ? QString::fromStdString("Clue of " + EntryLabel(walk_) + ", " + walk_.Word)
                                             : QStringLiteral("Clue"));
    clueList_->Select(walk_.ClueSlot);
    ShowSuggestions();
}

void TAutoclueWindow::ShowLengthNote() {
    const std::string utf8 = edit_->text().toStdString();
    const bool cut = AnsiFromUtf8(utf8).Text.size() > static_cast<std::size_t>(ClueMaxLength);
    lengthNote_->setText(QString::fromStdString(ClueLengthNote(utf8)));
    QPalette look = lengthNote_->palette();
    look.setColor(QPalette::WindowText, cut ? QColor(Maroon.r, Maroon.g, Maroon.b) : QColor(Qt::darkGray));
    lengthNote_->setPalette(look);
}

// The answer as the suggestions look it up: the entry's letters, a rebus square's whole.
std::string TAutoclueWindow::Answer() const {
    if (!walk_.OnEntry()) return {};
    Entry e{{walk_.Col, walk_.Row}, walk_.Direction};
    e.Length = static_cast<int>(walk_.Word.size());
    return AnswerLetters(EntryAnswer(host_.Record(), host_.Document().Extras(), e));
}

void TAutoclueWindow::ShowSuggestions() {
    ClueSuggestions& source = host_.Suggestions();
    const std::string answer = Answer();
    suggestions_->Show(answer, source.For(answer, host_.Run().PuzzleFile), source.State());
}

// Into the clue, to be changed or taken as the constructor takes a clue they typed.
void TAutoclueWindow::TakeSuggestion(const QString& text) {
    if (!HasSlot()) return;
    edit_->setText(text);
    edit_->setModified(true);
    edit_->setFocus();
}

void TAutoclueWindow::Paint(Dc& dc) {
    dc.SelectObject(dc.GetStockObject(StockObject::BlackPen));
    dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
    dc.Rectangle(2, 2, areaWidth_ - 4, areaHeight_ - GetSystemMetrics(SM_CYCAPTION) - 3);
    if (!walk_.OnEntry()) return;  // a grid without entries: nothing to name
    dc.SetTextColor(Maroon);
    const int top = Layout.CellSize / 2 + 2;
    dc.TextOut(12, top, walk_.Word);
    const std::string label = EntryLabel(walk_);
    dc.TextOut(HeaderRight - dc.GetTextExtent(label).cx, top, label);
}

void TAutoclueWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    Dc dc(&painter);
    Paint(dc);
}

// Enter that no button or list took (it came from the clue) presses the default button.
void TAutoclueWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Button(NextButton)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace plenk
