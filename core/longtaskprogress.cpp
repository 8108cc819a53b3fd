/*
 * Keeps one process-wide maker function and passes each task request on to it. The task that begin
 * returns may be null, so a caller that does more than hold it must test it first.
 */
#include "core/longtaskprogress.h"

#include <QObject>

namespace {

TLongTaskProgress::Maker g_maker = nullptr;

} // namespace

TLongTaskProgress::Maker TLongTaskProgress::install(Maker maker)
{
    // The old maker goes back to the caller, who can install it again later.
    const Maker replaced = g_maker;
    g_maker = maker;
    return replaced;
}

std::unique_ptr<QObject> TLongTaskProgress::begin(bool showProgress, QWidget *parent,
                                                  const QString &message, bool busy,
                                                  int animation, int showDelayMs)
{
    if (g_maker == nullptr)
        return nullptr;
    return g_maker(showProgress, parent, message, busy, animation, showDelayMs);
}
