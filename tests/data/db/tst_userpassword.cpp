/*
 * Runs TUserPassword against plain stored texts, hashes it made itself and hashes made by the
 * argon2 tool, and compares the result code for each pair of entered and stored password. One hash
 * of SECRET is made at the start and shared by several tests, which compare against it or swap its
 * cost part. The cases also fix the limits on memory, passes and lanes beyond which a stored hash
 * is reported as malformed instead of being computed.
 */
#include "data/db/userpassword.h"
#include "support/testregistry.h"
#include "support/threadcputimer.h"

#include <QProcess>
#include <QTest>

// The password checker on real Argon2 encodings, made by the program and by
// the reference command-line tool.
class TestUserPassword : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void check_data();
    void check();
    void commandLineHashes_data();
    void commandLineHashes();
    void costlyHashesAreRefused_data();
    void costlyHashesAreRefused();
    void newHashesAreSaltedArgon2i();
    void normaliseTrimsAndUpperCases();

private:
    // The encoding the argon2 tool makes of password with its given options.
    QString toolHash(const QByteArray &password, const QStringList &options);

    // Hash of SECRET, made once in initTestCase, which Qt Test runs before the data functions, so
    // check_data can already use it in its rows.
    QString m_upperHash;
};

QString TestUserPassword::toolHash(const QByteArray &password, const QStringList &options)
{
    QProcess tool;
    // The tool takes the salt as its first argument and reads the password from standard input; -e
    // makes it print just the encoded hash.
    tool.start(QStringLiteral("argon2"), QStringList{QStringLiteral("saltsaltsaltsalt")} + options
                                             + QStringList{QStringLiteral("-e")});
    // The message takes the place of a hash. It does not begin with $argon2, so the caller's
    // prefix check fails and prints it.
    if (!tool.waitForStarted())
        return QStringLiteral("argon2 did not start: ") + tool.errorString();
    // No newline is added, as the tool would hash it as part of the password. It reads until the
    // end of input, so without closing the channel it would keep waiting.
    tool.write(password);
    tool.closeWriteChannel();
    tool.waitForFinished();
    return QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
}

void TestUserPassword::initTestCase()
{
    m_upperHash = TUserPassword::hash(QStringLiteral("SECRET"));
    QVERIFY(m_upperHash.startsWith(QLatin1String("$argon2i$")));
}

