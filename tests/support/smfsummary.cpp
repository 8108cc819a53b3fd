#include "support/smfsummary.h"

#include "theory/midifile/smf.h"

#include <QStringList>

QString smfSummary(const TSMF &file)
{
    QStringList parts;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        QString text = QStringLiteral("%1@%2:%3").arg(event.type).arg(event.tick).arg(event.firstData());
        if (event.track != 1)
            text += QStringLiteral("/%1").arg(event.track);
        parts.append(text);
    }
    return parts.join(QLatin1Char(' '));
}
