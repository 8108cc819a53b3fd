// The service's multipart form reader: parts read whole however the body is
// cut into pieces, and every malformed or oversized body refused.

#include "server/multipartformreader.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

// Builds multipart bodies from part() and closing(), feeds them to TMultipartFormReader and
// compares what its callbacks deliver. Most tests go through readInPieces, which cuts a body into
// pieces, gathers the callbacks into a ReadForm and ends with finish(), so content and refusal are
// judged in one place. The last two tests drive the reader directly, because they need a receiver
// that says stop or a running count of bytes. Bodies and readers share this one boundary, so
// changing it changes both sides together.
const QByteArray formBoundary = QByteArrayLiteral("----KorvelBoundary7MA4YWxk");

// What the reader handed on: one line per part, "name|file name|bytes".
struct ReadForm
{
    // Stays true while each read() call accepts its piece. An empty body makes no call at all, so
    // it is true there and the refusal has to come from finish().
    bool read = false;
    // True when the pieces were accepted and finish() agreed as well; this is the flag the tests
    // judge a body by.
    bool finished = false;
    QStringList parts;
    QString error;
};

// Cuts the body at multiples of pieceSize, the last piece taking what is left: 10 bytes in pieces
// of 4 go in as 4, 4 and 2. pieceSize must be above zero, or the loop would never get through a
// body that has bytes.
ReadForm readInPieces(const QByteArray &body, int pieceSize, int maxParts = 8)
{
    ReadForm form;
    QString current;
    QByteArray data;
    // The callbacks capture the locals above by reference, so those must stay declared before the
    // reader and outlive it.
    TMultipartFormReader::Receiver receiver;
    receiver.partBegins = [&](const TMultipartFormReader::Part &part) {
        // A part without a file name shows "-", which keeps it apart from a part whose file name
        // is there but empty.
        current = part.name + QLatin1Char('|')
                  + (part.hasFileName ? part.fileName : QStringLiteral("-"));
        data.clear();
        return true;
    };
    // The data of one part may come over several calls, so it is appended to what is there
    // already.
    receiver.partData = [&](const char *bytes, qint64 size) {
        data.append(bytes, int(size));
        return true;
    };
    receiver.partEnds = [&] {
        // The line is added only when the part ends, so a part cut off half-way leaves nothing in
        // parts. Latin-1 gives one character for each byte, which keeps the comparison exact.
        form.parts << current + QLatin1Char('|') + QString::fromLatin1(data);
        return true;
    };
    TMultipartFormReader reader(formBoundary, receiver, maxParts);
    form.read = true;
    for (int offset = 0; offset < body.size() && form.read; offset += pieceSize)
        form.read = reader.read(body.constData() + offset, qMin(pieceSize, body.size() - offset));
    // finish() is asked only if no piece was refused; it tells a complete body from one that
    // merely stopped. The error is fetched afterwards because finish() may be the call that
    // refuses.
    form.finished = form.read && reader.finish();
    form.error = reader.error();
    return form;
}

QByteArray part(const QByteArray &disposition, const QByteArray &data)
{
    // The line break after the data belongs to the delimiter that follows. For data "1" the body
    // holds "1\r\n", and the reader must hand on one byte.
    return "--" + formBoundary + "\r\nContent-Disposition: " + disposition + "\r\n\r\n" + data
           + "\r\n";
}

QByteArray closing()
{
    return "--" + formBoundary + "--\r\n";
}

// The body as the program's content store sends an upload.
QByteArray uploadBody()
{
    // The second part's data contains "\r\n--", the four bytes every later delimiter starts with,
    // and departs from the delimiter only at the blank. The reader has to give those bytes back as
    // data, even when a piece ends among them.
    return part("form-data; name=\"auth\"", "0123abcd")
           + part("form-data; name=\"file\"; filename=\"scale.ogg\"",
                  "bytes\r\n-- with a line break and dashes")
           + closing();
}

} // namespace

