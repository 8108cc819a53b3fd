#ifndef TESTS_SUPPORT_NOTATIONSCORES_H
#define TESTS_SUPPORT_NOTATIONSCORES_H

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TNotationScore;

// Scores the notation tests build, shared so that the document tests can
// take every one of them through a save and a load.

// One part per list, bar by bar in music strings; bars are appended as
// needed.
void fillScore(TNotationScore &score, const QList<QStringList> &parts);
// parts × bars of the same music, the parts named A, B, C ...; an 800-pixel
// viewport.
void fillNamedParts(TNotationScore &score, int parts, int bars, const QString &music);
// One part per music string, each laid into the score's 4/4 bars.
void fillPartsInTime(TNotationScore &score, const QStringList &music);
// Two parts in a brace and a bass part, with names, with a row of jazz and
// of figured chords in each bar, justified over several systems.
void buildThreeParts(TNotationScore &score, int bars);
// A one-line rhythm in 2/4 spaced by time, with expected and recorded taps.
void buildTappedRhythm(TNotationScore &score);
// Two parts of music strings, in bass and treble, with a key, a tempo and a
// description.
void buildMelody(TNotationScore &score);

// A named score of the tests and how it is built.
struct NotationTestScore
{
    QString name;
    std::function<void(TNotationScore &)> build;
};

// Every kind of score the score tests build, each with the settings the
// tests give it.
QList<NotationTestScore> notationTestScores();

#endif // TESTS_SUPPORT_NOTATIONSCORES_H
