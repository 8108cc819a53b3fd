#ifndef STUDENT_RESULTGUITARCHORDSPAGE_H
#define STUDENT_RESULTGUITARCHORDSPAGE_H

#include <QStringList>
#include <QWidget>

class QLabel;
class TGuitarTab;
class TLabelWidget;

// The result page's guitar chords page: the correct chord box under its
// caption with a tick, and the student's under a cross below it.
class TResultGuitarChordsPage : public QWidget
{
    Q_OBJECT

public:
    explicit TResultGuitarChordsPage(QWidget *parent);

    // The correct chord box; the student's only when answerShown. Frets: one
    // code per string, high E first.
    void fill(const QString &correctCaption, const QStringList &correctFrets,
              const QString &answerCaption, const QStringList &answerFrets, bool answerShown);
    // The pictures beside the correct and the student's chord box.
    void setIcons(const QString &correctImage, const QString &answerImage);

    TGuitarTab *correct() const { return m_correct; }
    TGuitarTab *yourAnswer() const { return m_yourAnswer; }

private:
    TLabelWidget *m_correctIcon = nullptr;
    QLabel *m_correctLabel = nullptr;
    TGuitarTab *m_correct = nullptr;
    TLabelWidget *m_yourAnswerIcon = nullptr;
    QLabel *m_yourAnswerLabel = nullptr;
    TGuitarTab *m_yourAnswer = nullptr;
};

#endif // STUDENT_RESULTGUITARCHORDSPAGE_H
