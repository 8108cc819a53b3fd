// An upload's body as the service reads it, and the upload tokens it checks
// the body against: the order of the parts, the token's life and single use,
// the school's size limit (before the item is read when the declared length
// already exceeds it) and the announced checksum.

#include "core/base/taskresult.h"
#include "data/content/contentfilestore.h"
#include "server/mediaupload.h"
#include "server/mediauploadtokens.h"
#include "support/testregistry.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QByteArray uploadBoundary = QByteArrayLiteral("KorvelUploadBoundary");
// Built from uploadBoundary, which must stay above it, as globals of one file are initialised in
// the order they are defined.
const QByteArray uploadContentType = "multipart/form-data; boundary=" + uploadBoundary;
const qint64 uploadLimit = 4096;

// The line break after the data belongs to the delimiter that follows, not to the data. Only the
// part named "file" gets a file name.
QByteArray formPart(const QByteArray &name, const QByteArray &data)
{
    return "--" + uploadBoundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\""
           + (name == "file" ? "; filename=\"item.ogg\"" : "") + "\r\n\r\n" + data + "\r\n";
}

// The caller decides the order of the parts, so a test can also put the item ahead of the token.
QByteArray formBody(const QByteArray &firstName, const QByteArray &first,
                    const QByteArray &secondName, const QByteArray &second)
{
    return formPart(firstName, first) + formPart(secondName, second) + "--" + uploadBoundary
           + "--\r\n";
}

QString sha256(const QByteArray &bytes)
{
    TTaskResult result;
    return TContentFileStore::computeHash(bytes, result);
}

} // namespace

class TestMediaUpload : public QObject
{
    Q_OBJECT

private slots:
    void tokensAreSingleUseAndExpire();
    void tokensAreRandomAndKeptOnlyAsDigests();
    void uploads_data();
    void uploads();
    void refusesADeclaredOversizeBeforeTheItem();
    void drainsOnlyALittleAfterARefusal_data();
    void drainsOnlyALittleAfterARefusal();

private:
    TMediaUploadTokens::Slot slotFor(const QByteArray &item) const;

    // QtTest runs all slots on one object, so time that a test moves forward stays moved for the
    // next. That does no harm, because each test makes its own token store and only differences in
    // time count.
    QDateTime m_now = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
};

// The checksum announces the item the upload must bring. The uuid is new at each call, so two
// slots differ even for the same item.
TMediaUploadTokens::Slot TestMediaUpload::slotFor(const QByteArray &item) const
{
    TMediaUploadTokens::Slot slot;
    slot.sessionId = QStringLiteral("s1");
    slot.school = QStringLiteral("DEMO");
    slot.programId = 1;
    slot.uuid = QUuid::createUuid();
    slot.checksum = sha256(item);
    slot.sizeLimitBytes = uploadLimit;
    return slot;
}

void TestMediaUpload::tokensAreSingleUseAndExpire()
{
    TMediaUploadTokens tokens([this] { return m_now; });
    const TMediaUploadTokens::Slot issued = slotFor("abc");
    const QByteArray first = tokens.issue(issued).toLatin1();
    // Three tokens for one slot: the first for single use, the second for the last second of its
    // life, the third for the expiry.
    const QByteArray second = tokens.issue(issued).toLatin1();
    const QByteArray third = tokens.issue(issued).toLatin1();

    TMediaUploadTokens::Slot slot;
    QVERIFY(tokens.claim(first, slot));
    QCOMPARE(slot.uuid, issued.uuid);
    QCOMPARE(slot.checksum, issued.checksum);
    QVERIFY2(!tokens.claim(first, slot), "a spent token");
    QVERIFY(!tokens.claim(QByteArray(), slot));
    // Changes only the last digit: a token ending in 0 gets a 1 and any other gets a 0, so the
    // length is right and the token never the issued one.
    QVERIFY(!tokens.claim(first.left(63) + (first.endsWith('0') ? "1" : "0"), slot));

    m_now = m_now.addSecs(TMediaUploadTokens::lifeSecs - 1);
    QVERIFY(tokens.claim(second, slot));
    m_now = m_now.addSecs(1);
    QVERIFY2(!tokens.claim(third, slot), "an expired token");
    // Expired slots go when the next token is issued.
    tokens.issue(issued);
    // The one left is the new token: first and second were claimed, and third had expired.
    QCOMPARE(tokens.count(), 1);
}

