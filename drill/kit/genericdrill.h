#ifndef DRILL_KIT_GENERICDRILL_H
#define DRILL_KIT_GENERICDRILL_H

#include "data/topics/drill.h"

class TAppSession;

// The drill of a topic made of library questions: it adds nothing to the
// drill base, whose library-question engine poses every question. The
// stand-alone drill asks one library question for the question editor,
// with the current user's class, syllabus and metronome.
class TGenericDrill : public TDrill
{
    Q_OBJECT

public:
    TGenericDrill(TRegisteredTopic *topic, QObject *parent);
    // The stand-alone drill of one question; its engine exists at once.
    TGenericDrill(TAppSession *session, int questionNum);

    // Tries the question as a student would get it: the drill's first
    // question, reported in result. The drill goes with the event loop.
    static bool testQuestion(TTaskResult &result, TAppSession *session, int questionNum);
    // The question editor's checks of the question's notations: empty when
    // they pass, else the selection's or the check's text.
    static QString checkAssessment(TAppSession *session, int questionNum);
    static QString checkQuestion(TAppSession *session, int questionNum);
};

#endif // DRILL_KIT_GENERICDRILL_H
