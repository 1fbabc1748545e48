#include "platform/Modal.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/DialogTemplate.h"
#include "platform/FileDialog.h"
#include "platform/WindowStyle.h"

namespace plenk {

namespace {

int& DialogsUp() {
    static int up = 0;
    return up;
}

std::function<void()>& DialogListener() {
    static std::function<void()> listener;
    return listener;
}

ModalScript*& CurrentScript() {
    static ModalScript* script = nullptr;
    return script;
}

// The next scripted answer, with the question logged; nothing when no script runs.
std::optional<Answer> Scripted(Question question) {
    ModalScript* script = CurrentScript();
    if (!script) return std::nullopt;
    script->asked.push_back(std::move(question));
    if (script->answers.empty()) {
        ++script->unanswered;
        return Answer{IDCANCEL, std::nullopt, nullptr};
    }
    Answer answer = std::move(script->answers.front());
    script->answers.pop_front();
    return answer;
}

QMessageBox::Icon IconOf(unsigned flags) {
    switch (flags & 0xF0) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A message box has a window menu, and a close button only where closing is the same as
// Cancel or, with OK alone, as OK: a question of Yes and No wants one of them.
Qt::WindowFlags MessageBoxFlags(unsigned flags) {
    const unsigned buttons = flags & 0xF;
    const bool closable = buttons == MB_OK || buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL;
    return WindowFlagsFor(Qt::Dialog, ModalDialogStyle, closable);
}

int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned flags) {
    QMessageBox box(IconOf(flags), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::NoButton, owner);
    box.setWindowFlags(MessageBoxFlags(flags));  // in place of the close button QMessageBox always adds
    struct Choice { QMessageBox::StandardButton button; int id; };
    std::vector<Choice> choices;
    switch (flags & 0xF) {
    case MB_OKCANCEL: choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_YESNO: choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_YESNOCANCEL:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    default: choices = {{QMessageBox::Ok, IDOK}}; break;
    }
    for (const auto& c : choices) box.addButton(c.button);
    box.setDefaultButton(choices[(flags & MB_DEFBUTTON2) && choices.size() > 1 ? 1 : 0].button);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& c : choices)
        if (c.button == pressed) return c.id;
    return (flags & 0xF) == MB_YESNO ? IDNO : (flags & 0xF) == MB_OK ? IDOK : IDCANCEL;
}

}  // namespace

bool DialogUp() { return DialogsUp() > 0; }

void SetDialogListener(std::function<void()> listener) { DialogListener() = std::move(listener); }

DialogShown::DialogShown() {
    if (DialogsUp()++ == 0 && DialogListener()) DialogListener()();
}

DialogShown::~DialogShown() {
    if (--DialogsUp() == 0 && DialogListener()) DialogListener()();
}

ModalScript::ModalScript() { CurrentScript() = this; }
ModalScript::~ModalScript() {
    if (CurrentScript() == this) CurrentScript() = nullptr;
}

void MessageBeep(int) {
    if (ModalScript* script = CurrentScript()) {
        ++script->beeps;
        return;
    }
    QApplication::beep();
}

int MessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned flags) {
    const DialogShown shown;
    if (auto answer = Scripted({Question::Kind::MessageBox, caption, text, flags, {}})) return answer->id;
    return ShowMessageBox(owner, text, caption, flags);
}

std::optional<std::string> RunFileDialog(QWidget* owner, const DialogTemplate& tmpl, const std::string& caption,
                                         const std::string& initialPath, const std::string& defaultExtension) {
    const DialogShown shown;
    if (auto answer = Scripted({Question::Kind::FileDialog, caption, initialPath, 0, tmpl.name})) {
        if (!answer->act) return answer->path;
        FileDialog dialog(owner, tmpl, caption, initialPath, defaultExtension);
        dialog.SetupWindow();
        answer->act(dialog);
        if (!dialog.Ended()) dialog.EndDialog(answer->id);
        return dialog.result() == IDOK ? std::optional(dialog.ChosenPath()) : std::nullopt;
    }
    FileDialog dialog(owner, tmpl, caption, initialPath, defaultExtension);
    dialog.SetupWindow();
    return dialog.exec() == IDOK ? std::optional(dialog.ChosenPath()) : std::nullopt;
}

int ExecDialog(TemplateDialog& dialog) {
    const DialogShown shown;
    dialog.SetupWindow();
    if (auto answer = Scripted({Question::Kind::Dialog, dialog.windowTitle().toStdString(), {}, 0,
                                dialog.Template().name})) {
        if (answer->act) answer->act(dialog);
        if (!dialog.Ended()) dialog.EndDialog(answer->id);
        return dialog.result();
    }
    return dialog.exec();
}

}  // namespace plenk
