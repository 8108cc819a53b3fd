/*
 * Checks how the nine modulation types turn a key signature into a starting and a target key, and
 * how a recording stored in C is moved into those keys and split into two spelt parts. The
 * recording tests write a small MIDI file into the seeded database, read it back with readMidi and
 * pass it to prepareParts. That call changes the file in place and fills the two note lists. The
 * tests then compare note names, sounding pitches and the note-on events of the moved file.
 */
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/midibytes.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/modulation.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"

#include <QMap>
#include <QTest>

using N = TNoteNameClass;
using T = TTonalityClass;

class TestModulation : public QObject
{
    Q_OBJECT

private slots:
    void typesJoinTheirKeys_data();
    void typesJoinTheirKeys();
    void fromKeyAndToKey_data();
    void fromKeyAndToKey();
    void missingRecording();
    void recordingMovesIntoTheQuestionKeys_data();
    void recordingMovesIntoTheQuestionKeys();
    void partsShowThePlayedNotesInEachKey_data();
    void partsShowThePlayedNotesInEachKey();
};

namespace {

// A recording in C major as the tables keep it: track 0 the time and key
// signature, track 1 the crotchets C4 E4, track 2 the crotchets G3 B3.
QByteArray recordingInC()
{
    // Kept in C so that expected numbers are easy to derive: the row with tonic C gets 60, 64 and
    // 55, 59 back unchanged, and other rows add one fixed distance to them.
    return midiFile(1, 96,
                    {midiTrackChunk("00 ff 58 04 04 02 18 08 00 ff 59 02 00 00"),
                     midiTrackChunk("00 90 3c 50 60 80 3c 00 00 90 40 50 60 80 40 00"),
                     midiTrackChunk("00 90 37 50 60 80 37 00 00 90 3b 50 60 80 3b 00")});
}

// Crotchets at 96 ticks; each MIDI number a note of the track.
QByteArray crotchetTrack(const QList<int> &numbers)
{
    // Each number becomes eight bytes, so four notes make a body of 32. A number has to stay below
    // 128, since a MIDI data byte leaves the top bit clear.
    QByteArray body;
    for (int number : numbers) {
        // Delta 0, note-on at velocity 80; delta 96, note-off.
        for (int byte : {0x00, 0x90, number, 0x50, 0x60, 0x80, number, 0x00})
            body.append(char(byte));
    }
    // This helper takes raw bytes, whereas midiTrackChunk used above takes hex text.
    return midiTrackChunkOf(body);
}

QByteArray recordingOf(const QList<int> &track1, const QList<int> &track2)
{
    // The first track is the same for all callers, even for notes meant in C minor; only the note
    // numbers differ.
    return midiFile(1, 96, {midiTrackChunk("00 ff 58 04 04 02 18 08 00 ff 59 02 00 00"), crotchetTrack(track1),
                            crotchetTrack(track2)});
}

QString insertRecording(const SeedDatabase &seed, int modulationId, int fileId, const QByteArray &blob)
{
    // An empty return value means success, which is why callers compare it with QString(). A
    // failure in prepare or exec comes back as its message.
    TTaskResult result;
    // Firebird's UPDATE OR INSERT matches on the primary key when no other columns are named. A
    // row the seed already has under the same ids is thus replaced instead of causing a key error.
    TSqlQuery insert(seed.database());
    if (!insert.prepare(result, QStringLiteral("UPDATE OR INSERT INTO C_MODULATION_MIDI (MODULATION_ID, FILE_ID, "
                                               "MIDIFILE_BLOB) VALUES (:id, :file, :blob)")))
        return result.message();
    insert.bindValue(QStringLiteral(":id"), modulationId);
    insert.bindValue(QStringLiteral(":file"), fileId);
    insert.bindValue(QStringLiteral(":blob"), blob);
    insert.exec(result);
    return result.message();
}

// Of the sounding notes; the parts end with the rest that fills the bar.
QList<int> noteNames(const QList<TMidiPlayNote> &notes)
{
    // Collects the spelling, so F sharp and G flat differ here although they share a MIDI number.
    QList<int> names;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            names.append(note.noteName);
    }
    return names;
}

