#include "server/ltiresultoperation.h"

#include "cloud/cloudprotocol.h"
#include "server/cloudsession.h"
#include "server/requestreader.h"
#include "server/servicepaths.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString ltiResultsFileName = QStringLiteral("lti-results.jsonl");
const QString ltiResultRoot = QStringLiteral("lti_result");
const QString ltiResultLinkAttribute = QStringLiteral("resource_link_id");
const QString ltiResultUserAttribute = QStringLiteral("user_num");
// The attempt elements a result may hold, one of a course, one of a test.
const QStringList ltiResultAttempts{QStringLiteral("course_result"),
                                    QStringLiteral("test_result")};
const QString ltiResultRefusal = QStringLiteral("Not a learning-platform result of this user.");
const QString ltiResultUnsaved = QStringLiteral("The learning-platform result cannot be kept.");

// The attributes of an attempt element; the numbers as numbers.
QJsonObject ltiResultAttemptObject(const QDomElement &element)
{
    QJsonObject object;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int index = 0; index < attributes.count(); ++index) {
        const QDomAttr attribute = attributes.item(index).toAttr();
        bool numeric = false;
        const qlonglong number = attribute.value().toLongLong(&numeric);
        object.insert(attribute.name(),
                      numeric ? QJsonValue(double(number)) : QJsonValue(attribute.value()));
    }
    return object;
}

} // namespace

TCloudAnswer TLtiResultOperation::run(const QDomElement &request, const TCloudSession &session)
{
    const QByteArray line = resultLine(request.text(), session.userNum, session.school,
                                       QDateTime::currentDateTimeUtc());
    if (line.isEmpty())
        return TCloudAnswer::error(CloudProtocol::NotAuthorised, ltiResultRefusal);
    QFile file(filePath(session.school));
    // One write of an appending file: a line is never split by another.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)
        || !file.setPermissions(TServicePaths::filePermissions) || file.write(line + '\n') < 0
        || !file.flush())
        return TCloudAnswer::error(CloudProtocol::SchoolUnavailable, ltiResultUnsaved);
    return TCloudAnswer::fromDocument(TCloudAnswer::newResponse(request.tagName()));
}

QByteArray TLtiResultOperation::resultLine(const QString &text, int userNum,
                                           const QString &school, const QDateTime &time)
{
    QDomDocument document;
    if (!TRequestReader::read(document, text))
        return QByteArray();
    const QDomElement root = document.documentElement();
    bool numeric = false;
    const int sentUser = root.attribute(ltiResultUserAttribute).toInt(&numeric);
    if (root.tagName() != ltiResultRoot || !numeric || sentUser != userNum)
        return QByteArray();

    QJsonObject line{{QStringLiteral("time"), time.toUTC().toString(Qt::ISODateWithMs)},
                     {QStringLiteral("school"), school},
                     {ltiResultUserAttribute, userNum},
                     {ltiResultLinkAttribute, root.attribute(ltiResultLinkAttribute)},
                     {QStringLiteral("xml"), text}};
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (ltiResultAttempts.contains(child.tagName()) && !line.contains(child.tagName()))
            line.insert(child.tagName(), ltiResultAttemptObject(child));
    }
    return QJsonDocument(line).toJson(QJsonDocument::Compact);
}

QString TLtiResultOperation::filePath(const QString &school)
{
    return TServicePaths::schoolFolder(school) + QLatin1Char('/') + ltiResultsFileName;
}
