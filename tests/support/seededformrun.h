#ifndef TESTS_SUPPORT_SEEDEDFORMRUN_H
#define TESTS_SUPPORT_SEEDEDFORMRUN_H

#include "support/singingformsetup.h"
#include "support/topicfixture.h"

#include <memory>

class TDrillForm;

// A topic's drill form on the topic's first seeded level, as a test of a
// form base runs it for each topic that stands on the base: the random
// numbers seeded from the test's data row, the drill of the seeded levels,
// the sound and anchor of a singing form's set-up, and the topic's form
// over them.
class SeededFormRun
{
    Q_DISABLE_COPY(SeededFormRun)

public:
    explicit SeededFormRun(int topicNum);

    // The fixture and the set-up could be made.
    bool isValid() const;
    // The drill of the seeded levels; null when they could not be read.
    TDrill *drill() const;
    // The topic's form placed over the anchor, its first question started
    // and its window shown; null, with the reason as a warning, when it
    // does not start.
    TDrillForm *start(bool inputConnected);

    const std::unique_ptr<TopicFixture> fixture;
    SingingFormSetup setup;
};

#endif // TESTS_SUPPORT_SEEDEDFORMRUN_H
