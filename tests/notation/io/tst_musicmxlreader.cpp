/*
 * Builds small zip archives in memory and checks what reading them as compressed MusicXML does to
 * a score. The reader takes the manifest container.xml, follows its first rootfile to the score
 * entry and parses that. Results come back as error text, empty on success, and the tests compare
 * that text word for word, so rewording a message in the reader breaks rows here. Separate slots
 * cover input that is no archive and entries that unpack to more than the size limit.
 */
#include "notation/io/musicmxlreader.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationscore.h"
#include "support/testregistry.h"
#include "support/threadcputimer.h"
#include "support/ziparchive.h"

#include <QTest>

class TestMusicMxlReader : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void notAnArchive();
    void zipBombIsRefusedAtOnce_data();
    void zipBombIsRefusedAtOnce();
};

namespace {

const TKey noKey(TTonalityClass::tonNone, TKeySignature());
const QString containerName = QStringLiteral("META-INF/container.xml");
// Two parts without any measure are enough to tell by the part count that the score was read. The
// same bytes, unzipped, serve as the input that is no archive.
const QByteArray score = QByteArrayLiteral(
    "<score-partwise><part-list><score-part id=\"P1\"/><score-part id=\"P2\"/></part-list>"
    "</score-partwise>");

// Returns a manifest around the given rootfile elements. The root name can be replaced to get a
// manifest that is well formed but of the wrong kind. Passing both strings to one arg call fills
// the places in a single pass, so a percent sign in the rootfiles would not be taken for a place.
QByteArray container(const QString &rootfiles, const QString &root = QStringLiteral("container"))
{
    return QStringLiteral("<?xml version=\"1.0\"?><%1><rootfiles>%2</rootfiles></%1>")
        .arg(root, rootfiles)
        .toUtf8();
}

} // namespace

void TestMusicMxlReader::reads_data()
{
    QTest::addColumn<ZipEntries>("entries");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("parts");

    QTest::newRow("rootfile without media type")
        << ZipEntries{{containerName, container("<rootfile full-path=\"score.xml\"/>")},
                      {"score.xml", score}}
        << QString() << 2;
    QTest::newRow("MusicXML media type, folder path")
        << ZipEntries{{containerName,
                       container("<rootfile full-path=\"a/score.xml\" "
                                 "media-type=\"application/vnd.recordare.musicxml+xml\"/>")},
                      {"a/score.xml", score}}
        << QString() << 2;
    // Only the first rootfile counts. The second one here is valid and its entry exists, yet it is
    // not tried.
    QTest::newRow("first rootfile a PDF")
        << ZipEntries{{containerName,
                       container("<rootfile full-path=\"score.pdf\" media-type=\"application/pdf\"/>"
                                 "<rootfile full-path=\"score.xml\"/>")},
                      {"score.xml", score}}
        << "container.xml first rootfile 'score.pdf' unexpected media-type 'application/pdf'." << 0;
    QTest::newRow("manifest of another root")
        << ZipEntries{{containerName, container("<rootfile full-path=\"score.xml\"/>", "package")},
                      {"score.xml", score}}
        << "container.xml invalid structure, name is 'package'." << 0;
    QTest::newRow("no rootfile")
        << ZipEntries{{containerName, container(QString())}, {"score.xml", score}}
        << "container.xml invalid structure, name is 'rootfiles'." << 0;
    // The archive has no score entry either, but the empty path is reported before any lookup.
    QTest::newRow("empty full-path")
        << ZipEntries{{containerName, container("<rootfile full-path=\"\"/>")}}
        << "container.xml first rootfile full-path is missing or empty." << 0;
    // Entry names must match exactly, including case. Zip error 0 in the text means that the
    // archive itself opened and only the entry was not found.
    QTest::newRow("names match case and all")
        << ZipEntries{{containerName, container("<rootfile full-path=\"Score.xml\"/>")},
                      {"score.xml", score}}
        << "Unable to find or open compressed MusicXml file Score.xml. Zip error 0." << 0;
    QTest::newRow("no manifest")
        << ZipEntries{{"score.xml", score}}
        << "Unable to find or open compressed MusicXml file container.xml. Zip error 0." << 0;
    // The error points just at the end of the root element, which is 17 characters long.
    QTest::newRow("document of another root")
        << ZipEntries{{containerName, container("<rootfile full-path=\"score.xml\"/>")},
                      {"score.xml", "<score-timewise/>"}}
        << "Missing top-level element 'score-partwise'.\nLine 1, column 17, context score-timewise."
        << 0;
}

void TestMusicMxlReader::reads()
{
    QFETCH(ZipEntries, entries);
    TNotationScore target;
    // The target already holds one part. A good read must replace it, giving 2 and not 3, and a
    // failed one must leave the score with 0 parts, so old content does not survive an error.
    target.addPart(-1);
    QTEST(TNotationDocument::readCompressedMusicXmlData(target, zipArchive(entries), noKey),
          "error");
    QTEST(target.partCount(), "parts");
}

void TestMusicMxlReader::notAnArchive()
{
    TNotationScore target;
    QVERIFY(TNotationDocument::readCompressedMusicXmlData(target, score, noKey)
                .startsWith(QStringLiteral("Unable to open compressed MusicXml. Zip error ")));
    const QString missing = QStringLiteral("/no/such/file.mxl");
    // The first 37 characters end in the Z of Zip error, which leaves the error number out of the
    // comparison.
    QCOMPARE(TNotationDocument::loadCompressedMusicXmlFile(target, missing, noKey).left(37),
             QStringLiteral("Unable to open compressed MusicXml. Z"));
}

void TestMusicMxlReader::zipBombIsRefusedAtOnce_data()
{
    QTest::addColumn<bool>("inManifest");
    QTest::newRow("score entry") << false;
    QTest::newRow("manifest entry") << true;
}

void TestMusicMxlReader::zipBombIsRefusedAtOnce()
{
    QFETCH(bool, inManifest);
    // Zeros pack to about a thousandth of their size.
    const QByteArray huge(int(TMusicMxlReader::maxEntrySize) + 1, ' ');
    const ZipEntries entries = inManifest
        ? ZipEntries{{containerName, huge}}
        : ZipEntries{{containerName, container("<rootfile full-path=\"score.xml\"/>")},
                     {"score.xml", huge}};
    const QByteArray bomb = zipArchive(entries);
    // Makes sure the archive really is small, so that a check of the packed size alone could not
    // explain the refusal.
    QVERIFY(bomb.size() < huge.size() / 100);
    TNotationScore target;
    // Started only after the archive is built, so that filling and packing the large entry does
    // not count against the limit of 1000 ms.
    const ThreadCpuTimer timer;
    const QString name = inManifest ? containerName : QStringLiteral("score.xml");
    QCOMPARE(TNotationDocument::readCompressedMusicXmlData(target, bomb, noKey),
             QStringLiteral("Compressed MusicXml file %1 is larger than 64 MiB.").arg(name));
    QVERIFY(timer.elapsedMs() < 1000);
}

KORVEL_TEST_MAIN(TestMusicMxlReader)
#include "tst_musicmxlreader.moc"
