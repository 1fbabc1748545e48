#pragma once
// Typing any text as a keyboard delivers it: a key press and release with the character's
// text for each character, also those with no key of their own on a US keyboard (é, ’, €,
// Cyrillic), which QTest::keyClicks cannot send.
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace plenk::test {

inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const QString one(c);
        const auto key = c.unicode() >= 0x20 && c.unicode() < 0x7F ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, widget, key, one, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, one, Qt::NoModifier);
    }
}

}  // namespace plenk::test
