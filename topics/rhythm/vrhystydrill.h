#ifndef TOPICS_RHYTHM_VRHYSTYDRILL_H
#define TOPICS_RHYTHM_VRHYSTYDRILL_H

#include "data/topics/drill.h"
#include "theory/midifile/smf.h"

#include <QString>

class TRhythmStyleFile;
class TVRhyStyLevel;

// The questions of rhythm styles: one of the level's styles is drawn, then
// one recorded accompaniment pattern of it from the style catalogue, played
// as stored (instruments, drums, metre, bars and tempo all come from the
// file); the student names its style. After a wrong answer a pattern of the
// chosen style is read so that the result page can play it.
//
// The drill form writes answerStyle.
class TVRhyStyDrill : public TDrill
{
    Q_OBJECT

public:
    TVRhyStyDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // The style's name and the pattern's file name.
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVRhyStyLevel *rhyStyLevel() const;

    int questionStyle = 0;
    // Owned by the style catalogue.
    const TRhythmStyleFile *questionSample = nullptr;
    TSMF questionSmf;
    // -1 when no style was chosen.
    int answerStyle = 0;
    // Empty unless the answer is wrong and its style has a pattern.
    TSMF answerSmf;

private:
    void resetQuestion();
};

#endif // TOPICS_RHYTHM_VRHYSTYDRILL_H
