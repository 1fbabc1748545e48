#include "platform/Menu.h"

#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace plenk {

Menu::Menu(QMenuBar* bar, const std::vector<MenuItemSpec>& spec, Handler handler)
    : QObject(bar), bar_(bar), handler_(std::move(handler)) {
    for (const auto& top : spec) {
        QMenu* popup = bar_->addMenu(QString::fromStdString(top.text));
        const int position = static_cast<int>(popups_.size());
        popups_.push_back(popup);
        AddItems(popup, top.children, position);
        popup->setEnabled(!top.grayed);
    }
}

void Menu::AddItems(QMenu* menu, const std::vector<MenuItemSpec>& items, int popupPosition) {
    for (const auto& item : items) {
        if (!item.children.empty()) {
            QMenu* sub = menu->addMenu(QString::fromStdString(item.text));
            AddItems(sub, item.children, popupPosition);
            continue;
        }
        if (item.id == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromStdString(item.text));
        action->setEnabled(!item.grayed);
        const int id = item.id;
        connect(action, &QAction::triggered, this, [this, id] { handler_(id); });
        actions_[id] = action;
        popupOf_[id] = popupPosition;
    }
}

std::vector<QShortcut*> Menu::InstallAccelerators(QWidget* window, const std::vector<AcceleratorSpec>& table) {
    std::vector<QShortcut*> made;
    for (const auto& acc : table) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(acc.key)), window);
        shortcut->setContext(Qt::WindowShortcut);
        const int id = acc.id;
        connect(shortcut, &QShortcut::activated, this, [this, id] { Accelerate(id); });
        made.push_back(shortcut);
    }
    return made;
}

bool Menu::Accelerate(int id) {
    if (!CanChoose(id)) return false;
    handler_(id);
    return true;
}

QAction* Menu::Action(int id) const {
    auto it = actions_.find(id);
    return it != actions_.end() ? it->second : nullptr;
}

void Menu::EnableMenuItem(int id, bool enabled) {
    if (QAction* a = Action(id)) a->setEnabled(enabled);
}

// The pop-up itself is disabled, not only its title on the bar: a pop-up follows its own
// widget's state into its title, and a widget that was disabled only by its window (as a
// print job disables it) is enabled again with the window, gray or not.
void Menu::EnablePopup(int position, bool enabled) {
    if (position >= 0 && position < static_cast<int>(popups_.size())) popups_[position]->setEnabled(enabled);
}

void Menu::ShowMenuItem(int id, bool shown) {
    if (QAction* a = Action(id)) a->setVisible(shown);
}

void Menu::SetItemText(int id, const std::string& text) {
    if (QAction* a = Action(id)) a->setText(QString::fromStdString(text));
}

bool Menu::IsShown(int id) const {
    const QAction* a = Action(id);
    return a && a->isVisible();
}

void Menu::CheckMenuItem(int id, bool checked) {
    QAction* a = Action(id);
    if (!a) return;
    a->setCheckable(true);
    a->setChecked(checked);
}

bool Menu::IsChecked(int id) const {
    const QAction* a = Action(id);
    return a && a->isChecked();
}

bool Menu::IsEnabled(int id) const {
    const QAction* a = Action(id);
    return a && a->isEnabled();
}

bool Menu::IsPopupEnabled(int position) const {
    return position >= 0 && position < static_cast<int>(popups_.size()) &&
           popups_[position]->menuAction()->isEnabled();
}

bool Menu::CanChoose(int id) const {
    auto it = popupOf_.find(id);
    return IsShown(id) && IsEnabled(id) && it != popupOf_.end() && IsPopupEnabled(it->second);
}

}  // namespace plenk
