/*
 * Turns a group number into its heading in the user's language: the number indexes a fixed list of
 * texts marked for translation, and the lookup happens at each call.
 */
#include "reports/reportdata.h"

#include <iterator>

QString TReportData::groupName(int group)
{
    static const char *const names[] = {
        QT_TR_NOOP("Student Information"), QT_TR_NOOP("Practice Results"),
        QT_TR_NOOP("Test Results"),        QT_TR_NOOP("Course Results"),
        QT_TR_NOOP("Curriculum"),          QT_TR_NOOP("Course Information"),
        QT_TR_NOOP("Test Information"),    QT_TR_NOOP("Practice Settings"),
        QT_TR_NOOP("Miscellaneous")};
    if (group < 0 || group >= int(std::size(names)))
        return QString();
    return tr(names[group]);
}
