#include "core/base/signalsblocker.h"

TSignalsBlocker::TSignalsBlocker(QObject *object, bool block) : m_object(object)
{
    if (object)
        m_previous = object->blockSignals(block);
}

TSignalsBlocker::~TSignalsBlocker()
{
    if (m_object)
        m_object->blockSignals(m_previous);
}
