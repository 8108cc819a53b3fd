#ifndef TESTS_SUPPORT_PERFECTAUTHENTICLEVEL_H
#define TESTS_SUPPORT_PERFECTAUTHENTICLEVEL_H

#include <QStringList>

// A cadence level of the tests' own, planted beside the default syllabus's
// (TopicFixture::onPlantedLevel): the names that tell a perfect from an
// imperfect authentic cadence (Perfect Authentic, Imperfect Authentic,
// Half, Deceptive), in major and minor keys, alone after the tonic chord or
// at the end of a melody.
class PerfectAuthenticLevel
{
public:
    static constexpr int levelDefNum = 9921801;

    // The statements that add its rows.
    static QStringList statements();
};

#endif // TESTS_SUPPORT_PERFECTAUTHENTICLEVEL_H
