#ifndef DATA_COURSES_COURSEENTRYLOOK_H
#define DATA_COURSES_COURSEENTRYLOOK_H

#include <QColor>
#include <QIcon>
#include <QString>

// How course entries look: the skin's named colours and the button images by
// object name, both of which live in the user-interface services above the
// course records. Those services install the look at start-up
// (core/courseentrylookinstaller.cpp). While none is installed every colour
// is invalid and every icon null.
struct TCourseEntryLook
{
    QColor (*colour)(const QString &name) = nullptr;
    QIcon (*icon)(const QString &objectName) = nullptr;
};

void installCourseEntryLook(const TCourseEntryLook &look);
const TCourseEntryLook &courseEntryLook();

#endif // DATA_COURSES_COURSEENTRYLOOK_H
