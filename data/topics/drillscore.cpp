/*
 * Turns counts of right answers into percentages and display texts, and adds or subtracts whole
 * scores count by count. The plain and the complex results share the same helpers: the plain ones
 * divide correct by attempted, the complex ones complexCorrect by complexAttempted(). Percentages
 * are worked out from the counts on each call, so none can go stale when a count changes.
 */
#include "data/topics/drillscore.h"

#include "core/base/numbertext.h"

#include <cmath>

namespace {

// Halves round away from zero.
int roundedPercent(int part, int whole)
{
    // Nothing attempted counts as 0 percent, which also avoids a division by zero.
    if (whole <= 0)
        return 0;
    // 100.0 makes the whole calculation floating point, so no fraction is cut off early: 1 of 8 is
    // 12.5 and gives 13.
    return int(std::round(100.0 * part / whole));
}

constexpr int percentDecimals = 2;

QString scoreFormat(int part, int whole, bool decimals)
{
    // The four texts go in with a single arg call, so a percent sign inside one of them is not
    // mistaken for a place marker.
    return QStringLiteral("%1 / %2 = %3%4")
        .arg(QString::number(part), QString::number(whole), percentText(part, whole, decimals),
             percentSuffix());
}

} // namespace

double hundredthsPercent(int part, int whole)
{
    if (whole <= 0)
        return 0.0;
    // Scales to hundredths of a percent, rounds, then scales back: 2 of 3 gives 6666.67, then
    // 6667, then 66.67.
    return std::round(10000.0 * part / whole) / 100.0;
}

QString percentText(int part, int whole, bool decimals)
{
    if (decimals)
        return formatDecimal(hundredthsPercent(part, whole), percentDecimals);
    // Rounds with the same helper as percentCorrect, so the text and the number agree on halves.
    return formatDecimal(roundedPercent(part, whole), 0);
}

void TDrillScore::resetCounts()
{
    // Saved first because the assignment below resets every count, this one included.
    const qint32 asked = drillQuestions;
    *this = TDrillScore();
    drillQuestions = asked;
}

TDrillScore &TDrillScore::operator+=(const TDrillScore &other)
{
    drillQuestions += other.drillQuestions;
    questions += other.questions;
    attempted += other.attempted;
    correct += other.correct;
    complexExpected += other.complexExpected;
    complexCorrect += other.complexCorrect;
    complexIncorrect += other.complexIncorrect;
    return *this;
}

TDrillScore &TDrillScore::operator-=(const TDrillScore &other)
{
    // Nothing stops a count from going below 0; a percentage whose divisor ends up at 0 or less
    // reads as 0.
    drillQuestions -= other.drillQuestions;
    questions -= other.questions;
    attempted -= other.attempted;
    correct -= other.correct;
    complexExpected -= other.complexExpected;
    complexCorrect -= other.complexCorrect;
    complexIncorrect -= other.complexIncorrect;
    return *this;
}

TDrillScore TDrillScore::operator+(const TDrillScore &other) const
{
    // Works on a copy, so neither operand changes.
    TDrillScore sum = *this;
    return sum += other;
}

TDrillScore TDrillScore::operator-(const TDrillScore &other) const
{
    TDrillScore difference = *this;
    return difference -= other;
}

int TDrillScore::percentCorrect() const
{
    return roundedPercent(correct, attempted);
}

int TDrillScore::complexPercent() const
{
    return roundedPercent(complexCorrect, complexAttempted());
}

float TDrillScore::percentCorrectExact() const
{
    return float(hundredthsPercent(correct, attempted));
}

float TDrillScore::complexPercentExact() const
{
    return float(hundredthsPercent(complexCorrect, complexAttempted()));
}

QString TDrillScore::percentCorrectText(bool decimals) const
{
    return percentText(correct, attempted, decimals);
}

QString TDrillScore::complexPercentText(bool decimals) const
{
    return percentText(complexCorrect, complexAttempted(), decimals);
}

QString TDrillScore::scoreText(bool decimals) const
{
    return scoreFormat(correct, attempted, decimals);
}

QString TDrillScore::complexScoreText(bool decimals) const
{
    return scoreFormat(complexCorrect, complexAttempted(), decimals);
}

QString TDrillScore::attemptedText() const
{
    return QString::number(attempted);
}

QString TDrillScore::debugText() const
{
    return QStringLiteral("drillQuestions=%1 questions=%2 attempted=%3 correct=%4 cxexpected=%5 "
                          "cxcorrect=%6 cxincorrect=%7")
        .arg(drillQuestions)
        .arg(questions)
        .arg(attempted)
        .arg(correct)
        .arg(complexExpected)
        .arg(complexCorrect)
        .arg(complexIncorrect);
}
