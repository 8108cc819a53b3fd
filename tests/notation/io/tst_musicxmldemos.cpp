// MusicXML written by a real notation program: the demo scores that
// Debian's musescore3 package ships, exported by it at test time, read by
// us, exported by us and read back by it and by lilypond's musicxml2ly.

#include "notation/io/notationdocument.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationnote.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvoice.h"
#include "support/musescoredemos.h"
#include "support/notationelement.h"
#include "support/notationnotes.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Each row takes one demo score through the whole chain of exports and reads. The rows share the
// temporary folder and keep apart by using the demo's base name in their file names.
class TestMusicXmlDemos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void demos_data();
    void demos();

private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_folder;
    // Set by initTestCase before the first row runs.
    QString m_demos;
};

namespace {

const TKey noKey(TTonalityClass::tonNone, TKeySignature());
// Looks for an event marked three in the time of two, and stops at the first. Other ratios, such
// as 6 to 4, do not count.
bool hasTriplet(const TNotationScore &score)
{
    for (int p = 0; p < score.partCount(); ++p) {
        const TNotationPart *part = score.part(p);
        for (int m = 0; m < part->measureCount(); ++m) {
            const TNotationMeasure *measure = part->measureAt(m);
            for (int v = 0; v < measure->voiceCount(); ++v) {
                const TNotationVoice *voice = measure->voiceAt(v);
                for (int e = 0; e < voice->eventCount(); ++e) {
                    if (voice->event(e)->tupletLeft == 3 && voice->event(e)->tupletRight == 2)
                        return true;
                }
            }
        }
    }
    return false;
}

// Gives an empty array if the file cannot be opened, so a search in it finds nothing.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Runs once before the rows. A skip or failure here keeps the rows from running at all, so they
// can rely on the demo folder, the temporary folder and the time signatures.
void TestMusicXmlDemos::initTestCase()
{
    m_demos = museScoreDemosFolder();
    if (m_demos.isEmpty())
        QSKIP("musescore3 is not installed (scripts/install-deps.sh installs it)");
    QVERIFY(m_folder.isValid());
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

// The timeSig column is not fetched in demos but looked up by name in the QTEST there.
void TestMusicXmlDemos::demos_data()
{
    QTest::addColumn<QString>("demo");
    QTest::addColumn<QStringList>("partNames");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("timeSig");

    QTest::newRow("brass quartet") << "Brassed_Up.mscx"
                                   << QStringList{"B♭ Trumpet", "Trombone", "Trombone", "Tuba"} << 27
                                   << int(TTimeSigClass::tsCC);
    QTest::newRow("strings with grace notes")
        << "Dynamic_Strings.mscx" << QStringList{"Violin", "Violin", "Viola", "Violoncello"} << 19
        << int(TTimeSigClass::ts44);
    QTest::newRow("fugue") << "Fugue_1.mscx"
                           << QStringList{"Violin I", "Violin II", "Viola", "Violoncello"} << 29
                           << int(TTimeSigClass::ts44);
    // One piano on two staves becomes two parts with the same name. The brace that joins them is
    // checked further down.
    QTest::newRow("two-staff piano") << "Reunion.mscz" << QStringList{"Piano", "Piano"} << 23
                                     << int(TTimeSigClass::ts44);
    QTest::newRow("piano melody") << "Unclaimed_Gift.mscx" << QStringList{"Piano"} << 40
                                  << int(TTimeSigClass::ts44);
}

// The order of the steps matters, because each one uses files or scores of the one before.
// QCOMPARE and QVERIFY leave the function on failure, so no later step works on a missing file.
void TestMusicXmlDemos::demos()
{
    QFETCH(QString, demo);
    QFETCH(QStringList, partNames);
    QFETCH(int, bars);
    const QString name = QFileInfo(demo).completeBaseName();
    const QString plain = m_folder.filePath(name + QStringLiteral(".musicxml"));
    const QString compressed = m_folder.filePath(name + QStringLiteral(".mxl"));
    QCOMPARE(exportWithMuseScore(QDir(m_demos).filePath(demo), plain), QString());
    QCOMPARE(exportWithMuseScore(QDir(m_demos).filePath(demo), compressed), QString());

    TNotationScore score;
    QCOMPARE(TNotationDocument::readMusicXmlFile(score, plain), QString());
    TNotationScore packed;
    QCOMPARE(TNotationDocument::loadCompressedMusicXmlFile(packed, compressed, noKey), QString());
    // The plain and the compressed export must give the same score, so both go through the same
    // checks.
    for (const TNotationScore *read : {&score, &packed}) {
        QCOMPARE(read->partCount(), partNames.size());
        for (int p = 0; p < partNames.size(); ++p) {
            QCOMPARE(read->part(p)->partName, partNames.at(p));
            QCOMPARE(read->part(p)->measureCount(), bars);
        }
        QCOMPARE(read->barCount(), bars);
        QTEST(read->barAt(0)->timeSig, "timeSig");
    }
    QCOMPARE(soundingNotes(packed), soundingNotes(score));

    if (name == QLatin1String("Brassed_Up")) {
        // The trumpet sounds a major second below its written notes.
        const QByteArray xml = contents(plain);
        // Finds the first written pitch of the part with id P1. If there is no step element the
        // result is -1, which the next check catches.
        const int written = xml.indexOf("<step>", xml.indexOf("<part id=\"P1\">"));
        QVERIFY(written > 0);
        const TNotationVoice *voice = nullptr;
        // The break leaves only the innermost loop. The two outer loops stop because voice is set
        // by then.
        for (int m = 0; m < score.part(0)->measureCount() && !voice; ++m) {
            const TNotationMeasure *measure = score.part(0)->measureAt(m);
            for (int v = 0; v < measure->voiceCount() && !voice; ++v) {
                for (int e = 0; e < measure->voiceAt(v)->eventCount(); ++e) {
                    if (measure->voiceAt(v)->event(e)->noteCount() > 0) {
                        voice = measure->voiceAt(v);
                        break;
                    }
                }
            }
        }
        QVERIFY(voice);
        // Rests carry no notes and are passed over, so that this event matches the first step
        // element in the XML.
        const TNotationEvent *first = nullptr;
        for (int e = 0; e < voice->eventCount() && !first; ++e) {
            if (voice->event(e)->noteCount() > 0)
                first = voice->event(e);
        }
        // The tag name with its brackets is six characters long, and the letter follows directly.
        // The octave tag below takes eight.
        const QString step = QString::fromUtf8(xml.mid(written + 6, 1));
        const int octaveAt = xml.indexOf("<octave>", written);
        const int octave = xml.mid(octaveAt + 8, 1).toInt();
        // The alter element is optional and stands between step and octave. One found after the
        // octave belongs to a later note and must not be used.
        const int alterAt = xml.indexOf("<alter>", written);
        const int alter = alterAt > 0 && alterAt < octaveAt ? xml.mid(alterAt + 7, 2).trimmed().toInt() : 0;
        static const QString letters = QStringLiteral("CDEFGAB");
        // Each letter has five names, from double flat to double sharp, with the natural in the
        // middle at offset 2. B flat is 6 * 5 - 1 + 2 = 31.
        const TNoteName writtenName = TNoteName(letters.indexOf(step) * 5 + alter + 2);
        // MusicXML counts middle C as octave 4 and the score counts it as octave 5, hence the
        // added 1. The 2 taken off is the major second in semitones.
        QCOMPARE(noteMidiNumber(first->note(0)->noteName, first->note(0)->octave),
                 noteMidiNumber(writtenName, octave + 1) - 2);
    }
    if (name == QLatin1String("Reunion")) {
        QVERIFY(score.part(0)->hasBrace);
        QVERIFY(hasTriplet(score));
    }

    // Our export reads back with the same notes, in musescore3 and in
    // musicxml2ly; musescore3's re-export reads back the same again and
    // keeps our ties and time symbols.
    const QString ours = m_folder.filePath(name + QStringLiteral(".ours.musicxml"));
    QCOMPARE(TNotationDocument::saveMusicXmlFile(score, ours), QString());
    TNotationScore again;
    QCOMPARE(TNotationDocument::readMusicXmlFile(again, ours), QString());
    // Compares through firstDifference, so that a failure shows where the notes part and not just
    // that they do.
    QCOMPARE(firstDifference(soundingNotes(score), soundingNotes(again)), QString());

    const QString back = m_folder.filePath(name + QStringLiteral(".back.musicxml"));
    // The re-export is made from our file, not from the demo, so it shows what the other program
    // understood of our output.
    QCOMPARE(exportWithMuseScore(ours, back), QString());
    TNotationScore returned;
    QCOMPARE(TNotationDocument::readMusicXmlFile(returned, back), QString());
    QCOMPARE(firstDifference(soundingNotes(score), soundingNotes(returned)), QString());
    const QByteArray ourText = contents(ours);
    const QByteArray backText = contents(back);
    // These checks depend on what our export holds: a demo without ties or time symbols has
    // nothing to keep and passes.
    if (ourText.contains("<tied type=\"start\"/>"))
        QVERIFY(backText.contains("<tied type=\"start\"/>"));
    if (ourText.contains("symbol=\"cut\""))
        QVERIFY(backText.contains("symbol=\"cut\""));
    if (ourText.contains("symbol=\"common\""))
        QVERIFY(backText.contains("symbol=\"common\""));

    // The converter is optional, and without it the row still passes. It runs inside the temporary
    // folder, so the relative output name does not leave files elsewhere.
    if (!QStandardPaths::findExecutable(QStringLiteral("musicxml2ly")).isEmpty())
        QCOMPARE(runHeadless(QStringLiteral("musicxml2ly"),
                             {QStringLiteral("-o"), name + QStringLiteral(".ly"), ours},
                             m_folder.path()),
                 QString());
}

// The moc include below has to stay, since the Q_OBJECT class is declared in this cpp file.
KORVEL_TEST_MAIN(TestMusicXmlDemos)
#include "tst_musicxmldemos.moc"