void TestUserPassword::check_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("code");

    // The column is declared as int and Qt Test checks the type of each value streamed into a row,
    // so the result codes are turned into int first.
    const int match = TUserPassword::Match;
    const int noMatch = TUserPassword::NoMatch;
    const int malformed = TUserPassword::MalformedHash;

    // A stored text without the hash prefix is compared directly, ignoring letter case but not
    // blanks. An empty stored text matches nothing, not even an empty entry.
    QTest::newRow("plain, other letter case") << "sEcReT" << "SECRET" << match;
    QTest::newRow("plain stored in lower case") << "SECRET" << "secret" << match;
    QTest::newRow("plain, leading blank") << " secret" << "SECRET" << noMatch;
    QTest::newRow("plain, other text") << "secrets" << "SECRET" << noMatch;
    QTest::newRow("empty stored, empty entry") << "" << "" << noMatch;
    QTest::newRow("empty stored, any entry") << "x" << "" << noMatch;
    QTest::newRow("prefix not at the start is plain") << " $argon2i$x" << " $ARGON2I$X" << match;

    QTest::newRow("argon2id") << "secret"
                              << "$argon2id$v=19$m=4096,t=3,p=1$c2FsdHNhbHQ$aGFzaGhhc2g" << malformed;
    // Text that begins like an Argon2 hash is never compared as plain text. If the algorithm name
    // is not exactly argon2i between dollar signs, the result is malformed.
    QTest::newRow("prefix only") << "secret" << "$argon2i" << malformed;
    QTest::newRow("longer algorithm name") << "secret" << "$argon2ix$v=19$m=8,t=1,p=1$a$b"
                                           << malformed;
    // The prefix is recognised in lower case only, so this stored text counts as plain and matches
    // whatever its letter case.
    QTest::newRow("upper-case prefix is plain") << "$ARGON2I$" << "$argon2I$" << match;
    // With the right name but an unreadable rest the result is no match, unlike the malformed rows
    // above.
    QTest::newRow("garbage after the name") << "secret" << "$argon2i$garbage" << noMatch;
    // Costs of a stored hash beyond what a check pays: no stalled login.
    const QString salted = QStringLiteral("$c29tZXNhbHRzYWx0$0JQaQPORIMcuai4WFAQazeRSWfmHKRdGm1V3TN62tuc");
    QTest::newRow("endless passes") << "SECRET" << "$argon2i$v=19$m=16,t=100000000,p=1" + salted
                                    << malformed;
    QTest::newRow("memory of a whole machine")
        << "SECRET" << "$argon2i$v=19$m=4194304,t=1,p=1" + salted << malformed;
    // One lane more than the 16 that the row with the highest costs below is allowed.
    QTest::newRow("lanes") << "SECRET" << "$argon2i$v=19$m=16,t=1,p=17" + salted << malformed;
    // 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits, so the number has
    // to be judged before any narrowing.
    QTest::newRow("costs beyond 32 bits")
        << "SECRET" << "$argon2i$v=19$m=16,t=4294967296,p=1" + salted << malformed;
    QTest::newRow("the most a check pays")
        << "SECRET" << "$argon2i$v=19$m=65536,t=3,p=16" + salted << noMatch;
    // The salt and digest shared by these rows belong to these costs and SECRET. The row before
    // uses the same tail with higher costs: it is computed, gives another digest and so ends as no
    // match rather than malformed.
    QTest::newRow("small costs") << "SECRET" << "$argon2i$v=19$m=16,t=1,p=1" + salted << match;

    // The hash was made from upper-case text. An entry in lower case matches too, so the check
    // also tries the upper-cased entry; blanks still count.
    QTest::newRow("hash, as hashed") << "SECRET" << m_upperHash << match;
    QTest::newRow("hash, lower case") << "secret" << m_upperHash << match;
    QTest::newRow("hash, trailing blank") << "secret " << m_upperHash << noMatch;
    QTest::newRow("hash, wrong") << "secrer" << m_upperHash << noMatch;
    QTest::newRow("hash, empty entry") << "" << m_upperHash << noMatch;
}

void TestUserPassword::check()
{
    QFETCH(QString, entered);
    QFETCH(QString, stored);
    QFETCH(int, code);

    const int actual = TUserPassword::create()->check(entered, stored);
    QCOMPARE(actual, code);
    QCOMPARE(TUserPassword::isMatchCode(actual), code == TUserPassword::Match);
}

void TestUserPassword::commandLineHashes_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<int>("code");

    // The tool's -m is an exponent: 10 means 2 to the power of 10, so 1024 KiB. The password
    // hashed is in mixed case, so only the entry exactly as typed can match, and a different case
    // fails both as typed and upper-cased.
    const QStringList argon2i{"-i", "-t", "2", "-m", "10", "-p", "2"};
    QTest::newRow("argon2i, right") << argon2i << "Pässwörd 1" << int(TUserPassword::Match);
    QTest::newRow("argon2i, other case") << argon2i << "pässwörd 1" << int(TUserPassword::NoMatch);
    QTest::newRow("argon2i, wrong") << argon2i << "Pässwörd 2" << int(TUserPassword::NoMatch);
    // Four times the memory or the work of the program's own hashes is
    // still verified.
    QTest::newRow("argon2i, memory at the ceiling")
        << QStringList{"-i", "-t", "1", "-m", "16", "-p", "1"} << "Pässwörd 1"
        << int(TUserPassword::Match);
    // 2 to the power of 12 is 4096 KiB, times 48 passes gives 196608. The program's own hash costs
    // 16384 times 3, or 49152, and four times that is the same 196608.
    QTest::newRow("argon2i, work at the ceiling")
        << QStringList{"-i", "-t", "48", "-m", "12", "-p", "1"} << "Pässwörd 1"
        << int(TUserPassword::Match);
    // A valid hash from the tool, refused all the same because only the argon2i variant is
    // accepted.
    QTest::newRow("argon2id")
        << QStringList{"-id", "-t", "2", "-m", "10"} << "Pässwörd 1"
        << int(TUserPassword::MalformedHash);
}

