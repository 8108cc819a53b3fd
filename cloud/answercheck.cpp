/*
 * Takes a received body through four steps: making it plain text, checking its start, parsing it
 * and checking its root element. Each step works on what the previous one produced, so the order
 * matters. The functions keep no state between calls; a failure is recorded in the caller's
 * TTaskResult and returned as false.
 */
#include "cloud/answercheck.h"

#include "cloud/cloudprotocol.h"
#include "cloud/xmlinputsource.h"
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"

#include <QDomElement>
#include <QXmlStreamReader>

namespace THttpIBase {

namespace {

const char answerPlainStart = '<';
const QByteArray answerXmlPrefix = QByteArrayLiteral("<?xml");
// A client and a server of one protocol agree in these leading characters
// of the version.
constexpr int answerVersionPrefixLength = 2;

} // namespace

QByteArray AnswerCheck::plainBody(const QByteArray &body)
{
    // Unscrambling works on this copy, so the caller's body stays as received. The first byte
    // alone decides: "<error" is returned unchanged, while a body with a leading space counts as
    // scrambled. The empty test protects at(0).
    QByteArray plain = body;
    if (!plain.isEmpty() && plain.at(0) != answerPlainStart)
        scrambleBytes(plain, cloudScrambleKey());
    return plain;
}

bool AnswerCheck::checkBody(TTaskResult &result, const QByteArray &plain,
                            const QString &headerText)
{
    if (plain.isEmpty())
        return result.setError(QStringLiteral("Server response is empty."),
                               TTaskResult::NetworkError, headerText);
    if (!plain.startsWith(answerXmlPrefix)) {
        // The cut is made in bytes and can split a multi-byte character, which fromUtf8 then shows
        // as a replacement character.
        const QString detail = headerText + QStringLiteral("\nBody: ")
                               + QString::fromUtf8(plain.left(bodyStartLimit));
        return result.setError(QStringLiteral("Server response is not xml."),
                               TTaskResult::NetworkError, detail);
    }
    return true;
}

bool AnswerCheck::parse(TTaskResult &result, const QByteArray &plain, QDomDocument &answer,
                        const TTaskResult &watched, QEventLoop::ProcessEventsFlags flags)
{
    answer.clear();
    // Declared before the reader that points to it, so it is destroyed after the reader.
    TXmlInputSource source(plain, watched, flags);
    QXmlStreamReader reader(&source);
    QString message;
    int line = 0;
    if (answer.setContent(&reader, false, &message, &line))
        return true;
    // Drops whatever was built before the error, so a failed parse leaves an empty document.
    answer.clear();
    // A stopped source cuts the text short, and the syntax error is then just a consequence. The
    // cause stands in watched, and result is left untouched.
    if (!watched.isOk())
        return false;
    return result.setError(QStringLiteral("invalid xml, line %1 %2").arg(line).arg(message),
                           TTaskResult::MalformedCloudAnswer, QString());
}

int AnswerCheck::errorCode(const QDomElement &error)
{
    // With the limit of 34, "5" and "33" are returned as they are; "0", "34", "abc" and a missing
    // attribute all give MalformedCloudAnswer.
    bool isNumber = false;
    const int type = error.attribute(CloudProtocol::errorTypeAttribute).toInt(&isNumber);
    // An error answer must fail, so a type of 0 cannot stand either.
    if (!isNumber || type <= TTaskResult::NoError || type >= errorTypeCount)
        return TTaskResult::MalformedCloudAnswer;
    return type;
}

bool AnswerCheck::checkRoot(TTaskResult &result, const QDomDocument &answer,
                            const QString &operation)
{
    const QDomElement root = answer.documentElement();
    const QString name = root.tagName();
    // Tested before the version, so an error answer reports its own text even when it carries no
    // matching version.
    if (name.compare(CloudProtocol::errorRoot, Qt::CaseInsensitive) == 0)
        return result.setError(root.text(), errorCode(root), QString());
    const QString version = root.attribute(CloudProtocol::versionAttribute);
    // A client "12.3" would accept "12.9", since both begin with "12", but refuse "13.0".
    if (version.left(answerVersionPrefixLength)
        != CloudProtocol::version.left(answerVersionPrefixLength))
        return result.setError(
            QStringLiteral("Unexpected server version %2 in document element %1. Client version %3.")
                .arg(name, version, CloudProtocol::version),
            TTaskResult::MalformedCloudAnswer, QString());
    // Unlike the error root, the response tag must match in case as well.
    if (name != operation + CloudProtocol::responseSuffix)
        return result.setError(
            QStringLiteral("'%1' unexpected response tag '%2'").arg(operation, name),
            TTaskResult::MalformedCloudAnswer, QString());
    return true;
}

} // namespace THttpIBase
