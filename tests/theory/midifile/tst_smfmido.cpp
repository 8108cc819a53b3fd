#include "core/base/taskresult.h"
#include "support/midibytes.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplayscore.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"

#include <QBuffer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include <algorithm>

using Ev = TSMFEvent;

// Files written by an independent implementation (Debian's python3-mido)
// read into the events it sees, files the program writes read back
// unchanged through it, and files read and written again stay as they are.
class TestSMFMido : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesWrittenByMido_data();
    void filesWrittenByMido();
    void filesHoldingLessThanTheyClaim_data();
    void filesHoldingLessThanTheyClaim();
    void shortKeyAndTimeSignatures_data();
    void shortKeyAndTimeSignatures();
    void readAndWrittenTwice_data();
    void readAndWrittenTwice();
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

// The note-ons and note-offs of event lines as "<tick> <kind> <value>",
// whatever track they are on, sorted.
QStringList noteLines(const QStringList &lines)
{
    static const QRegularExpression note(QStringLiteral("^\\d+ (\\d+ [67] \\w+)$"));
    QStringList notes;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = note.match(line);
        if (match.hasMatch())
            notes.append(match.captured(1));
    }
    return sorted(notes);
}

QByteArray written(const TSMF &file)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!file.write(&buffer))
        return QByteArray("write failed");
    return buffer.data();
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
    const TKey noKey = TSMF().key();
    // The file's metre and tempo are those at tick 0, in either order, the
    // tempo counted in the beats of that metre.
    QTest::newRow("tempo before the metre at tick 0")
        << "tempo-first.mid" << int(TTimeSigClass::ts34) << 120 << noKey << QList<int>{0};
    // Crotchet = 120 is 240 quavers in the 3/8 of the pickup bar; the 4/4
    // of bar 2 neither sets the metre nor converts the tempo.
    QTest::newRow("pickup bar in 3/8 before 4/4")
        << "pickup.mid" << int(TTimeSigClass::ts38) << 240 << TKey(TTonalityClass::tonMajor, 0, false)
        << QList<int>{0, 1};
    // 600000 microseconds: 100; bar 2 (file tick 768) speeds up to 110.
    QTest::newRow("tempo ramp from bar 2")
        << "ramp.mid" << int(TTimeSigClass::ts24) << 100 << TKey(TTonalityClass::tonHarmonicMinor, 6, false)
        << QList<int>{0, 1};
    QTest::newRow("metre, key and tempo change in bar 3")
        << "changes-mid-file.mid" << int(TTimeSigClass::ts44) << 92 << TKey(TTonalityClass::tonMajor, 1, false)
        << QList<int>{0, 1};
    QTest::newRow("no metre: the tempo counts crotchets")
        << "no-metre.mid" << int(TTimeSigClass::tsNone) << 60 << noKey << QList<int>{0};
    // 400000 microseconds: 150 crotchets, 100 dotted crotchets.
    QTest::newRow("metre, key and tempo in the second track")
        << "metre-on-track-1.mid" << int(TTimeSigClass::ts68) << 100 << TKey(TTonalityClass::tonMajor, 3, true)
        << QList<int>{1};
    QTest::newRow("format 2: every sequence a track from tick 0")
        << "format2.mid" << int(TTimeSigClass::ts34) << 120 << TKey(TTonalityClass::tonMajor, 1, true)
        << QList<int>{0, 1};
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
    QCOMPARE(file.loadFile(path), QString());
    QCOMPARE(sorted(eventLines(file)), sorted(expected));
    QCOMPARE(file.timeSig(), timeSig);
    QCOMPARE(file.tempo(), tempo);
    QCOMPARE(file.key(), key);
    QCOMPARE(file.trackNumbers(), tracks);
}

void TestSMFMido::filesHoldingLessThanTheyClaim_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("cut in the header") << "cut-header.mid"
                                       << "MIDI header chunk cut short: 2 of its 6 bytes are in the file.";
    QTest::newRow("cut in the last track")
        << "cut-track.mid" << "MIDI track 2 chunk cut short: 19 of its 24 bytes are in the file.";
    QTest::newRow("a track less than announced")
        << "missing-track.mid" << "MIDI file ends before track 3, but its header announces a track count of 4.";
    QTest::newRow("a track over 64 MiB")
        << "over-limit-track.mid" << "MIDI track 0 chunk of 67108865 bytes is over the limit of 67108864 bytes.";
}

void TestSMFMido::filesHoldingLessThanTheyClaim()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    TSMF file;
    QCOMPARE(file.loadFile(m_folder.filePath(name)), QStringLiteral("Unable to load MIDI file %1\n%2")
                                                         .arg(m_folder.filePath(name), message));
}