void TestMediaUpload::tokensAreRandomAndKeptOnlyAsDigests()
{
    TMediaUploadTokens tokens;
    QSet<QString> seen;
    for (int i = 0; i < 64; ++i) {
        const QString token = tokens.issue(slotFor("x"));
        // The pattern alone would also accept a line feed after the digits, so the size is checked
        // separately.
        QCOMPARE(token.size(), 64);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(token).hasMatch());
        seen.insert(token);
    }
    QCOMPARE(seen.size(), 64);
}

void TestMediaUpload::uploads_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<bool>("expire");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("stored");

    // The item contains a line break and two dashes, the start of a delimiter, so the reader must
    // not end it at a partial match. uploads() repeats the same bytes for the announced checksum,
    // and the two must stay equal.
    const QByteArray item = "an item's bytes\r\n--not a delimiter";
    // A place marker that uploads() replaces with the issued token, which does not exist yet when
    // the rows are made.
    const QByteArray token = "TOKEN";
    QTest::newRow("valid") << formBody("auth", token, "file", item) << uploadContentType << false
                           << 200 << true;
    QTest::newRow("wrong token") << formBody("auth", "OTHER", "file", item) << uploadContentType
                                 << false << 403 << false;
    QTest::newRow("token too long")
        << formBody("auth", QByteArray(TMediaUpload::maxTokenBytes + 1, 'T'), "file", item)
        << uploadContentType << false << 403 << false;
    QTest::newRow("expired token") << formBody("auth", token, "file", item) << uploadContentType
                                   << true << 403 << false;
    QTest::newRow("wrong checksum") << formBody("auth", token, "file", item + "!")
                                    << uploadContentType << false << 400 << false;
    // 4097 bytes against a limit of 4096. The checksum would not match either, so the answer 413
    // shows that the size is judged first.
    QTest::newRow("item one byte above the limit")
        << formBody("auth", token, "file", QByteArray(int(uploadLimit) + 1, 'i'))
        << uploadContentType << false << 413 << false;
    QTest::newRow("file before auth") << formBody("file", item, "auth", token)
                                      << uploadContentType << false << 400 << false;
    QTest::newRow("other part name") << formBody("auth", token, "item", item)
                                     << uploadContentType << false << 400 << false;
    // The first two parts are valid on their own, yet nothing may be stored: the item is passed on
    // only once the form has ended properly.
    QTest::newRow("third part")
        << QByteArray(formPart("auth", token) + formPart("file", item) + formPart("x", "y") + "--"
                      + uploadBoundary + "--\r\n")
        << uploadContentType << false << 400 << false;
    QTest::newRow("no item part")
        << QByteArray(formPart("auth", token) + "--" + uploadBoundary + "--\r\n")
        << uploadContentType << false << 400 << false;
    // The token's part takes 78 bytes here, so a cut at 150 falls within the headers of the item's
    // part. The marker is replaced after the cut, which therefore stays at the same place in the
    // form.
    QTest::newRow("cut body") << formBody("auth", token, "file", item).left(150)
                              << uploadContentType << false << 400 << false;
    QTest::newRow("not a form") << formBody("auth", token, "file", item)
                                << QByteArray("application/octet-stream") << false << 400 << false;
}

