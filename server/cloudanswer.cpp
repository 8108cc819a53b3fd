#include "server/cloudanswer.h"

#include "cloud/cloudprotocol.h"
#include "server/servicelog.h"

#include <QRegularExpression>

namespace {

const int indentation = 1;
// Where in a trigger, procedure, function or block the engine's error
// arose: " - At trigger 'NAME' line: 59, col: 5", one such part for each
// routine of the call chain.
const QRegularExpression routineLocation(
    QStringLiteral("(\\s+-)?\\s*At (trigger|procedure|function|block)\\b[^\\n]*?line: \\d+, "
                   "col: \\d+"));

} // namespace

QDomDocument TCloudAnswer::newDocument(const QString &rootName)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(rootName);
    root.setAttribute(CloudProtocol::versionAttribute, CloudProtocol::version);
    document.appendChild(root);
    return document;
}

QDomDocument TCloudAnswer::newResponse(const QString &operation)
{
    return newDocument(operation + CloudProtocol::responseSuffix);
}

TCloudAnswer TCloudAnswer::fromDocument(const QDomDocument &document)
{
    TCloudAnswer answer;
    answer.body = document.toByteArray(indentation);
    return answer;
}

QString TCloudAnswer::clientText(const QString &text)
{
    return TServiceLog::withoutFilePaths(text).remove(routineLocation);
}

TCloudAnswer TCloudAnswer::error(int code, const QString &text)
{
    // Whatever path the error came by, it tells nothing of the server's
    // folders, nor of the database's routines and their lines, which the
    // log keeps.
    const QString message = TServiceLog::withoutFilePaths(text);
    QDomDocument document = newDocument(CloudProtocol::errorRoot);
    QDomElement root = document.documentElement();
    root.setAttribute(CloudProtocol::errorTypeAttribute, code);
    root.appendChild(document.createTextNode(clientText(message)));
    TCloudAnswer answer = fromDocument(document);
    answer.errorType = code;
    answer.errorText = message;
    return answer;
}
