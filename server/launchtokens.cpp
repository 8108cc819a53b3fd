#include "server/launchtokens.h"

#include "core/base/taskresult.h"
#include "server/servicepaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace {

const QString launchTokensFileName = QStringLiteral("launch-tokens.json");
const QString launchTokensLockSuffix = QStringLiteral(".lock");
const QString launchTokensKey = QStringLiteral("tokens");
const QString launchTokenDigestKey = QStringLiteral("sha256");
const QString launchTokenLoginKey = QStringLiteral("login");
const QString launchTokenLaunchKey = QStringLiteral("launch");
const QString launchTokenExpiresKey = QStringLiteral("expires");
// The issuing command and the service each hold the lock only for one
// read and write of a small file.
constexpr int launchTokensLockWaitMs = 5000;
// A digest as digestOf writes it; no other text can match a token.
// Anchored at the very end: "$" would let a digest end in a line feed.
const QRegularExpression launchTokenDigestPattern(
    QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{64}")));
constexpr int launchTokenFirstYear = 1;
constexpr int launchTokenLastYear = 9999;

} // namespace

TLaunchTokens::TLaunchTokens(Clock clock)
    : m_clock(std::move(clock))
{
}

QString TLaunchTokens::issue(TTaskResult &result, const QString &school,
                             const QString &loginName, const QString &launchText) const
{
    std::array<quint32, tokenBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), int(words.size()));
    const QString token = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words.data()), tokenBytes).toHex());
    Entry entry;
    entry.digest = digestOf(token);
    entry.loginName = loginName;
    entry.launchText = launchText;
    entry.expires = now().addSecs(lifeSecs);
    if (!rewrite(result, school, [&entry](QVector<Entry> &entries) { entries.append(entry); }))
        return QString();
    return token;
}

bool TLaunchTokens::spend(const QString &token, QString &school, Entry &entry) const
{
    if (token.isEmpty())
        return false;
    const QByteArray digest = digestOf(token);
    const QDir schools(TServicePaths::schoolsFolder());
    const QStringList codes = schools.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &code : codes) {
        if (!TServicePaths::isValidSchoolCode(code) || !QFile::exists(filePath(code)))
            continue;
        bool found = false;
        TTaskResult result;
        rewrite(result, code, [&](QVector<Entry> &entries) {
            for (int index = 0; index < entries.size(); ++index) {
                if (entries.at(index).digest == digest) {
                    entry = entries.takeAt(index);
                    found = true;
                    return;
                }
            }
        });
        if (found) {
            school = code;
            return entry.expires > now();
        }
    }
    return false;
}

QString TLaunchTokens::filePath(const QString &school)
{
    return TServicePaths::schoolFolder(school) + QLatin1Char('/') + launchTokensFileName;
}

QByteArray TLaunchTokens::digestOf(const QString &token)
{
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QVector<TLaunchTokens::Entry> TLaunchTokens::parse(const QByteArray &bytes)
{
    QVector<Entry> entries;
    const QJsonArray items = QJsonDocument::fromJson(bytes).object().value(launchTokensKey).toArray();
    for (const QJsonValue &item : items) {
        const QJsonObject object = item.toObject();
        Entry entry;
        const QString digest = object.value(launchTokenDigestKey).toString();
        entry.digest = digest.toLatin1();
        entry.loginName = object.value(launchTokenLoginKey).toString();
        entry.launchText = object.value(launchTokenLaunchKey).toString();
        entry.expires =
            QDateTime::fromString(object.value(launchTokenExpiresKey).toString(), Qt::ISODate)
                .toUTC();
        // The file keeps times in UTC with four-digit years: a time beyond
        // them could not be written back.
        const int year = entry.expires.date().year();
        if (!launchTokenDigestPattern.match(digest).hasMatch()
            || entry.loginName.isEmpty()
            || !entry.expires.isValid() || year < launchTokenFirstYear
            || year > launchTokenLastYear)
            continue;
        entries.append(entry);
    }
    return entries;
}

QByteArray TLaunchTokens::serialise(const QVector<Entry> &entries)
{
    QJsonArray items;
    for (const Entry &entry : entries) {
        items.append(QJsonObject{
            {launchTokenDigestKey, QString::fromLatin1(entry.digest)},
            {launchTokenLoginKey, entry.loginName},
            {launchTokenLaunchKey, entry.launchText},
            {launchTokenExpiresKey, entry.expires.toUTC().toString(Qt::ISODateWithMs)}});
    }
    return QJsonDocument(QJsonObject{{launchTokensKey, items}}).toJson();
}

QDateTime TLaunchTokens::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

bool TLaunchTokens::rewrite(TTaskResult &result, const QString &school,
                            const std::function<void(QVector<Entry> &)> &change) const
{
    const QString path = filePath(school);
    QLockFile lock(path + launchTokensLockSuffix);
    if (!lock.tryLock(launchTokensLockWaitMs))
        return result.setError(QStringLiteral("The launch tokens of school %1 are locked.")
                                   .arg(school),
                               TTaskResult::GeneralError, QString());
    QVector<Entry> entries;
    QFile current(path);
    if (current.open(QIODevice::ReadOnly))
        entries = parse(current.readAll());
    current.close();
    change(entries);
    const QDateTime time = now();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&time](const Entry &entry) { return entry.expires <= time; }),
                  entries.end());

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(TServicePaths::filePermissions)
        || file.write(serialise(entries)) < 0 || !file.commit())
        return result.setError(QStringLiteral("Cannot write the launch tokens of school %1.")
                                   .arg(school),
                               TTaskResult::GeneralError, QString());
    return true;
}
