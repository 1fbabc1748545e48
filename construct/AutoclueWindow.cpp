#include "construct/AutoclueWindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "construct/ClueEdit.h"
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
constexpr int EditorWidth = 390;
constexpr int Border = 1;
constexpr int HeaderRight = 375;  // the label ends here
constexpr Rgb Maroon{128, 0, 0};

// "17 Across", "5 Down".
std::string EntryLabel(const EntryWalk& w) { return EntryName(w.EntryNo, w.Direction); }

}  // namespace

TAutoclueWindow::TAutoclueWindow(ConstructHost& host, const std::string& title, int startPosition)
    : QWidget(&host.Window(), WindowFlagsFor(Qt::Dialog, EditorStyle)),
      host_(host),
      startPosition_(startPosition),
      windowWidth_(EditorWidth),
      windowHeight_(GetSystemMetrics(SM_CYCAPTION) + Layout.CellSize + 6 * Layout.CharHeight + 4),
      headerRect_{10, 3, 377, 3 * Layout.CharHeight} {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(title));
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    move(EditorLeft, GetSystemMetrics(SM_CYMENU) + caption + 11);
    setFixedSize(windowWidth_ - 2 * Border, windowHeight_ - caption - Border);

    const int h = Layout.CharHeight;
    const int c = Layout.CellSize;
    edit_ = new TClueEdit(this);
    edit_->setGeometry(12, 2 * h + c / 2, 363, h / 2 + h);
    edit_->setMaxLength(ClueMaxLength);
    AddButton(NextButton, ">>>>", 87, 70, "Next entry");
    AddButton(PreviousButton, "<<<<", 12, 70, "Previous entry");
    AddButton(UncluedButton, "#", 175, 40, "Next entry without a clue");
    AddButton(PasteButton, "+", 220, 40, "Paste");
    AddButton(DoneButton, "Done", 305, 70, "Done");
    Button(NextButton)->setDefault(true);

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
        if (HasSlot()) edit_->paste();  // within the field's limit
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

void TAutoclueWindow::StoreClue() {
    if (!HasSlot()) return;
    clueText_ = ToAnsi(edit_->text()).substr(0, ClueMaxLength);
    // Each entry the walk passes records its slot; only a clue typed is a change to save.
    PuzzleEdit edit;
    edit.SetClue({walk_.Col, walk_.Row}, walk_.Direction, walk_.ClueSlot, clueText_);
    if (!edit_->isModified()) edit.Quietly();
    host_.Document().Apply(edit);
}

// The focus stays where it is: in the clue after Enter, on the button after a click.
void TAutoclueWindow::Move(const WalkMove& move) {
    StoreClue();
    if (!move(walk_)) MessageBeep(0);
    ShowClue();
}

// The clue of the slot that the entry's place in clue order gives it: after the black
// squares have changed, the reference stored at its first square may be another entry's.
void TAutoclueWindow::ShowClue() {
    clueText_ = HasSlot() ? host_.Record().Clue(walk_.ClueSlot).Str() : std::string();
    update(headerRect_.left, headerRect_.top, headerRect_.right - headerRect_.left, headerRect_.bottom - headerRect_.top);
    edit_->setEnabled(HasSlot());
    edit_->setText(FromAnsi(clueText_));
    // The header names the entry and its word; the field is read with them.
    edit_->setAccessibleName(walk_.OnEntry() ? QString::fromStdString("Clue of " + EntryLabel(walk_) + ", " + walk_.Word)
                                             : QStringLiteral("Clue"));
}

void TAutoclueWindow::Paint(Dc& dc) {
    dc.SelectObject(dc.GetStockObject(StockObject::BlackPen));
    dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
    dc.Rectangle(2, 2, windowWidth_ - 4, windowHeight_ - GetSystemMetrics(SM_CYCAPTION) - 3);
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

// Enter that no button took (it came from the clue) presses the default button.
void TAutoclueWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Button(NextButton)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace plenk
