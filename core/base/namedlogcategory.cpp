/*
 * Keeps its own copy of the category name, declared before m_category because QLoggingCategory
 * stores only the pointer.
 */
#include "core/base/namedlogcategory.h"

QByteArray logCategoryName(const QLoggingCategory *category)
{
    return category ? QByteArray(category->categoryName()) : QByteArrayLiteral("default");
}

TNamedLogCategory::TNamedLogCategory(const QString &name, const QLoggingCategory *category)
    : m_name(name), m_categoryName(logCategoryName(category)), m_category(m_categoryName.constData())
{
}
