#ifndef DRILL_INSTRUMENTS_CHORDDELEGATE_H
#define DRILL_INSTRUMENTS_CHORDDELEGATE_H

#include <QStyledItemDelegate>

// Draws an item's display text as a chord symbol, left-aligned; a selected
// enabled item takes the palette's highlighted-text colour.
class TChordDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TChordDelegate(QObject *parent = nullptr);

    bool isJazz() const { return m_jazz; }
    void setJazz(bool jazz) { m_jazz = jazz; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool m_jazz = false;
};

#endif // DRILL_INSTRUMENTS_CHORDDELEGATE_H
