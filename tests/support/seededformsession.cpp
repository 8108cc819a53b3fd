/*
 * Opens the recording output before making the topic's fixture, then shows the form, whose
 * questions start on request. The random numbers are seeded with the level number once the form
 * exists.
 */
#include "support/seededformsession.h"

#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "drill/form/drillform.h"
#include "sound/audiosystem.h"
#include "support/recordingmidioutput.h"

#include <QTest>

// output is made from devices, which therefore has to stay declared before it.
SeededFormSession::SeededFormSession(int topicNum, int levelDefNum)
    : output(devices.addMidiOutput(QStringLiteral("Recording")))
{
    TAudioSystem::instance()->openMidiOutput(nullptr);
    fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    TDrillForm *made = fixture ? fixture->form() : nullptr;
    if (!made) {
        qWarning("Topic %d makes no form on level %d.", topicNum, levelDefNum);
        return;
    }
    seedRandom(quint32(levelDefNum));
    made->show();
    // Set only once the window is exposed; isValid tests it, and startQuestion needs it set.
    if (QTest::qWaitForWindowExposed(made))
        form = made;
}

SeededFormSession::~SeededFormSession()
{
    TAudioSystem::instance()->stopAll();
}

bool SeededFormSession::startQuestion()
{
    TTaskResult result;
    if (form->startQuestion(result))
        return true;
    qWarning("%s", qPrintable(result.fullText()));
    return false;
}
