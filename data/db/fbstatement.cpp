#include "data/db/fbstatement.h"

#include "data/db/fbblob.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/db/fbtransaction.h"

#include <QDateTime>

#include <cmath>
#include <cstring>
#include <vector>

#include <ibase.h>

namespace {

const int dialect = SQL_DIALECT_V6;
const short utf8CharacterSet = 4;
const short octetsCharacterSet = 1;

QDate dateFromTm(const tm &time)
{
    return QDate(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday);
}

QTime timeFromIsc(ISC_TIME value)
{
    tm time = {};
    isc_decode_sql_time(&value, &time);
    const int milliseconds = int(value % ISC_TIME_SECONDS_PRECISION) / 10;
    return QTime(time.tm_hour, time.tm_min, time.tm_sec, milliseconds);
}

template <class T>
T readAs(const char *data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

QVariant scaled(qint64 value, short scale)
{
    if (scale >= 0)
        return QVariant(value);
    return QVariant(double(value) / std::pow(10.0, -scale));
}

} // namespace

struct TFbStatement::Private
{
    // Memory for a descriptor area of n variables.
    class TDescriptorArea
    {
    public:
        void resize(int count)
        {
            m_memory.assign(XSQLDA_LENGTH(qMax(count, 1)), 0);
            area()->version = SQLDA_VERSION1;
            area()->sqln = short(qMax(count, 1));
        }
        XSQLDA *area() { return reinterpret_cast<XSQLDA *>(m_memory.data()); }
        const XSQLDA *area() const { return reinterpret_cast<const XSQLDA *>(m_memory.data()); }
        int count() const { return m_memory.empty() ? 0 : area()->sqld; }
        XSQLVAR &variable(int index) { return area()->sqlvar[index]; }
        const XSQLVAR &variable(int index) const { return area()->sqlvar[index]; }

    private:
        std::vector<char> m_memory;
    };

    struct TParameter
    {
        // As the engine described it, for binding NULL.
        short describedType = 0;
        short describedSubType = 0;
        short describedScale = 0;
        short describedLength = 0;
        // As set.
        bool isSet = false;
        short type = 0;
        short subType = 0;
        short scale = 0;
        QByteArray data;
        short indicator = -1;
    };

    struct TColumn
    {
        QByteArray buffer;
        short indicator = 0;
    };

    enum class RowState { none, cursor, procedureRow, finished };

    TFbDatabase *database = nullptr;
    TFbTransaction *transaction = nullptr;
    isc_stmt_handle handle = 0;
    bool prepared = false;
    int statementType = 0;
    RowState rows = RowState::none;
    bool onRow = false;
    TDescriptorArea input;
    TDescriptorArea output;
    std::vector<TParameter> parameters;
    std::vector<TColumn> columns;

    void requireSession(const QString &operation) const
    {
        if (!database || !database->isConnected())
            throw TFbError(operation, QStringLiteral("The session is not connected."));
        if (!transaction->isStarted())
            throw TFbError(operation, QStringLiteral("The transaction is not started."));
    }

    void closeCursor()
    {
        if (rows == RowState::cursor) {
            ISC_STATUS_ARRAY status = {};
            isc_dsql_free_statement(status, &handle, DSQL_close);
        }
        rows = RowState::none;
        onRow = false;
    }

