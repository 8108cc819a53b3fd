#ifndef DRILL_INSTRUMENTS_JAZZCHORDGRID_H
#define DRILL_INSTRUMENTS_JAZZCHORDGRID_H

#include "notation/view/notation.h"

#include <QList>
#include <QPointer>

class QLabel;
class TJazzChordFrame;
class TJazzProgression;
class TMidiPlayNote;

// The question of the jazz chord-progression drill: the progression's
// rhythm on a one-line staff with a row of jazz chord cells above it, which
// the student fills from the palette; after the answer it shows the correct
// symbols and, for a wrong answer, the student's below them.
class TJazzChordGrid : public TNotation
{
    Q_OBJECT

public:
    static constexpr int cellWidth = 120;
    static constexpr int cellHeight = 30;
    static constexpr int resultCellWidth = 110;

    explicit TJazzChordGrid(QWidget *parent = nullptr);

    void setupProgression(const TJazzProgression &progression, bool showFirst, int timeSig,
                          const QList<TMidiPlayNote> &rhythm);
    void clearAnswers();
    void selectAnswer(int index);
    void setAnswerText(int index, int value, const QString &text);
    // Every cell's value in order.
    void answers(QList<int> &out) const;
    int currentIndex() const { return m_currentIndex; }
    const QList<TJazzChordFrame *> &answerFrames() const { return m_frames; }

    // The rhythm line under the correct symbols and, unless the answer is
    // right, the student's symbols in a second row, the wrong ones
    // highlighted, with the captions "Correct:" and "Your Answer:".
    void showResult(const TJazzProgression &question, const TJazzProgression &answer, bool correct,
                    int timeSig, const QList<TMidiPlayNote> &rhythm);
    // Adds the rhythm on a one-line staff to a score just reset; the
    // multiple-choice view of the progressions draws it too.
    static void startRhythmLine(TNotationScore &score, int timeSig,
                                const QList<TMidiPlayNote> &rhythm);
    // Null while a question is shown.
    QLabel *correctLabel() const { return m_correctLabel; }
    QLabel *answerLabel() const { return m_answerLabel; }

signals:
    void answerClicked(int index, int value);

private slots:
    void answerClicked();
    void notationClicked();

private:
    void deleteLabels();

    QList<TJazzChordFrame *> m_frames;
    QPointer<QLabel> m_correctLabel;
    QPointer<QLabel> m_answerLabel;
    int m_currentIndex = -1;
};

#endif // DRILL_INSTRUMENTS_JAZZCHORDGRID_H
