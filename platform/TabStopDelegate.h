#pragma once
// A list box item drawn with tab stops, as a list box with tab stops draws its lines: each
// tab moves the text on to the next stop, so that lines made alike stand in columns.
#include <QStyledItemDelegate>
#include <vector>

namespace plenk {

class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `stops`: pixels from the text's left edge, in increasing order.
    TabStopDelegate(std::vector<int> stops, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Piece {
        QString text;
        int x;  // from the text's left edge
    };
    // The text between the tabs, each piece where it starts.
    std::vector<Piece> Pieces(const QString& text, const QFontMetrics& metrics) const;
    // The first stop right of `x`; past the last one, stops repeat at the last interval.
    int NextStop(int x) const;

    std::vector<int> stops_;
};

}  // namespace plenk