QList<int> midiNumbers(const QList<TMidiPlayNote> &notes)
{
    // The number is worked out from the spelt pitch and not taken from noteNum. A note with the
    // right name but the wrong octave is therefore caught when the result is compared with the
    // track.
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            numbers.append(note.pitch().midiNumber());
    }
    return numbers;
}

QList<int> pitchClasses(const QList<TMidiPlayNote> &notes)
{
    // Drops the octave: 62 and 66 become 2 and 6, and 70 and 74 become 10 and 2.
    QList<int> classes;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            classes.append(note.pitch().midiNumber() % Music::SemitonesPerOctave);
    }
    return classes;
}

// The note-on numbers of each track, in order.
QMap<int, QList<int>> noteOnsByTrack(const TSMF &file)
{
    // A track without note-ons gets no entry, and value() then gives an empty list for it.
    QMap<int, QList<int>> notes;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == TSMFEvent::evNoteOn)
            notes[event.track].append(event.firstData());
    }
    return notes;
}

} // namespace

void TestModulation::typesJoinTheirKeys_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("modulationId");
    QTest::addColumn<TKey>("target");
    // Signatures count sharps as positive and flats as negative. The two limits keep both keys
    // within seven accidentals: a move to the subdominant lowers the signature by one, so it may
    // start no lower than -6, where the target has seven flats.
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");

    // From C major for the major types, from A minor for the minor ones.
    QTest::newRow("major to subdominant") << 0 << 2 << TKey(T::tonMajor, 1, false) << -6 << 7;
    // The dominant has one sharp more than the starting key, so 6 is the highest start: 6 + 1 = 7.
    QTest::newRow("major to dominant") << 1 << 1 << TKey(T::tonMajor, 1, true) << -7 << 6;
    QTest::newRow("major to relative minor") << 2 << 3 << TKey::aMinor() << -7 << 7;
    QTest::newRow("major to minor supertonic") << 3 << 8 << TKey(T::tonHarmonicMinor, 1, false) << -6 << 7;
    QTest::newRow("minor to minor dominant") << 4 << 7 << TKey(T::tonHarmonicMinor, 1, true) << -7 << 6;
    QTest::newRow("minor to minor subdominant") << 5 << 6 << TKey(T::tonHarmonicMinor, 1, false) << -6 << 7;
    // From minor to major on the same tonic the signature rises by three, which leaves 4 as the
    // highest start: 4 + 3 = 7.
    QTest::newRow("minor to major tonic") << 6 << 5 << TKey(T::tonMajor, 3, true) << -7 << 4;
    // Relative keys share a signature, so the whole range from -7 to 7 is open.
    QTest::newRow("minor to relative major") << 7 << 4 << TKey::cMajor() << -7 << 7;
    QTest::newRow("minor to relative major of the dominant")
        << 8 << 9 << TKey(T::tonMajor, 1, true) << -7 << 6;
}

void TestModulation::typesJoinTheirKeys()
{
    QFETCH(int, number);
    QFETCH(int, modulationId);
    QFETCH(TKey, target);
    QFETCH(int, lowest);
    QFETCH(int, highest);

    // Checked before indexing, as the rows go up to position 8.
    QCOMPARE(modulations().count(), 9);
    const TModulation *modulation = modulations().at(number);
    // Position in the list and number must agree, because the tests here pick a type with
    // at(number). The modulationId is a separate value: number 0 has id 2.
    QCOMPARE(modulation->number, number);
    QCOMPARE(modulation->modulationId, modulationId);
    QCOMPARE(modulation->lowestKeySignature, lowest);
    QCOMPARE(modulation->highestKeySignature, highest);
    // By code: the sharps flag of a key without accidentals is a spelling choice.
    QCOMPARE(modulation->toKey(modulation->fromKey(0)).code(), target.code());
}

