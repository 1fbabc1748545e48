#include "platform/TabStopDelegate.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace plenk {

namespace {

const QStyle& StyleOf(const QStyleOptionViewItem& item) {
    return item.widget ? *item.widget->style() : *QApplication::style();
}

}  // namespace

TabStopDelegate::TabStopDelegate(std::vector<int> stops, QObject* parent)
    : QStyledItemDelegate(parent), stops_(std::move(stops)) {}

int TabStopDelegate::NextStop(int x) const {
    for (int stop : stops_)
        if (stop > x) return stop;
    const int last = stops_.empty() ? 0 : stops_.back();
    const int step = stops_.size() > 1 ? last - stops_[stops_.size() - 2] : std::max(last, 1);
    return last + ((x - last) / step + 1) * step;
}

std::vector<TabStopDelegate::Piece> TabStopDelegate::Pieces(const QString& text, const QFontMetrics& metrics) const {
    std::vector<Piece> pieces;
    int x = 0;
    for (const QString& piece : text.split('\t')) {
        if (!pieces.empty()) x = NextStop(x);
        pieces.push_back({piece, x});
        x += metrics.horizontalAdvance(piece);
    }
    return pieces;
}

// The item's background and selection as the style draws them, then its text piece by
// piece, each piece after a tab at the next stop.
void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const std::vector<Piece> pieces = Pieces(item.text, item.fontMetrics);
    item.text.clear();
    const QStyle& style = StyleOf(item);
    style.drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const QRect text = style.subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    const bool selected = item.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    for (const Piece& piece : pieces)
        painter->drawText(text.adjusted(piece.x, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece.text);
    painter->restore();
}

// As wide as the text stands with its tabs, and the margins the style keeps either side.
QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const std::vector<Piece> pieces = Pieces(item.text, item.fontMetrics);
    const int margin = StyleOf(item).pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    size.setWidth(pieces.back().x + item.fontMetrics.horizontalAdvance(pieces.back().text) + 2 * margin);
    return size;
}

}  // namespace plenk
