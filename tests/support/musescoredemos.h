#ifndef TESTS_SUPPORT_MUSESCOREDEMOS_H
#define TESTS_SUPPORT_MUSESCOREDEMOS_H

#include <QString>
#include <QStringList>

// The demo scores that musescore3 installs, exported by musescore3 itself:
// the notation tests and benchmarks read them as MusicXML that another
// program wrote. Every function answers an empty text on success, else
// what went wrong.

// The folder of the installed demos; empty when musescore3 is missing.
QString museScoreDemosFolder();

// Runs a program without a display and waits for it; its output joins the
// error text.
QString runHeadless(const QString &program, const QStringList &arguments,
                    const QString &workingFolder = QString());

// Exports a score with musescore3; the target's suffix chooses the format.
QString exportWithMuseScore(const QString &source, const QString &target);

// Writes the brass quartet demo repeated `repetitions` times (27 bars each)
// to target, through the repeat tool at repeatTool.
QString makeRepeatedBrassQuartet(const QString &repeatTool, int repetitions,
                                 const QString &target);

#endif // TESTS_SUPPORT_MUSESCOREDEMOS_H
