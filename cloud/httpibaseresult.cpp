#include "cloud/httpibaseresult.h"

#include "cloud/cloudprotocol.h"
#include "cloud/httpibase.h"
#include "cloud/httpibasecodec.h"
#include "core/base/taskresult.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlField>

namespace THttpIBase {

namespace {

// Decoding a long answer lets pending events run every so many records.
const int recordsBetweenEvents = 10;

bool setMalformed(TTaskResult &out, const QString &message)
{
    return out.setError(message, TTaskResult::MalformedCloudAnswer, QString());
}

QString translateReader(const char *text)
{
    return QCoreApplication::translate("THttpIBase", text);
}

} // namespace

Result::Result(const QSqlDriver *driver) : QSqlResult(driver) {}

void Result::clear()
{
    m_currentRecord = QSqlRecord();
    m_fieldLayout = QSqlRecord();
    m_rows.clear();
    m_firstRow = 0;
    m_moreRows = false;
    setActive(false);
    setAt(QSql::BeforeFirstRow);
}

void Result::setLayout(const QSqlRecord &layout)
{
    m_fieldLayout = layout;
    m_currentRecord = layout;
}

void Result::setPageRows(int rows)
{
    m_pageRows = qMin(rows, CloudProtocol::largestPageRows);
}

Driver *Result::cloudDriver() const
{
    // The driver hands itself to its results; only its requests change it.
    return qobject_cast<Driver *>(const_cast<QSqlDriver *>(driver()));
}

void Result::appendRow(const QSqlRecord &row)
{
    m_rows.append(row);
}

void Result::setLastError(const QSqlError &error)
{
    QSqlResult::setLastError(error);
    if (Driver *driver = cloudDriver())
        driver->setLastError(error);
}

void Result::setQuery(const QString &query)
{
    QSqlResult::setQuery(query);
    setSelect(isSelectStatement(query));
}

bool Result::prepare(const QString &query)
{
    clear();
    setQuery(query);
    return QSqlResult::prepare(query);
}

bool Result::exec()
{
    return reset(lastQuery());
}

bool Result::reset(const QString &query)
{
    clear();
    if (isPaged())
        return readPage(0);
    Driver *driver = cloudDriver();
    const QString message = driver ? driver->execQuery(*this, query)
                                   : translateReader(QT_TRANSLATE_NOOP("THttpIBase",
                                           "no cloud connection"));
    if (!message.isEmpty()) {
        // The driver's own result keeps the code of the failure.
        QSqlResult::setLastError(QSqlError(QStringLiteral("reset error"), message,
                                           QSqlError::StatementError));
        return false;
    }
    return true;
}

QVariant Result::data(int field)
{
    return m_currentRecord.value(field);
}

bool Result::isNull(int field)
{
    return m_currentRecord.isNull(field);
}

bool Result::readPage(int firstRow)
{
    m_rows.clear();
    m_firstRow = firstRow;
    m_moreRows = false;
    Driver *driver = cloudDriver();
    const QString message = driver ? driver->execPage(*this, lastQuery(), firstRow, m_moreRows)
                                   : translateReader(QT_TRANSLATE_NOOP("THttpIBase",
                                           "no cloud connection"));
    if (!message.isEmpty()) {
        QSqlResult::setLastError(QSqlError(QStringLiteral("page error"), message,
                                           QSqlError::StatementError));
        m_currentRecord = m_fieldLayout;
        setAt(QSql::AfterLastRow);
        return false;
    }
    return true;
}

bool Result::fetch(int index)
{
    // The row after the page held begins the next page, when there is one.
    const int end = m_firstRow + m_rows.size();
    if (index == end && m_moreRows && isPaged() && !readPage(index))
        return false;
    const int held = index - m_firstRow;
    if (held >= m_rows.size()) {
        m_currentRecord = m_fieldLayout;
        setAt(QSql::AfterLastRow);
        return false;
    }
    if (held < 0)
        return false;
    m_currentRecord = m_rows.at(held);
    setAt(index);
    return true;
}

bool Result::fetchFirst()
{
    return fetch(0);
}

bool Result::fetchLast()
{
    while (m_moreRows && fetch(m_firstRow + m_rows.size())) {
    }
    return fetch(m_firstRow + m_rows.size() - 1);
}

int Result::size()
{
    return isPaged() ? -1 : m_rows.size();
}

int Result::numRowsAffected()
{
    return 0;
}

QSqlRecord Result::record() const
{
    return m_currentRecord;
}

bool readRecords(TTaskResult &out, Result &result, const QDomElement &element, int filterColumn,
                 const QVariant &filterValue)
{
    const QDomElement fields = element.firstChildElement(QStringLiteral("fields"));
    if (fields.isNull())
        return setMalformed(out, translateReader(QT_TRANSLATE_NOOP("THttpIBase",
                "select missing fields node")));

    QSqlRecord layout;
    for (QDomElement field = fields.firstChildElement(QStringLiteral("field")); !field.isNull();
         field = field.nextSiblingElement(QStringLiteral("field"))) {
        if (!out.isOk())
            return false;
        const QString name = field.attribute(QStringLiteral("name"));
        const QString typeText = field.attribute(QStringLiteral("type"));
        const QVariant::Type type = typeFromName(typeText);
        if (type == QVariant::Invalid)
            return setMalformed(out, translateReader(QT_TRANSLATE_NOOP("THttpIBase",
                    "field '%1' unrecognised type '%2'"))
                                         .arg(name, typeText));
        QSqlField sqlField(name, type);
        sqlField.setLength(readIntAttribute(field, QStringLiteral("len"), 0));
        sqlField.setPrecision(readIntAttribute(field, QStringLiteral("prec"), 0));
        layout.append(sqlField);
    }

    const int fieldCount = readIntAttribute(element, QStringLiteral("fieldcount"), 0);
    if (fieldCount != layout.count())
        return setMalformed(out, translateReader(QT_TRANSLATE_NOOP("THttpIBase",
                "mismatching field count, expected %1, received %2"))
                                     .arg(fieldCount)
                                     .arg(layout.count()));
    result.setLayout(layout);

    int recordNumber = 0;
    int kept = 0;
    for (QDomElement record = element.firstChildElement(QStringLiteral("record"));
         !record.isNull(); record = record.nextSiblingElement(QStringLiteral("record"))) {
        ++recordNumber;
        if (recordNumber % recordsBetweenEvents == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!out.isOk())
            return false;
        QSqlRecord row = layout;
        QDomElement value = record.firstChildElement(QStringLiteral("value"));
        for (int column = 0; column < layout.count(); ++column) {
            if (value.isNull())
                return setMalformed(out, translateReader(QT_TRANSLATE_NOOP("THttpIBase",
                        "record %1 field %2 missing"))
                                             .arg(recordNumber)
                                             .arg(layout.fieldName(column)));
            if (!value.hasAttribute(QStringLiteral("null"))) {
                // Read into an empty holder, so that a text that does not
                // convert shows as an invalid value instead of passing off
                // an earlier value as its own.
                QVariant read;
                readValue(value, layout.field(column).type(), read);
                if (!read.isValid())
                    return setMalformed(out, translateReader(QT_TRANSLATE_NOOP("THttpIBase",
                            "record %1 field %2 invalid value"))
                                                 .arg(recordNumber)
                                                 .arg(layout.fieldName(column)));
                row.setValue(column, read);
            }
            value = value.nextSiblingElement(QStringLiteral("value"));
        }
        if (!value.isNull())
            return setMalformed(out, translateReader(QT_TRANSLATE_NOOP("THttpIBase",
                    "record %1 field %2 extra"))
                                         .arg(recordNumber)
                                         .arg(value.attribute(QStringLiteral("name"))));

        const bool keep = filterColumn < 0
                          || (filterColumn < layout.count()
                              && row.value(filterColumn) == filterValue);
        if (keep) {
            result.appendRow(row);
            ++kept;
        }
    }

    const int recordCount = readIntAttribute(element, QStringLiteral("recordcount"), 0);
    if (filterColumn < 0 && kept != recordCount)
        return setMalformed(out, translateReader(QT_TRANSLATE_NOOP("THttpIBase",
                "mismatching record count, expected %1, received %2"))
                                     .arg(recordCount)
                                     .arg(kept));
    return true;
}

bool readPageRecords(TTaskResult &out, Result &result, const QDomElement &element, int firstRow,
                     int rowCount, bool &more)
{
    more = false;
    bool numeric = false;
    const int answeredFirst =
        element.attribute(CloudProtocol::firstRowAttribute).toInt(&numeric);
    if (!numeric || answeredFirst != firstRow)
        return setMalformed(out, translateReader(QT_TRANSLATE_NOOP("THttpIBase",
                "page answer for row %1, expected row %2"))
                                     .arg(element.attribute(CloudProtocol::firstRowAttribute))
                                     .arg(firstRow));
    const QString moreText = element.attribute(CloudProtocol::moreRowsAttribute);
    if (moreText != QLatin1String("true") && moreText != QLatin1String("false"))
        return setMalformed(out, translateReader(QT_TRANSLATE_NOOP("THttpIBase",
                "page answer without more")));
    const int before = result.m_rows.size();
    if (!readRecords(out, result, element, -1, QVariant()))
        return false;
    const int rows = result.m_rows.size() - before;
    more = moreText == QLatin1String("true");
    if (rows > rowCount || (more && rows != rowCount)) {
        more = false;
        return setMalformed(out, translateReader(QT_TRANSLATE_NOOP("THttpIBase",
                "page of %1 rows, asked for %2"))
                                     .arg(rows)
                                     .arg(rowCount));
    }
    return true;
}

std::unique_ptr<Result> pagedResult(const QSqlDatabase &database, int pageRows)
{
    const auto *cloud = qobject_cast<const Driver *>(database.driver());
    if (!cloud)
        return nullptr;
    auto paged = std::make_unique<Result>(cloud);
    paged->setPageRows(pageRows);
    return paged;
}

} // namespace THttpIBase
