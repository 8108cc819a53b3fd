#ifndef DRILL_INSTRUMENTS_CHORDPROGRESSIONRESULT_H
#define DRILL_INSTRUMENTS_CHORDPROGRESSIONRESULT_H

#include <QList>
#include <QVector>

class THar_Generator;
class TMidiPlayScore;
class TResultPageMobile;

// Fills the result page of the figured chord-progression and part-dictation
// drills: the generated progression with its chord symbols in cells under
// the chords and, when the student's chords were wrong, a second row with
// the chords entered, the wrong ones marked. When a voice has wrong notes
// the page shows two scores, the student's voices under the correct ones
// with the wrong measures marked. The answer score's parts stand by voice
// (0 bass to 3 soprano); the wrong counts by element (0 to 3 the voices,
// 4 the chords). The key signature is written only when shown.
void fillChordProgressionResult(const THar_Generator &generator, bool showKeySignature,
                                const QList<int> &chordAnswers, const TMidiPlayScore &answerScore,
                                const QVector<int> &wrongCounts, TResultPageMobile *page);

#endif // DRILL_INSTRUMENTS_CHORDPROGRESSIONRESULT_H
