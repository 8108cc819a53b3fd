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

// The most work one check does for a stored hash: four times the memory,
// passes and lanes of the hashes made here. A row written elsewhere that
// asks for more would stall the login or exhaust the memory.
const quint32 mostMemoryCostKiB = 4 * memoryCostKiB;
const quint32 mostTimeCost = 4 * timeCost;
const quint32 mostLanes = 4 * lanes;

// The costs of an Argon2 encoding ("$m=16384,t=3,p=4$"), each within the
// most a check does. Without costs there is nothing to pay: the encoding
// does not verify.
bool costsAffordable(const QString &stored)
{
    static const QRegularExpression costs(QStringLiteral("\\$m=(\\d+),t=(\\d+),p=(\\d+)\\$"));
    const QRegularExpressionMatch match = costs.match(stored);
    if (!match.hasMatch())
        return true;
    const quint32 limits[3] = {mostMemoryCostKiB, mostTimeCost, mostLanes};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const quint32 cost = match.capturedRef(i + 1).toUInt(&ok);
        if (!ok || cost > limits[i])
            return false;
    }
    return true;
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
        const QStringList parts = stored.split(QLatin1Char('$'), Qt::KeepEmptyParts);
        if (parts.size() < 3 || !parts.at(0).isEmpty() || parts.at(1) != QLatin1String("argon2i")
            || !costsAffordable(stored))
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
