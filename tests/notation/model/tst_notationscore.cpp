#include "notation/model/notationscore.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>

using ZipEntries = QList<std::pair<QString, QByteArray>>;
Q_DECLARE_METATYPE(ZipEntries)

class TestNotationScore : public QObject
{
    Q_OBJECT

private slots:
    void countsParts_data();
    void countsParts();
    void refusesOtherForms_data();
    void refusesOtherForms();

private:
    // The entries written as a .mxl file on disk and read back.
    QByteArray compressed(const ZipEntries &entries);

    QTemporaryDir m_folder;
    int m_archives = 0;
};

namespace {

QByteArray partwise(int parts)
{
    QByteArray list;
    QByteArray bodies;
    for (int part = 1; part <= parts; ++part) {
        list += "<score-part id=\"P" + QByteArray::number(part) + "\"><part-name>Hand</part-name>"
                "<score-instrument id=\"I1\"><instrument-name>Drum</instrument-name></score-instrument>"
                "</score-part>";
        bodies += "<part id=\"P" + QByteArray::number(part) + "\"><measure number=\"1\"><note><rest/>"
                  "<duration>4</duration><type>whole</type></note></measure></part>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE score-partwise PUBLIC "
           "\"-//Recordare//DTD MusicXML 3.1 Partwise//EN\" \"\">\n<score-partwise version=\"3.1\">"
           "<work><work-title>Study</work-title></work><part-list>" + list + "</part-list>" + bodies
           + "</score-partwise>";
}

const QByteArray timewiseTwoParts =
    "<score-timewise><part-list><part-group type=\"start\"/><score-part id=\"A\"/>"
    "<score-part id=\"B\"/><part-group type=\"stop\"/></part-list>"
    "<measure number=\"1\"><part id=\"A\"/><part id=\"B\"/></measure></score-timewise>";

QByteArray container(const QByteArray &rootFile)
{
    return "<?xml version=\"1.0\"?><container><rootfiles><rootfile full-path=\"" + rootFile
           + "\" media-type=\"application/vnd.recordare.musicxml+xml\"/></rootfiles></container>";
}

const QString containerName = QStringLiteral("META-INF/container.xml");

} // namespace

QByteArray TestNotationScore::compressed(const ZipEntries &entries)
{
    const QString path = m_folder.filePath(QStringLiteral("score%1.mxl").arg(++m_archives));
    {
        QuaZip zip(path);
        if (!zip.open(QuaZip::mdCreate))
            return QByteArray();
        for (const auto &[name, bytes] : entries) {
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) || file.write(bytes) != bytes.size())
                return QByteArray();
            file.close();
        }
        zip.close();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestNotationScore::countsParts_data()
{
    QTest::addColumn<ZipEntries>("entries"); // empty: the plain form
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("parts");

    QTest::newRow("plain, one part") << ZipEntries() << partwise(1) << 1;
    QTest::newRow("plain, two parts") << ZipEntries() << partwise(2) << 2;
    QTest::newRow("plain, three parts") << ZipEntries() << partwise(3) << 3;
    QTest::newRow("plain, no part list") << ZipEntries() << QByteArray("<score-partwise/>") << 0;
    QTest::newRow("plain, time-wise") << ZipEntries() << timewiseTwoParts << 2;
    QTest::newRow("mxl, container names the score")
        << ZipEntries{{QStringLiteral("decoy.musicxml"), partwise(3)},
                      {containerName, container("scores/study.musicxml")},
                      {QStringLiteral("scores/study.musicxml"), partwise(2)}}
        << QByteArray() << 2;
    QTest::newRow("mxl, no container: the first entry")
        << ZipEntries{{QStringLiteral("META-INF/other.xml"), partwise(3)},
                      {QStringLiteral("study.xml"), partwise(1)}}
        << QByteArray() << 1;
    QTest::newRow("mxl, time-wise")
        << ZipEntries{{containerName, container("t.xml")}, {QStringLiteral("t.xml"), timewiseTwoParts}}
        << QByteArray() << 2;
}

void TestNotationScore::countsParts()
{
    QFETCH(ZipEntries, entries);
    QFETCH(QByteArray, plain);
    QFETCH(int, parts);
    QVERIFY(m_folder.isValid());
    const QByteArray data = entries.isEmpty() ? plain : compressed(entries);
    QVERIFY(!data.isEmpty());

    TNotationScore score;
    QCOMPARE(score.loadFromData(data), QString());
    QCOMPARE(score.partCount(), parts);
}

void TestNotationScore::refusesOtherForms_data()
{
    QTest::addColumn<ZipEntries>("entries");
    QTest::addColumn<QByteArray>("plain");

    QTest::newRow("empty") << ZipEntries() << QByteArray();
    QTest::newRow("own compressed form") << ZipEntries() << QByteArray("KSML\x00\x01\x02\x03", 8);
    QTest::newRow("own XML form") << ZipEntries() << QByteArray("<notation><part/><part/></notation>");
    QTest::newRow("not XML") << ZipEntries() << QByteArray("3:2 polyrhythm");
    QTest::newRow("cut off") << ZipEntries() << partwise(2).left(200);
    QTest::newRow("mxl, container names a missing score")
        << ZipEntries{{containerName, container("gone.xml")}, {QStringLiteral("here.xml"), partwise(2)}}
        << QByteArray();
    QTest::newRow("mxl, only META-INF")
        << ZipEntries{{QStringLiteral("META-INF/manifest.xml"), partwise(2)}} << QByteArray();
    QTest::newRow("mxl, score not XML")
        << ZipEntries{{QStringLiteral("score.xml"), QByteArray("not a score")}} << QByteArray();
    QTest::newRow("zip magic, no archive") << ZipEntries() << QByteArray("PK\x03\x04garbage", 11);
}

void TestNotationScore::refusesOtherForms()
{
    QFETCH(ZipEntries, entries);
    QFETCH(QByteArray, plain);
    QVERIFY(m_folder.isValid());
    const QByteArray data = entries.isEmpty() ? plain : compressed(entries);

    TNotationScore score;
    QCOMPARE(score.loadFromData(partwise(2)), QString());
    QVERIFY(!score.loadFromData(data).isEmpty());
    QCOMPARE(score.partCount(), 0);
}

QTEST_GUILESS_MAIN(TestNotationScore)
#include "tst_notationscore.moc"
