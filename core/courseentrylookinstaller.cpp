// Gives the course entries the skin's colours and the button images.

#include "core/buttonimages.h"
#include "core/skincolours.h"
#include "data/courses/courseentrylook.h"

#include <QCoreApplication>

namespace {

QIcon courseEntryButtonIcon(const QString &objectName)
{
    return TButtonImages::instance()->icon(objectName);
}

void installCourseEntryLookOfTheSkin()
{
    TCourseEntryLook look;
    look.colour = skinColour;
    look.icon = courseEntryButtonIcon;
    installCourseEntryLook(look);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installCourseEntryLookOfTheSkin)