void TestMediaUpload::uploads()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(bool, expire);
    QFETCH(int, status);
    QFETCH(bool, stored);

    TMediaUploadTokens tokens([this] { return m_now; });
    const TMediaUploadTokens::Slot issued = slotFor("an item's bytes\r\n--not a delimiter");
    const QByteArray token = tokens.issue(issued).toLatin1();
    // Done before the upload is made, so the declared length is that of the body with the real
    // token.
    body.replace("TOKEN", token);
    if (expire)
        m_now = m_now.addSecs(TMediaUploadTokens::lifeSecs);

    QByteArray storedBytes;
    bool storeCalled = false;
    TMediaUpload upload(
        contentType, body.size(),
        [&tokens](const QByteArray &presented, TMediaUploadTokens::Slot &slot) {
            return tokens.claim(presented, slot);
        },
        [&](const TMediaUploadTokens::Slot &slot, const QByteArray &bytes) {
            storeCalled = true;
            storedBytes = bytes;
            TMediaRequestHandler::Reply reply;
            // Answers 200 only if the slot handed over is the one the token was issued for.
            reply.status = slot.uuid == issued.uuid ? 200 : 500;
            return reply;
        });
    bool reading = true;
    // A delimiter with its line break is 24 bytes long, so pieces of 13 split each one over at
    // least two calls, and the reader has to carry its state from call to call.
    for (int offset = 0; offset < body.size() && reading; offset += 13)
        reading = upload.read(body.constData() + offset, qMin(13, body.size() - offset));
    QCOMPARE(upload.finish(reading && upload.refusal() == 0).status, status);
    QCOMPARE(storeCalled, stored);
    if (stored)
        QCOMPARE(sha256(storedBytes), issued.checksum);
}

void TestMediaUpload::refusesADeclaredOversizeBeforeTheItem()
{
    TMediaUploadTokens tokens;
    const TMediaUploadTokens::Slot issued = slotFor("x");
    const QByteArray token = tokens.issue(issued).toLatin1();
    const QByteArray head = formPart("auth", token);
    TMediaUpload upload(
        uploadContentType, uploadLimit + TMediaUpload::formOverheadBytes + 1,
        [&tokens](const QByteArray &presented, TMediaUploadTokens::Slot &slot) {
            return tokens.claim(presented, slot);
        },
        [](const TMediaUploadTokens::Slot &, const QByteArray &) {
            return TMediaRequestHandler::Reply();
        });
    // The refusal comes with the next delimiter, before any of the item.
    upload.read(head.constData(), head.size());
    const QByteArray next = "--" + uploadBoundary;
    upload.read(next.constData(), next.size());
    QCOMPARE(upload.refusal(), 413);
    QCOMPARE(upload.finish(false).status, 413);
    // The token was claimed before the size was judged, so a refused upload uses it up.
    QCOMPARE(tokens.count(), 0);
}

void TestMediaUpload::drainsOnlyALittleAfterARefusal_data()
{
    QTest::addColumn<int>("itemSize");
    QTest::addColumn<bool>("declared");
    QTest::addColumn<bool>("readToTheEnd");

    QTest::newRow("small rest, declared") << 1000 << true << true;
    QTest::newRow("large rest, declared") << (1 << 20) << true << false;
    // Without a declared length the reader cannot tell that the rest is small, so it stops as it
    // does for a large one.
    QTest::newRow("small rest, undeclared") << 1000 << false << false;
}

void TestMediaUpload::drainsOnlyALittleAfterARefusal()
{
    QFETCH(int, itemSize);
    QFETCH(bool, declared);
    QFETCH(bool, readToTheEnd);

    const QByteArray body = formBody("auth", "wrong", "file", QByteArray(itemSize, 'i'));
    TMediaUpload upload(
        uploadContentType, declared ? body.size() : -1,
        [](const QByteArray &, TMediaUploadTokens::Slot &) { return false; },
        [](const TMediaUploadTokens::Slot &, const QByteArray &) {
            return TMediaRequestHandler::Reply();
        });
    qint64 taken = 0;
    bool reading = true;
    while (reading && taken < body.size()) {
        const int piece = int(qMin<qint64>(512, body.size() - taken));
        reading = upload.read(body.constData() + taken, piece);
        // Counts the piece on which read() returned false too, so a body read to its end gives
        // taken equal to its size.
        taken += piece;
    }
    // The refusal came with the token's part: either the rest was read
    // whole or reading stopped right there.
    QVERIFY(!reading);
    QCOMPARE(taken == body.size(), readToTheEnd);
    // The first piece of 512 bytes already holds the whole token part and the next delimiter, so
    // reading has to stop well before 1024. The small body is 1198 bytes long, so this bound tells
    // stopping early from reading on.
    if (!readToTheEnd)
        QVERIFY(taken < 1024);
    QCOMPARE(upload.finish(false).status, 403);
}

KORVEL_TEST_GUILESS_MAIN(TestMediaUpload)
#include "tst_mediaupload.moc"
