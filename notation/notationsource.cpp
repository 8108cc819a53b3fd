#include "notation/notationsource.h"

#include "core/base/taskresult.h"
#include "sound/mediasourcefactory.h"

#include <QCoreApplication>

namespace {

TMediaSource *makeNotationSource(QIODevice *device, QObject *parent)
{
    return new TNotationSource(device, parent);
}

void installNotationSources()
{
    installNotationSourceMaker(makeNotationSource);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installNotationSources)

bool TNotationSource::open(TTaskResult &result)
{
    return result.setError(tr("Playing notation as MIDI is not available yet."),
                           TTaskResult::GeneralError, QString());
}
