#include "platform/PaintedTextAccessible.h"

#include <QWidget>

#include "platform/AccessibleEvents.h"

namespace plenk {

PaintedTextAccessible::PaintedTextAccessible(QWidget* window, const QString& label, TextSource text)
    : QAccessibleWidget(window, QAccessible::StaticText), label_(label), source_(std::move(text)), told_(source_()) {}

PaintedTextAccessible* PaintedTextAccessible::Of(QWidget* window) {
    return dynamic_cast<PaintedTextAccessible*>(QAccessible::queryAccessibleInterface(window));
}

void PaintedTextAccessible::TextChanged() {
    const QString now = source_();
    if (now == told_) return;
    QAccessibleTextUpdateEvent update(object(), 0, told_, now);
    told_ = now;
    SendAccessibleEvent(update);
    QAccessibleEvent description(object(), QAccessible::DescriptionChanged);
    SendAccessibleEvent(description);
}

void* PaintedTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The label names it; the description says the text too, for readers that read no text
// interface of a label.
QString PaintedTextAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return label_;
    if (t == QAccessible::Description || t == QAccessible::Value) return source_();
    return QAccessibleWidget::text(t);
}

QString PaintedTextAccessible::text(int startOffset, int endOffset) const {
    const QString all = source_();
    if (endOffset < 0 || endOffset > all.size()) endOffset = all.size();
    if (startOffset < 0 || startOffset > endOffset) return {};
    return all.mid(startOffset, endOffset - startOffset);
}

QString PaintedTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    (void)offset;
    return {};
}

}  // namespace plenk
