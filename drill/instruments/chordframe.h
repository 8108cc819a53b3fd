#ifndef DRILL_INSTRUMENTS_CHORDFRAME_H
#define DRILL_INSTRUMENTS_CHORDFRAME_H

#include "notation/model/notationchordwidget.h"

#include <QFrame>

// The clickable frame that shows a chord symbol over a bar. Style sheets
// select on its jazz, chord and selected properties, so a change of them
// polishes its style again.
class TChordFrame : public QFrame, public INotationChordWidget
{
    Q_OBJECT
    Q_PROPERTY(bool jazz READ isJazz WRITE setJazz)
    Q_PROPERTY(QString chord READ chord WRITE setChord)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected)
    Q_PROPERTY(bool leftAligned READ isLeftAligned WRITE setLeftAligned)

public:
    explicit TChordFrame(QWidget *parent = nullptr);

    QFrame *frame() override { return this; }
    bool isJazz() const { return m_jazz; }
    void setJazz(bool jazz) override;
    QString chord() const { return m_chord; }
    void setChord(const QString &chord) override;
    bool isSelected() const override { return m_selected; }
    void setSelected(bool selected) override;
    // The symbol stands 2 pixels from the left edge instead of centred.
    bool isLeftAligned() const { return m_leftAligned; }
    void setLeftAligned(bool leftAligned);
    int heightHint() const { return m_heightHint; }
    void setHeightHint(int height) override;

    // The frame's own hint at the stored height, when one is set.
    QSize sizeHint() const override;

private:
    void repolish();

    bool m_jazz = false;
    QString m_chord;
    bool m_selected = false;
    bool m_leftAligned = false;
    int m_heightHint = 0;
};

#endif // DRILL_INSTRUMENTS_CHORDFRAME_H