void TestModulation::fromKeyAndToKey_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("keySignature");
    QTest::addColumn<TKey>("starting");
    QTest::addColumn<TKey>("target");

    QTest::newRow("minor type from 0: A minor")
        << 4 << 0 << TKey::aMinor() << TKey(T::tonHarmonicMinor, 1, true);
    // Three flats give E flat major; its dominant has one flat fewer, -3 + 1 = -2, which is B flat
    // major.
    QTest::newRow("major type from -3: E flat major")
        << 1 << -3 << TKey(T::tonMajor, 3, false) << TKey(T::tonMajor, 2, false);
    // The signature rises from -3 to 0, so three flats lead to a key without accidentals.
    QTest::newRow("minor to major tonic from C minor") << 6 << -3 << TKey::cMinor() << TKey::cMajor();
    QTest::newRow("relative minor from C major") << 2 << 0 << TKey::cMajor() << TKey::aMinor();
    QTest::newRow("down a major second from A minor")
        << 8 << 0 << TKey::aMinor() << TKey(T::tonMajor, 1, true);
}

void TestModulation::fromKeyAndToKey()
{
    QFETCH(int, number);
    QFETCH(int, keySignature);
    QFETCH(TKey, starting);
    QFETCH(TKey, target);
    const TModulation *modulation = modulations().at(number);
    QCOMPARE(modulation->fromKey(keySignature), starting);
    // Only the target is compared by code. The starting key above must be equal as a whole.
    QCOMPARE(modulation->toKey(starting).code(), target.code());
}

void TestModulation::missingRecording()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TSMF file;
    // Position 6 has modulationId 5, so the message names the type by number first and by id
    // second. The 30 is the requested file, which the seed does not hold.
    QCOMPARE(modulations().at(6)->readMidi(file, seed.database(), 30),
             QStringLiteral("Internal error: Unable to read modulation 6 file id 5 num 30."));
    // On failure the file stays without events, so no half-read recording is passed on.
    QCOMPARE(file.eventCount(), 0);
}

void TestModulation::recordingMovesIntoTheQuestionKeys_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("keySignature");
    QTest::addColumn<QList<int>>("firstNames");
    QTest::addColumn<QList<int>>("secondNames");
    QTest::addColumn<QList<int>>("firstPitchClasses");
    QTest::addColumn<QList<int>>("track1");
    QTest::addColumn<QList<int>>("track2");

    // D lies two semitones above C, so 60, 64 become 62, 66 and 55, 59 become 57, 61. The B flat
    // row below goes up ten semitones, 60 to 70, and not down two.
    QTest::newRow("D major to A major")
        << 1 << 2 << QList<int>{N::nnD, N::nnFsh} << QList<int>{N::nnA, N::nnCsh} << QList<int>{2, 6}
        << QList<int>{62, 66} << QList<int>{57, 61};
    // The target key holds no A natural: the passage is still in B flat.
    QTest::newRow("B flat major to E flat major")
        << 0 << -2 << QList<int>{N::nnBfl, N::nnD} << QList<int>{N::nnF, N::nnA} << QList<int>{10, 2}
        << QList<int>{70, 74} << QList<int>{65, 69};
    // The signature is -3, but the tonic is still C. The distance follows the tonic, so the
    // numbers stay 60, 64 and 55, 59, and E and B natural are spelt as in C major.
    QTest::newRow("tonic C leaves the file alone")
        << 6 << -3 << QList<int>{N::nnC, N::nnE} << QList<int>{N::nnG, N::nnB} << QList<int>{0, 4}
        << QList<int>{60, 64} << QList<int>{55, 59};
}

void TestModulation::recordingMovesIntoTheQuestionKeys()
{
    QFETCH(int, number);
    QFETCH(int, keySignature);
    QFETCH(QList<int>, firstNames);
    QFETCH(QList<int>, secondNames);
    QFETCH(QList<int>, firstPitchClasses);
    QFETCH(QList<int>, track1);
    QFETCH(QList<int>, track2);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const TModulation *modulation = modulations().at(number);
    // Stored under the modulationId, not the number, and under the file id 7 that readMidi asks
    // for below. If the two ids differed, the test could read some other row or none.
    QCOMPARE(insertRecording(seed, modulation->modulationId, 7, recordingInC()), QString());

    TSMF file;
    QCOMPARE(modulation->readMidi(file, seed.database(), 7), QString());
    const TKey starting = modulation->fromKey(keySignature);
    QList<TMidiPlayNote> first;
    QList<TMidiPlayNote> second;
    // Has to run between readMidi and noteOnsByTrack: it needs the events that were read, and only
    // after it does the file hold the moved numbers.
    modulation->prepareParts(file, starting, modulation->toKey(starting), first, second);

    QCOMPARE(noteNames(first), firstNames);
    QCOMPARE(noteNames(second), secondNames);
    QCOMPARE(pitchClasses(first), firstPitchClasses);
    const QMap<int, QList<int>> notes = noteOnsByTrack(file);
    // The notes are on tracks 1 and 2; track 0 carries only the signatures.
    QCOMPARE(notes.value(1), track1);
    QCOMPARE(notes.value(2), track2);
    // The spelt parts must sound exactly like the file, octave included, which the pitch classes
    // above cannot show.
    QCOMPARE(midiNumbers(first), track1);
    QCOMPARE(midiNumbers(second), track2);
}

