#include "core/base/scopeddurationlog.h"

#include "core/base/namedlogcategory.h"

#include <sys/syscall.h>
#include <unistd.h>

TScopedDurationLog::TScopedDurationLog(const QString &name, const QLoggingCategory *category,
                                       bool enabled)
    : m_name(name),
      m_categoryName(logCategoryName(category)),
      m_category(m_categoryName.constData()),
      m_enabled(enabled)
{
    m_timer.start();
}

TScopedDurationLog::~TScopedDurationLog()
{
    if (m_enabled && m_category.isInfoEnabled())
        qCInfo(m_category).noquote() << m_name << "duration:" << m_timer.elapsed() << "ms";
}

quint64 currentThreadId()
{
    return quint64(::syscall(SYS_gettid));
}