// Qt Test runs the private slots in the order declared; a slot ending in _data supplies the rows
// for the slot it is named after.
class TestMultipartFormReader : public QObject
{
    Q_OBJECT

private slots:
    void boundaryOf_data();
    void boundaryOf();
    void readsPartsInAnyPieces();
    void wellFormedBodies_data();
    void wellFormedBodies();
    void refusedBodies_data();
    void refusedBodies();
    void receiverStopsTheRead();
    void holdsLittleOfALongPart();
};

// An empty expected boundary stands for a refused header. QCOMPARE treats a null and an empty
// QByteArray as equal, so the rows don't fix which of the two comes back.
void TestMultipartFormReader::boundaryOf_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("boundary");

    QTest::newRow("plain") << QByteArray("multipart/form-data; boundary=abc") << QByteArray("abc");
    QTest::newRow("quoted, upper-case type")
        << QByteArray("Multipart/Form-Data; BOUNDARY=\"a b:c\"") << QByteArray("a b:c");
    QTest::newRow("other parameters") << QByteArray("multipart/form-data; charset=x; boundary=q1")
                                      << QByteArray("q1");
    QTest::newRow("other type") << QByteArray("multipart/mixed; boundary=abc") << QByteArray();
    QTest::newRow("no boundary") << QByteArray("multipart/form-data") << QByteArray();
    QTest::newRow("empty boundary") << QByteArray("multipart/form-data; boundary=\"\"")
                                   << QByteArray();
    QTest::newRow("two boundaries") << QByteArray("multipart/form-data; boundary=a; boundary=b")
                                    << QByteArray();
    // One character more than the 70 the multipart format allows.
    QTest::newRow("71 characters")
        << QByteArray("multipart/form-data; boundary=" + QByteArray(71, 'x')) << QByteArray();
    QTest::newRow("line break in it") << QByteArray("multipart/form-data; boundary=\"a\r\nb\"")
                                      << QByteArray();
    QTest::newRow("ends with a blank") << QByteArray("multipart/form-data; boundary=\"ab \"")
                                       << QByteArray();
    QTest::newRow("unended quote") << QByteArray("multipart/form-data; boundary=\"ab")
                                   << QByteArray();
}

void TestMultipartFormReader::boundaryOf()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, boundary);
    QCOMPARE(TMultipartFormReader::boundaryOf(contentType), boundary);
}

void TestMultipartFormReader::readsPartsInAnyPieces()
{
    const QByteArray body = uploadBody();
    const QStringList expected{QStringLiteral("auth|-|0123abcd"),
                               QStringLiteral("file|scale.ogg|bytes\r\n-- with a line break and "
                                              "dashes")};
    // Since the size runs from 1 to the whole body, the first cut falls once behind each byte:
    // inside delimiters, header names, blank lines and data alike.
    for (int pieceSize = 1; pieceSize <= body.size(); ++pieceSize) {
        const ReadForm form = readInPieces(body, pieceSize);
        QVERIFY2(form.finished, qPrintable(QStringLiteral("pieces of %1: %2")
                                               .arg(pieceSize)
                                               .arg(form.error)));
        QCOMPARE(form.parts, expected);
    }
}

void TestMultipartFormReader::wellFormedBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("preamble and epilogue")
        << QByteArray("a preamble\r\n" + part("form-data; name=a", "1") + closing() + "epilogue")
        << QStringList{QStringLiteral("a|-|1")};
    // Blanks and tabs may stand between a delimiter and its line break, and the closing delimiter
    // needs no line break when the body ends there.
    QTest::newRow("padding after delimiters")
        << QByteArray("--" + formBoundary + " \t\r\nContent-Disposition: form-data; name=a\r\n\r\n"
                      "1\r\n--" + formBoundary + "--")
        << QStringList{QStringLiteral("a|-|1")};
    // The disposition comes second, in lower case and with filename before name, so neither order
    // nor case may matter. The escaped quote arrives as a plain one: a\"b.ogg is read as a"b.ogg.
    QTest::newRow("escaped quote, other headers")
        << QByteArray("--" + formBoundary + "\r\nContent-Type: audio/ogg\r\n"
                      "content-disposition: form-data; filename=\"a\\\"b.ogg\"; name=\"f\"\r\n\r\n"
                      "x\r\n" + closing())
        << QStringList{QStringLiteral("f|a\"b.ogg|x")};
    // The delimiter follows the blank line of the headers directly, so the part must still begin
    // and end although it has no bytes.
    QTest::newRow("empty part") << QByteArray(part("form-data; name=e", "") + closing())
                                << QStringList{QStringLiteral("e|-|")};
    QTest::newRow("UTF-8 file name")
        << QByteArray(part("form-data; name=f; filename=\"Etüde.ogg\"", "y") + closing())
        << QStringList{QStringLiteral("f|Etüde.ogg|y")};
}

