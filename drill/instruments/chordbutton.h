#ifndef DRILL_INSTRUMENTS_CHORDBUTTON_H
#define DRILL_INSTRUMENTS_CHORDBUTTON_H

#include <QString>
#include <QToolButton>

// A checkable, auto-exclusive tool button of the chord palettes that shows
// a chord symbol in place of its text, always in black.
class TChordButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QString chord READ chord WRITE setChord)
    Q_PROPERTY(bool jazz READ jazz WRITE setJazz)

public:
    explicit TChordButton(QWidget *parent = nullptr);

    QString chord() const { return m_chord; }
    void setChord(const QString &chord);
    bool jazz() const { return m_jazz; }
    void setJazz(bool jazz);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_chord;
    bool m_jazz = false;
};

#endif // DRILL_INSTRUMENTS_CHORDBUTTON_H
