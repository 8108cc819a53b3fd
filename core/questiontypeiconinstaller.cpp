// Gives the library-question types their button images.

#include "core/buttonimages.h"
#include "data/content/questiontypeicons.h"

#include <QCoreApplication>

namespace {

// The image object is fetched at each call, not when the provider is installed.
QIcon questionTypeButtonIcon(const QString &objectName)
{
    return TButtonImages::instance()->icon(objectName);
}

void installQuestionTypeIcons()
{
    TQuestionTypeIcons::installProvider(questionTypeButtonIcon);
}

} // namespace

// Qt runs this while constructing the application object, before any widget can exist.
Q_COREAPP_STARTUP_FUNCTION(installQuestionTypeIcons)