void TestMultipartFormReader::wellFormedBodies()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, parts);
    for (const int pieceSize : {1, 7, body.size()}) {
        const ReadForm form = readInPieces(body, pieceSize);
        QVERIFY2(form.finished, qPrintable(form.error));
        QCOMPARE(form.parts, parts);
    }
}

// refusedBodies checks that a body fails, not why. Each row should therefore be wrong in one way
// only, or it could pass for another reason than its name says.
void TestMultipartFormReader::refusedBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("maxParts");

    // A header block left open: the rows add their own faulty lines and then the blank line that
    // ends it.
    const QByteArray oneHeader = "--" + formBoundary + "\r\nContent-Disposition: form-data; "
                                                       "name=a\r\n";
    QTest::newRow("no closing delimiter") << QByteArray(part("form-data; name=a", "1")) << 8;
    QTest::newRow("cut inside a part") << QByteArray("--" + formBoundary + "\r\nContent-Dis") << 8;
    QTest::newRow("empty body") << QByteArray() << 8;
    QTest::newRow("no delimiter at all") << QByteArray(4096, 'p') << 8;
    QTest::newRow("preamble beyond its bound")
        << QByteArray(QByteArray(2000, 'p') + "\r\n" + part("form-data; name=a", "1") + closing())
        << 8;
    QTest::newRow("delimiter inside a line")
        << QByteArray("x--" + formBoundary + "\r\n") << 8;
    QTest::newRow("no Content-Disposition")
        << QByteArray("--" + formBoundary + "\r\nContent-Type: text/plain\r\n\r\n1\r\n" + closing())
        << 8;
    QTest::newRow("no headers")
        << QByteArray("--" + formBoundary + "\r\n\r\n1\r\n" + closing()) << 8;
    QTest::newRow("not form data") << QByteArray(part("attachment; name=a", "1") + closing()) << 8;
    QTest::newRow("no name") << QByteArray(part("form-data; filename=a", "1") + closing()) << 8;
    QTest::newRow("two dispositions")
        << QByteArray(oneHeader + "Content-Disposition: form-data; name=b\r\n\r\n1\r\n" + closing())
        << 8;
    QTest::newRow("folded header line")
        << QByteArray(oneHeader + " folded\r\n\r\n1\r\n" + closing()) << 8;
    QTest::newRow("header line without colon")
        << QByteArray(oneHeader + "garbage\r\n\r\n1\r\n" + closing()) << 8;
    // Were a bare line feed taken as a line end, this block would hold a valid disposition and the
    // body would be accepted.
    QTest::newRow("bare line feed in headers")
        << QByteArray("--" + formBoundary + "\r\nX-A: 1\nContent-Disposition: form-data; "
                      "name=a\r\n\r\n1\r\n" + closing())
        << 8;
    QTest::newRow("header block beyond its bound")
        << QByteArray(oneHeader + "X-Long: " + QByteArray(9000, 'h') + "\r\n\r\n1\r\n" + closing())
        << 8;
    QTest::newRow("header block never ends")
        << QByteArray(oneHeader + "X-Long: " + QByteArray(9000, 'h')) << 8;
    // With the disposition this makes 17 header lines. The 16 added ones take only 134 bytes, so
    // the row is about the number of lines and not the size of the block.
    QByteArray manyLines = oneHeader;
    for (int i = 0; i < 16; ++i)
        manyLines += "X-" + QByteArray::number(i) + ": 1\r\n";
    QTest::newRow("too many header lines") << QByteArray(manyLines + "\r\n1\r\n" + closing()) << 8;
    QTest::newRow("unended quoted name")
        << QByteArray(part("form-data; name=\"a", "1") + closing()) << 8;
    QTest::newRow("text after a parameter")
        << QByteArray(part("form-data; name=\"a\" b", "1") + closing()) << 8;
    QTest::newRow("delimiter without line break")
        << QByteArray("--" + formBoundary + "X\r\n") << 8;
    QTest::newRow("padding beyond its bound")
        << QByteArray("--" + formBoundary + QByteArray(100, ' ') + "\r\n") << 8;
    // With at most 2 parts allowed, a and b fit and c is one too many, though the body itself is
    // well formed.
    QTest::newRow("more parts than allowed")
        << QByteArray(part("form-data; name=a", "1") + part("form-data; name=b", "2")
                      + part("form-data; name=c", "3") + closing())
        << 2;
    QTest::newRow("epilogue beyond its bound")
        << QByteArray(part("form-data; name=a", "1") + closing() + QByteArray(2000, 'e')) << 8;
}

