#ifndef TESTS_SUPPORT_SEEDEDFORMSESSION_H
#define TESTS_SUPPORT_SEEDEDFORMSESSION_H

#include "support/sounddevicelists.h"
#include "support/topicfixture.h"

#include <memory>

class RecordingMidiOutput;
class TDrillForm;

// A topic's drill form over the default syllabus's level of the number,
// shown, with the recording MIDI output opened as the sound facade's
// output so that what a question plays is read back. The sound stops when
// it goes.
class SeededFormSession
{
    Q_DISABLE_COPY(SeededFormSession)

public:
    SeededFormSession(int topicNum, int levelDefNum);
    ~SeededFormSession();

    // False, with the reason given as a warning, when the level or the
    // form could not be made or shown.
    bool isValid() const { return form != nullptr; }
    // The form's next question; false with the failure as a warning.
    bool startQuestion();

    SoundDeviceLists devices;
    RecordingMidiOutput *output = nullptr;
    std::unique_ptr<TopicFixture> fixture;
    TDrillForm *form = nullptr;
};

#endif // TESTS_SUPPORT_SEEDEDFORMSESSION_H
