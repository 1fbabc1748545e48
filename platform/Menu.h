#pragma once
// Menus and accelerators by command id. Items are enabled and grayed by id, a pop-up by
// its position on the menu bar; an accelerator acts only while its item is enabled.
#include <QObject>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QShortcut;
class QWidget;

namespace plenk {

struct MenuItemSpec {
    int id = 0;                  // 0 with no children: a separator
    std::string text;            // "&" marks the mnemonic, "\t" starts the accelerator text
    bool grayed = false;
    std::vector<MenuItemSpec> children;  // a pop-up when not empty
};

struct AcceleratorSpec {
    std::string key;  // as Qt names keys, e.g. "Ctrl+S"
    int id;
};

class Menu : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(int id)>;

    // Fills `bar` from the table; choosing an item calls `handler` with its id.
    Menu(QMenuBar* bar, const std::vector<MenuItemSpec>& spec, Handler handler);
    // The shortcuts made, for a caller that turns some of them off and on.
    std::vector<QShortcut*> InstallAccelerators(QWidget* window, const std::vector<AcceleratorSpec>& table);

    void EnableMenuItem(int id, bool enabled);
    void EnablePopup(int position, bool enabled);
    // Items that only some settings offer are left out of their pop-up while hidden.
    void ShowMenuItem(int id, bool shown);
    void SetItemText(int id, const std::string& text);
    bool IsEnabled(int id) const;
    bool IsPopupEnabled(int position) const;
    bool IsShown(int id) const;
    // A check mark beside the item, for a setting it turns on and off.
    void CheckMenuItem(int id, bool checked);
    bool IsChecked(int id) const;
    // Whether the item can be chosen: shown, enabled itself and in an enabled pop-up.
    bool CanChoose(int id) const;
    // What an accelerator does: the command, if its item can be chosen.
    bool Accelerate(int id);
    QAction* Action(int id) const;
    QMenuBar* Bar() const { return bar_; }

private:
    void AddItems(QMenu* menu, const std::vector<MenuItemSpec>& items, int popupPosition);

    QMenuBar* bar_;
    Handler handler_;
    std::map<int, QAction*> actions_;
    std::map<int, int> popupOf_;       // item id -> menu-bar position
    std::vector<QMenu*> popups_;
};

}  // namespace plenk