void TestMultipartFormReader::refusedBodies()
{
    QFETCH(QByteArray, body);
    QFETCH(int, maxParts);
    // qMax keeps the piece size above zero for the row with the empty body.
    for (const int pieceSize : {1, 5, qMax(1, body.size())}) {
        const ReadForm form = readInPieces(body, pieceSize, maxParts);
        QVERIFY(!form.finished);
        QVERIFY(!form.error.isEmpty());
    }
}

void TestMultipartFormReader::receiverStopsTheRead()
{
    int parts = 0;
    TMultipartFormReader::Receiver receiver;
    // The first part gives 1 < 2 and goes on; the second gives 2 < 2, which is false and stops the
    // read.
    receiver.partBegins = [&parts](const TMultipartFormReader::Part &) { return ++parts < 2; };
    receiver.partData = [](const char *, qint64) { return true; };
    receiver.partEnds = [] { return true; };
    TMultipartFormReader reader(formBoundary, receiver);
    const QByteArray body = uploadBody();
    QVERIFY(!reader.read(body.constData(), body.size()));
    // Tells a stop asked for by the receiver from a malformed body, since read() returns false for
    // both.
    QVERIFY(reader.stoppedByReceiver());
    QCOMPARE(parts, 2);
    // A stopped reader takes nothing more.
    QVERIFY(!reader.read("x", 1));
    QVERIFY(!reader.finish());
}

void TestMultipartFormReader::holdsLittleOfALongPart()
{
    // Whatever the pieces, the data goes on as it comes: at most a
    // delimiter's length of it waits for the next piece.
    qint64 received = 0;
    // The most bytes sent but not yet handed on, measured after each piece.
    qint64 largestLag = 0;
    qint64 sent = 0;
    TMultipartFormReader::Receiver receiver;
    receiver.partBegins = [](const TMultipartFormReader::Part &) { return true; };
    receiver.partData = [&received](const char *, qint64 size) {
        received += size;
        return true;
    };
    receiver.partEnds = [] { return true; };
    TMultipartFormReader reader(formBoundary, receiver);
    const QByteArray head = "--" + formBoundary + "\r\nContent-Disposition: form-data; name=f\r\n\r\n";
    QVERIFY(reader.read(head.constData(), head.size()));
    const QByteArray piece(4096, 'd');
    // 256 pieces of 4096 bytes make 1 MiB of data, far more than the lag allowed below, so a
    // reader that gathers the part would be noticed.
    for (int i = 0; i < 256; ++i) {
        QVERIFY(reader.read(piece.constData(), piece.size()));
        sent += piece.size();
        largestLag = qMax(largestLag, sent - received);
    }
    // A delimiter inside the body is "\r\n--" and the boundary, 4 + 26 = 30 bytes. At most 29 may
    // be held back, because with the thirtieth the reader knows what it has.
    QVERIFY(largestLag < formBoundary.size() + 4);
    const QByteArray end = "\r\n" + closing();
    QVERIFY(reader.read(end.constData(), end.size()));
    QVERIFY(reader.finish());
    // Bytes held back must come out once the delimiter settles what they are; none may be lost or
    // counted twice.
    QCOMPARE(received, sent);
}

KORVEL_TEST_GUILESS_MAIN(TestMultipartFormReader)
#include "tst_multipartformreader.moc"
