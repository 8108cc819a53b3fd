/*
 * Builds a drill around a single library question from the session's user, class and syllabus, and
 * poses the question or runs one of the engine's checks on it. The static methods make such a
 * drill on the heap, use it within the call and leave its destruction to the event loop.
 */
#include "drill/kit/genericdrill.h"

#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "drill/kit/genericdrillinfo.h"

namespace {

using TGenericDrillCheck = QString (TGenericDrillInfo::*)();

// Both checks share this path and differ in the member pointer they pass. If the question cannot
// be selected, that error is returned and the check does not run.
QString genericDrillCheck(TAppSession *session, int questionNum, TGenericDrillCheck check)
{
    auto *drill = new TGenericDrill(session, questionNum);
    // Scheduled at once so that every return below is covered; the drill stays usable until
    // control is back in the event loop.
    drill->deleteLater();
    auto *engine = qobject_cast<TGenericDrillInfo *>(drill->libraryEngine);
    if (!engine)
        return TGenericDrillInfo::unavailableText();
    engine->reset();
    const QString error = engine->selectQuestion(drill->currentTopicLevel());
    return error.isEmpty() ? (engine->*check)() : error;
}

} // namespace

TGenericDrill::TGenericDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
}

TGenericDrill::TGenericDrill(TAppSession *session, int questionNum) : TDrill(nullptr, nullptr)
{
    database = session->database();
    setUser(session->currentUser());
    const QSharedPointer<TClass> studentClass = session->currentClass();
    setClass(studentClass);
    // There is no topic that could need the metronome switch.
    metronomeChangeable = false;
    metronomeDefault = studentClass && studentClass->USE_METRO;
    metronomeOn = metronomeDefault;
    tempoAdjustable = true;

    const int wanted = classSyllabusNum();
    const QSharedPointer<TSyllabusList> syllabi = session->syllabi();
    const TSyllabus *syllabus = syllabi ? syllabi->findSyllabus(wanted) : nullptr;
    // The default syllabus is looked up only if another number was wanted and not found. If that
    // fails too, no syllabus is set.
    if (!syllabus && syllabi && wanted != defaultSyllabusNum)
        syllabus = syllabi->findSyllabus(defaultSyllabusNum);
    if (syllabus)
        setSyllabus(*syllabus);

    setLibraryQuestions({questionNum});
    chooseLibraryQuestion();
}

bool TGenericDrill::testQuestion(TTaskResult &result, TAppSession *session, int questionNum)
{
    auto *drill = new TGenericDrill(session, questionNum);
    const bool made = drill->newQuestion(result);
    drill->deleteLater();
    return made;
}

QString TGenericDrill::checkAssessment(TAppSession *session, int questionNum)
{
    return genericDrillCheck(session, questionNum, &TGenericDrillInfo::checkAssessment);
}

QString TGenericDrill::checkQuestion(TAppSession *session, int questionNum)
{
    return genericDrillCheck(session, questionNum, &TGenericDrillInfo::checkQuestion);
}
