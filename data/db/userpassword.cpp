#include "data/db/userpassword.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QVector>

#include <argon2.h>

namespace {

const QString hashPrefix = QStringLiteral("$argon2i");

// Cost of a new hash: 16 MiB of memory, three passes, four lanes (about a
// tenth of a second).
const uint32_t timeCost = 3;
const uint32_t memoryCostKiB = 1u << 14;
const uint32_t lanes = 4;
const size_t saltLength = 16;
const size_t hashLength = 32;

bool argon2iVerifies(const QString &stored, const QString &entered)
{
    const QByteArray encoded = stored.toLatin1();
    const QByteArray password = entered.toUtf8();
    return argon2i_verify(encoded.constData(), password.constData(), size_t(password.size()))
           == ARGON2_OK;
}

} // namespace

std::unique_ptr<TUserPassword> TUserPassword::create()
{
    return std::make_unique<Local>();
}

QString TUserPassword::Local::normalise(const QString &text) const
{
    return text.trimmed().toUpper();
}

int TUserPassword::check(const QString &entered, const QString &stored) const
{
    // An empty stored password would let anyone in with an empty entry.
    if (stored.isEmpty())
        return NoMatch;

    if (stored.startsWith(hashPrefix, Qt::CaseSensitive)) {
        const QStringList parts = stored.split(QLatin1Char('$'), Qt::KeepEmptyParts);
        if (parts.size() < 3 || !parts.at(0).isEmpty() || parts.at(1) != QLatin1String("argon2i"))
            return MalformedHash;
        if (argon2iVerifies(stored, entered))
            return Match;
        // Passwords set here are hashed in upper case, so that they keep
        // matching in any letter case as the plain ones always did.
        const QString upper = entered.toUpper();
        if (upper != entered && argon2iVerifies(stored, upper))
            return Match;
        return NoMatch;
    }

    return entered.toUpper() == stored.toUpper() ? Match : NoMatch;
}

bool TUserPassword::matches(const QString &entered, const QString &stored) const
{
    return isMatchCode(check(entered, stored));
}

bool TUserPassword::isHash(const QString &stored)
{
    return stored.startsWith(hashPrefix, Qt::CaseSensitive);
}

QString TUserPassword::hash(const QString &password)
{
    QVector<quint32> salt(int(saltLength / sizeof(quint32)));
    QRandomGenerator::system()->fillRange(salt.data(), salt.size());
    const QByteArray bytes = password.toUtf8();

    const size_t encodedLength = argon2_encodedlen(timeCost, memoryCostKiB, lanes,
                                                   uint32_t(saltLength), uint32_t(hashLength),
                                                   Argon2_i);
    QByteArray encoded(int(encodedLength), '\0');
    const int status = argon2i_hash_encoded(timeCost, memoryCostKiB, lanes, bytes.constData(),
                                            size_t(bytes.size()), salt.constData(), saltLength,
                                            hashLength, encoded.data(), encodedLength);
    if (status != ARGON2_OK)
        return QString();
    return QString::fromLatin1(encoded.constData());
}
