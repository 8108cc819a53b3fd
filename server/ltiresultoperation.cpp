/*
 * Checks a learning-platform result against the session that sent it and appends it to the
 * school's file as one JSON line. run refuses in steps, from the cheapest test to the dearest: the
 * session's link, the text's length, the document and its user, the document's link, and last the
 * number of results kept. resultLine builds the line and keptResults later finds the user's lines
 * by searching their bytes, so the two depend on the same key order and compact form.
 */
#include "server/ltiresultoperation.h"

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"
#include "server/cloudsession.h"
#include "server/requestreader.h"
#include "server/schoolconfig.h"
#include "server/servicepaths.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cctype>
#include <mutex>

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
const QString ltiResultUnlaunched =
    QStringLiteral("This session was not launched for that learning-platform link.");
const QString ltiResultTooLong =
    QStringLiteral("A learning-platform result may hold at most %1 characters.");
const QString ltiResultTooMany =
    QStringLiteral("At most %1 learning-platform results of a user are kept.");
// A line's own user number: JSON escapes every quote inside a string, so
// the key with its quotes and colon is never part of the kept text, and
// the line's own key comes after those of the attempts' attributes.
const QByteArray ltiResultUserKey = QByteArrayLiteral("\"user_num\":");
// Requests run on several threads: a user's count and the append that
// follows it go together.
std::mutex ltiResultsFileMutex;

// The attributes of an attempt element; the numbers as numbers.
QJsonObject ltiResultAttemptObject(const QDomElement &element)
{
    QJsonObject object;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int index = 0; index < attributes.count(); ++index) {
        const QDomAttr attribute = attributes.item(index).toAttr();
        bool numeric = false;
        const qlonglong number = attribute.value().toLongLong(&numeric);
        // Only whole numbers pass toLongLong: "85" is kept as the number 85, while "85.5" stays
        // text. A JSON number is a double here, exact for whole numbers up to 2 to the power of
        // 53.
        object.insert(attribute.name(),
                      numeric ? QJsonValue(double(number)) : QJsonValue(attribute.value()));
    }
    return object;
}

} // namespace

TCloudAnswer TLtiResultOperation::run(const QDomElement &request, const TCloudSession &session)
{
    if (session.launchedLink.isEmpty())
        return TCloudAnswer::error(CloudProtocol::NotAuthorised, ltiResultUnlaunched);
    const QString text = request.text();
    // Tested before any parsing, so an overlong text costs no XML work. The size counts UTF-16
    // units: 65536 pass, 65537 are refused, and a character outside the basic plane counts as two.
    if (text.size() > resultLengthLimit)
        return TCloudAnswer::error(TTaskResult::InvalidAnswerData,
                                   ltiResultTooLong.arg(resultLengthLimit));
    const QByteArray line = resultLine(text, session.userNum, session.school,
                                       QDateTime::currentDateTimeUtc());
    if (line.isEmpty())
        return TCloudAnswer::error(CloudProtocol::NotAuthorised, ltiResultRefusal);
    // The link is read back from the finished line, so the value compared is the one that will be
    // kept. A document without the attribute gives an empty text, which cannot equal the launched
    // link, found not empty above.
    if (QJsonDocument::fromJson(line).object().value(ltiResultLinkAttribute).toString()
        != session.launchedLink)
        return TCloudAnswer::error(CloudProtocol::NotAuthorised, ltiResultUnlaunched);
    TSchoolConfig config;
    config.read(TServicePaths::schoolSettings(session.school));
    // Held until run returns. With a limit of 3 and two results kept, two requests at once could
    // otherwise both count two and both append.
    const std::lock_guard<std::mutex> lock(ltiResultsFileMutex);
    if (keptResults(session.school, session.userNum) >= config.ltiResultsPerUser)
        return TCloudAnswer::error(TTaskResult::InvalidAnswerData,
                                   ltiResultTooMany.arg(config.ltiResultsPerUser));
    // The permissions are set before the write, so a new file holds no result until they apply.
    // QFile buffers what is written, so a failure of the disk may show only in flush, and success
    // is answered only after it.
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
    // A missing or non-numeric user number leaves numeric false and is refused like another
    // user's.
    if (root.tagName() != ltiResultRoot || !numeric || sentUser != userNum)
        return QByteArray();

    // QJsonObject writes its keys in sorted order, whatever the order here: course_result,
    // resource_link_id, school, test_result, time, user_num, xml. keptResults needs user_num to
    // come after both attempts, so a new key that holds an object must not sort behind it.
    QJsonObject line{{QStringLiteral("time"), time.toUTC().toString(Qt::ISODateWithMs)},
                     {QStringLiteral("school"), school},
                     {ltiResultUserAttribute, userNum},
                     {ltiResultLinkAttribute, root.attribute(ltiResultLinkAttribute)},
                     {QStringLiteral("xml"), text}};
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // The first element of each attempt name wins: a second "test_result" is left out of the
        // parsed part, as are elements of other names. All of them still stand in the "xml" text.
        if (ltiResultAttempts.contains(child.tagName()) && !line.contains(child.tagName()))
            line.insert(child.tagName(), ltiResultAttemptObject(child));
    }
    // The compact form has no line breaks of its own and those in the text are escaped, so one
    // result is one line of the file.
    return QJsonDocument(line).toJson(QJsonDocument::Compact);
}

QString TLtiResultOperation::launchedLink(const QString &launchText)
{
    QDomDocument document;
    if (!TRequestReader::read(document, launchText))
        return QString();
    // Unreadable text and a missing attribute both end as an empty link, with which run refuses
    // every result.
    return document.documentElement().attribute(ltiResultLinkAttribute);
}

int TLtiResultOperation::keptResults(const QString &school, int userNum)
{
    QFile file(filePath(school));
    // The file does not exist before the school's first result; one that cannot be opened counts
    // as zero.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray ownKey = ltiResultUserKey + QByteArray::number(userNum);
    int count = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // The last key is the line's own, since an attempt may carry a user_num attribute too. For
        // user 12 the search text is "user_num":12, which also begins the key of user 123; the
        // digit that follows rules that line out.
        const int key = line.lastIndexOf(ltiResultUserKey);
        // The number ends at the next key's comma or the object's end.
        if (key >= 0 && line.mid(key, ownKey.size()) == ownKey
            && (line.size() == key + ownKey.size()
                || !std::isdigit(static_cast<unsigned char>(line.at(key + ownKey.size())))))
            ++count;
    }
    return count;
}

QString TLtiResultOperation::filePath(const QString &school)
{
    return TServicePaths::schoolFolder(school) + QLatin1Char('/') + ltiResultsFileName;
}