void TestModulation::partsShowThePlayedNotesInEachKey_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("keySignature");
    QTest::addColumn<QList<int>>("recorded1");
    QTest::addColumn<QList<int>>("recorded2");
    QTest::addColumn<QList<int>>("firstNames");
    QTest::addColumn<QList<int>>("secondNames");

    // C major to A minor: the G naturals stay G naturals.
    const QList<int> soprano{67, 67, 68, 69};
    const QList<int> bass{48, 47, 52, 45};
    // In the first part the second G natural is the last note A harmonic minor lacks. From 68 on
    // the target key spells the notes, giving G sharp and not A flat.
    QTest::newRow("C major to A minor")
        << 2 << 0 << soprano << bass << QList<int>{N::nnG, N::nnG, N::nnGsh, N::nnA}
        << QList<int>{N::nnC, N::nnB, N::nnE, N::nnA};
    // A semitone below the recording, as the file plays it.
    QTest::newRow("C flat major to A flat minor")
        << 2 << -7 << soprano << bass << QList<int>{N::nnGfl, N::nnGfl, N::nnG, N::nnAfl}
        << QList<int>{N::nnCfl, N::nnBfl, N::nnEfl, N::nnAfl};
    // C minor to G minor: the B natural is C minor's leading note, and the
    // F sharp after it G minor's, not C minor's G flat.
    QTest::newRow("C minor to G minor")
        << 4 << -3 << QList<int>{63, 62, 66, 67} << QList<int>{48, 47, 50, 43}
        << QList<int>{N::nnEfl, N::nnD, N::nnFsh, N::nnG} << QList<int>{N::nnC, N::nnB, N::nnD, N::nnG};
}

// Whatever the keys, each part holds the notes of its track as the moved
// file plays them: up to the last note the target key lacks spelt in the
// starting key, after it in the target key.
void TestModulation::partsShowThePlayedNotesInEachKey()
{
    QFETCH(int, number);
    QFETCH(int, keySignature);
    QFETCH(QList<int>, recorded1);
    QFETCH(QList<int>, recorded2);
    QFETCH(QList<int>, firstNames);
    QFETCH(QList<int>, secondNames);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const TModulation *modulation = modulations().at(number);
    QCOMPARE(insertRecording(seed, modulation->modulationId, 7, recordingOf(recorded1, recorded2)), QString());
    TSMF file;
    QCOMPARE(modulation->readMidi(file, seed.database(), 7), QString());
    const TKey starting = modulation->fromKey(keySignature);
    QList<TMidiPlayNote> first;
    QList<TMidiPlayNote> second;
    // The names below depend on both keys, so the target must be derived from the same starting
    // key that is passed in.
    modulation->prepareParts(file, starting, modulation->toKey(starting), first, second);

    QCOMPARE(noteNames(first), firstNames);
    QCOMPARE(noteNames(second), secondNames);
    const QMap<int, QList<int>> played = noteOnsByTrack(file);
    QCOMPARE(midiNumbers(first), played.value(1));
    QCOMPARE(midiNumbers(second), played.value(2));
    // The stored number and the spelt pitch are two separate values and can drift apart around an
    // octave break. A C flat played as 47 is written in the octave above the B with the same
    // number, yet has to give 47 again.
    for (const TMidiPlayNote &note : first + second) {
        if (note.isPitched())
            QCOMPARE(note.noteNum, note.pitch().midiNumber());
    }
}

KORVEL_TEST_GUILESS_MAIN(TestModulation)
#include "tst_modulation.moc"
