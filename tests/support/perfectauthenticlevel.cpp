/*
 * Builds the SQL text that plants one cadence level and leaves running it to the caller. The rows
 * in the three tables belong together through the same LEVEL_DEF_NUM.
 */
#include "support/perfectauthenticlevel.h"

#include "topics/cadence/vcadlevel.h"

#include <QString>

QStringList PerfectAuthenticLevel::statements()
{
    // Converted once, since each statement takes it as its %1; the second arg of the V_CAD row
    // then fills %2.
    const QString number = QString::number(levelDefNum);
    QStringList rows{
        QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                       "LEVEL_SEQ_NUM, LEVEL_NAME) values (%1, 15, 218, 99, "
                       "'Perfect and Imperfect Authentic')")
            .arg(number),
        QStringLiteral("insert into V_CAD (LEVEL_DEF_NUM, MAJOR, MINOR, CADENCE_NAMES, "
                       "CADENCE_NUMS, TERMINOLOGY, PLAY_ONE, PLAY_ONE_MELODY, PLAY_TWO_MELODY) "
                       "values (%1, 1, 1, 1, 0, %2, 1, 1, 0)")
            .arg(number)
            .arg(TVCadLevel::TermUSPerfectAuthentic)};
    // Perfect Authentic, Imperfect Authentic, Half and Deceptive.
    for (const int name : {0, 1, 3, 4})
        rows << QStringLiteral("insert into L_CAD_NAME (LEVEL_DEF_NUM, NAME_INDEX) values (%1, %2)")
                    .arg(number)
                    .arg(name);
    // Six statements in all, with the G_LEVEL row first.
    return rows;
}
