#pragma once
// Keys as a user types them into a dialog or a window of its own: it is shown and active,
// and each key goes to whatever control holds the focus at that moment.
#include <QTest>
#include <QWidget>
#include <vector>

namespace plenk::test {

inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
}

inline QWidget& Focused(QWidget& window) { return window.focusWidget() ? *window.focusWidget() : window; }

// Text typed key by key; a character no key of QTest's table makes comes as a keyboard
// layout sends it, with its text and no key code of its own.
inline void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) QTest::keyClick(widget, static_cast<char>(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline void PressKeys(QWidget& window, const std::vector<Qt::Key>& keys) {
    ShowActive(window);
    for (Qt::Key key : keys) QTest::keyClick(&Focused(window), key);
}

}  // namespace plenk::test
