#include "server/cloudanswer.h"

#include "cloud/cloudprotocol.h"
#include "server/servicelog.h"

namespace {

const int indentation = 1;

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

TCloudAnswer TCloudAnswer::error(int code, const QString &text)
{
    // Whatever path the error came by, it tells nothing of the server's
    // folders.
    const QString message = TServiceLog::withoutFilePaths(text);
    QDomDocument document = newDocument(CloudProtocol::errorRoot);
    QDomElement root = document.documentElement();
    root.setAttribute(CloudProtocol::errorTypeAttribute, code);
    root.appendChild(document.createTextNode(message));
    TCloudAnswer answer = fromDocument(document);
    answer.errorType = code;
    answer.errorText = message;
    return answer;
}
