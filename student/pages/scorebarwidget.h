#ifndef STUDENT_PAGES_SCOREBARWIDGET_H
#define STUDENT_PAGES_SCOREBARWIDGET_H

#include <QWidget>

// A percentage drawn as a bar inside a rounded shape: the style paints the
// background of the whole shape (a style sheet background shows there), and
// the bar fills the left part with the palette's foreground brush, so a
// style sheet "color" colours the bar. Every property may be set from a
// style sheet ("qproperty-borderRadius: 18").
class TScoreBarWidget : public QWidget
{
    Q_OBJECT
    // Whole per cents: a written value is truncated toward zero.
    Q_PROPERTY(double percent READ percent WRITE setPercent)
    // The shape lies half this width inside the contents; 0 also leaves the
    // bar without an outline.
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(int borderRadius READ borderRadius WRITE setBorderRadius)
    Q_PROPERTY(bool antiAlias READ antiAlias WRITE setAntiAlias)

public:
    explicit TScoreBarWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    double percent() const { return m_percent; }
    void setPercent(double percent);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    int borderRadius() const { return m_borderRadius; }
    void setBorderRadius(int radius);
    bool antiAlias() const { return m_antiAlias; }
    void setAntiAlias(bool antiAlias);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_percent = 50;
    int m_borderWidth = 0;
    int m_borderRadius = 15;
    bool m_antiAlias = true;
};

#endif // STUDENT_PAGES_SCOREBARWIDGET_H
