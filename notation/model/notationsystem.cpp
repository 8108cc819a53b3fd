#include "notation/model/notationsystem.h"

#include "notation/model/notationbar.h"

TNotationSystem::~TNotationSystem()
{
    const QList<TNotationBar *> bars = m_bars;
    m_bars.clear();
    for (TNotationBar *bar : bars)
        bar->setSystem(nullptr);
}

void TNotationSystem::appendBar(TNotationBar *bar)
{
    if (m_bars.contains(bar))
        return;
    m_bars.append(bar);
    bar->setSystem(this);
}

void TNotationSystem::removeBar(TNotationBar *bar) { m_bars.removeAll(bar); }
