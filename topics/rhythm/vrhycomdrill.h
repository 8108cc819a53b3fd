#ifndef TOPICS_RHYTHM_VRHYCOMDRILL_H
#define TOPICS_RHYTHM_VRHYCOMDRILL_H

#include "drill/kit/comparisondrill.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

class TVRhyComLevel;

// The questions of rhythm comparison: a rhythm of the level, played on the
// drum or as a melody, then a second rhythm that is a copy of it or has
// some of its bars altered. The student says whether they differ,
// highlights the notes of the first rhythm that changed, or corrects a copy
// of the first rhythm to match the second.
//
// Each rhythm is kept as played (firstNotes: the melody or the drum on
// channel 10), as displayed (every note on MIDI note 60), as notation and
// as a MIDI file with a count-in bar and clicks. The drill form fills
// answer or answerPart.
class TVRhyComDrill : public TComparisonDrill
{
    Q_OBJECT

public:
    // Every displayed note sits on this MIDI note, drawn on a one-line staff.
    static constexpr int displayNote = 60;

    TVRhyComDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;

    // Null without a current level.
    TVRhyComLevel *rhyComLevel() const;
    void resetQuestion();
    // The explanation of a wrong highlight answer from the tallies: the
    // changed notes, then the ones missed and the extra ones highlighted.
    static QString highlightFeedback(int expected, int missed, int extra);

    TNotationPart &secondNotation() override { return secondPart; }
    TSMF &secondFile() override { return secondSmf; }
    bool partsDiffer() const override { return rhythmsDiffer == 1; }
    int questionTimeSig() const override { return generator.timeSig; }

    TRhythmGenerator generator;
    bool melodic = false;
    QList<TMidiPlayNote> firstNotes;
    QList<TMidiPlayNote> firstDisplayNotes;
    // 1 when the second rhythm differs from the first, else 0.
    int rhythmsDiffer = 0;
    // The bars of the second rhythm that differ from the first.
    int alteredBars = 0;
    QList<TMidiPlayNote> secondNotes;
    QList<TMidiPlayNote> secondDisplayNotes;
    TNotationPart secondPart;
    TSMF secondSmf;

protected:
    QString sameDiffFeedback(bool differ) const override;
    QString highlightMissFeedback(int expected, int missed, int extra) const override;
    QString markNotation() override;
    void buildAnswerSmf() override;

private:
    // Alters the generator's bars for a different second rhythm and counts
    // the bars that came out different.
    void alterSecondRhythm(int alterations);
    // Voice 0 of the part filled from the notes, in bars of the question's
    // time signature.
    void fillPart(TNotationPart &part, const QList<TMidiPlayNote> &notes) const;
};

#endif // TOPICS_RHYTHM_VRHYCOMDRILL_H
