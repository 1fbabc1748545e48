#include "platform/DialogTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Dc.h"
#include "platform/Fonts.h"
#include "platform/Modal.h"
#include "platform/TabStopDelegate.h"

namespace plenk {

namespace {

// The dialog base units, found as Windows finds them: the average width of the 52
// letters of the alphabet, and the character height, of the system font.
struct BaseUnits {
    int x, y;
};

BaseUnits DialogBaseUnits() {
    static const BaseUnits units = [] {
        Dc dc(nullptr);
        const SizeI letters = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        return BaseUnits{(letters.cx / 26 + 1) / 2, dc.GetTextMetrics().tmHeight};
    }();
    return units;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

BitmapButtonMaker& Maker() {
    static BitmapButtonMaker maker;
    return maker;
}

}  // namespace

void SetBitmapButtonMaker(BitmapButtonMaker maker) { Maker() = std::move(maker); }

int DluToPixelsX(int x) { return x * DialogBaseUnits().x / 4; }
int DluToPixelsY(int y) { return y * DialogBaseUnits().y / 8; }

TemplateDialog::TemplateDialog(QWidget* parent, const DialogTemplate& tmpl)
    : QDialog(parent), template_(tmpl) {
    setFont(FontFor(SystemFontDesc(), 1.0));
    setWindowTitle(Q(tmpl.caption));
    setWindowFlags(WindowFlagsFor(Qt::Dialog, tmpl.style));
    setFixedSize(DluToPixelsX(tmpl.cx), DluToPixelsY(tmpl.cy));
    if (parent) {
        const QPoint origin = parent->mapToGlobal(QPoint(0, 0));
        move(origin + QPoint(DluToPixelsX(tmpl.x), DluToPixelsY(tmpl.y)));
    }
    QLabel* pendingMnemonic = nullptr;
    ControlLabel label;
    for (const auto& c : tmpl.controls) {
        QWidget* w = MakeControl(c);
        if (!w) continue;
        if (c.id != -1) items_[c.id] = w;
        // A label's mnemonic moves the focus to the control that follows it.
        if (pendingMnemonic && w->focusPolicy() != Qt::NoFocus) {
            pendingMnemonic->setBuddy(w);
            pendingMnemonic = nullptr;
        }
        if (auto* l = qobject_cast<QLabel*>(w); l && c.text.find('&') != std::string::npos) pendingMnemonic = l;
        label.Name(c, w);
    }
}

// A control without a text of its own (an edit, a list, a drop-down list, a progress bar)
// is named for assistive technology by the label above it, which becomes its buddy; the
// ones after it until the next label are its lines 2, 3, ... A label that is still empty
// (its text comes later, through SetItemText) and a control without any label leave the
// name to the dialog's caption.
void TemplateDialog::ControlLabel::Name(const ControlTemplate& c, QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        label_ = l;
        line_ = 0;
        return;
    }
    const bool textless = c.kind == Ctl::Edit || c.kind == Ctl::MultiEdit || c.kind == Ctl::ListBox ||
                          c.kind == Ctl::DropList || c.kind == Ctl::ProgressBar;
    if (!textless) return;
    ++line_;
    const QString label = label_ ? label_->text().remove('&') : QString();
    if (label_ && line_ == 1 && !label_->buddy()) label_->setBuddy(w);
    if (label.isEmpty()) w->setAccessibleName(w->window()->windowTitle());
    else w->setAccessibleName(line_ == 1 ? label : label + QStringLiteral(", line %1").arg(line_));
}

QWidget* TemplateDialog::MakeControl(const ControlTemplate& c) {
    const QRect r(DluToPixelsX(c.x), DluToPixelsY(c.y), DluToPixelsX(c.cx), DluToPixelsY(c.cy));
    QWidget* w = nullptr;
    switch (c.kind) {
    case Ctl::Static:
    case Ctl::StaticCenter: {
        auto* label = new QLabel(Q(c.text), this);
        label->setWordWrap(c.cy > 10);
        label->setAlignment((c.kind == Ctl::StaticCenter ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        w = label;
        break;
    }
    case Ctl::Edit: {
        auto* edit = new QLineEdit(Q(c.text), this);
        if (c.limit > 0) edit->setMaxLength(c.limit);
        w = edit;
        break;
    }
    case Ctl::MultiEdit: {
        auto* edit = new QPlainTextEdit(Q(c.text), this);
        edit->setTabChangesFocus(true);  // Tab goes on to the next control, as in a line edit
        w = edit;
        break;
    }
    case Ctl::PushButton:
    case Ctl::DefPushButton: {
        auto* button = new QPushButton(Q(c.text), this);
        // While it has the focus the button is the one Enter presses, and looks it.
        button->setAutoDefault(true);
        button->setDefault(c.kind == Ctl::DefPushButton);
        const int id = c.id;
        connect(button, &QPushButton::clicked, this, [this, id] { Command(id); });
        w = button;
        break;
    }
    case Ctl::BitmapButton: {
        QPushButton* button = Maker() ? Maker()(c.id, Q(c.text), this) : new QPushButton(Q(c.text), this);
        button->setDefault(c.style & CS_CHECKED);
        const int id = c.id;
        connect(button, &QPushButton::clicked, this, [this, id] { Command(id); });
        w = button;
        break;
    }
    case Ctl::CheckBox: w = new QCheckBox(Q(c.text), this); break;
    case Ctl::Radio: w = new QRadioButton(Q(c.text), this); break;
    case Ctl::GroupBox: w = new QGroupBox(Q(c.text), this); break;
    case Ctl::ListBox: {
        auto* list = new QListWidget(this);
        list->setSortingEnabled(c.style & CS_SORT);
        if (!c.tabStops.empty()) {
            std::vector<int> stops;
            for (int stop : c.tabStops) stops.push_back(DluToPixelsX(stop));
            list->setItemDelegate(new TabStopDelegate(std::move(stops), list));
        }
        w = list;
        break;
    }
    case Ctl::DropList: {
        auto* combo = new QComboBox(this);
        combo->setEditable(false);
        if (!c.text.empty()) combo->addItems(Q(c.text).split('\n'));
        w = combo;
        break;
    }
    case Ctl::ProgressBar: {
        auto* bar = new QProgressBar(this);
        bar->setRange(0, 100);
        bar->setValue(0);
        w = bar;
        break;
    }
    case Ctl::BlackFrame: blackFrames_.push_back(r); return nullptr;
    }
    w->setGeometry(r);
    // A drop-down list's height in the table is that of its open list; closed it is one line.
    if (c.kind == Ctl::DropList) w->resize(r.width(), w->sizeHint().height());
    if (c.kind == Ctl::GroupBox) w->lower();
    if (c.style & CS_DISABLED) w->setEnabled(false);
    if (c.style & CS_HIDDEN) w->hide();
    if (c.style & CS_NOTABSTOP) w->setFocusPolicy(Qt::ClickFocus);
    if ((c.kind == Ctl::CheckBox || c.kind == Ctl::Radio) && (c.style & CS_CHECKED))
        static_cast<QAbstractButton*>(w)->setChecked(true);
    return w;
}

void TemplateDialog::Command(int id) {
    if (id == IDOK || id == IDCANCEL) EndDialog(id);
}

void TemplateDialog::EndDialog(int result) {
    ended_ = true;
    done(result);
}

int TemplateDialog::DefaultButtonId() const {
    for (const auto& c : template_.controls)
        if (c.kind == Ctl::DefPushButton || (c.kind == Ctl::BitmapButton && (c.style & CS_CHECKED))) return c.id;
    return 0;
}

// Enter presses the push button that has the focus (a custom-control button leaves the key
// to the dialog); anywhere else, the default button.
void TemplateDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isEnabled()) {
            focused->click();
            return;
        }
        if (const int id = DefaultButtonId()) {
            Command(id);
            return;
        }
    }
    if (event->key() == Qt::Key_Escape) {
        Command(IDCANCEL);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TemplateDialog::showEvent(QShowEvent* event) {
    ended_ = false;
    QDialog::showEvent(event);
}

void TemplateDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!template_.frame && blackFrames_.empty()) return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    if (template_.frame) painter.drawRect(rect().adjusted(2, 2, -3, -3));
    for (const QRect& r : blackFrames_) painter.drawRect(r.adjusted(0, 0, -1, -1));
}

