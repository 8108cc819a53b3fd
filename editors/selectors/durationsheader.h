#ifndef EDITORS_SELECTORS_DURATIONSHEADER_H
#define EDITORS_SELECTORS_DURATIONSHEADER_H

#include <QHeaderView>
#include <QList>

class TNotationDuration;

// The column header of the durations grids: its seven sections show the
// note values breve, whole ... thirty-second as the notation engine draws
// them, each centred at the foot of its section.
class TDurationsHeader : public QHeaderView
{
    Q_OBJECT
    Q_PROPERTY(int zoom READ zoom WRITE setZoom)

public:
    static constexpr int sectionCount = 7;

    explicit TDurationsHeader(QWidget *parent = nullptr);

    int zoom() const { return m_zoom; }
    // Draws the pictures again at the new size.
    void setZoom(int zoom);

    // The picture of a section; null outside 0..6.
    TNotationDuration *picture(int section) const;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    void createPictures();

    int m_zoom;
    QList<TNotationDuration *> m_pictures;
};

#endif // EDITORS_SELECTORS_DURATIONSHEADER_H