    void describe(const QString &operation);
    void bindParameters(const QString &operation);
    TParameter &checkedParameter(int parameter);
    const XSQLVAR &currentColumn(const QString &operation, int column) const;
};

void TFbStatement::Private::describe(const QString &operation)
{
    ISC_STATUS_ARRAY status = {};
    if (output.count() > output.area()->sqln) {
        output.resize(output.count());
        isc_dsql_describe(status, &handle, dialect, output.area());
        TFbError::check(operation, status);
    }
    input.resize(1);
    isc_dsql_describe_bind(status, &handle, dialect, input.area());
    TFbError::check(operation, status);
    if (input.count() > input.area()->sqln) {
        input.resize(input.count());
        isc_dsql_describe_bind(status, &handle, dialect, input.area());
        TFbError::check(operation, status);
    }

    parameters.assign(size_t(input.count()), TParameter());
    for (int i = 0; i < input.count(); ++i) {
        const XSQLVAR &variable = input.variable(i);
        TParameter &parameter = parameters[size_t(i)];
        parameter.describedType = short(variable.sqltype & ~1);
        parameter.describedSubType = variable.sqlsubtype;
        parameter.describedScale = variable.sqlscale;
        parameter.describedLength = variable.sqllen;
    }

    columns.assign(size_t(output.count()), TColumn());
    for (int i = 0; i < output.count(); ++i) {
        XSQLVAR &variable = output.variable(i);
        TColumn &column = columns[size_t(i)];
        const int type = variable.sqltype & ~1;
        column.buffer.fill('\0', variable.sqllen + (type == SQL_VARYING ? 2 : 0));
        variable.sqltype = short(type | 1);
        variable.sqldata = column.buffer.data();
        variable.sqlind = &column.indicator;
    }

    const char request[] = {isc_info_sql_stmt_type};
    char answer[16] = {};
    isc_dsql_sql_info(status, &handle, sizeof request, request, sizeof answer, answer);
    TFbError::check(operation, status);
    const short length = short(isc_vax_integer(answer + 1, 2));
    statementType = int(isc_vax_integer(answer + 3, length));
}

void TFbStatement::Private::bindParameters(const QString &operation)
{
    for (int i = 0; i < input.count(); ++i) {
        TParameter &parameter = parameters[size_t(i)];
        if (!parameter.isSet)
            throw TFbError(operation, QStringLiteral("Parameter %1 has no value.").arg(i + 1));
        XSQLVAR &variable = input.variable(i);
        variable.sqltype = short(parameter.type | 1);
        variable.sqlsubtype = parameter.subType;
        variable.sqlscale = parameter.scale;
        variable.sqllen = short(parameter.type == SQL_VARYING ? parameter.data.size() - 2
                                                              : parameter.data.size());
        variable.sqldata = parameter.data.data();
        variable.sqlind = &parameter.indicator;
    }
}

const XSQLVAR &TFbStatement::Private::currentColumn(const QString &operation, int column) const
{
    if (column < 1 || column > output.count())
        throw TFbError(operation, QStringLiteral("There is no column %1.").arg(column));
    if (!onRow)
        throw TFbError(operation, QStringLiteral("There is no current row."));
    return output.variable(column - 1);
}

TFbStatement::TFbStatement(TFbDatabase &database, TFbTransaction &transaction)
    : d(std::make_unique<Private>())
{
    d->database = &database;
    d->transaction = &transaction;
    database.m_statements.append(this);
}

TFbStatement::~TFbStatement()
{
    releaseHandle();
    if (d->database)
        d->database->m_statements.removeOne(this);
}

void TFbStatement::releaseHandle()
{
    if (d->handle) {
        ISC_STATUS_ARRAY status = {};
        isc_dsql_free_statement(status, &d->handle, DSQL_drop);
        d->handle = 0;
    }
    d->prepared = false;
    d->rows = Private::RowState::none;
    d->onRow = false;
}

void TFbStatement::detachFromDatabase()
{
    d->database = nullptr;
}

void TFbStatement::prepare(const QString &sql)
{
    const QString operation = QStringLiteral("Preparing a statement");
    d->requireSession(operation);
    d->closeCursor();
    d->prepared = false;
    ISC_STATUS_ARRAY status = {};
    if (!d->handle) {
        isc_dsql_allocate_statement(status, &d->database->m_handle, &d->handle);
        if (status[1] != 0)
            d->handle = 0;
        TFbError::check(operation, status);
    }
    d->output.resize(16);
    const QByteArray text = sql.toUtf8();
    isc_dsql_prepare(status, &d->transaction->m_handle, &d->handle, 0, text.constData(), dialect,
                     d->output.area());
    TFbError::check(operation, status);
    d->describe(operation);
    d->prepared = true;
}

void TFbStatement::execute()
{
    const QString operation = QStringLiteral("Executing a statement");
    d->requireSession(operation);
    if (!d->prepared)
        throw TFbError(operation, QStringLiteral("The statement is not prepared."));
    d->closeCursor();
    d->bindParameters(operation);

    XSQLDA *input = d->input.count() > 0 ? d->input.area() : nullptr;
    ISC_STATUS_ARRAY status = {};
    if (d->statementType == isc_info_sql_stmt_select
        || d->statementType == isc_info_sql_stmt_select_for_upd) {
        isc_dsql_execute(status, &d->transaction->m_handle, &d->handle, dialect, input);
        TFbError::check(operation, status);
        d->rows = Private::RowState::cursor;
    } else if (d->statementType == isc_info_sql_stmt_exec_procedure && d->output.count() > 0) {
        isc_dsql_execute2(status, &d->transaction->m_handle, &d->handle, dialect, input,
                          d->output.area());
        TFbError::check(operation, status);
        d->rows = Private::RowState::procedureRow;
    } else {
        isc_dsql_execute(status, &d->transaction->m_handle, &d->handle, dialect, input);
        TFbError::check(operation, status);
    }
}

void TFbStatement::execute(const QString &sql)
{
    prepare(sql);
    execute();
}

void TFbStatement::executeImmediate(const QString &sql)
{
    const QString operation = QStringLiteral("Executing a statement");
    d->requireSession(operation);
    d->closeCursor();
    const QByteArray text = sql.toUtf8();
    ISC_STATUS_ARRAY status = {};
    isc_dsql_execute_immediate(status, &d->database->m_handle, &d->transaction->m_handle, 0,
                               text.constData(), dialect, nullptr);
    TFbError::check(operation, status);
}

bool TFbStatement::fetch()
{
    const QString operation = QStringLiteral("Fetching a row");
    switch (d->rows) {
    case Private::RowState::none:
        throw TFbError(operation, QStringLiteral("The statement has no rows to fetch."));
    case Private::RowState::finished:
        return false;
    case Private::RowState::procedureRow:
        // An executed procedure delivers its one row at once; it is current
        // after the first fetch and gone after the second.
        d->onRow = !d->onRow;
        if (!d->onRow)
            d->rows = Private::RowState::finished;
        return d->onRow;
    case Private::RowState::cursor:
        break;
    }
    ISC_STATUS_ARRAY status = {};
    const ISC_STATUS result = isc_dsql_fetch(status, &d->handle, dialect, d->output.area());
    if (result == 0) {
        d->onRow = true;
        return true;
    }
    if (result == 100) {
        d->closeCursor();
        d->rows = Private::RowState::finished;
        return false;
    }
    TFbError::check(operation, status);
    return false;
}

int TFbStatement::parameterCount() const
{
    return d->prepared ? d->input.count() : 0;
}

TFbStatement::Private::TParameter &TFbStatement::Private::checkedParameter(int parameter)
{
    const QString operation = QStringLiteral("Setting a parameter");
    if (!prepared)
        throw TFbError(operation, QStringLiteral("The statement is not prepared."));
    if (parameter < 1 || parameter > int(parameters.size()))
        throw TFbError(operation, QStringLiteral("There is no parameter %1.").arg(parameter));
    return parameters[size_t(parameter - 1)];
}

void TFbStatement::setNull(int parameter)
{
    Private::TParameter &p = d->checkedParameter(parameter);
    p.isSet = true;
    p.type = p.describedType;
    p.subType = p.describedSubType;
    p.scale = p.describedScale;
    p.data.fill('\0', p.describedLength + (p.describedType == SQL_VARYING ? 2 : 0));
    p.indicator = -1;
}

void TFbStatement::setInt(int parameter, qint64 value)
{
    Private::TParameter &p = d->checkedParameter(parameter);
    p.isSet = true;
    p.type = SQL_INT64;
    p.subType = 0;
    p.scale = 0;
    p.data = QByteArray(reinterpret_cast<const char *>(&value), sizeof value);
    p.indicator = 0;
}

void TFbStatement::setString(int parameter, const QString &text)
{
    Private::TParameter &p = d->checkedParameter(parameter);
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > 32767)
        throw TFbError(QStringLiteral("Setting a parameter"),
                       QStringLiteral("The text of parameter %1 is longer than 32767 bytes.")
                           .arg(parameter));
    p.isSet = true;
    p.type = SQL_TEXT;
    p.subType = utf8CharacterSet;
    p.scale = 0;
    p.data = bytes;
    p.indicator = 0;
}

