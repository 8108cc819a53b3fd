#include "data/db/userpassword.h"

#include <QRandomGenerator>
#include <QRegularExpression>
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

// The cost a stored hash names for its own verification: memory, passes
// and lanes; 0 where it names none or no number the library could read
// either (the library then rejects it without hashing).
struct THashCost
{
    quint64 memoryKiB = 0;
    quint64 passes = 0;
    quint64 lanes = 0;
};

THashCost storedCost(const QStringList &parts)
{
    THashCost cost;
    // The cost part ("m=...,t=...,p=...") follows the optional version part.
    for (int i = 2; i < qMin(parts.size(), 4); ++i) {
        if (!parts.at(i).startsWith(QLatin1String("m=")))
            continue;
        for (const QString &setting : parts.at(i).split(QLatin1Char(','))) {
            const quint64 value = setting.mid(2).toULongLong();
            if (setting.startsWith(QLatin1String("m=")))
                cost.memoryKiB = value;
            else if (setting.startsWith(QLatin1String("t=")))
                cost.passes = value;
            else if (setting.startsWith(QLatin1String("p=")))
                cost.lanes = value;
        }
    }
    return cost;
}

// Rows come from imports and from the cloud, so a crafted one must not make
// a login attempt take seconds and gigabytes: a hash that asks for more than
// four times the memory, the work (memory times passes) or the lanes of the
// program's own hashes is refused before anything is hashed.
const quint64 costCeilingFactor = 4;
const quint64 memoryCeilingKiB = costCeilingFactor * memoryCostKiB;
const quint64 workCeiling = costCeilingFactor * memoryCostKiB * timeCost;
const quint64 lanesCeiling = costCeilingFactor * lanes;

bool exceedsCostCeiling(const THashCost &cost)
{
    return cost.memoryKiB > memoryCeilingKiB
           || cost.passes > workCeiling / qMax<quint64>(cost.memoryKiB, 1)
           || cost.lanes > lanesCeiling;
}

// An Argon2i encoding whose cost stays under the ceiling.
bool isWellFormedHash(const QString &stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'), Qt::KeepEmptyParts);
    return parts.size() >= 3 && parts.at(0).isEmpty() && parts.at(1) == QLatin1String("argon2i")
           && !exceedsCostCeiling(storedCost(parts));
}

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
        if (!isWellFormedHash(stored))
            return MalformedHash;
        // Passwords set here are hashed in upper case, so that they keep
        // matching in any letter case as the plain ones always did; that
        // form is tried first, so that a right password costs one hash.
        const QString upper = entered.toUpper();
        if (argon2iVerifies(stored, upper))
            return Match;
        if (upper != entered && argon2iVerifies(stored, entered))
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

bool TUserPassword::hashMatchesExactly(const QString &entered, const QString &stored)
{
    return isHash(stored) && isWellFormedHash(stored) && argon2iVerifies(stored, entered);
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
