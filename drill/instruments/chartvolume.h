#ifndef DRILL_INSTRUMENTS_CHARTVOLUME_H
#define DRILL_INSTRUMENTS_CHARTVOLUME_H

#include <QColor>
#include <QWidget>

// A level meter: one thick bar for the input level between the chart's
// minimum and maximum, coloured by whether the level lies in the good band
// (too quiet, good, too loud), faint ticks across the filled part and two
// lines at the edges of the good band. The setters only store their value:
// the owner calls update() after changing the level.
class TChartVolume : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float volume READ volume WRITE setVolume)
    Q_PROPERTY(float smoothVolume READ smoothVolume WRITE setSmoothVolume)
    Q_PROPERTY(float chartMin READ chartMin WRITE setChartMin)
    Q_PROPERTY(float chartMax READ chartMax WRITE setChartMax)
    Q_PROPERTY(float minGoodVolume READ minGoodVolume WRITE setMinGoodVolume)
    Q_PROPERTY(float maxGoodVolume READ maxGoodVolume WRITE setMaxGoodVolume)
    Q_PROPERTY(TOrientation orientation READ orientation WRITE setOrientation)

public:
    enum TOrientation { orVertical = 0, orHorizontal = 1 };
    Q_ENUM(TOrientation)

    // The colours colour() hands out.
    enum ColourRole { crGood = 0, crTooLoud = 1, crTooQuiet = 2, crIndicatorLine = 3 };

    explicit TChartVolume(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    float volume() const { return m_volume; }
    // Stored for the owner; not drawn.
    float smoothVolume() const { return m_smoothVolume; }
    float chartMin() const { return m_chartMin; }
    float chartMax() const { return m_chartMax; }
    float minGoodVolume() const { return m_minGoodVolume; }
    float maxGoodVolume() const { return m_maxGoodVolume; }
    TOrientation orientation() const { return m_orientation; }

    // 1 the too-loud colour, 2 the too-quiet colour, 3 the indicator-line
    // colour, any other value the good colour.
    QColor *colour(int which);

public slots:
    void setVolume(float value);
    void setSmoothVolume(float value);
    void setMinGoodVolume(float value);
    void setMaxGoodVolume(float value);
    void setChartMin(float value);
    void setChartMax(float value);
    void setVertical();
    void setHorizontal();
    void setColour(const QColor &colour);
    void setTooLoudColour(const QColor &colour);
    void setTooQuietColour(const QColor &colour);
    void setIndicatorLineColour(const QColor &colour);
    void setOrientation(TOrientation orientation);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The share of the chart's range below the level, 0 to 1.
    float fraction(float level) const;
    void drawMarkerLine(QPainter &painter, const QRect &area, float level) const;

    float m_volume;
    float m_smoothVolume;
    float m_chartMin;
    float m_chartMax;
    float m_minGoodVolume;
    float m_maxGoodVolume;
    TOrientation m_orientation = orVertical;
    QColor m_colour;
    QColor m_tooLoudColour;
    QColor m_tooQuietColour;
    QColor m_indicatorLineColour;
};

#endif // DRILL_INSTRUMENTS_CHARTVOLUME_H