void TFbStatement::setBlob(int parameter, const TFbBlob &blob)
{
    Private::TParameter &p = d->checkedParameter(parameter);
    if (blob.isOpen() || blob.id() == 0)
        throw TFbError(QStringLiteral("Setting a parameter"),
                       QStringLiteral("The blob of parameter %1 is not created and closed.")
                           .arg(parameter));
    const quint64 id = blob.id();
    p.isSet = true;
    p.type = SQL_BLOB;
    p.subType = p.describedSubType;
    p.scale = 0;
    p.data = QByteArray(reinterpret_cast<const char *>(&id), sizeof id);
    p.indicator = 0;
}

int TFbStatement::columnCount() const
{
    return d->prepared ? d->output.count() : 0;
}

QString TFbStatement::columnName(int column) const
{
    if (column < 1 || column > columnCount())
        throw TFbError(QStringLiteral("Reading a column name"),
                       QStringLiteral("There is no column %1.").arg(column));
    const XSQLVAR &variable = d->output.variable(column - 1);
    return QString::fromUtf8(variable.aliasname, variable.aliasname_length);
}

int TFbStatement::columnIndex(const QString &name) const
{
    for (int column = 1; column <= columnCount(); ++column) {
        if (columnName(column) == name)
            return column;
    }
    return 0;
}

