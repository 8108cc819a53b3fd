#ifndef CORE_BASE_NAMEDLOGCATEGORY_H
#define CORE_BASE_NAMEDLOGCATEGORY_H

#include <QLoggingCategory>
#include <QString>

// A named marker in the log, carrying its own category under the name of a
// given one ("default" when none is given).
class TNamedLogCategory
{
    Q_DISABLE_COPY(TNamedLogCategory)

public:
    TNamedLogCategory(const QString &name, const QLoggingCategory *category = nullptr);

    const QString &name() const { return m_name; }
    const QLoggingCategory &category() const { return m_category; }
    int value() const { return m_value; }

private:
    QString m_name;
    QByteArray m_categoryName;
    QLoggingCategory m_category;
    int m_value = -1;
};

// The name of a category, or "default" for none.
QByteArray logCategoryName(const QLoggingCategory *category);

#endif // CORE_BASE_NAMEDLOGCATEGORY_H
