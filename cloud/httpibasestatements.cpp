// The statements and transactions of a cloud connection: a select is sent
// at once and its rows decoded into the result; other statements are sent at
// once too, or held in the open transaction until it is committed.

#include "cloud/answercheck.h"
#include "cloud/cloudprotocol.h"
#include "cloud/cloudretryprompt.h"
#include "cloud/httpibase.h"
#include "cloud/httpibasecodec.h"
#include "cloud/httpibaseresult.h"
#include "core/base/taskresult.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QSqlError>

namespace THttpIBase {

namespace {

const QString statementQueryElement = QStringLiteral("query");
const QString statementBindElement = QStringLiteral("bind");
const QString statementBindCountAttribute = QStringLiteral("bindcount");
const QString statementTransIdAttribute = QStringLiteral("transId");
// Bound doubles travel with six decimals.
const int statementDoublePrecision = 6;
// A transaction number is written with six digits.
const int statementTransIdWidth = 6;

// A free function has no tr() of its own, so the translation context is spelled out as the
// driver's class name.
QString statementRetryCaption(const char *text)
{
    return QCoreApplication::translate("THttpIBase::Driver", text);
}

} // namespace

// Returns the message of lastResult, so the outcome has to be read from there. A select is
// answered from the read-ahead store or sent at once; another statement is sent at once outside a
// transaction and only queued inside one. Success of a queued statement means no more than that it
// could be written; whether the service accepts it shows at commit.
QString Driver::execQuery(Result &result, const QString &text)
{
    clearErrors();
    const bool select = isSelectStatement(text);
    // A write may change what the answers read ahead show, so they are all dropped, even when the
    // write is only queued.
    if (!select)
        m_readAhead.clear();
    else if (answerFromReadAhead(result, text))
        return lastResult().message();

    // Selects pass by this branch even while a transaction is open, so they are sent before the
    // writes held here and cannot show their effect.
    if (m_inTransaction && !select) {
        QDomElement statement = m_transactionDocument.createElement(CloudProtocol::sqlOperation);
        QDomElement transaction = m_transactionDocument.documentElement();
        transaction.appendChild(statement);
        // A statement whose values could not be written would reach the
        // service half written at commit.
        if (!writeQuery(result, text, statement))
            transaction.removeChild(statement);
        return lastResult().message();
    }

    QDomDocument request = newRequest(CloudProtocol::sqlOperation);
    QDomElement root = request.documentElement();
    if (!writeQuery(result, text, root))
        return lastResult().message();

    QDomDocument answer;
    bool sent = sendRequest(request, answer);
    // Only a select is repeated: a write that timed out may have been done.
    if (!sent && select && lastResult().isNetworkError()) {
        // The first repeat is made without asking, each later one only after a yes. Two failures,
        // one yes and a success make three requests.
        sent = sendRequest(request, answer);
        while (!sent && lastResult().isNetworkError() && retryAsked("Cloud network error in query"))
            sent = sendRequest(request, answer);
    }
    if (sent && select)
        readQueryAnswer(result, answer);
    return lastResult().message();
}

// Works as execQuery does for a select, but for one window of its rows. The caller may go on to a
// next page only when more comes back true; it is false after every failure.
QString Driver::execPage(Result &result, const QString &text, int firstRow, bool &more)
{
    clearErrors();
    more = false;
    // An answer read ahead is a whole one, so it can stand in only for the first page. All its
    // rows are then held, even beyond the page size, and more stays false.
    if (firstRow == 0 && answerFromReadAhead(result, text))
        return lastResult().message();
    QDomDocument request = newRequest(CloudProtocol::sqlPageOperation);
    QDomElement root = request.documentElement();
    if (!writeQuery(result, text, root))
        return lastResult().message();
    // Rows are counted from 0: with pages of 100 rows the third page asks for first row 200.
    // readPageRecords is given the same two numbers below and checks the answer against them.
    root.setAttribute(CloudProtocol::firstRowAttribute, firstRow);
    root.setAttribute(CloudProtocol::rowCountAttribute, result.pageRows());

    QDomDocument answer;
    bool sent = sendRequest(request, answer);
    if (!sent && lastResult().isNetworkError()) {
        sent = sendRequest(request, answer);
        while (!sent && lastResult().isNetworkError() && retryAsked("Cloud network error in query"))
            sent = sendRequest(request, answer);
    }
    if (sent && readPageRecords(m_lastResult, result, answer.documentElement(), firstRow,
                                result.pageRows(), more))
        result.setActive(true);
    return lastResult().message();
}

// Appends the query element and one bind element per value to parent. On failure it returns false
// with the error set and leaves parent partly filled, so the caller must drop it, as execQuery
// does by removing the statement from the transaction or not sending the request.
bool Driver::writeQuery(Result &result, const QString &text, QDomElement &parent)
{
    QDomDocument document = parent.ownerDocument();
    QDomElement query = document.createElement(statementQueryElement);
    query.appendChild(document.createTextNode(text));
    parent.appendChild(query);

    const int count = result.boundValueCount();
    for (int i = 0; i < count; ++i) {
        // A value bound to a "?" has no name of its own: the toolkit makes one
        // up, which the statement's text does not hold.
        QString name = result.boundValueName(i);
        // The name is made from the position, counted from 0: the third "?" travels as ":2". A
        // placeholder that the text does name keeps its name.
        if (result.bindingSyntax() == Result::PositionalBinding && !text.contains(name))
            name = QStringLiteral(":%1").arg(i);
        // The type is compared as a whole, so a value bound as In together with Binary is refused
        // as well as Out and InOut.
        if (result.bindValueType(i) != QSql::In)
            return setError(QStringLiteral("bind %1 is not type QSql::In").arg(name),
                            TTaskResult::InternalRequestError, QSqlError::StatementError);
        QDomElement bind = document.createElement(statementBindElement);
        bind.setAttribute(QStringLiteral("name"), name);
        parent.appendChild(bind);
        const QVariant value = result.boundValue(i);
        // A null is written without a type, so a null of a type the protocol has no name for still
        // passes.
        if (value.isNull()) {
            bind.setAttribute(QStringLiteral("null"), QStringLiteral("true"));
            continue;
        }
        const QString type = typeName(value.type());
        if (type.isEmpty())
            return setError(QStringLiteral("bind %1 unrecognised variant type %2")
                                .arg(name)
                                .arg(int(value.type())),
                            TTaskResult::InternalRequestError, QSqlError::StatementError);
        bind.setAttribute(QStringLiteral("type"), type);
        if (!writeValue(document, bind, value.type(), value, statementDoublePrecision))
            return setError(QStringLiteral("bind %1 unhandled variant type %2")
                                .arg(name)
                                .arg(int(value.type())),
                            TTaskResult::InternalRequestError, QSqlError::StatementError);
    }
    // Set last, so that only a fully written statement has a count. Nulls are included.
    parent.setAttribute(statementBindCountAttribute, count);
    return true;
}

// A connection that shares another's session never asks: its select ends after the one silent
// repeat, its commit after the first failure.
bool Driver::retryAsked(const char *caption) const
{
    return !m_sharesSession && askRetry(statementRetryCaption(caption), lastResult());
}

// True means that the statement is dealt with, be it by rows or by an error in lastResult; false
// means that the service must be asked.
bool Driver::answerFromReadAhead(Result &result, const QString &text)
{
    // Answers are looked up by the statement's text alone, which does not tell one set of bound
    // values from another.
    if (m_readAhead.isEmpty() || result.boundValueCount() > 0)
        return false;
    const QDomElement answer = m_readAhead.takeAnswer(text);
    if (answer.isNull())
        return false;
    // A stored error is reported as if the select had just been refused, with the code the answer
    // gives.
    if (answer.tagName() == CloudProtocol::errorRoot) {
        setFailure(TTaskResult(answer.text(), AnswerCheck::errorCode(answer), QString()),
                   QSqlError::StatementError);
        return true;
    }
    // Filter column -1 keeps every row. A malformed answer leaves its fault in m_lastResult and
    // still returns true, so the select is not sent again.
    if (readRecords(m_lastResult, result, answer, -1, QVariant()))
        result.setActive(true);
    return true;
}

bool Driver::readQueryAnswer(Result &result, const QDomDocument &answer)
{
    if (!readRecords(m_lastResult, result, answer.documentElement(), -1, QVariant()))
        return false;
    result.setActive(true);
    return true;
}

bool Driver::failTransaction(const QString &text)
{
    setTransactionError(text);
    return false;
}

bool Driver::beginTransaction()
{
    clearErrors();
    // Transactions do not nest: a second begin fails and leaves the open one with its statements
    // as it was.
    if (m_inTransaction)
        return failTransaction(QStringLiteral("begin: transaction has already begun"));
    m_inTransaction = true;
    m_transactionDocument = newRequest(CloudProtocol::transactionOperation);
    // The counter is raised before use and a rollback does not give the number back. 41 before
    // this line gives "000042"; a number above 999999 is written with all its digits.
    const int number = ++*m_transactionNumbers;
    m_transactionDocument.documentElement().setAttribute(
        statementTransIdAttribute,
        QStringLiteral("%1").arg(number, statementTransIdWidth, 10, QLatin1Char('0')));
    return true;
}

bool Driver::commitTransaction()
{
    clearErrors();
    if (!m_inTransaction)
        return failTransaction(QStringLiteral("commit: transaction has not begun"));
    // Selects go out at once: a transaction that only read holds nothing
    // for the service, and its commit would be a round trip for nothing.
    if (m_transactionDocument.documentElement().firstChildElement().isNull()) {
        m_transactionDocument.clear();
        m_inTransaction = false;
        return true;
    }
    QDomDocument answer;
    // A commit has no silent repeat as a select has. Each repeat needs a yes and sends the same
    // document, so the same transaction number.
    bool sent = sendRequest(m_transactionDocument, answer);
    while (!sent && lastResult().isNetworkError()
           && retryAsked("Cloud network error committing changes"))
        sent = sendRequest(m_transactionDocument, answer);
    // A failed commit discards the transaction: its statements are not kept
    // for a later one.
    m_transactionDocument.clear();
    m_inTransaction = false;
    return lastResult().isOk();
}

// Nothing is sent, because the held statements never left this side; dropping the document is the
// whole rollback.
bool Driver::rollbackTransaction()
{
    clearErrors();
    if (!m_inTransaction)
        return failTransaction(QStringLiteral("rollback: transaction has not begun"));
    m_transactionDocument.clear();
    m_inTransaction = false;
    return true;
}

} // namespace THttpIBase
