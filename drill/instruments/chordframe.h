#ifndef DRILL_INSTRUMENTS_CHORDFRAME_H
#define DRILL_INSTRUMENTS_CHORDFRAME_H

#include "notation/model/notationchordwidget.h"

#include <QFrame>
#include <QSize>

// The clickable frame that shows one figured or jazz chord symbol: the
// cells of the answer grids, the bar chords of the notation widget and the
// chord editors' frames. It sizes itself from the symbol measured when the
// text is set, so callers set the jazz flag first. Style sheets select on
// the dynamic properties "selected" and "highlighted". While disabled it
// swallows all pointer input, so none reaches what lies beneath it.
class TChordFrame : public QFrame, public INotationChordWidget
{
    Q_OBJECT
    Q_PROPERTY(QString chord READ chord WRITE setChord)
    Q_PROPERTY(bool jazz READ isJazz WRITE setJazz)

public:
    explicit TChordFrame(QWidget *parent = nullptr);

    QFrame *frame() override { return this; }
    bool isJazz() const { return m_jazz; }
    void setJazz(bool jazz) override;
    QString chord() const { return m_chord; }
    void setChord(const QString &chord) override;
    // The measured symbol, (-1, -1) without text.
    QSize symbolSize() const { return m_symbolSize; }
    // The symbol stands 4 (figured) or 2 (jazz) pixels from the left edge
    // instead of centred.
    bool isLeftAligned() const { return m_leftAligned; }
    void setLeftAligned(bool leftAligned);
    // A number the owner attaches to the frame.
    int chordNum() const { return m_chordNum; }
    void setChordNum(int number) { m_chordNum = number; }
    int minimumSymbolWidth() const { return m_minimumSymbolWidth; }
    void setMinimumSymbolWidth(int width);
    bool isSelected() const override { return m_selected; }
    void setSelected(bool selected) override;
    // Marks the frame for the style sheet; there is no way back.
    void setHighlighted();
    int heightHint() const { return m_heightHint; }
    // The height of the size hint, for the bar chords' rows.
    void setHeightHint(int height) override;

    QSize minimumSizeHint() const override;
    // QFrame's own hint, at the stored height when one is set.
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void repolish();

    bool m_jazz = false;
    QString m_chord;
    QSize m_symbolSize{-1, -1};
    bool m_leftAligned = false;
    int m_chordNum = 0;
    int m_minimumSymbolWidth = 0;
    bool m_selected = false;
    int m_heightHint = 0;
};

#endif // DRILL_INSTRUMENTS_CHORDFRAME_H
