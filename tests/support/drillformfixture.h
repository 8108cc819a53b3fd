#ifndef TESTS_SUPPORT_DRILLFORMFIXTURE_H
#define TESTS_SUPPORT_DRILLFORMFIXTURE_H

#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "drill/runners/questionrunner.h"
#include "support/sampledrill.h"
#include "support/sounddevicelists.h"

#include <QList>
#include <QWidget>

class RecordingMidiOutput;
class SampleDrillForm;
class SampleTopic;

// What a test of a drill form or of a runner stands on: the recording MIDI
// output opened as the sound facade's output, so what a question plays is
// read back; a shown anchor window at a fixed place; a session whose topic
// manager knows the test's sample topic (a static object, registered, with
// makesForms set); a drill of that topic and a question runner over them.
// The program settings are restored and the sound stopped when it goes.
class DrillFormFixture
{
    Q_DISABLE_COPY(DrillFormFixture)

public:
    static constexpr int playDelayMs = 150;
    static const QRect anchorGeometry;

    explicit DrillFormFixture(SampleTopic &topic);
    ~DrillFormFixture();

    // The runner's form, once run made it.
    SampleDrillForm *form() const;
    // The note numbers of the note-ons the output was sent.
    QList<int> playedNotes() const;

    TProgramSettings savedSettings;
    SoundDeviceLists devices;
    RecordingMidiOutput *output;
    QWidget anchor;
    TAppSession session;
    SampleDrill drill;
    TQuestionRunner runner;
};

#endif // TESTS_SUPPORT_DRILLFORMFIXTURE_H