int TFbStatement::checkedColumn(const QString &name) const
{
    const int column = columnIndex(name);
    if (column == 0)
        throw TFbError(QStringLiteral("Reading a column"),
                       QStringLiteral("The result has no column %1.").arg(name));
    return column;
}

bool TFbStatement::isNull(int column) const
{
    const XSQLVAR &variable = d->currentColumn(QStringLiteral("Reading a column"), column);
    return (variable.sqltype & 1) && *variable.sqlind < 0;
}

bool TFbStatement::isNull(const QString &name) const
{
    return isNull(checkedColumn(name));
}

QVariant TFbStatement::value(int column) const
{
    const QString operation = QStringLiteral("Reading a column");
    const XSQLVAR &variable = d->currentColumn(operation, column);
    if ((variable.sqltype & 1) && *variable.sqlind < 0)
        return QVariant();

    const char *data = variable.sqldata;
    const short characterSet = short(variable.sqlsubtype & 0xff);
    switch (variable.sqltype & ~1) {
    case SQL_SHORT:
        return scaled(readAs<qint16>(data), variable.sqlscale);
    case SQL_LONG:
        return scaled(readAs<qint32>(data), variable.sqlscale);
    case SQL_INT64:
        return scaled(readAs<qint64>(data), variable.sqlscale);
    case SQL_FLOAT:
        return QVariant(double(readAs<float>(data)));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QVariant(readAs<double>(data));
    case SQL_BOOLEAN:
        return QVariant(readAs<FB_BOOLEAN>(data) != 0);
    case SQL_TEXT: {
        const QByteArray bytes(data, variable.sqllen);
        if (characterSet == octetsCharacterSet)
            return QVariant(bytes);
        // UTF-8 fixed text is padded to four bytes a character.
        const QString text = QString::fromUtf8(bytes);
        return QVariant(characterSet == utf8CharacterSet ? text.left(variable.sqllen / 4) : text);
    }
    case SQL_VARYING: {
        const QByteArray bytes(data + 2, readAs<qint16>(data));
        return characterSet == octetsCharacterSet ? QVariant(bytes)
                                                  : QVariant(QString::fromUtf8(bytes));
    }
    case SQL_TYPE_DATE: {
        ISC_DATE date = readAs<ISC_DATE>(data);
        tm time = {};
        isc_decode_sql_date(&date, &time);
        return QVariant(dateFromTm(time));
    }
    case SQL_TYPE_TIME:
        return QVariant(timeFromIsc(readAs<ISC_TIME>(data)));
    case SQL_TIMESTAMP: {
        const ISC_TIMESTAMP stamp = readAs<ISC_TIMESTAMP>(data);
        ISC_DATE date = stamp.timestamp_date;
        tm time = {};
        isc_decode_sql_date(&date, &time);
        return QVariant(QDateTime(dateFromTm(time), timeFromIsc(stamp.timestamp_time)));
    }
    case SQL_BLOB: {
        TFbBlob blob(*d->database, *d->transaction);
        const QByteArray bytes = blob.readAll(readAs<quint64>(data));
        // Sub-type 1 is text in the connection's character set.
        return variable.sqlsubtype == 1 ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes);
    }
    case SQL_NULL:
        return QVariant();
    default:
        throw TFbError(operation,
                       QStringLiteral("Column %1 has a type this layer does not read (%2).")
                           .arg(column)
                           .arg(variable.sqltype & ~1));
    }
}

QVariant TFbStatement::value(const QString &name) const
{
    return value(checkedColumn(name));
}

int TFbStatement::valueInt(int column) const
{
    return value(column).toInt();
}

int TFbStatement::valueInt(const QString &name) const
{
    return valueInt(checkedColumn(name));
}

QString TFbStatement::valueString(int column) const
{
    return value(column).toString();
}

QString TFbStatement::valueString(const QString &name) const
{
    return valueString(checkedColumn(name));
}

QByteArray TFbStatement::valueBytes(int column) const
{
    return value(column).toByteArray();
}

QByteArray TFbStatement::valueBytes(const QString &name) const
{
    return valueBytes(checkedColumn(name));
}
