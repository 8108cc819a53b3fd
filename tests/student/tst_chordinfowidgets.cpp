/*
 * Builds the two chord info panels on chords from a seed database, drives them through child
 * widgets found by object name, and checks what they list, draw and play. Expected values are
 * either literals or worked out from the same catalogue the panel reads, while sound is judged by
 * the words a recording MIDI output receives. The small helpers reduce notations, music strings
 * and MIDI words to lists of key numbers, so that what is drawn and what is played can be compared
 * with one another. The chord catalogue, harmony data, program settings and audio system are
 * singletons shared by all tests, so init() must renew them before a test and cleanup() must
 * silence the player after it.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/chordframe.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/dchoinfowidget.h"
#include "student/vchoproinfowidget.h"
#include "support/listwidgetrows.h"
#include "support/recordingmidioutput.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/notes/musicstring.h"
#include "widgets/listwidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

// The chord info panels of lesson pages on the seed's chords: the
// harmony drills' chords in major and minor, and the chord dictionary with
// its page properties, each showing the selected chord in notation and
// playing it through the MIDI player.
class TestChordInfoWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around every test, which for a
    // test with data means around every row.
    void initTestCase();
    void init();
    void cleanup();

    // The harmony drills' chords.
    void harmonyListsTheChordsOfMajor();
    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the
    // table, then the test runs once per row. Renaming one without the other breaks the pair.
    void harmonyLabelsInTheProgramsSymbolSet_data();
    void harmonyLabelsInTheProgramsSymbolSet();
    void harmonyMinorKeepsTheChordItHas_data();
    void harmonyMinorKeepsTheChordItHas();
    void harmonyPlayAfterTheTonic_data();
    void harmonyPlayAfterTheTonic();
    void harmonyChordsWithoutNotesOrLabel();
    void harmonyOctaveOffsetMovesTheChord();

    // The chord dictionary.
    void dictionaryListsChordRecognitionChords();
    void dictionaryNumbers_data();
    void dictionaryNumbers();
    void dictionaryNumbersIgnoreTheFilters();
    void dictionaryFlagsFromPageText_data();
    void dictionaryFlagsFromPageText();
    void dictionaryJazzSymbolsShowAndFilter();
    void dictionarySymbolFrames_data();
    void dictionarySymbolFrames();
    void dictionaryVoicedStaves();
    void dictionaryChordWithoutEnabledVoicings();
    void dictionaryClickPlaysInTheChosenStyle_data();
    void dictionaryClickPlaysInTheChosenStyle();
    void dictionaryVoicedClicksVary();
    void dictionaryLayoutSizes_data();
    void dictionaryLayoutSizes();

    void pictureOnScreen();

private:
    // Lives for the whole run, because init() reads the chords from its database again and again.
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<SoundDeviceLists> m_devices;
    // Set anew by init() together with m_devices; tests read it for what was sounded.
    RecordingMidiOutput *m_output = nullptr;
    // The symbol set in force before the first test, put back by cleanup().
    bool m_langChopro = false;
};

namespace {

using Groups = QList<QList<int>>;

// Both panels call their list "chordList", so one lookup serves them. The callers use the result
// directly, so a rename of that object has to be followed here.
TListWidget *chordListOf(const QWidget *widget)
{
    return widget->findChild<TListWidget *>(QStringLiteral("chordList"));
}

// The widget may be const, but the notation comes back mutable, since some tests click it or emit
// its signal.
TNotation *notationOf(const QWidget *widget, const char *name)
{
    return widget->findChild<TNotation *>(QLatin1String(name));
}

// The MIDI numbers voice 0 of the part sounds, in order; empty for a
// missing part.
QList<int> partKeys(const TNotation *score, int part)
{
    QList<int> keys;
    if (part >= score->partCount())
        return keys;
    QList<TMidiPlayNote> notes;
    score->part(part)->voiceMusicEvents(notes, 0);
    for (const TMidiPlayNote &note : notes) {
        // Events without a pitch are left out, so a staff holding no notes gives an empty list,
        // just as a missing part does. A caller that needs to tell the two apart has to check
        // partCount() itself.
        if (note.isPitched())
            keys << note.noteNum;
    }
    return keys;
}

QList<int> stringKeys(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, false);
    QList<int> keys;
    for (const TMidiPlayNote &note : notes)
        keys << note.noteNum;
    // Sorted from low to high, whereas partKeys() keeps the order of the staff. Comparing the two
    // therefore also demands that the part gives its keys in ascending order.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// What the output sounded, as the groups of keys struck together: a group
// ends at the first note-off after its note-ons.
Groups soundedGroups(const RecordingMidiOutput &output)
{
    Groups groups;
    bool open = false;
    for (quint32 word : output.shortWords()) {
        // A short MIDI word holds the status in its lowest byte, then the key, then the velocity.
        // For example 0x643C90 is a note-on (0x90) of key 0x3C = 60 with velocity 0x64 = 100. The
        // mask 0xf0 drops the channel, so notes of all channels fall into the same groups.
        const int status = int(word & 0xf0);
        const int velocity = int((word >> 16) & 0x7f);
        const bool on = status == 0x90 && velocity > 0;
        // By the MIDI standard a note-on with velocity 0 is a note-off, so both forms have to
        // close a group.
        const bool off = status == 0x80 || (status == 0x90 && velocity == 0);
        if (on) {
            // On 60, on 64, on 67, three offs, on 67 gives {60 64 67} and {67}: the first note-on
            // opens a group, the next two join it, and the first off closes it. The two further
            // offs change nothing. Keys keep the order in which they were sent.
            if (!open)
                groups << QList<int>();
            groups.last() << int((word >> 8) & 0x7f);
            open = true;
        } else if (off) {
            open = false;
        }
    }
    return groups;
}

// Text for failure messages: the groups {60, 64, 67} and {67} become "60 64 67 | 67". It is a
// QByteArray because QVERIFY2 wants a plain char pointer, which callers take with constData().
QByteArray describe(const Groups &groups)
{
    QStringList texts;
    for (const QList<int> &group : groups) {
        QStringList keys;
        for (int key : group)
            keys << QString::number(key);
        texts << keys.join(QLatin1Char(' '));
    }
    return texts.join(QStringLiteral(" | ")).toLatin1();
}

// The size is compared first so that the start index given to mid() cannot be negative. {60} {60
// 64 67} ends with {60 64 67}; an empty tail fits any groups.
bool endsWith(const Groups &groups, const Groups &tail)
{
    return groups.size() >= tail.size() && groups.mid(groups.size() - tail.size()) == tail;
}

// Gives a const chord for reading expected values; tests that alter a chord fetch it from the
// catalogue themselves.
const TChord *chordOf(int number)
{
    return TChordCatalogue::instance()->chords.findChord(number);
}

QStringList frameTexts(const QWidget *widget)
{
    QStringList texts;
    // The frames are numbered from 1 in their object names, so the text at index 0 is that of
    // chordSymbol1. The list has one entry per frame, with an empty string for an unused one.
    for (int k = 1; k <= TDChoInfoWidget::symbolFrameCount; ++k)
        texts << widget->findChild<TChordFrame *>(QStringLiteral("chordSymbol%1").arg(k))->chord();
    return texts;
}

// Numbers of chords in THarData, the harmony drills' own numbering. They depend on the seed, and
// some tests also write them as literals, such as the label "[13]".
constexpr int kTonicChord = 1;
constexpr int kDominantChord = 13;
constexpr int kMediantChord = 7;
// From here on the numbers belong to TChordCatalogue. The two numberings have nothing to do with
// each other, so a constant of one group must not be looked up in the other.
constexpr int kMajorSeventh = 5;
constexpr int kMinorSeventh = 14;
constexpr int kMajorTriad = 17;
constexpr int kMajorFirstInversion = 16;

} // namespace

void TestChordInfoWidgets::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    // A failure here makes Qt Test skip the tests, so none runs without its database.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Has to be read before the first init(), which overwrites the setting.
    m_langChopro = TProgramSettings::instance()->LANG_CHOPRO;
}

// Every test starts from the chords as the seed has them and a recording
// MIDI output.
void TestChordInfoWidgets::init()
{
    // Tests change catalogue chords in place, clearing names, marks and voicings or adding
    // symbols. Loading again before the next test undoes this, so no test has to restore what it
    // changed.
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
    // Only the harmony panel reads the chord-progression data.
    if (QByteArray(QTest::currentTestFunction()).startsWith("harmony")
        || THarData::instance().chords.isEmpty()) {
        // The name of the running test decides the reload, so a test that alters THarData, or
        // needs it unaltered, must have a name beginning with "harmony". Other tests load it only
        // while it is empty, as when pictureOnScreen() runs alone.
        QStringList messages;
        loadHarmonyData(THarData::instance(), m_seed->database(), messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
    }
    TProgramSettings::instance()->LANG_CHOPRO = false;

    // The order counts: the device is added, then named in the settings, then opened, so that what
    // the player sends arrives in m_output.
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Synth"));
    TProgramSettings::instance()->midi_output_device = m_output->name;
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    // A fast tempo lets the played groups end well within the time for which the QTRY macros keep
    // trying, five seconds by default.
    TAudioSystem::instance()->midiPlay.setTempo(480);
    // Drops whatever has been recorded up to now, so that soundedGroups() sees the test's own
    // notes alone.
    m_output->forget();
}

void TestChordInfoWidgets::cleanup()
{
    // Runs after a failed test too, which may have returned in the middle of playing. The panels
    // were locals of the test and are gone by now, so the player must stop and let go of their
    // notation before the devices are released.
    TAudioSystem::instance()->stopAll();
    TAudioSystem::instance()->midiPlay.detachNotation();
    m_devices.reset();
    TProgramSettings::instance()->LANG_CHOPRO = m_langChopro;
}

void TestChordInfoWidgets::harmonyListsTheChordsOfMajor()
{
    // The panel is never shown in this test: everything checked is its state straight after
    // construction.
    TVChoProInfoWidget widget;
    QCOMPARE(widget.title(), QStringLiteral("Select a chord from the list to see its notes"));
    QVERIFY(widget.findChild<QRadioButton *>(QStringLiteral("showMajor"))->isChecked());
    QVERIFY(widget.findChild<QCheckBox *>(QStringLiteral("playTonic"))->isChecked());
    QVERIFY(!widget.findChild<QCheckBox *>(QStringLiteral("arpeggiate"))->isChecked());

    // The expected rows come from the harmony data in its own order, so the comparison checks the
    // order of the list as well as its content. voicingNum is read only for chords of major, and a
    // negative one marks a chord that cannot be written out.
    QList<int> major;
    for (const THar_DBChord *chord : THarData::instance().chords) {
        if (chord->major && chord->pureConstruction->voicingNum >= 0)
            major << chord->chordNum;
    }
    const TListWidget *list = chordListOf(&widget);
    QCOMPARE(listedValues(list), major);
    QCOMPARE(list->currentRow(), 0);

    // The tonic triad over middle C as one whole-note chord in C major.
    const TNotation *score = notationOf(&widget, "notationChord");
    // The parentheses around the list are needed: without them the preprocessor would split the
    // macro's arguments at the commas inside the braces.
    QCOMPARE(partKeys(score, 0), (QList<int>{60, 64, 67}));
    QCOMPARE(score->part(0)->keySignature().getAccidentals(), 0);
    QCOMPARE(score->justified, TNotationJustification::SingleMiddle);
    QVERIFY(!score->timeSigDraw);
}

void TestChordInfoWidgets::harmonyLabelsInTheProgramsSymbolSet_data()
{
    // The value LANG_CHOPRO has while the panel is being built; the test turns it round
    // afterwards.
    QTest::addColumn<bool>("secondSet");
    QTest::addColumn<int>("chordNum");
    QTest::addColumn<QString>("text");
    // Figures stand after the numeral, one above the other written with "/".
    QTest::newRow("root position") << false << kTonicChord << "I";
    QTest::newRow("first inversion") << false << 2 << "I6";
    QTest::newRow("six-four") << false << 3 << "I6/4";
    QTest::newRow("four-three") << false << 24 << "ii4/3";
    // Chord 3 stands in both sets, "I6/4" in the first and "Ic" in the second, so the two rows
    // differ by the setting alone.
    QTest::newRow("second set: letters") << true << 3 << "Ic";
}

void TestChordInfoWidgets::harmonyLabelsInTheProgramsSymbolSet()
{
    QFETCH(bool, secondSet);
    QFETCH(int, chordNum);
    QFETCH(QString, text);
    // Must come before the panel is constructed, since that is when the symbol set is read.
    TProgramSettings::instance()->LANG_CHOPRO = secondSet;
    TVChoProInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The style read when the widget was built stays.
    TProgramSettings::instance()->LANG_CHOPRO = !secondSet;
    // Going to minor and back refills the list after the setting was turned round. Without the two
    // clicks the labels would still be those made at construction and would say nothing about a
    // later refill.
    QRadioButton *minor = widget.findChild<QRadioButton *>(QStringLiteral("showMinor"));
    QTest::mouseClick(minor, Qt::LeftButton);
    QTest::mouseClick(widget.findChild<QRadioButton *>(QStringLiteral("showMajor")),
                      Qt::LeftButton);
    const TListWidget *list = chordListOf(&widget);
    // rowOfValue() gives -1 for a chord that is not listed, which has to be ruled out before
    // item() is asked for the row.
    const int row = list->rowOfValue(chordNum);
    QVERIFY(row >= 0);
    QCOMPARE(list->item(row)->text(), text);
}

void TestChordInfoWidgets::harmonyMinorKeepsTheChordItHas_data()
{
    QTest::addColumn<int>("chordNum");
    // The chord expected to be selected after the change to minor: the same one if minor has it,
    // otherwise the first of the list.
    QTest::addColumn<int>("minorChord");
    QTest::addColumn<QList<int>>("minorKeys");
    // The dominant keeps its major third in harmonic minor.
    QTest::newRow("dominant, in both") << kDominantChord << kDominantChord
                                       << QList<int>{67, 71, 74};
    QTest::newRow("tonic, in both") << kTonicChord << kTonicChord << QList<int>{60, 63, 67};
    // The mediant of major has no place in minor: the first chord instead.
    QTest::newRow("mediant, major only") << kMediantChord << kTonicChord
                                         << QList<int>{60, 63, 67};
}

void TestChordInfoWidgets::harmonyMinorKeepsTheChordItHas()
{
    QFETCH(int, chordNum);
    QFETCH(int, minorChord);
    QFETCH(QList<int>, minorKeys);
    TVChoProInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = chordListOf(&widget);
    QVERIFY(list->selectValue(chordNum) >= 0);
    // Kept for the way back at the end of the test, where the same rows have to appear in the same
    // order.
    const QList<int> majorList = listedValues(list);

    QTest::mouseClick(widget.findChild<QRadioButton *>(QStringLiteral("showMinor")),
                      Qt::LeftButton);
    QCOMPARE(list->currentValue(-1), minorChord);
    // Makes sure that the change really swapped the rows; if both lists were equal, finding the
    // major list again later would prove nothing.
    QVERIFY(listedValues(list) != majorList);
    for (int value : listedValues(list))
        QVERIFY(THarData::instance().findChord(value)->minor);
    const TNotation *score = notationOf(&widget, "notationChord");
    QCOMPARE(partKeys(score, 0), minorKeys);
    QCOMPARE(score->part(0)->keySignature(), TKeySignature(3, false));

    // A click on the checked button refills the same list and keeps the chord.
    QTest::mouseClick(widget.findChild<QRadioButton *>(QStringLiteral("showMinor")),
                      Qt::LeftButton);
    QCOMPARE(list->currentValue(-1), minorChord);
    // Still one part: drawing the chord again replaces the score and does not add to it.
    QCOMPARE(score->partCount(), 1);
    // Back in major the chord is found again.
    QTest::mouseClick(widget.findChild<QRadioButton *>(QStringLiteral("showMajor")),
                      Qt::LeftButton);
    QCOMPARE(listedValues(list), majorList);
    // What is carried over is the chord selected at the moment of the change. In the mediant row,
    // chord 7 gave way to chord 1 in minor, so back in major chord 1 stays selected although 7 is
    // listed again.
    QCOMPARE(list->currentValue(-1), minorChord);
    QCOMPARE(score->part(0)->keySignature().getAccidentals(), 0);
}

void TestChordInfoWidgets::harmonyPlayAfterTheTonic_data()
{
    QTest::addColumn<bool>("minor");
    QTest::addColumn<bool>("playTonic");
    QTest::addColumn<bool>("arpeggiate");
    // Keys struck together form one group, so a block chord is a single group and a broken one has
    // a group per note. The dominant broken after the tonic gives {60 64 67} {67} {71} {74}; key
    // 67 appears twice because the tonic ends before the first broken note.
    QTest::addColumn<Groups>("groups");
    QTest::newRow("tonic, then broken")
        << false << true << true << Groups{{60, 64, 67}, {67}, {71}, {74}};
    QTest::newRow("tonic, then block") << false << true << false
                                       << Groups{{60, 64, 67}, {67, 71, 74}};
    QTest::newRow("block alone") << false << false << false << Groups{{67, 71, 74}};
    QTest::newRow("broken alone") << false << false << true << Groups{{67}, {71}, {74}};
    // Only the tonic changes with the mode, its third falling from 64 to 63; the dominant keeps
    // 71.
    QTest::newRow("minor tonic, then broken")
        << true << true << true << Groups{{60, 63, 67}, {67}, {71}, {74}};
}

void TestChordInfoWidgets::harmonyPlayAfterTheTonic()
{
    QFETCH(bool, minor);
    QFETCH(bool, playTonic);
    QFETCH(bool, arpeggiate);
    QFETCH(Groups, groups);
    TVChoProInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    if (minor) {
        QTest::mouseClick(widget.findChild<QRadioButton *>(QStringLiteral("showMinor")),
                          Qt::LeftButton);
    }
    // Chosen after the change of mode, so that the selection does not depend on how the panel
    // carries a chord over.
    chordListOf(&widget)->selectValue(kDominantChord);
    // Set outright instead of clicked, so the result does not depend on the state the boxes start
    // in.
    widget.findChild<QCheckBox *>(QStringLiteral("playTonic"))->setChecked(playTonic);
    widget.findChild<QCheckBox *>(QStringLiteral("arpeggiate"))->setChecked(arpeggiate);
    QTest::mouseClick(widget.findChild<QPushButton *>(QStringLiteral("btnPlayChord")),
                      Qt::LeftButton);
    QTRY_COMPARE(soundedGroups(*m_output), groups);
    // The player has to come to rest while the panel still exists, as the panel is destroyed when
    // the function returns.
    QTRY_VERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
}

void TestChordInfoWidgets::harmonyChordsWithoutNotesOrLabel()
{
    // A chord without a pure construction cannot be written out; one
    // without a label is named by its number.
    THar_DBChord *unwritten = THarData::instance().findChord(kMediantChord);
    // The panel lists a chord only if its voicingNum is 0 or more, so -1 takes the mediant out of
    // the list. The change needs no undoing: the next harmony test loads the data afresh.
    unwritten->pureConstruction->voicingNum = -1;
    // This is the label used in major with LANG_CHOPRO off, the setting init() leaves, so emptying
    // it alone brings up the number.
    THarData::instance().findChord(kDominantChord)->csSym1Maj.clear();
    TVChoProInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = chordListOf(&widget);
    QCOMPARE(list->rowOfValue(kMediantChord), -1);
    QVERIFY(list->selectValue(kDominantChord) >= 0);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("[13]"));

    // A row whose chord has gone: no notes, and Play stays silent.
    list->addItem(QStringLiteral("gone"), 9999);
    // No harmony chord has this number, so the row can be selected while its lookup finds nothing
    // to draw or play.
    list->selectValue(9999);
    const TNotation *score = notationOf(&widget, "notationChord");
    QCOMPARE(score->partCount(), 0);
    QTest::mouseClick(widget.findChild<QPushButton *>(QStringLiteral("btnPlayChord")),
                      Qt::LeftButton);
    QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    QVERIFY(soundedGroups(*m_output).isEmpty());
}

void TestChordInfoWidgets::harmonyOctaveOffsetMovesTheChord()
{
    // Changed before the panel is built. One octave down is 12 semitones: 67, 71, 74 become 55,
    // 59, 62, and the same shift has to show in the notation and in the sound.
    THarData::instance().findChord(kDominantChord)->pureConstruction->lessonsOctaveAdjust = -1;
    TVChoProInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    chordListOf(&widget)->selectValue(kDominantChord);
    QCOMPARE(partKeys(notationOf(&widget, "notationChord"), 0), (QList<int>{55, 59, 62}));
    widget.findChild<QCheckBox *>(QStringLiteral("playTonic"))->setChecked(false);
    QTest::mouseClick(widget.findChild<QPushButton *>(QStringLiteral("btnPlayChord")),
                      Qt::LeftButton);
    QTRY_COMPARE(soundedGroups(*m_output), (Groups{{55, 59, 62}}));
}

void TestChordInfoWidgets::dictionaryListsChordRecognitionChords()
{
    TChord *unmarked = TChordCatalogue::instance()->chords.findChord(kMajorTriad);
    // Taking the mark off one chord guarantees that the filter has something to leave out,
    // whatever the seed marks.
    unmarked->CHOREC = false;
    TDChoInfoWidget widget;
    QVERIFY(widget.title().isEmpty());
    QCOMPARE(widget.chordNumbers(), QString());
    QVERIFY(!widget.showVoiced() && !widget.showJazzSymbols() && !widget.onlyJazzSymbols());
    QVERIFY(widget.onlyChoRec());

    // Numbers and names are gathered in one pass over the catalogue, so the two later comparisons
    // also check that the list keeps the catalogue's order.
    QList<int> marked;
    QStringList names;
    for (const TChord *chord : TChordCatalogue::instance()->chords) {
        if (chord->CHOREC) {
            marked << chord->CHORD_NUM;
            names << chord->CHORD_NAME_CLASSICAL;
        }
    }
    const TListWidget *list = chordListOf(&widget);
    QCOMPARE(listedValues(list), marked);
    QVERIFY(!marked.contains(kMajorTriad));
    // Classical names, in the catalogue's alphabetical order.
    QCOMPARE(listedTexts(list), names);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Major triad with added second"));
    QCOMPARE(list->currentRow(), 0);

    const TChord *first = chordOf(list->valueAt(0, -1));
    QCOMPARE(partKeys(notationOf(&widget, "notation"), 0), stringKeys(first->NOTES_MP));
    QCOMPARE(frameTexts(&widget).first(), first->symbols.at(0)->SYMBOL);
    // The panel is never shown here, so isVisible() would be false for every child. isHidden()
    // tells whether the child itself was hidden, which is what counts.
    for (const char *hidden : {"labelVoiced", "notationVoiced", "labelJazzSymbols",
                               "jazzSymbolGroup"}) {
        QVERIFY2(widget.findChild<QWidget *>(QLatin1String(hidden))->isHidden(), hidden);
    }
    QVERIFY(widget.findChild<QRadioButton *>(QStringLiteral("styleBlock"))->isChecked());

    // With this filter off, and the one for jazz symbols off from the start, the unmarked triad
    // has to come back too.
    widget.setOnlyChoRec(false);
    QCOMPARE(list->count(), TChordCatalogue::instance()->chords.count());
}

void TestChordInfoWidgets::dictionaryNumbers_data()
{
    // The text as a page would write it; the next column is what the property gives back once
    // entries that name no chord have been dropped.
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("readBack");
    // Empty: the whole catalogue.
    QTest::addColumn<QList<int>>("listed");
    QTest::newRow("in the page's order") << "12,7,40" << "12,7,40" << QList<int>{12, 7, 40};
    // The blanks around 5 are trimmed, x is no number and 999 is not in the catalogue, so "5"
    // remains.
    QTest::newRow("spaces, a word and a missing row") << " 5 , x ,999" << "5" << QList<int>{5};
    QTest::newRow("a missing row among others") << "5,999" << "5" << QList<int>{5};
    QTest::newRow("duplicates stay") << "5,,5" << "5,5" << QList<int>{5, 5};
    // Nothing usable is left, so the property reads back empty and the panel lists its chords as
    // if no numbers had been given.
    QTest::newRow("only missing rows") << "999,998" << "" << QList<int>{};
    QTest::newRow("empty") << "" << "" << QList<int>{};
}

void TestChordInfoWidgets::dictionaryNumbers()
{
    QFETCH(QString, written);
    QFETCH(QString, readBack);
    QFETCH(QList<int>, listed);
    TDChoInfoWidget widget;
    // Starts from a list that names a chord, so that the rows with empty text have to undo
    // something instead of finding the panel as it was built.
    widget.setChordNumbers(QStringLiteral("11"));
    // Goes through the property system, as a page does. setProperty() returns false for a name the
    // class does not declare, so this also guards the property's name.
    QVERIFY(widget.setProperty("chordNumbers", written));
    QCOMPARE(widget.property("chordNumbers").toString(), readBack);
    const TListWidget *list = chordListOf(&widget);
    if (listed.isEmpty())
        QCOMPARE(list->count(), TChordCatalogue::instance()->chords.count());
    else
        QCOMPARE(listedValues(list), listed);
    QCOMPARE(list->currentRow(), 0);
    // Whatever the list now holds, its first row must be selected and drawn.
    QCOMPARE(partKeys(notationOf(&widget, "notation"), 0),
             stringKeys(chordOf(list->valueAt(0, -1))->NOTES_MP));
}

void TestChordInfoWidgets::dictionaryNumbersIgnoreTheFilters()
{
    // Chord 16 has no symbols either, so it fails both filters and can be listed only because the
    // page names it.
    TChordCatalogue::instance()->chords.findChord(kMajorFirstInversion)->CHOREC = false;
    TDChoInfoWidget widget;
    widget.setOnlyJazzSymbols(true);
    QCOMPARE(chordListOf(&widget)->rowOfValue(kMajorFirstInversion), -1);
    // Neither marked for recognition nor with symbols, and still listed.
    widget.setChordNumbers(QStringLiteral("16,5"));
    QCOMPARE(listedValues(chordListOf(&widget)), (QList<int>{kMajorFirstInversion, 5}));
    // The symbol frames of a chord without symbols stay empty.
    QCOMPARE(frameTexts(&widget).join(QString()), QString());
}

void TestChordInfoWidgets::dictionaryFlagsFromPageText_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    // Four properties with six texts each make 24 rows. The empty text, "0" and "false" in any
    // case count as false and other words as true, which is how QVariant turns a string into a
    // bool.
    for (const char *name : {"showVoiced", "showJazzSymbols", "onlyJazzSymbols", "onlyChoRec"}) {
        const QByteArray property(name);
        QTest::addRow("%s: False", name) << property << "False" << false;
        QTest::addRow("%s: FALSE", name) << property << "FALSE" << false;
        QTest::addRow("%s: 0", name) << property << "0" << false;
        QTest::addRow("%s: empty", name) << property << "" << false;
        QTest::addRow("%s: true", name) << property << "true" << true;
        QTest::addRow("%s: yes", name) << property << "yes" << true;
    }
}

// The page writes every attribute as text.
void TestChordInfoWidgets::dictionaryFlagsFromPageText()
{
    QFETCH(QByteArray, property);
    QFETCH(QString, text);
    QFETCH(bool, value);
    TDChoInfoWidget widget;
    // Starts from the opposite value, so that the text has to bring about a change: for "yes" the
    // flag is first false and must become true.
    widget.setProperty(property.constData(), !value);
    QVERIFY(widget.setProperty(property.constData(), text));
    QCOMPARE(widget.property(property.constData()).toBool(), value);
}

void TestChordInfoWidgets::dictionaryJazzSymbolsShowAndFilter()
{
    TDChoInfoWidget widget;
    TListWidget *list = chordListOf(&widget);
    auto *group = widget.findChild<QWidget *>(QStringLiteral("jazzSymbolGroup"));
    auto *caption = widget.findChild<QWidget *>(QStringLiteral("labelJazzSymbols"));
    // The number of rows before any filter for symbols, to be reached again once that filter is
    // off.
    const int all = list->count();

    widget.setOnlyJazzSymbols(true);
    // The symbol group is shown while either flag is on. Here the filter alone brings it up, and
    // showJazzSymbols stays false.
    QVERIFY(!group->isHidden() && !caption->isHidden());
    QVERIFY(list->count() < all);
    for (int value : listedValues(list))
        QVERIFY(chordOf(value)->hasSymbols());
    QVERIFY(!widget.showJazzSymbols());

    // The names turn to jazz names at the next refill only.
    const QStringList classical = listedTexts(list);
    widget.setShowJazzSymbols(true);
    QCOMPARE(listedTexts(list), classical);
    // This change refills the list, and now the jazz names appear. The group stays visible because
    // showJazzSymbols is still on.
    widget.setOnlyJazzSymbols(false);
    QVERIFY(!group->isHidden());
    QCOMPARE(list->count(), all);
    QCOMPARE(list->item(list->rowOfValue(kMajorSeventh))->text(), QStringLiteral("Major 7th"));
    widget.setShowJazzSymbols(false);
    QVERIFY(group->isHidden() && caption->isHidden());
    // A chord without a jazz name keeps its own name.
    TChordCatalogue::instance()->chords.findChord(kMajorSeventh)->CHORD_NAME_JAZZ.clear();
    widget.setShowJazzSymbols(true);
    // This filter is on from the start; setting it again serves to refill the list, which happens
    // even when the value does not change.
    widget.setOnlyChoRec(true);
    QCOMPARE(list->item(list->rowOfValue(kMajorSeventh))->text(), chordOf(kMajorSeventh)->name);
}

void TestChordInfoWidgets::dictionarySymbolFrames_data()
{
    QTest::addColumn<int>("chordNum");
    // How many symbols the test appends to those the chord already has in the seed.
    QTest::addColumn<int>("extraSymbols");
    QTest::addColumn<int>("filled");
    QTest::newRow("three symbols") << kMinorSeventh << 0 << 3;
    QTest::newRow("none") << kMajorFirstInversion << 0 << 0;
    // The chord's 3 symbols and 12 more make 15 for 12 frames, so the last three have no place.
    QTest::newRow("more than twelve: the first twelve") << kMinorSeventh << 12 << 12;
}

void TestChordInfoWidgets::dictionarySymbolFrames()
{
    QFETCH(int, chordNum);
    QFETCH(int, extraSymbols);
    QFETCH(int, filled);
    TChord *chord = TChordCatalogue::instance()->chords.findChord(chordNum);
    // The added texts run from "m!7" to "m!18", all different, so a symbol in the wrong frame
    // would be noticed.
    for (int i = 0; i < extraSymbols; ++i) {
        auto *symbol = new TChordSymbol;
        symbol->SYMBOL = QStringLiteral("m!%1").arg(i + 7);
        chord->symbols.append(symbol);
    }
    TDChoInfoWidget widget;
    widget.setShowJazzSymbols(true);
    // A chord with every frame in use before.
    widget.setChordNumbers(QStringLiteral("%1,%2").arg(kMajorSeventh).arg(chordNum));
    // Row 0, the major seventh, was drawn when the list was filled. Moving to row 1 must also
    // empty the frames the new chord does not need: with three symbols, frames 4 to 12.
    chordListOf(&widget)->selectRow(1);
    const QStringList texts = frameTexts(&widget);
    for (int i = 0; i < TDChoInfoWidget::symbolFrameCount; ++i) {
        const QString expected = i < filled ? chord->symbols.at(i)->SYMBOL : QString();
        QCOMPARE(texts.at(i), expected);
    }
    auto *frame = widget.findChild<TChordFrame *>(QStringLiteral("chordSymbol7"));
    QVERIFY(frame->isJazz());
    QCOMPARE(frame->parentWidget()->objectName(), QStringLiteral("jazzSymbolGroup"));
}

void TestChordInfoWidgets::dictionaryVoicedStaves()
{
    TDChoInfoWidget widget;
    QVERIFY(widget.setProperty("showVoiced", QStringLiteral("true")));
    QVERIFY(!widget.findChild<QWidget *>(QStringLiteral("labelVoiced"))->isHidden());
    TNotation *voiced = notationOf(&widget, "notationVoiced");
    QVERIFY(!voiced->isHidden());
    widget.setChordNumbers(QString::number(kMajorSeventh));

    QCOMPARE(voiced->partCount(), 2);
    QCOMPARE(voiced->part(1)->clefType, TClefTypeClass::ctBass);
    QCOMPARE(voiced->part(0)->clefType, TClefTypeClass::ctTreble);
    // One of the chord's voicings: its upper part above, its lower part
    // below, each sounding together.
    const QList<int> upper = partKeys(voiced, 0);
    const QList<int> lower = partKeys(voiced, 1);
    // The voicing shown is drawn at random, so any of the chord's voicings is accepted, but both
    // staves have to come from the same one.
    bool found = false;
    for (const TChordVoicing *voicing : chordOf(kMajorSeventh)->voicings) {
        found = found || (upper == stringKeys(voicing->NOTES_MP_T)
                          && lower == stringKeys(voicing->NOTES_MP_B));
    }
    QVERIFY2(found, describe({upper, lower}).constData());
    // As many events as keys means that the upper part holds its notes and nothing else, such as a
    // rest.
    QList<TMidiPlayNote> events;
    voiced->part(0)->voiceMusicEvents(events, 0);
    QCOMPARE(events.count(), upper.count());
    QCOMPARE(events.last().duration, 1);

    widget.setShowVoiced(false);
    QVERIFY(voiced->isHidden());
}

void TestChordInfoWidgets::dictionaryChordWithoutEnabledVoicings()
{
    TChord *chord = TChordCatalogue::instance()->chords.findChord(kMajorSeventh);
    // Two ways of having nothing to show: the major seventh keeps its voicings but all are
    // disabled, while the minor seventh loses them altogether.
    for (TChordVoicing *voicing : chord->voicings)
        voicing->ENABLED = false;
    TChordCatalogue::instance()->chords.findChord(kMinorSeventh)->voicings.clear();
    TDChoInfoWidget widget;
    widget.setShowVoiced(true);
    const TNotation *voiced = notationOf(&widget, "notationVoiced");
    for (int number : {kMajorSeventh, kMinorSeventh}) {
        widget.setChordNumbers(QString::number(number));
        // partKeys() is empty for a missing part as well as for an empty one, so this does not
        // settle how many staves remain.
        QVERIFY(partKeys(voiced, 0).isEmpty());
        QVERIFY(partKeys(voiced, 1).isEmpty());
        // The written chord is there all the same.
        QCOMPARE(partKeys(notationOf(&widget, "notation"), 0),
                 stringKeys(chordOf(number)->NOTES_MP));
        // A click on the empty staves plays nothing.
        emit notationOf(&widget, "notationVoiced")->Clicked();
        QTRY_VERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
        QVERIFY(soundedGroups(*m_output).isEmpty());
    }
}

void TestChordInfoWidgets::dictionaryClickPlaysInTheChosenStyle_data()
{
    QTest::addColumn<QString>("style");
    // The groups with which the record has to end, not the whole record.
    QTest::addColumn<Groups>("groups");
    QTest::newRow("block") << "styleBlock" << Groups{{60, 64, 67}};
    QTest::newRow("arpeggio") << "styleArpeggio" << Groups{{60}, {64}, {67}};
    QTest::newRow("arpeggio, then block")
        << "styleArpeggioBlock" << Groups{{60}, {64}, {67}, {60, 64, 67}};
}

void TestChordInfoWidgets::dictionaryClickPlaysInTheChosenStyle()
{
    QFETCH(QString, style);
    QFETCH(Groups, groups);
    TDChoInfoWidget widget;
    widget.setChordNumbers(QString::number(kMajorTriad));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The style is chosen before the notation is clicked, since the click is what starts the
    // playing.
    QTest::mouseClick(widget.findChild<QRadioButton *>(style), Qt::LeftButton);
    TNotation *notation = notationOf(&widget, "notation");
    QTest::mouseClick(notation->widget(), Qt::LeftButton, Qt::NoModifier,
                      notation->widget()->rect().center());
    // The notation's own start may have sounded before the chord took over.
    QTRY_VERIFY2(endsWith(soundedGroups(*m_output), groups),
                 describe(soundedGroups(*m_output)).constData());
    QTRY_VERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
}

void TestChordInfoWidgets::dictionaryVoicedClicksVary()
{
    TDChoInfoWidget widget;
    widget.setShowVoiced(true);
    widget.setChordNumbers(QString::number(kMajorSeventh));
    QSet<QList<int>> voicings;
    // Lower and upper part are joined into one music string and sorted, so that a voicing can be
    // recognised by its keys whatever the order in which they sound.
    for (const TChordVoicing *voicing : chordOf(kMajorSeventh)->voicings)
        voicings << stringKeys(voicing->NOTES_MP_B + voicing->NOTES_MP_T);
    // The loop below can only find two different voicings if the chord has several; this states
    // how many the seed gives.
    QCOMPARE(voicings.size(), 4);
    // Each click draws a voicing afresh: before long two differ.
    QSet<QList<int>> heard;
    // Stops as soon as two different voicings were heard. If the four are equally likely, forty
    // clicks in a row giving the same one has a chance of 1 in 4 to the power 39.
    for (int click = 0; click < 40 && heard.size() < 2; ++click) {
        // Clears the record, so that the first group below belongs to this click and not to an
        // earlier one.
        m_output->forget();
        emit notationOf(&widget, "notationVoiced")->Clicked();
        QTRY_VERIFY(!soundedGroups(*m_output).isEmpty());
        QList<int> keys = soundedGroups(*m_output).first();
        std::sort(keys.begin(), keys.end());
        QVERIFY2(voicings.contains(keys), describe({keys}).constData());
        heard << keys;
        // Ends this chord before the next click, so that its remaining notes do not run into the
        // next record.
        TAudioSystem::instance()->midiPlay.stop();
    }
    QCOMPARE(heard.size(), 2);
}

void TestChordInfoWidgets::dictionaryLayoutSizes_data()
{
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<QString>("skinSize");
    // -1: the font the desktop gives.
    QTest::addColumn<int>("bigFont");
    QTest::addColumn<int>("smallFont");
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<int>("notationWidth");
    QTest::newRow("desktop") << false << QString() << -1 << -1 << 240 << 130;
    QTest::newRow("mobile") << true << QString() << 20 << 16 << 360 << 200;
    // A phone carries both properties, mobile and the skin size. Its widths are half those of the
    // mobile layout: 180 for 360 and 100 for 200.
    QTest::newRow("phone") << true << "iphone" << 10 << 16 << 180 << 100;
}

// The style sheet's sizes for the layout of the page's window.
void TestChordInfoWidgets::dictionaryLayoutSizes()
{
    QFETCH(bool, mobile);
    QFETCH(QString, skinSize);
    QFETCH(int, bigFont);
    QFETCH(int, smallFont);
    QFETCH(int, listWidth);
    QFETCH(int, notationWidth);

    StyleSheetInForce style;
    QWidget window;
    // The properties have to be on the window before the panel is built and shown: style rules
    // that depend on a property are evaluated when a widget is polished, and a later change does
    // not apply them by itself.
    window.setProperty("mobile", mobile);
    if (!skinSize.isEmpty())
        window.setProperty("skinsize", skinSize);
    // Owned by the window, which deletes it at the end of the test.
    auto *widget = new TDChoInfoWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The style sheet's widths are of the content, without the frame.
    const auto about = [](int width, int wanted) { return width >= wanted && width < wanted + 20; };
    // The check leaves room for the frame: a wanted width of 240 accepts 240 to 259.
    QVERIFY2(about(chordListOf(widget)->minimumWidth(), listWidth),
             QByteArray::number(chordListOf(widget)->minimumWidth()).constData());
    for (const char *name : {"notation", "notationVoiced"}) {
        const TNotation *notation = notationOf(widget, name);
        QVERIFY2(about(notation->minimumWidth(), notationWidth),
                 QByteArray::number(notation->minimumWidth()).constData());
        QVERIFY(about(notation->minimumHeight(), 130));
    }
    const int big = widget->findChild<QLabel *>(QStringLiteral("labelChords"))->font().pixelSize();
    const int small =
        widget->findChild<QRadioButton *>(QStringLiteral("styleBlock"))->font().pixelSize();
    if (bigFont > 0) {
        QCOMPARE(big, bigFont);
        QCOMPARE(chordListOf(widget)->font().pixelSize(), bigFont);
        QCOMPARE(small, smallFont);
    } else {
        // The desktop font differs between machines, so all that can be asked is that none of the
        // mobile and phone sizes took effect.
        QVERIFY(big != 20 && big != 10);
        QVERIFY(small != 16);
    }
}

// Both panels at the size their forms give them, everything shown.
void TestChordInfoWidgets::pictureOnScreen()
{
    StyleSheetInForce style;
    TVChoProInfoWidget harmony;
    TDChoInfoWidget dictionary;
    dictionary.setShowVoiced(true);
    dictionary.setShowJazzSymbols(true);
    dictionary.setOnlyChoRec(true);
    harmony.show();
    // Placed below the first panel, so that neither covers the other on the screen.
    dictionary.move(0, harmony.frameGeometry().bottom() + 1);
    dictionary.show();
    QVERIFY(QTest::qWaitForWindowExposed(&harmony));
    QVERIFY(QTest::qWaitForWindowExposed(&dictionary));
    chordListOf(&harmony)->selectValue(30);
    chordListOf(&dictionary)->selectValue(kMinorSeventh);
    // Both pictures are taken after the chords were selected; the checks further down cut their
    // parts out of these pictures.
    const WidgetPicture harmonyPicture(&harmony, QStringLiteral("vchoproinfowidget"));
    const WidgetPicture dictionaryPicture(&dictionary, QStringLiteral("dchoinfowidget"));

    QList<const QWidget *> whole;
    for (const char *name : {"showMajor", "showMinor", "label", "notationChord", "playTonic",
                             "arpeggiate", "btnPlayChord"})
        whole << harmony.findChild<QWidget *>(QLatin1String(name));
    for (const char *name : {"labelChords", "labelNotes", "labelVoiced", "labelJazzSymbols",
                             "notation", "notationVoiced", "chordSymbol1", "chordSymbol12",
                             "label_3", "styleBlock", "styleArpeggio", "styleArpeggioBlock"})
        whole << dictionary.findChild<QWidget *>(QLatin1String(name));
    // The text is empty when all the listed widgets are shown whole; otherwise it serves as the
    // failure message.
    const QString cut = widgetNotShownWhole(whole);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    QVERIFY(chordListOf(&dictionary)->minimumWidth() >= 240);
    QVERIFY(notationOf(&dictionary, "notation")->minimumWidth() >= 130);

    // Notes are drawn in dark ink on each notation, the symbols in their
    // frames.
    for (const TNotation *score : {notationOf(&harmony, "notationChord")}) {
        const QImage part = harmonyPicture.part(score->viewport());
        QVERIFY(WidgetPicture::darkest(part) < 100);
    }
    // The minor seventh has three symbols, so chordSymbol3 is the last frame with ink in it; a
    // later one would be blank and fail.
    for (const char *name : {"notation", "notationVoiced", "chordSymbol1", "chordSymbol3"}) {
        const QWidget *shown = dictionary.findChild<QWidget *>(QLatin1String(name));
        const QImage part = dictionaryPicture.part(shown);
        QVERIFY2(WidgetPicture::darkest(part) < 100, name);
    }
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it, or its meta-object would be missing.
KORVEL_TEST_MAIN(TestChordInfoWidgets)
#include "tst_chordinfowidgets.moc"