QWidget* TemplateDialog::Item(int id) const {
    auto it = items_.find(id);
    return it != items_.end() ? it->second : nullptr;
}

QLineEdit* TemplateDialog::EditItem(int id) const { return qobject_cast<QLineEdit*>(Item(id)); }
QAbstractButton* TemplateDialog::ButtonItem(int id) const { return qobject_cast<QAbstractButton*>(Item(id)); }
QListWidget* TemplateDialog::ListItem(int id) const { return qobject_cast<QListWidget*>(Item(id)); }
QComboBox* TemplateDialog::ComboItem(int id) const { return qobject_cast<QComboBox*>(Item(id)); }
QProgressBar* TemplateDialog::ProgressItem(int id) const { return qobject_cast<QProgressBar*>(Item(id)); }

std::string TemplateDialog::ItemText(int id) const {
    QWidget* w = Item(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText().toStdString();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
    return {};
}

void TemplateDialog::SetItemText(int id, const std::string& text) {
    QWidget* w = Item(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(Q(text));
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(Q(text));
    else if (auto* l = qobject_cast<QLabel*>(w)) SetLabelText(*l, Q(text));
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(Q(text));
}

// The control a label names is read with the label's new text.
void TemplateDialog::SetLabelText(QLabel& label, const QString& text) {
    label.setText(text);
    if (QWidget* named = label.buddy(); named && !text.isEmpty()) named->setAccessibleName(QString(text).remove('&'));
}

bool TemplateDialog::IsChecked(int id) const {
    auto* b = ButtonItem(id);
    return b && b->isChecked();
}

void TemplateDialog::CheckItem(int id, bool checked) {
    if (auto* b = ButtonItem(id)) b->setChecked(checked);
}

}  // namespace plenk