void TestSMFMido::shortKeyAndTimeSignatures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<TKey>("key");
    // A key signature of one byte is dropped; the note after it stays.
    QTest::newRow("key signature of one byte")
        << "short-key-signature.mid" << QStringList{"0 0 7 903c50", "0 256 6 903c00"}
        << int(TTimeSigClass::tsNone) << TSMF().key();
    // One byte is dropped; two bytes, without the clocks, are a metre.
    QTest::newRow("time signatures of one and two bytes")
        << "short-time-signature.mid" << QStringList{"0 0 4 3/4", "0 0 7 903e50", "0 256 6 903e00"}
        << int(TTimeSigClass::ts34) << TSMF().key();
}

void TestSMFMido::shortKeyAndTimeSignatures()
{
    QFETCH(QString, name);
    QFETCH(QStringList, events);
    QFETCH(int, timeSig);
    QFETCH(TKey, key);
    TSMF file;
    QCOMPARE(file.loadFile(m_folder.filePath(name)), QString());
    QCOMPARE(eventLines(file), events);
    QCOMPARE(file.timeSig(), timeSig);
    QCOMPARE(file.key(), key);
}

void TestSMFMido::readAndWrittenTwice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    const QList<QPair<const char *, int>> files = {
        {"format0.mid", 1},
        {"format1.mid", 1},
        // A track of more than 1,000,000 bytes.
        {"long-track.mid", 1},
        {"tempo-first.mid", 1},
        {"pickup.mid", 1},
        {"ramp.mid", 1},
        // Written back as the sequences they are.
        {"format2.mid", 2},
        // Ticks off the program's grid: rounded, not truncated, on writing.
        {"fugue-120.mid", 1},
        {"triplets-96.mid", 1},
        // The first writing adds the tempo track, which then stays.
        {"metre-on-track-1.mid", 1},
        {"division-960.mid", 1},
        {"long-deltas-24.mid", 1},
        {"sysex.mid", 1},
        {"sixteen-channels.mid", 1},
        {"compound-12-8.mid", 1},
        {"no-metre.mid", 1},
        {"empty-tracks.mid", 1},
        {"chords-release.mid", 1},
        {"text-and-markers.mid", 1},
        {"changes-mid-file.mid", 1},
    };
    for (const auto &file : files)
        QTest::newRow(file.first) << QString::fromLatin1(file.first) << file.second;
}

// The first writing may drop what the program does not keep and moves
// ticks to the file's division; from then on the bytes stay, and the notes
// are those mido reads from the original.
void TestSMFMido::readAndWrittenTwice()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    const QString path = m_folder.filePath(name);
    TSMF original(true);
    QCOMPARE(original.loadFile(path), QString());
    const QByteArray first = written(original);
    TSMF once(true);
    QCOMPARE(once.readBlob(first), QString());
    const QByteArray second = written(once);
    const auto differsAt = std::mismatch(first.cbegin(), first.cend(), second.cbegin(), second.cend());
    QVERIFY2(first == second, qPrintable(QStringLiteral("the second writing differs at byte %1 of %2")
                                             .arg(differsAt.first - first.cbegin())
                                             .arg(first.size())));
    QCOMPARE(int(qFromBigEndian<quint16>(first.constData() + 8)), format);
    QCOMPARE(once.division(), original.division());
    QCOMPARE(once.timeSig(), original.timeSig());
    QCOMPARE(once.tempo(), original.tempo());
    QCOMPARE(once.key(), original.key());

    TSMF twice(true);
    QCOMPARE(twice.readBlob(second), QString());
    const QStringList notes = noteLines(mido({QStringLiteral("dump"), path}));
    QVERIFY(!notes.isEmpty());
    QCOMPARE(noteLines(eventLines(twice)), notes);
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
    QVERIFY(source.saveFile(path));

    QStringList seen = mido({QStringLiteral("dump"), path});
    QCOMPARE(seen.filter(QRegularExpression(QStringLiteral("^end"))),
             (QStringList{"end 0", "end 1", "end 2"}));
    seen = seen.filter(QRegularExpression(QStringLiteral("^\\d")));
    QCOMPARE(sorted(seen), sorted(eventLines(source)));

    TSMF readBack(true);
    QCOMPARE(readBack.loadFile(path), QString());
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
    QVERIFY(file.saveFile(path));

    // 90 crotchets a minute: 666667 microseconds; D major is 1 × 256 + 2 + 7.
    // The tempo track holds them in the order the events sort at one tick.
    QCOMPARE(mido({QStringLiteral("dump"), path}),
             (QStringList{"0 0 3 265", "0 0 4 3/4", "0 0 5 666667", "end 0",
                          "1 0 2 b10764", "1 0 7 913c50", "1 256 6 913c00", "1 256 7 913e50",
                          "1 512 6 913e00", "end 1"}));
}

KORVEL_TEST_GUILESS_MAIN(TestSMFMido)
#include "tst_smfmido.moc"
