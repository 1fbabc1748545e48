#pragma once
// Dialogs described as tables in dialog units, as the program's resources hold them, and
// built into Qt widgets. Dialog units convert with the system font's base units: x
// quarters of its average character width, y eighths of its height.
#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/WindowStyle.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace plenk {

enum class Ctl {
    Static,        // left-aligned text
    StaticCenter,  // centred text
    Edit,
    MultiEdit,     // an edit of several lines, for a text of paragraphs
    PushButton,
    DefPushButton,
    CheckBox,
    Radio,
    GroupBox,
    ListBox,
    DropList,      // a drop-down list that cannot be typed into
    BlackFrame,    // a black rectangle outline
    BitmapButton,  // the custom-control push button with bitmap faces
    ProgressBar,   // a bar that fills from 0 to 100 per cent
};

enum CtlStyle : unsigned {
    CS_NONE = 0, CS_DISABLED = 1, CS_HIDDEN = 2, CS_CHECKED = 4, CS_NOTABSTOP = 8, CS_SORT = 16,
};

struct ControlTemplate {
    Ctl kind;
    int id;  // -1 for controls the program never addresses
    std::string text;  // a drop-down list's items, one a line
    int x, y, cx, cy;
    unsigned style = CS_NONE;
    int limit = 0;  // edit: most characters accepted; 0 for no limit
    std::vector<int> tabStops = {};  // list box: where a tab in a line moves on to, in dialog units
};

struct DialogTemplate {
    std::string name;     // resource name, e.g. "Pref_dlg"
    std::string caption;  // empty for a style without WS_CAPTION: no caption bar
    int x = 0, y = 0, cx = 0, cy = 0;
    unsigned style = ModalDialogStyle;  // the decorations asked for follow from it
    bool frame = false;   // a black frame drawn around the whole client area
    std::vector<ControlTemplate> controls;
};

// Makes the button of a BitmapButton item: the program hands in the custom-control
// library's. Without a maker the item is an ordinary push button.
using BitmapButtonMaker = std::function<QPushButton*(int id, const QString& caption, QWidget* parent)>;
void SetBitmapButtonMaker(BitmapButtonMaker maker);

int DluToPixelsX(int x);
int DluToPixelsY(int y);

class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    TemplateDialog(QWidget* parent, const DialogTemplate& tmpl);

    const DialogTemplate& Template() const { return template_; }
    // Runs once before the dialog is shown, after its controls exist.
    virtual void SetupWindow() {}
    // A button was pressed (or Enter pressed the default one). OK and Cancel end the dialog.
    virtual void Command(int id);

    void EndDialog(int result);
    bool Ended() const { return ended_; }
    void Press(int id) { Command(id); }

    QWidget* Item(int id) const;
    QLineEdit* EditItem(int id) const;
    QAbstractButton* ButtonItem(int id) const;
    QListWidget* ListItem(int id) const;
    QComboBox* ComboItem(int id) const;
    QProgressBar* ProgressItem(int id) const;
    std::string ItemText(int id) const;
    void SetItemText(int id, const std::string& text);
    bool IsChecked(int id) const;
    void CheckItem(int id, bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Names the controls without a text of their own after the labels above them.
    class ControlLabel {
    public:
        void Name(const ControlTemplate& c, QWidget* w);

    private:
        QLabel* label_ = nullptr;
        int line_ = 0;  // controls named by label_ so far
    };

    QWidget* MakeControl(const ControlTemplate& c);
    static void SetLabelText(QLabel& label, const QString& text);
    int DefaultButtonId() const;

    DialogTemplate template_;
    std::map<int, QWidget*> items_;
    std::vector<QRect> blackFrames_;
    bool ended_ = false;
};

}  // namespace plenk