void TestUserPassword::commandLineHashes()
{
    QFETCH(QStringList, options);
    QFETCH(QString, entered);
    QFETCH(int, code);

    const QString encoded = toolHash(QStringLiteral("Pässwörd 1").toUtf8(), options);
    QVERIFY2(encoded.startsWith(QLatin1String("$argon2")), qPrintable(encoded));
    QCOMPARE(TUserPassword::create()->check(entered, encoded), code);
}

void TestUserPassword::costlyHashesAreRefused_data()
{
    QTest::addColumn<QString>("cost");

    // The cost part of the program's own hash is m=16384,t=3,p=4.
    QTest::newRow("4 GiB of memory") << "m=4194304,t=3,p=4";
    // Memory times passes is only 131072 here, within the work limit of 196608, so the limit on
    // memory itself has to refuse it.
    QTest::newRow("128 MiB of memory") << "m=131072,t=1,p=1";
    // 16384 times 13 is 212992, just over 196608; 12 passes would meet the limit exactly.
    QTest::newRow("the work of 13 passes") << "m=16384,t=13,p=4";
    // 65536 is 2 to the power of 16 and the passes are 2 to the power of 48, so their product
    // wraps to 0 in 64 bits and would look free of cost if simply multiplied.
    QTest::newRow("passes that overflow the work") << "m=65536,t=281474976710656,p=1";
    QTest::newRow("64 lanes") << "m=512,t=1,p=64";
}

// A stored hash names the cost of its own verification; a crafted one must
// not make a single login attempt take seconds and gigabytes.
void TestUserPassword::costlyHashesAreRefused()
{
    QFETCH(QString, cost);

    // The encoding starts with a dollar sign, so part 0 is empty and the costs are part 3. The
    // comparison that follows stops the test if the program's own costs change, as the rows are
    // chosen in relation to them.
    QStringList parts = m_upperHash.split(QLatin1Char('$'));
    QCOMPARE(parts.at(3), QStringLiteral("m=16384,t=3,p=4"));
    parts[3] = cost;
    const QString stored = parts.join(QLatin1Char('$'));

    const ThreadCpuTimer timer;
    QCOMPARE(TUserPassword::create()->check(QStringLiteral("SECRET"), stored),
             int(TUserPassword::MalformedHash));
    // Catches a check that gives the right code but only after doing the costly computation.
    QVERIFY2(timer.elapsedMs() < 1000, qPrintable(QString::number(timer.elapsedMs())));
}

void TestUserPassword::newHashesAreSaltedArgon2i()
{
    const QString first = TUserPassword::hash(QStringLiteral("SECRET"));
    QVERIFY(TUserPassword::isHash(first));
    const QStringList parts = first.split(QLatin1Char('$'));
    // Six parts: the empty one before the first dollar sign, algorithm, version, costs, salt and
    // digest.
    QCOMPARE(parts.size(), 6);
    QCOMPARE(parts.at(1), QStringLiteral("argon2i"));
    QCOMPARE(parts.at(2), QStringLiteral("v=19"));
    QCOMPARE(parts.at(3), QStringLiteral("m=16384,t=3,p=4"));
    // A fresh salt each time: the same password never gives the same text.
    QVERIFY(first != m_upperHash);
    // Compares the salts themselves, since different whole texts would not show which part
    // differs.
    QVERIFY(parts.at(4) != m_upperHash.split(QLatin1Char('$')).at(4));
    QVERIFY(!TUserPassword::isHash(QStringLiteral("SECRET")));
}

void TestUserPassword::normaliseTrimsAndUpperCases()
{
    // Normalising removes blanks and tabs at both ends but keeps the one inside. Matching does not
    // trim the entry, so the same text with leading blanks fails against the normalised form.
    const auto checker = TUserPassword::create();
    const QString normalised = checker->normalise(QStringLiteral("  mIxEd 1\t"));
    QCOMPARE(normalised, QStringLiteral("MIXED 1"));
    QVERIFY(checker->matches(QStringLiteral("mixed 1"), normalised));
    QVERIFY(!checker->matches(QStringLiteral("  mixed 1"), normalised));
}

KORVEL_TEST_GUILESS_MAIN(TestUserPassword)
#include "tst_userpassword.moc"
