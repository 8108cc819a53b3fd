#ifndef DATA_TOPICS_DRILLSCORE_H
#define DATA_TOPICS_DRILLSCORE_H

#include <QString>
#include <QtGlobal>

// The score of a running drill: how many questions it asks, how many were
// answered, tried and right, and under complex scoring how many answer parts
// were expected, right and wrong. Runners and score lists add scores up.
class TDrillScore
{
public:
    TDrillScore() = default;

    // Every count back to 0 except the number of questions the drill asks.
    void resetCounts();

    TDrillScore &operator+=(const TDrillScore &other);
    TDrillScore &operator-=(const TDrillScore &other);
    TDrillScore operator+(const TDrillScore &other) const;
    TDrillScore operator-(const TDrillScore &other) const;

    int complexAttempted() const { return complexCorrect + complexIncorrect; }
    int remaining() const { return drillQuestions - attempted; }

    // Rounded to whole numbers, halves away from zero; 0 with nothing tried.
    int percentCorrect() const;
    int complexPercent() const;
    // Rounded to hundredths: the value level changes are decided on.
    float percentCorrectExact() const;
    float complexPercentExact() const;

    QString percentCorrectText(bool decimals) const;
    QString complexPercentText(bool decimals) const;
    // "3 / 4 = 75%", or "3 / 4 = 75.00%" with decimals; numbers and sign in
    // the default locale's conventions, as the percentages above.
    QString scoreText(bool decimals) const;
    QString complexScoreText(bool decimals) const;
    QString attemptedText() const;
    QString debugText() const;

    qint32 drillQuestions = 0;
    qint32 questions = 0;
    qint32 attempted = 0;
    qint32 correct = 0;
    qint32 complexExpected = 0;
    qint32 complexCorrect = 0;
    qint32 complexIncorrect = 0;
};

// The share of part in whole as a percentage rounded to hundredths, halves
// away from zero; 0 when whole is 0 or less.
double hundredthsPercent(int part, int whole);
// The share as the number of a percentage text, in the default locale's
// conventions: rounded to a whole number, or with decimals to exactly two
// places; "0" or "0.00" when whole is 0 or less.
QString percentText(int part, int whole, bool decimals);

#endif // DATA_TOPICS_DRILLSCORE_H
