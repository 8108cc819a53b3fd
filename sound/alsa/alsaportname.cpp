/*
 * Builds the listed name of a port; an empty client name counts as a prefix, so the port name then
 * stands alone.
 */
#include "sound/alsa/alsaportname.h"

QString alsaPortDisplayName(const QString &clientName, const QString &portName)
{
    if (portName.isEmpty())
        return clientName;
    if (portName.startsWith(clientName))
        return portName;
    return clientName + QLatin1Char(' ') + portName;
}
