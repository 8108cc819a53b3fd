#include "data/courses/reportrowsource.h"

namespace {

// Constant-initialised, so it is in place before any start-up function
// installs a factory.
TReportRowSourceFactory installedRowSourceFactory = nullptr;

} // namespace

void installReportRowSourceFactory(TReportRowSourceFactory factory)
{
    installedRowSourceFactory = factory;
}

std::unique_ptr<TReportRowSource> createReportRowSource(const QString &identifier,
                                                        TReportParams *params,
                                                        const QString &connectionName)
{
    if (!installedRowSourceFactory)
        return nullptr;
    return installedRowSourceFactory(identifier, params, connectionName);
}
