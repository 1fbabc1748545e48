#pragma once
// A window that paints its text, read by assistive technology as labelled text: its label
// (the caption a sighted user sees above it) as the name, and the text it paints now
// through the text interface, so that a screen reader reads it and hears it change.
#include <QAccessibleWidget>
#include <functional>

namespace plenk {

class PaintedTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    using TextSource = std::function<QString()>;
    PaintedTextAccessible(QWidget* window, const QString& label, TextSource text);

    // The interface of `window`, if it paints its text.
    static PaintedTextAccessible* Of(QWidget* window);
    // Tells assistive technology when the text differs from the text last told.
    void TextChanged();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    // QAccessibleTextInterface: read only, no selection, the caret at the start.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return source_().size(); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString label_;
    TextSource source_;
    QString told_;
};

}  // namespace plenk
