#include "core/base/taskresult.h"
#include "support/midibytes.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplayscore.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using Ev = TSMFEvent;

// Files written by an independent implementation (Debian's python3-mido)
// read into the events it sees, and files the program writes read back
// unchanged through it.
class TestSMFMido : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesWrittenByMido_data();
    void filesWrittenByMido();
    void writtenFilesReadBackThroughMido();
    void fileValuesGoToTheTempoTrack();

private:
    QStringList mido(const QStringList &arguments);

    QTemporaryDir m_folder;
};

namespace {

const QString ScriptPath = QStringLiteral("/" KORVEL_TEST_SOURCE_DIR "/smfmido.py");

// The first byteCount bytes of the event's message as sent.
QString wireHex(const TSMFEvent &event, int byteCount)
{
    QByteArray bytes;
    bytes.append(char(event.status()));
    bytes.append(char(event.firstData()));
    bytes.append(char(event.secondData()));
    return QString::fromLatin1(bytes.left(byteCount).toHex());
}

// The events as the script lists them: "<track> <tick> <kind> <value>".
QStringList eventLines(const TSMF &file)
{
    QStringList lines;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        QString value;
        switch (event.type) {
        case Ev::evSysEx:
            value = QString::fromLatin1(event.data.toHex());
            break;
        case Ev::evKeySignature:
        case Ev::evTempo:
            value = QString::number(event.message);
            break;
        case Ev::evTimeSignature: {
            const TTimeSigItem &item = TTimeSigData::timeSigItem(int(event.message));
            value = QStringLiteral("%1/%2").arg(item.beats).arg(item.beatType);
            break;
        }
        case Ev::evProgramChange:
        case Ev::evChannelPressure:
            value = wireHex(event, 2);
            break;
        default:
            value = wireHex(event, 3);
            break;
        }
        lines.append(QStringLiteral("%1 %2 %3 %4").arg(event.track).arg(event.tick).arg(event.type).arg(value));
    }
    return lines;
}

QStringList sorted(QStringList lines)
{
    lines.sort();
    return lines;
}

} // namespace

void TestSMFMido::initTestCase()
{
    QVERIFY(m_folder.isValid());
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
    mido({QStringLiteral("write"), m_folder.path()});
}

QStringList TestSMFMido::mido(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(KORVEL_SYSTEM_PYTHON),
                  QStringList{QCoreApplication::applicationDirPath() + ScriptPath} + arguments);
    const bool finished = process.waitForFinished(30000);
    const QByteArray errors = process.readAllStandardError();
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QTest::qFail(errors.constData(), __FILE__, __LINE__);
        return {};
    }
    return QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestSMFMido::filesWrittenByMido_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<TKey>("key");
    QTest::addColumn<QList<int>>("tracks");
    // 600000 microseconds a crotchet: 100 crotchets, in 3/4 100 beats.
    QTest::newRow("format 0, division 96") << "format0.mid" << int(TTimeSigClass::ts34) << 100
                                           << TKey(TTonalityClass::tonMajor, 2, true) << QList<int>{0};
    // 400000 microseconds: 150 crotchets, in 6/8 100 dotted crotchets.
    QTest::newRow("format 1, division 480, three tracks")
        << "format1.mid" << int(TTimeSigClass::ts68) << 100
        << TKey(TTonalityClass::tonHarmonicMinor, 5, false) << QList<int>{0, 1, 2};
}

void TestSMFMido::filesWrittenByMido()
{
    QFETCH(QString, name);
    QFETCH(int, timeSig);
    QFETCH(int, tempo);
    QFETCH(TKey, key);
    QFETCH(QList<int>, tracks);
    const QString path = m_folder.filePath(name);
    QStringList expected = mido({QStringLiteral("dump"), path});
    QVERIFY(!expected.isEmpty());
    expected = expected.filter(QRegularExpression(QStringLiteral("^\\d")));

    TSMF file(true);
    QCOMPARE(file.readFile(path), QString());
    QCOMPARE(sorted(eventLines(file)), sorted(expected));
    QCOMPARE(file.timeSig(), timeSig);
    QCOMPARE(file.tempo(), tempo);
    QCOMPARE(file.key(), key);
    QCOMPARE(file.trackNumbers(), tracks);
}

void TestSMFMido::writtenFilesReadBackThroughMido()
{
    // Track 0: 3/4, C minor, two tempi and SysEx; track 1: notes with SysEx
    // between them; track 2: a program, a controller, a bend and pressure.
    const QByteArray bytes = midiFile(
        1, 96,
        {midiTrackChunk("00 ff 58 04 03 02 18 08 00 ff 59 02 fd 01 00 ff 51 03 0b 71 b0"
                        " 00 f0 05 7e 7f 09 01 f7 89 00 ff 51 03 0f 42 40"),
         midiTrackChunk("00 90 3c 40 60 80 3c 00 00 f0 03 43 10 f7 00 90 3e 50 60 90 3e 00"
                        " 00 90 40 60 81 40 80 40 00"),
         midiTrackChunk("00 c1 20 00 b1 07 64 30 e1 00 50 30 d1 22 60 91 2b 40 60 81 2b 00")});
    TSMF source(true);
    QCOMPARE(source.readBlob(bytes), QString());
    QVERIFY(source.hasTempoMapTrack());
    const QString path = m_folder.filePath(QStringLiteral("written.mid"));
    QVERIFY(source.writeFile(path));

    QStringList seen = mido({QStringLiteral("dump"), path});
    QCOMPARE(seen.filter(QRegularExpression(QStringLiteral("^end"))),
             (QStringList{"end 0", "end 1", "end 2"}));
    seen = seen.filter(QRegularExpression(QStringLiteral("^\\d")));
    QCOMPARE(sorted(seen), sorted(eventLines(source)));

    TSMF readBack(true);
    QCOMPARE(readBack.readFile(path), QString());
    QCOMPARE(eventLines(readBack), eventLines(source));
    QCOMPARE(readBack.timeSig(), source.timeSig());
    QCOMPARE(readBack.tempo(), source.tempo());
    QCOMPARE(readBack.key(), source.key());
    // Every note of track 1 is still there after the SysEx between them.
    QCOMPARE(eventLines(readBack).filter(QRegularExpression(QStringLiteral("^1 \\d+ 7 "))).size(), 3);
}

void TestSMFMido::fileValuesGoToTheTempoTrack()
{
    TMidiPlayScore score;
    score.timeSig = TTimeSigClass::ts34;
    score.tempo = 90;
    score.key = TKey(TTonalityClass::tonMajor, 2, true);
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, QStringLiteral("L4CD"), true);
    TMidiPlayPart part(notes, 2, 0, 1);
    part.setVolume(100);
    score.parts = {part};
    TSMF file;
    file.setParts(score);
    const QString path = m_folder.filePath(QStringLiteral("values.mid"));
    QVERIFY(file.writeFile(path));

    // 90 crotchets a minute: 666667 microseconds; D major is 1 × 256 + 2 + 7.
    QCOMPARE(mido({QStringLiteral("dump"), path}),
             (QStringList{"0 0 4 3/4", "0 0 3 265", "0 0 5 666667", "end 0",
                          "1 0 2 b10764", "1 0 7 913c50", "1 256 6 913c00", "1 256 7 913e50",
                          "1 512 6 913e00", "end 1"}));
}

KORVEL_TEST_GUILESS_MAIN(TestSMFMido)
#include "tst_smfmido.moc"
