/*
 * Runs a topic's form with random numbers seeded from the current data row's tag. The seeding
 * comes after the fixture is made; start then anchors the form, sets its input state, starts the
 * question and waits for the window.
 */
#include "support/seededformrun.h"

#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "drill/form/drillform.h"

#include <QTest>

SeededFormRun::SeededFormRun(int topicNum) : fixture(TopicFixture::onSeededLevel(topicNum, 0))
{
    // Each data row draws its own questions, the same on every run.
    seedRandom(quint32(qHash(QByteArray(QTest::currentDataTag()))));
}

bool SeededFormRun::isValid() const
{
    return fixture && setup.isValid();
}

TDrill *SeededFormRun::drill() const
{
    return fixture ? fixture->drill.get() : nullptr;
}

TDrillForm *SeededFormRun::start(bool inputConnected)
{
    TDrillForm *form = fixture ? fixture->form() : nullptr;
    if (!form)
        return nullptr;
    form->setAnchorWidget(&setup.anchor);
    form->setInputConnected(inputConnected);
    TTaskResult result;
    if (!form->startQuestion(result)) {
        qWarning("%s", qPrintable(result.fullText()));
        return nullptr;
    }
    // A window not exposed within Qt's default wait also gives null, although the question has
    // already started.
    return QTest::qWaitForWindowExposed(form) ? form : nullptr;
}
