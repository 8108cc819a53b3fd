/*
 * Sets up the settings, a recording MIDI output, a shown anchor window and a runner for one test,
 * then takes the shared parts down again in the destructor. The settings object and the sound
 * facade are process-wide, so what the constructor changes there would otherwise reach the next
 * test.
 */
#include "support/drillformfixture.h"

#include "sound/audiosystem.h"
#include "support/recordingmidioutput.h"
#include "support/sampletopic.h"

#include <QCoreApplication>

const QRect DrillFormFixture::anchorGeometry(50, 40, 700, 500);

DrillFormFixture::DrillFormFixture(SampleTopic &topic)
    : savedSettings(*TProgramSettings::instance()),
      output(devices.addMidiOutput(QStringLiteral("Recording"))),
      session(true),
      drill(&topic, nullptr),
      runner(&session, nullptr, &anchor, nullptr)
{
    TProgramSettings::instance()->delay_before_play_msecs = playDelayMs;
    TAudioSystem::instance()->openMidiOutput(nullptr);
    output->forget();
    anchor.setGeometry(anchorGeometry);
    anchor.show();
    runner.setDrill(&drill);
}

DrillFormFixture::~DrillFormFixture()
{
    runner.clearDrill();
    // Delivers pending deleteLater calls now, while the anchor, session and drill still exist;
    // members are destroyed after this body.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TAudioSystem *sound = TAudioSystem::instance();
    sound->stopAll();
    sound->midiHub.setMidiPlay(nullptr);
    TProgramSettings::setInstance(savedSettings);
}

SampleDrillForm *DrillFormFixture::form() const
{
    return qobject_cast<SampleDrillForm *>(runner.currentForm());
}

QList<int> DrillFormFixture::playedNotes() const
{
    return output->noteOnKeys();
}
