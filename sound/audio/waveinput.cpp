/*
 * Gives an input its device name; recording is left to the derived class.
 */
#include "sound/audio/waveinput.h"

TWaveInput::TWaveInput(const QString &name, QObject *parent)
    : QObject(parent), name(name)
{
}
