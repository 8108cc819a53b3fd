/*
 * Tests three catalogue browsers against the music theory tables of a seed database. Each test row
 * starts with freshly loaded catalogues and a recording MIDI output, so a test may change the
 * shared tables in place without harming the next. A test then builds a widget, selects a row by
 * list, click or property, and reads back the labels and staves found by object name. The helper
 * functions reduce staves and recorded MIDI words to plain number lists, so that shown notes,
 * expected notes and sounded keys can be compared directly.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/dchoscarelinfowidget.h"
#include "student/dscahomkeyinfowidget.h"
#include "student/dscainfowidget.h"
#include "support/listwidgetrows.h"
#include "support/outsiderichtext.h"
#include "support/personinput.h"
#include "support/recordingmidioutput.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/chordscalerelationlist.h"
#include "theory/catalogues/scalehomekeylist.h"
#include "theory/catalogues/scalelist.h"
#include "theory/duration.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"
#include "widgets/listwidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <memory>

// The scale, chord-scale and home-key browsers of lesson pages on the
// seed's catalogues: what each lists, the notes its staves hold for the
// selected row, what a click on a staff plays and the scale list's numbers
// from the page.
class TestScaleInfoWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, and init and cleanup around every test function and around
    // every row of a data-driven one.
    void initTestCase();
    void init();
    void cleanup();
    void wholeCataloguesListed();
    void descriptionShowsNoPictureFromOutside_data();
    void descriptionShowsNoPictureFromOutside();
    void descriptionOfNestedTablesShowsAsText();
    void scaleStaffAndSteps_data();
    void scaleStaffAndSteps();
    void directionKeepsTheScale();
    void clickOnTheStaffPlaysTheScale();
    void scaleNumbers_data();
    void scaleNumbers();
    void emptyScaleCatalogue();
    void scaleGoneFromTheCatalogue();
    void chordWithItsScales_data();
    void chordWithItsScales();
    void clicksPlayTheChordAndTheClickedScale();
    void chordMissingFromTheCatalogueShowsNothing();
    void everyModeMarksItsDegreeInTheSource();
    void degreeMarks_data();
    void degreeMarks();
    void modeInTwoRowsShowsTheFirst();
    void emptyHomeKeyTable();
    void scaleLayoutSizes_data();
    void scaleLayoutSizes();
    void pictureOnScreen();

private:
    TOutsideRichText m_outside;
    // Opened once for the whole run; init reads the catalogues from it again for each test.
    std::unique_ptr<SeedDatabase> m_seed;
    // Built anew in init and released in cleanup, after playback has been stopped.
    std::unique_ptr<SoundDeviceLists> m_devices;
    // Points at the output that m_devices handed out, so it is good from init until cleanup resets
    // m_devices.
    RecordingMidiOutput *m_output = nullptr;
    // The rhythm names and the instrument found before the first test, put back by cleanup after
    // each one.
    int m_rhythmNames = 0;
    int m_instrument = 0;
};

namespace {

// Catalogue numbers in the seed, not list rows: tests turn them into rows with rowOfValue. The two
// sevenths are chord numbers, the ones above them scale numbers, and the violin is an instrument
// number counted from 1.
constexpr int kMajor = 1;
constexpr int kMelodicMinor = 3;
constexpr int kHarmonicMinor = 4;
constexpr int kDorian = 6;
constexpr int kNaturalMinor = 2;
constexpr int kPhrygianDominant = 26;
constexpr int kDominantSeventh = 11;
constexpr int kMinorMajorSeventh = 32;
constexpr int kViolin = 41;

template <class Widget>
TListWidget *listOf(Widget *widget, const char *name)
{
    // The template keyword is needed because the type of widget depends on the template parameter.
    // An unknown name yields a null pointer, which the callers do not expect.
    return widget->template findChild<TListWidget *>(QLatin1String(name));
}

template <class Widget>
TNotation *notationOf(Widget *widget, const char *name)
{
    return widget->template findChild<TNotation *>(QLatin1String(name));
}

// The MIDI numbers of a part's notes in order; the notes of a chord
// together.
QList<int> pitchesOf(const TNotationPart *part)
{
    QList<TMidiPlayNote> notes;
    part->voiceMusicEvents(notes, 0);
    QList<int> pitches;
    for (const TMidiPlayNote &note : notes)
        pitches << note.noteNum;
    return pitches;
}

QList<int> durationsOf(const TNotationPart *part)
{
    QList<TMidiPlayNote> notes;
    part->voiceMusicEvents(notes, 0);
    QList<int> durations;
    for (const TMidiPlayNote &note : notes)
        durations << note.duration;
    return durations;
}

QList<int> repeated(int value, int count)
{
    // The vector constructor takes the count first and the value second, the reverse of this
    // function's order: repeated(7, 3) gives 7, 7, 7.
    return QVector<int>(count, value).toList();
}

// The steps in semitones between neighbouring pitches.
QList<int> stepsOf(const QList<int> &pitches)
{
    QList<int> steps;
    // Starting at 1 pairs each pitch with the one before it, so 60, 62, 63 gives 2, 1. Falling
    // pitches give negative steps, and a list of fewer than two pitches gives none.
    for (int i = 1; i < pitches.size(); ++i)
        steps << pitches.at(i) - pitches.at(i - 1);
    return steps;
}

QList<int> pitchesOfMusicString(const QString &text)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, text, true);
    QList<int> pitches;
    for (const TMidiPlayNote &note : notes)
        pitches << note.noteNum;
    return pitches;
}

// The indexes of the highlighted events of a part's first measure.
QList<int> markedEvents(TNotationPart *part)
{
    QList<int> marked;
    // Looks at the first voice of the first measure and returns indexes from 0, so a scale's
    // degree 2 is reported as 1.
    const TNotationVoice *voice = part->measure(0)->voice(0);
    for (int i = 0; i < voice->eventCount(); ++i) {
        if (voice->event(i)->highlighted)
            marked << i;
    }
    return marked;
}

QStringList cellTexts(const TNotation *notation)
{
    QStringList texts;
    // With no row 0 in the grid, value() gives an empty row and the result is an empty list. The
    // tests with no scale to show rely on that.
    for (QWidget *cell : notation->cellGrid().cells.value(0)) {
        auto *label = qobject_cast<QLabel *>(cell);
        // A cell that is not a label adds an empty text, so positions in the result still match
        // the cells.
        texts << (label ? label->text() : QString());
    }
    return texts;
}

// The keys sounded after the last change to the program (1 to 128);
// empty when there was none.
QList<int> keysAfterProgram(const RecordingMidiOutput &output, int program)
{
    // Each word packs a short MIDI message with the status in the lowest byte, then the two data
    // bytes. The lower half of the status, the channel, is masked off, so messages on any channel
    // count.
    const QList<quint32> words = output.shortWords();
    int last = -1;
    for (int i = 0; i < words.size(); ++i) {
        // Programs go over the wire from 0, so instrument 41 is looked for as 40: the word 0x28c0
        // has status 0xc0 and data 0x28, which is 40. Later matches overwrite earlier ones,
        // leaving the last.
        if ((words.at(i) & 0xf0) == 0xc0 && int((words.at(i) >> 8) & 0x7f) == program - 1)
            last = i;
    }
    QList<int> keys;
    // The test of last sits in the loop condition, so with no matching program change the loop
    // does not run at all instead of starting from word 0.
    for (int i = last + 1; last >= 0 && i < words.size(); ++i) {
        // A note-on with velocity 0 means note-off in MIDI and is skipped. The word 0x643c90 is a
        // note-on for key 60 at velocity 100 and is kept.
        if ((words.at(i) & 0xf0) == 0x90 && ((words.at(i) >> 16) & 0x7f) > 0)
            keys << int((words.at(i) >> 8) & 0x7f);
    }
    return keys;
}

QList<int> sorted(QList<int> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

// Moves the mouse down the middle of the notation until it is over the
// part, and clicks there; false when no place shows the part.
bool clickOnPart(TNotation *notation, int part)
{
    QWidget *canvas = notation->widget();
    // Half of the narrower width keeps the point on the canvas and inside the visible viewport,
    // even when the canvas is wider than the view.
    const int x = std::min(canvas->width(), notation->viewport()->width()) / 2;
    for (int y = 1; y < canvas->height(); y += 3) {
        // The part under the mouse is known to the notation from mouse moves, so a move is sent
        // before each check. sendEvent delivers it at once, and hover can be read on the next
        // line.
        QMouseEvent move(QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        if (notation->hover.partIndex == part) {
            // Clicks at the very point where the hover matched, so the click lands on the same
            // part.
            QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
            return true;
        }
    }
    return false;
}

} // namespace

void TestScaleInfoWidgets::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    // Time signatures are loaded once, as no test here changes them.
    QVERIFY2(TTimeSigData::load(result, m_seed->database()), qPrintable(result.fullText()));
    m_rhythmNames = TProgramSettings::instance()->LANG_RHYTHM;
    m_instrument = TAudioSystem::instance()->midiPlay.instrument();
}

// Every test starts from the catalogues as the seed has them and a
// recording MIDI output.
void TestScaleInfoWidgets::init()
{
    // The step names follow this shared setting, so each test starts from British names whatever
    // the previous one chose.
    TProgramSettings::instance()->LANG_RHYTHM = TDuration::British;
    TTaskResult result;
    const QSqlDatabase database = m_seed->database();
    // Chords and scales come first because the relations and home keys loaded after them refer to
    // their entries, as in relation->chord and homeKey->scale.
    QVERIFY2(TChordCatalogue::instance()->load(result, database), qPrintable(result.fullText()));
    QVERIFY2(TScaleList::instance()->load(result, database), qPrintable(result.fullText()));
    QVERIFY2(TChordScaleRelationList::instance()->load(result, database),
             qPrintable(result.fullText()));
    QVERIFY2(TScaleHomeKeyList::instance()->load(result, database), qPrintable(result.fullText()));

    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Synth"));
    // The output is chosen by name in the settings before the audio system is told to open one.
    TProgramSettings::instance()->midi_output_device = m_output->name;
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    // A quick tempo keeps short the tests that wait for a whole scale to finish.
    TAudioSystem::instance()->midiPlay.setTempo(480);
    // The record is emptied after opening, so a test sees just the messages of its own clicks.
    m_output->forget();
}

void TestScaleInfoWidgets::cleanup()
{
    // Playback is stopped and the hub let go of its MIDI player before the devices are released,
    // so nothing still sends to an output that is gone.
    TAudioSystem::instance()->stopAll();
    TAudioSystem::instance()->midiHub.setMidiPlay(nullptr);
    TAudioSystem::instance()->midiPlay.setInstrument(m_instrument);
    m_devices.reset();
    TProgramSettings::instance()->LANG_RHYTHM = m_rhythmNames;
}

void TestScaleInfoWidgets::wholeCataloguesListed()
{
    TDScaInfoWidget scales;
    TListWidget *scaleList = listOf(&scales, "scaleList");
    QVERIFY(scales.title().isEmpty());
    QVERIFY(!TScaleList::instance()->isEmpty());
    // The lists are compared unsorted, so the browser must keep the catalogue's order as well as
    // its contents.
    QCOMPARE(listedValues(scaleList), TScaleList::instance()->scaleNumbers());
    QCOMPARE(scaleList->item(0)->text(), TScaleList::instance()->first()->displayName());
    QCOMPARE(scaleList->currentRow(), 0);
    QCOMPARE(scales.findChild<QTextBrowser *>()->toPlainText(),
             TScaleList::instance()->first()->description);
    QVERIFY(scales.findChild<QRadioButton *>(QStringLiteral("dirAsc"))->isChecked());
    QCOMPARE(scales.findChild<QLabel *>(QStringLiteral("keyText"))->text(),
             QStringLiteral("Key: S: Semitone.  T: Tone.  A number indicates the number of "
                            "Semitones from the previous note."));

    TDChoScaRelInfoWidget relations;
    QCOMPARE(relations.title(),
             QStringLiteral("Select a chord from the list to see its related scales"));
    TListWidget *chordList = listOf(&relations, "chordList");
    QList<int> chordNumbers;
    QStringList chordNames;
    for (const TChordScaleRelation *relation : *TChordScaleRelationList::instance()) {
        chordNumbers << relation->chord->CHORD_NUM;
        chordNames << relation->chord->displayName(TChord::JazzName);
    }
    QVERIFY(!chordNumbers.isEmpty());
    // Numbers are sorted on both sides because the chord list is ordered by name, not as the
    // relation table is. This checks that the contents agree; the names below check the order.
    QCOMPARE(sorted(listedValues(chordList)), sorted(chordNumbers));
    // By name, each row showing its chord's jazz name.
    std::sort(chordNames.begin(), chordNames.end());
    QCOMPARE(listedTexts(chordList), chordNames);
    QCOMPARE(chordList->currentRow(), 0);
    QCOMPARE(notationOf(&relations, "chord")->partCount(), 1);

    TDScaHomKeyInfoWidget homeKeys;
    QCOMPARE(homeKeys.title(),
             QStringLiteral("Select a scale/mode from the list to see its home key"));
    QList<int> modes;
    for (const TScaleHomeKey *homeKey : *TScaleHomeKeyList::instance())
        modes << homeKey->scale->SCALE_NUM;
    QVERIFY(!modes.isEmpty());
    TListWidget *modeList = listOf(&homeKeys, "scaleList");
    // Unlike the chord list, the modes stay in the order of their table, which later tests use to
    // match row and entry.
    QCOMPARE(listedValues(modeList), modes);
    QCOMPARE(modeList->currentRow(), 0);
    QCOMPARE(notationOf(&homeKeys, "notation")->partCount(), 2);
}

// A school's scale description names no device, file or web picture that
// shows.
void TestScaleInfoWidgets::descriptionShowsNoPictureFromOutside_data() { m_outside.addRows(); }

void TestScaleInfoWidgets::descriptionShowsNoPictureFromOutside()
{
    QFETCH(QString, html);
    QFETCH(bool, shown);
    // Changes the shared catalogue entry before the widget is built, because the first scale's
    // description is shown from the start. The next init loads the original again.
    TScaleList::instance()->first()->description = html;
    TDScaInfoWidget scales;
    auto *description = scales.findChild<QTextBrowser *>();
    // A fixed size gives the grabbed viewport the same area for every row of the table.
    description->resize(300, 200);
    QCOMPARE(TOutsideRichText::showsRed(description->viewport()->grab().toImage()), shown);
}

// Tables nested past the bound, which had laid out for minutes, show as
// their markup.
void TestScaleInfoWidgets::descriptionOfNestedTablesShowsAsText()
{
    // Thirty tables opened inside each other and never closed, with a single letter at the
    // innermost level.
    const QString nested = QStringLiteral("<table><tr><td>").repeated(30) + QStringLiteral("x");
    TScaleList::instance()->first()->description = nested;
    TDScaInfoWidget scales;
    auto *description = scales.findChild<QTextBrowser *>();
    description->resize(300, 200);
    QVERIFY(!description->viewport()->grab().isNull());
    // Had the text been read as HTML, the tags would be gone and just the letter left. Getting the
    // whole markup back proves it was set as plain text.
    QCOMPARE(description->toPlainText(), nested);
}

void TestScaleInfoWidgets::scaleStaffAndSteps_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("rhythmNames");
    QTest::addColumn<QList<int>>("pitches");
    QTest::addColumn<QStringList>("steps");

    // One name for each gap between neighbours: 60, 62, 64, 65 has gaps of 2, 2 and 1, hence T, T,
    // S. Eight notes therefore have seven steps.
    const QStringList majorBritish = {"T", "T", "S", "T", "T", "T", "S"};
    QTest::newRow("major, British names")
        << kMajor << "dirAsc" << int(TDuration::British)
        << QList<int>{60, 62, 64, 65, 67, 69, 71, 72} << majorBritish;
    QTest::newRow("major, American names")
        << kMajor << "dirAsc" << int(TDuration::American)
        << QList<int>{60, 62, 64, 65, 67, 69, 71, 72}
        << QStringList{"WS", "WS", "HS", "WS", "WS", "WS", "HS"};
    QTest::newRow("major, fractional names take the British words")
        << kMajor << "dirAsc" << int(TDuration::Fractional)
        << QList<int>{60, 62, 64, 65, 67, 69, 71, 72} << majorBritish;
    // Dorian on C holds the notes of D Dorian, a tone lower.
    QTest::newRow("Dorian") << kDorian << "dirAsc" << int(TDuration::British)
                            << QList<int>{60, 62, 63, 65, 67, 69, 70, 72}
                            << QStringList{"T", "S", "T", "T", "T", "S", "T"};
    // From 68 to 71 is three semitones, neither a tone nor a semitone, so the step is shown as the
    // number 3.
    QTest::newRow("harmonic minor") << kHarmonicMinor << "dirAsc" << int(TDuration::British)
                                    << QList<int>{60, 62, 63, 65, 67, 68, 71, 72}
                                    << QStringList{"T", "S", "T", "T", "S", "3", "S"};
    QTest::newRow("harmonic minor descending")
        << kHarmonicMinor << "dirDesc" << int(TDuration::British)
        << QList<int>{72, 71, 68, 67, 65, 63, 62, 60}
        << QStringList{"S", "3", "S", "T", "T", "S", "T"};
    // The top note 72 is written once and shared by both halves, giving 15 notes and 14 steps. The
    // two S in the middle are 71 to 72 and 72 to 71.
    QTest::newRow("major both ways")
        << kMajor << "dirAscDesc" << int(TDuration::British)
        << QList<int>{60, 62, 64, 65, 67, 69, 71, 72, 71, 69, 67, 65, 64, 62, 60}
        << QStringList{"T", "T", "S", "T", "T", "T", "S", "S", "T", "T", "T", "S", "T", "T"};
    // This scale is held from A, 57, and not from middle C like the rows above.
    QTest::newRow("melodic minor ascending")
        << kMelodicMinor << "dirAsc" << int(TDuration::British)
        << QList<int>{57, 59, 60, 62, 64, 66, 68, 69}
        << QStringList{"T", "S", "T", "T", "T", "T", "S"};
    // Up, then down by the natural minor, for both of these choices.
    const QList<int> melodicUpDown = {57, 59, 60, 62, 64, 66, 68, 69, 67, 65, 64, 62, 60, 59, 57};
    const QStringList melodicSteps = {"T", "S", "T", "T", "T", "T", "S",
                                      "T", "T", "S", "T", "T", "S", "T"};
    // Choosing descending alone still shows both halves here, unlike the harmonic minor above,
    // because the way down has other notes than the way up: 69, 67, 65 against 66, 68, 69.
    QTest::newRow("melodic minor descending")
        << kMelodicMinor << "dirDesc" << int(TDuration::British) << melodicUpDown << melodicSteps;
    QTest::newRow("melodic minor both ways")
        << kMelodicMinor << "dirAscDesc" << int(TDuration::British) << melodicUpDown
        << melodicSteps;
}

void TestScaleInfoWidgets::scaleStaffAndSteps()
{
    QFETCH(int, scale);
    QFETCH(QString, direction);
    QFETCH(int, rhythmNames);
    QFETCH(QList<int>, pitches);
    QFETCH(QStringList, steps);

    // Set before the widget is built, so its first drawing already uses the names under test.
    TProgramSettings::instance()->LANG_RHYTHM = rhythmNames;
    TDScaInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = listOf(&widget, "scaleList");
    // The scale's number is turned into its row first, since rows follow the catalogue and not the
    // numbers.
    clickListRow(list, list->rowOfValue(scale));
    clickIndicator(widget.findChild<QRadioButton *>(direction));

    TNotation *notation = notationOf(&widget, "notation");
    QCOMPARE(notation->partCount(), 1);
    const TNotationPart *part = notation->part(0);
    QCOMPARE(part->clefType, TClefTypeClass::ctTreble);
    QCOMPARE(pitchesOf(part), pitches);
    // However long the scale, its notes are all whole notes.
    QCOMPARE(durationsOf(part), repeated(Music::WholeNote, pitches.size()));
    QCOMPARE(cellTexts(notation), steps);
    QVERIFY(!notation->timeSigDraw);
    QCOMPARE(widget.findChild<QTextBrowser *>()->toPlainText(),
             TScaleList::instance()->findScale(scale)->description);
}

void TestScaleInfoWidgets::directionKeepsTheScale()
{
    TDScaInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = listOf(&widget, "scaleList");
    clickListRow(list, list->rowOfValue(kDorian));
    TNotation *notation = notationOf(&widget, "notation");
    // Taken from the staff itself, so the check below is that descending mirrors whatever
    // ascending showed.
    const QList<int> ascending = pitchesOf(notation->part(0));

    clickIndicator(widget.findChild<QRadioButton *>(QStringLiteral("dirDesc")));
    // Changing the direction redraws the staff but must leave the selected row alone.
    QCOMPARE(list->currentValue(-1), kDorian);
    QList<int> reversed = ascending;
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(pitchesOf(notation->part(0)), reversed);

    // The direction stays for the next scale chosen.
    clickListRow(list, list->rowOfValue(kMajor));
    QCOMPARE(pitchesOf(notation->part(0)), (QList<int>{72, 71, 69, 67, 65, 64, 62, 60}));
    // The step names follow the setting at each redraw; the legend keeps
    // the one the widget was built with.
    TProgramSettings::instance()->LANG_RHYTHM = TDuration::American;
    // The changed setting has no effect by itself; this click on another direction causes the
    // redraw that picks it up.
    clickIndicator(widget.findChild<QRadioButton *>(QStringLiteral("dirAsc")));
    QCOMPARE(pitchesOf(notation->part(0)), (QList<int>{60, 62, 64, 65, 67, 69, 71, 72}));
    QCOMPARE(cellTexts(notation), (QStringList{"WS", "WS", "HS", "WS", "WS", "WS", "HS"}));
    QVERIFY(widget.findChild<QLabel *>(QStringLiteral("keyText"))->text().startsWith(
        QLatin1String("Key: S: Semitone.")));
}

void TestScaleInfoWidgets::clickOnTheStaffPlaysTheScale()
{
    TDScaInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = listOf(&widget, "scaleList");
    clickListRow(list, list->rowOfValue(kHarmonicMinor));
    clickIndicator(widget.findChild<QRadioButton *>(QStringLiteral("dirAscDesc")));
    TNotation *notation = notationOf(&widget, "notation");
    const QList<int> shown = pitchesOf(notation->part(0));
    // Up and down with a shared top note: 8 + 7 = 15. The full length matters, since the played
    // keys are compared with this list.
    QCOMPARE(shown.size(), 15);
    // The staff's own click sets the pace the notes then keep.
    notation->playTempo = 480;
    // The widget's list sounds in the player's instrument, the staff's own
    // playback in its part's.
    TAudioSystem::instance()->midiPlay.setInstrument(kViolin);

    QTest::mouseClick(notation->widget(), Qt::LeftButton, Qt::NoModifier,
                      notation->widget()->rect().center());
    // The play position moves over the whole notes while they sound.
    QTRY_VERIFY(notation->playPosition > 0);
    QCOMPARE(notation->playPositionScale, 4);
    // Waits for the player to finish, so the record holds the whole scale before it is compared.
    QTRY_VERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    // Whatever the staff's own click began was silenced; the widget's notes
    // follow the change to its instrument.
    QCOMPARE(keysAfterProgram(*m_output, kViolin), shown);
    // The staff keeps its whole notes.
    QCOMPARE(durationsOf(notation->part(0)), repeated(Music::WholeNote, shown.size()));
}

void TestScaleInfoWidgets::scaleNumbers_data()
{
    // Written first when not empty, to show what a later write does to a list already in force.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("readBack");
    // Empty for the whole catalogue.
    QTest::addColumn<QList<int>>("listed");

    QTest::newRow("in the page's order") << QString() << "6,4,1" << "6,4,1" << QList<int>{6, 4, 1};
    // The blanks around 5 are dropped, x is not a number and 999 is not in the catalogue, so 5
    // alone is listed and read back.
    QTest::newRow("spaces, a word and a missing scale")
        << QString() << " 5 , x ,999" << "5" << QList<int>{5};
    // The empty piece between the commas is skipped, but the repeated 4 gets a row of its own each
    // time.
    QTest::newRow("duplicates stay") << QString() << "4,,4" << "4,4" << QList<int>{4, 4};
    QTest::newRow("only missing scales: the whole catalogue")
        << QString() << "999,998" << QString() << QList<int>();
    // Starts from a list of one scale, so the empty text has to bring the whole catalogue back and
    // not merely leave it in place.
    QTest::newRow("empty: the whole catalogue") << "6" << QString() << QString() << QList<int>();
    QTest::newRow("a second write replaces the first") << "1,2,3" << "26" << "26" << QList<int>{26};
    // The plus sign is accepted and lost on reading back, so +6 becomes 6; -1 is left out.
    QTest::newRow("negative and signed numbers") << QString() << "-1,+6" << "6" << QList<int>{6};
}

void TestScaleInfoWidgets::scaleNumbers()
{
    QFETCH(QString, before);
    QFETCH(QString, written);
    QFETCH(QString, readBack);
    QFETCH(QList<int>, listed);

    TDScaInfoWidget widget;
    if (!before.isEmpty())
        QVERIFY(widget.setProperty("scaleNumbers", before));
    // For a property the class does not declare, setProperty would return false and create a
    // dynamic one, so checking the result proves that pages can set it by name.
    QVERIFY(widget.setProperty("scaleNumbers", written));
    QCOMPARE(widget.property("scaleNumbers").toString(), readBack);
    TListWidget *list = listOf(&widget, "scaleList");
    // An empty expected list stands for the whole catalogue, whose numbers are filled in here.
    if (listed.isEmpty())
        listed = TScaleList::instance()->scaleNumbers();
    QCOMPARE(listedValues(list), listed);
    // The first listed scale is shown.
    QCOMPARE(list->currentRow(), 0);
    const TScale *first = TScaleList::instance()->findScale(listed.first());
    QCOMPARE(widget.findChild<QTextBrowser *>()->toPlainText(), first->description);
    // Compares just the number of notes with the catalogue's own note text; the pitches are
    // checked by the staff tests.
    QCOMPARE(pitchesOf(notationOf(&widget, "notation")->part(0)).size(),
             pitchesOfMusicString(first->NOTES_MP).size());
}

void TestScaleInfoWidgets::emptyScaleCatalogue()
{
    // The home keys and chord relations are emptied first, so none of their rows is left referring
    // to a scale that has gone from the list.
    TScaleHomeKeyList::instance()->clear();
    TChordScaleRelationList::instance()->clear();
    TScaleList::instance()->clear();
    TDScaInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(listOf(&widget, "scaleList")->count(), 0);
    QCOMPARE(widget.findChild<QTextBrowser *>()->toPlainText(), QStringLiteral("Scale not found."));
    TNotation *notation = notationOf(&widget, "notation");
    // The staff itself stays, with no notes and no step cells, so the browser still shows an empty
    // part.
    QCOMPARE(notation->partCount(), 1);
    QVERIFY(pitchesOf(notation->part(0)).isEmpty());
    QVERIFY(cellTexts(notation).isEmpty());

    // The empty staff plays nothing.
    QTest::mouseClick(notation->widget(), Qt::LeftButton, Qt::NoModifier,
                      notation->widget()->rect().center());
    QVERIFY(m_output->noteOnKeys().isEmpty());
}

void TestScaleInfoWidgets::scaleGoneFromTheCatalogue()
{
    TDScaInfoWidget widget;
    // Dorian is put first so that it is the selected scale, the one removed below.
    widget.setScaleNumbers(QStringLiteral("6,1"));
    TNotation *notation = notationOf(&widget, "notation");
    QVERIFY(!pitchesOf(notation->part(0)).isEmpty());
    QVERIFY(!cellTexts(notation).isEmpty());

    // The listed scale leaves the catalogue behind the widget's back; the
    // next redraw finds nothing.
    TScaleList *scales = TScaleList::instance();
    TScaleHomeKeyList::instance()->clear();
    TChordScaleRelationList::instance()->clear();
    scales->removeAt(scales->indexOf(scales->findScale(kDorian)));
    // The widget is not shown in this test, so the button is clicked by call and not by mouse.
    widget.findChild<QRadioButton *>(QStringLiteral("dirDesc"))->click();
    // The list keeps its row although the catalogue entry is gone; the lookup fails at the redraw,
    // not in the list.
    QCOMPARE(listOf(&widget, "scaleList")->currentValue(-1), kDorian);
    QCOMPARE(widget.findChild<QTextBrowser *>()->toPlainText(), QStringLiteral("Scale not found."));
    QCOMPARE(notation->partCount(), 1);
    QVERIFY(pitchesOf(notation->part(0)).isEmpty());
    QVERIFY(cellTexts(notation).isEmpty());
}

void TestScaleInfoWidgets::chordWithItsScales_data()
{
    QTest::addColumn<int>("chord");
    QTest::addColumn<QList<int>>("chordPitches");
    QTest::addColumn<QStringList>("names");
    // The first scale's notes from middle C.
    QTest::addColumn<QList<int>>("firstScale");

    QTest::newRow("dominant seventh")
        << kDominantSeventh << QList<int>{60, 64, 67, 70}
        << QStringList{"Mixolydian", "Diminished\n(Half-Whole)", "Lydian\nDominant",
                       "Mixolydian\nFlat\n6", "Phrygian\nDominant", "Bebop\nDominant"}
        << QList<int>{60, 62, 64, 65, 67, 69, 70, 72};
    // The melodic minor is written from A: moved to start on middle C.
    QTest::newRow("minor major seventh")
        << kMinorMajorSeventh << QList<int>{60, 63, 67, 71}
        << QStringList{"Melodic\nMinor", "Harmonic\nMinor", "Hungarian\nMinor"}
        << QList<int>{60, 62, 63, 65, 67, 69, 71, 72};
}

void TestScaleInfoWidgets::chordWithItsScales()
{
    QFETCH(int, chord);
    QFETCH(QList<int>, chordPitches);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, firstScale);

    TDChoScaRelInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = listOf(&widget, "chordList");
    const int row = list->rowOfValue(chord);
    // A negative row would mean that the seed relates no scale to this chord.
    QVERIFY(row >= 0);
    clickListRow(list, row);
    QCOMPARE(list->item(row)->text(),
             TChordCatalogue::instance()->chords.findChord(chord)->displayName(TChord::JazzName));

    TNotation *chordStaff = notationOf(&widget, "chord");
    QCOMPARE(chordStaff->partCount(), 1);
    // One whole-note block chord.
    QCOMPARE(sorted(pitchesOf(chordStaff->part(0))), chordPitches);
    QCOMPARE(durationsOf(chordStaff->part(0)).last(), Music::WholeNote);
    // Four pitches in a single event: the notes are stacked as one chord and not written one after
    // another.
    QCOMPARE(chordStaff->part(0)->measure(0)->voice(0)->eventCount(), 1);

    TNotation *scales = notationOf(&widget, "scales1");
    QCOMPARE(scales->partNames(), names);
    QSet<int> chordClasses;
    // Octaves are folded away by the remainder: 60, 64, 67, 70 become 0, 4, 7, 10. A scale then
    // matches in whichever octave it holds the note.
    for (int pitch : chordPitches)
        chordClasses << pitch % Music::SemitonesPerOctave;
    for (int i = 0; i < scales->partCount(); ++i) {
        const TNotationPart *part = scales->part(i);
        QCOMPARE(part->nameTextStyle, int(TNotationTextStyle::PartLabel));
        const QList<int> pitches = pitchesOf(part);
        // Whatever note the catalogue starts a scale on, its staff runs from middle C to the C
        // above, 60 to 72.
        QCOMPARE(pitches.first(), Music::MiddleC);
        QCOMPARE(pitches.last(), Music::MiddleC + Music::SemitonesPerOctave);
        QCOMPARE(durationsOf(part), repeated(Music::QuarterNote, pitches.size()));
        // Each scale holds every note of the chord.
        QSet<int> scaleClasses;
        for (int pitch : pitches)
            scaleClasses << pitch % Music::SemitonesPerOctave;
        // True when all of the chord's classes are in the scale. Mixolydian has 0, 2, 4, 5, 7, 9,
        // 10 and so covers 0, 4, 7, 10. On failure the part's name is printed.
        QVERIFY2(scaleClasses.contains(chordClasses), qPrintable(part->partName));
    }
    // For the melodic minor, everything is raised by 3: 57, 59, 60 becomes 60, 62, 63.
    QCOMPARE(pitchesOf(scales->part(0)), firstScale);
}

void TestScaleInfoWidgets::clicksPlayTheChordAndTheClickedScale()
{
    TDChoScaRelInfoWidget widget;
    widget.resize(900, 700);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = listOf(&widget, "chordList");
    clickListRow(list, list->rowOfValue(kDominantSeventh));

    TNotation *chord = notationOf(&widget, "chord");
    QTest::mouseClick(chord->widget(), Qt::LeftButton, Qt::NoModifier,
                      chord->widget()->rect().center());
    // Sorted because the notes of a chord begin together and their order in the record does not
    // matter.
    QTRY_COMPARE(sorted(m_output->noteOnKeys()), (QList<int>{60, 64, 67, 70}));
    QTRY_VERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    // Clears the chord's keys once it has ended, so the next comparison sees the scale alone.
    m_output->forget();

    // The third staff: Lydian dominant from middle C.
    TNotation *scales = notationOf(&widget, "scales1");
    // Parts count from 0, so 2 is the third name in the dominant seventh's list.
    QVERIFY(clickOnPart(scales, 2));
    // Compared unsorted, as a scale has to sound in order. The retry gives the notes time to
    // arrive one by one.
    QTRY_COMPARE(m_output->noteOnKeys(), (QList<int>{60, 62, 64, 66, 67, 69, 70, 72}));
    QCOMPARE(scales->playTempo, 180);
}

void TestScaleInfoWidgets::chordMissingFromTheCatalogueShowsNothing()
{
    // A relation whose chord the chord catalogue no longer holds.
    TChordList &chords = TChordCatalogue::instance()->chords;
    // Built while the chord is still in the catalogue, so the list has a row for it.
    TDChoScaRelInfoWidget widget;
    TListWidget *list = listOf(&widget, "chordList");
    // takeAt removes the chord from the list without deleting it. The unique_ptr keeps it alive
    // until the test ends, so the relation's pointer to it stays valid.
    const std::unique_ptr<TChord> taken(
        chords.takeAt(chords.indexOf(chords.findChord(kMinorMajorSeventh))));
    list->selectValue(kMinorMajorSeventh);
    QCOMPARE(list->currentValue(-1), kMinorMajorSeventh);
    // Both staves lose all their parts, while the list keeps the row selected.
    QCOMPARE(notationOf(&widget, "chord")->partCount(), 0);
    QCOMPARE(notationOf(&widget, "scales1")->partCount(), 0);

    // Another chord shows again.
    list->selectValue(kDominantSeventh);
    QCOMPARE(notationOf(&widget, "chord")->partCount(), 1);
    QCOMPARE(notationOf(&widget, "scales1")->partCount(), 6);
}

// For every mode of the seed: the mode's first note marked, the source
// scale's note of the degree marked, and the source scale read from that
// note climbing by the mode's steps.
void TestScaleInfoWidgets::everyModeMarksItsDegreeInTheSource()
{
    TDScaHomKeyInfoWidget widget;
    TListWidget *list = listOf(&widget, "scaleList");
    TNotation *notation = notationOf(&widget, "notation");
    auto *degreeLabel = widget.findChild<QLabel *>(QStringLiteral("sourceDegree"));
    auto *sourceLabel = widget.findChild<QLabel *>(QStringLiteral("sourceScale"));
    const TScaleHomeKeyList &homeKeys = *TScaleHomeKeyList::instance();
    QCOMPARE(list->count(), homeKeys.count());
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        // The row serves as index into the table, which holds because the list keeps the table's
        // order.
        const TScaleHomeKey *homeKey = homeKeys.at(row);
        const QByteArray name = list->item(row)->text().toUtf8();
        QCOMPARE(list->item(row)->text(), homeKey->scale->displayName());
        QCOMPARE(degreeLabel->text(), QString::number(homeKey->degree));
        QCOMPARE(sourceLabel->text(), homeKey->sourceScale->displayName());
        QCOMPARE(notation->partNames(), (QStringList{"Scale", "Source"}));
        QVERIFY(notation->partNamesDraw);

        const QList<int> mode = pitchesOf(notation->part(0));
        const QList<int> source = pitchesOf(notation->part(1));
        QCOMPARE(mode, pitchesOfMusicString(homeKey->scale->NOTES_MP));
        QCOMPARE(source, pitchesOfMusicString(homeKey->sourceScale->NOTES_MP));
        QCOMPARE(durationsOf(notation->part(0)), repeated(Music::WholeNote, mode.size()));
        QCOMPARE(markedEvents(notation->part(0)), QList<int>{0});
        // Degrees count from 1 and events from 0, hence the subtraction.
        QCOMPARE(markedEvents(notation->part(1)), QList<int>{homeKey->degree - 1});

        // The source's octave from the marked note on, a mode's steps.
        QList<int> sourceSteps = stepsOf(source);
        // Rotating left by degree - 1 starts the steps at the marked note. For Dorian, degree 2 of
        // the major scale, 2, 2, 1, 2, 2, 2, 1 becomes 2, 1, 2, 2, 2, 1, 2. The degree has to lie
        // within the steps for this to work.
        std::rotate(sourceSteps.begin(), sourceSteps.begin() + homeKey->degree - 1,
                    sourceSteps.end());
        QVERIFY2(stepsOf(mode) == sourceSteps, name.constData());
    }
    // Dorian starts on D, the major scale's second note.
    list->setCurrentRow(list->rowOfValue(kDorian));
    QCOMPARE(sourceLabel->text(), QStringLiteral("Major"));
    // The major scale is 60, 62, 64 and on, so the marked index 1 is 62, the D on which Dorian
    // begins.
    QCOMPARE(pitchesOf(notation->part(1)).at(markedEvents(notation->part(1)).first()), 62);
}

void TestScaleInfoWidgets::degreeMarks_data()
{
    QTest::addColumn<int>("degree");
    QTest::addColumn<QList<int>>("marked");
    // The source scale has eight notes including the octave, so degrees 1 to 8 mark the indexes 0
    // to 7. Degrees 0 and 9 fall outside and mark nothing.
    QTest::newRow("sixth of the harmonic minor") << 6 << QList<int>{5};
    QTest::newRow("degree 0") << 0 << QList<int>();
    QTest::newRow("the octave's note") << 8 << QList<int>{7};
    QTest::newRow("past the notes") << 9 << QList<int>();
}

void TestScaleInfoWidgets::degreeMarks()
{
    QFETCH(int, degree);
    QFETCH(QList<int>, marked);
    TScaleHomeKey *homeKey = TScaleHomeKeyList::instance()->findHomeKey(kPhrygianDominant);
    QVERIFY(homeKey);
    QCOMPARE(homeKey->sourceScale->SCALE_NUM, kHarmonicMinor);
    // Overwrites the shared table entry before the widget reads it; the next init loads the seed's
    // degree again.
    homeKey->degree = degree;

    TDScaHomKeyInfoWidget widget;
    TListWidget *list = listOf(&widget, "scaleList");
    list->setCurrentRow(list->rowOfValue(kPhrygianDominant));
    TNotation *notation = notationOf(&widget, "notation");
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("sourceDegree"))->text(),
             QString::number(degree));
    // The mode's own first note is marked whatever the degree says.
    QCOMPARE(markedEvents(notation->part(0)), QList<int>{0});
    QCOMPARE(markedEvents(notation->part(1)), marked);
    // In 60, 62, 63, 65, 67, 68, 71, 72 the sixth note, at index 5, is 68.
    if (degree == 6)
        QCOMPARE(pitchesOf(notation->part(1)).at(5), 68);
}

void TestScaleInfoWidgets::modeInTwoRowsShowsTheFirst()
{
    // Dorian is also the natural minor begun on its fourth note.
    TScaleList *scales = TScaleList::instance();
    auto *second = new TScaleHomeKey;
    second->scale = scales->findScale(kDorian);
    second->sourceScale = scales->findScale(kNaturalMinor);
    second->degree = 4;
    second->transpose = 5;
    // Appended after the seed's entries, so the seed's own Dorian row comes first in the table.
    TScaleHomeKeyList::instance()->append(second);

    TDScaHomKeyInfoWidget widget;
    TListWidget *list = listOf(&widget, "scaleList");
    const QList<int> values = listedValues(list);
    QCOMPARE(values.count(kDorian), 2);
    auto *degreeLabel = widget.findChild<QLabel *>(QStringLiteral("sourceDegree"));
    auto *sourceLabel = widget.findChild<QLabel *>(QStringLiteral("sourceScale"));
    // Both rows carry the same scale number. The second must show the first entry too, Major and
    // degree 2, and not natural minor and degree 4.
    for (int row : {values.indexOf(kDorian), values.lastIndexOf(kDorian)}) {
        list->setCurrentRow(row);
        QCOMPARE(sourceLabel->text(), QStringLiteral("Major"));
        QCOMPARE(degreeLabel->text(), QStringLiteral("2"));
        QCOMPARE(markedEvents(notationOf(&widget, "notation")->part(1)), QList<int>{1});
    }
}

void TestScaleInfoWidgets::emptyHomeKeyTable()
{
    TScaleHomeKeyList::instance()->clear();
    TDScaHomKeyInfoWidget widget;
    QCOMPARE(listOf(&widget, "scaleList")->count(), 0);
    QVERIFY(widget.findChild<QLabel *>(QStringLiteral("sourceDegree"))->text().isEmpty());
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("sourceScale"))->text(),
             QStringLiteral("Scale not found."));
    // Here no part is left at all, unlike the scale browser, which keeps an empty one.
    QCOMPARE(notationOf(&widget, "notation")->partCount(), 0);
}

void TestScaleInfoWidgets::scaleLayoutSizes_data()
{
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<QString>("skinSize");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<int>("descriptionHeight");
    // A font size of -1 says that no particular size is expected on the desktop.
    QTest::newRow("desktop") << false << QString() << -1 << 190 << 160;
    QTest::newRow("mobile") << true << QString() << 20 << 320 << 160;
    // The phone sizes are half of the mobile ones: font 10 for 20, list 160 for 320, description
    // 80 for 160.
    QTest::newRow("phone") << true << "iphone" << 10 << 160 << 80;
}

// The sizes the scale browser's own style sheet gives it for the layout of
// the page's window.
void TestScaleInfoWidgets::scaleLayoutSizes()
{
    QFETCH(bool, mobile);
    QFETCH(QString, skinSize);
    QFETCH(int, fontPixels);
    QFETCH(int, listWidth);
    QFETCH(int, descriptionHeight);

    StyleSheetInForce style;
    QWidget window;
    // Style sheet rules that select by property read its value when a widget is first styled, so
    // the properties are set on the window before the browser is created in it.
    window.setProperty("mobile", mobile);
    if (!skinSize.isEmpty())
        window.setProperty("skinsize", skinSize);
    // Owned by the window as its child, and deleted with it.
    auto *widget = new TDScaInfoWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const TListWidget *list = listOf(widget, "scaleList");
    QVERIFY(list->minimumWidth() >= listWidth);
    // Allows up to 39 pixels on top of the styled width, for instance 190 to 229 on the desktop,
    // while still telling the layouts apart.
    QVERIFY(list->minimumWidth() < listWidth + 40);
    const int descriptionMinimum = widget->findChild<QTextBrowser *>()->minimumHeight();
    QVERIFY(descriptionMinimum >= descriptionHeight);
    QVERIFY(descriptionMinimum < descriptionHeight + 40);
    const int keyPixels =
        widget->findChild<QLabel *>(QStringLiteral("keyText"))->font().pixelSize();
    if (fontPixels > 0) {
        QCOMPARE(list->font().pixelSize(), fontPixels);
        QCOMPARE(widget->findChild<QTextBrowser *>()->font().pixelSize(), fontPixels);
        QCOMPARE(keyPixels, 16);
    } else {
        // On the desktop it is enough that none of the other layouts' sizes has leaked in: 20 and
        // 10 for the list, 16 for the legend.
        QVERIFY(list->font().pixelSize() != 20 && list->font().pixelSize() != 10);
        QVERIFY(keyPixels != 16);
    }
}

// Each widget at the size its form gives it, a row selected.
void TestScaleInfoWidgets::pictureOnScreen()
{
    StyleSheetInForce style;
    TDScaInfoWidget scales;
    TDChoScaRelInfoWidget relations;
    TDScaHomKeyInfoWidget homeKeys;
    // The sizes are read before show(), so they are those of the form and not of a window manager.
    QCOMPARE(scales.size(), QSize(862, 530));
    QCOMPARE(homeKeys.size(), QSize(426, 433));
    scales.show();
    // The windows are placed below and beside one another by their outer frames, so none covers
    // another while the pictures are taken.
    relations.move(0, scales.frameGeometry().bottom() + 1);
    relations.show();
    homeKeys.move(relations.frameGeometry().right() + 1, scales.frameGeometry().bottom() + 1);
    homeKeys.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scales));
    QVERIFY(QTest::qWaitForWindowExposed(&relations));
    QVERIFY(QTest::qWaitForWindowExposed(&homeKeys));
    // Rows are selected after all windows are exposed and before the pictures, so the pictures
    // show these staves.
    listOf(&scales, "scaleList")->selectValue(kHarmonicMinor);
    listOf(&relations, "chordList")->selectValue(kDominantSeventh);
    listOf(&homeKeys, "scaleList")->selectValue(kDorian);
    const WidgetPicture scalePicture(&scales, QStringLiteral("scainfowidget"));
    const WidgetPicture relationPicture(&relations, QStringLiteral("choscarelinfowidget"));
    const WidgetPicture homeKeyPicture(&homeKeys, QStringLiteral("scahomkeyinfowidget"));

    // Collects the widgets of all three windows for a single check; if it fails, its text becomes
    // the failure message.
    QList<const QWidget *> whole;
    for (const char *name : {"scaleList", "description", "dirAsc", "dirDesc", "dirAscDesc",
                             "notation", "keyText"})
        whole << scales.findChild<QWidget *>(QLatin1String(name));
    for (const char *name : {"chordList", "chord", "scales1"})
        whole << relations.findChild<QWidget *>(QLatin1String(name));
    for (const char *name : {"scaleList", "label_3", "sourceScale", "label_2", "sourceDegree",
                             "notation"})
        whole << homeKeys.findChild<QWidget *>(QLatin1String(name));
    // The step cells keep their 20 pixels; the text fits them with real
    // fonts.
    const QList<QWidget *> cells = notationOf(&scales, "notation")->cellGrid().cells.value(0);
    // The harmonic minor's eight notes have seven steps between them, one cell for each.
    QCOMPARE(cells.size(), 7);
    // The cells join the check just on the X11 platform; under other platform plugins their text
    // is not judged.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        for (QWidget *cell : cells)
            whole << cell;
    }
    const QString cut = widgetNotShownWhole(whole);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));

    // Every staff is drawn in dark ink on its white page.
    const QList<QPair<const WidgetPicture *, TNotation *>> staves = {
        {&scalePicture, notationOf(&scales, "notation")},
        {&relationPicture, notationOf(&relations, "chord")},
        {&relationPicture, notationOf(&relations, "scales1")},
        {&homeKeyPicture, notationOf(&homeKeys, "notation")}};
    for (const auto &staff : staves) {
        // Cut from the window's picture at the viewport, so the staff is judged without the
        // widgets around it.
        const QImage part = staff.first->part(staff.second->viewport());
        QVERIFY(WidgetPicture::darkest(part) < 100);
        QVERIFY(!WidgetPicture::inkBounds(part, Qt::white).isNull());
    }
    // The marks of the home keys in the highlight colour.
    QVERIFY(WidgetPicture::shows(homeKeyPicture.part(notationOf(&homeKeys, "notation")->viewport()),
                                 Qt::red, 60));
}

KORVEL_TEST_MAIN(TestScaleInfoWidgets)
#include "tst_scaleinfowidgets.moc"
