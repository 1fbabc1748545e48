#pragma once
// Every modal question the program asks (message boxes, file dialogs, its own dialogs)
// and every beep passes through here, so that a test can answer from a script and read
// what was asked.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace plenk {

class TemplateDialog;
struct DialogTemplate;

enum : unsigned {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
    MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,  // the second button answers Enter, not the first
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };


struct Question {
    enum class Kind { MessageBox, FileDialog, Dialog } kind;
    std::string caption;
    std::string text;        // message text; the initial path of a file dialog
    unsigned flags = 0;      // message box buttons and icon
    std::string dialogName;  // resource name of a dialog
};

// What a test answers. For a message box: `id`. For a file dialog: `path` (empty
// optional: Cancel), or `act` to drive the real dialog. For a dialog: `act` works its
// controls (and may press its buttons); if the dialog is still open afterwards it ends
// with `id`.
struct Answer {
    int id = IDOK;
    std::optional<std::string> path;
    std::function<void(TemplateDialog&)> act;
};

class ModalScript {
public:
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    ModalScript& Then(Answer answer) { answers.push_back(std::move(answer)); return *this; }
    ModalScript& ThenId(int id) { return Then(Answer{id, std::nullopt, nullptr}); }
    ModalScript& ThenFile(std::optional<std::string> path) { return Then(Answer{IDOK, std::move(path), nullptr}); }

    std::deque<Answer> answers;
    std::vector<Question> asked;
    int beeps = 0;
    int unanswered = 0;  // questions that came with no answer left (answered Cancel)
};

// While one of the program's questions or dialogs is up. Each question of this file counts
// as one while it is asked, scripted or not; one shown otherwise counts while a
// DialogShown lives. The listener hears when the first comes up and when the last goes.
bool DialogUp();
void SetDialogListener(std::function<void()> listener);
class DialogShown {
public:
    DialogShown();
    ~DialogShown();
    DialogShown(const DialogShown&) = delete;
    DialogShown& operator=(const DialogShown&) = delete;
};

void MessageBeep(int type);
int MessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned flags);
// Runs the program's own file dialog over `tmpl`; returns the chosen path, or nothing on Cancel.
// A name typed without an extension gets `defaultExtension`.
std::optional<std::string> RunFileDialog(QWidget* owner, const DialogTemplate& tmpl, const std::string& caption,
                                         const std::string& initialPath, const std::string& defaultExtension = ".plz");
// Runs a dialog modally; returns the id of the button that ended it.
int ExecDialog(TemplateDialog& dialog);

}  // namespace plenk
