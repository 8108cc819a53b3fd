/*
 * Checks three lesson widgets, which show an instrument's keys, its answers and its picture with
 * samples, against a catalogue loaded from a seed database copy. The suite first alters a few rows
 * and registers a bundle with a generated picture; init() then loads the catalogue again before
 * each test, so a test may change instruments in memory. Widgets get their instruments through
 * insNumbers, and results are read from child widgets by object name. The same executable has a
 * second role: with one environment variable set it prints facts about a loaded picture for a
 * parent run instead of testing.
 */
#include "core/base/taskresult.h"
#include "core/i18nsystem.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/dinskeyinfowidget.h"
#include "student/dinsknoinfowidget.h"
#include "student/dinsrecinfowidget.h"
#include "support/listwidgetrows.h"
#include "support/personinput.h"
#include "support/recordingmidioutput.h"
#include "support/resourcebundle.h"
#include "support/scriptedwaveoutput.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplaynote.h"
#include "widgets/labelwidget.h"
#include "widgets/listwidget.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QResource>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

// Being set is what counts: runTest() checks for the variable and never reads its value.
constexpr char ratioProbeVariable[] = "KORVEL_INSTRUMENT_PICTURE_RATIO_PROBE";
const QString applicationName = QStringLiteral("Velmora");
const QString detailsTitle =
    QStringLiteral("Select an instrument from the list to see its details");

// The test's own picture in the lesson pack, drawn red at 1x and blue at
// twice the size for dense screens.
const QString pictureName = QStringLiteral("testinstrument");
// In pixels of the 1x file; the dense file has 80x60. Size and colour both differ, so either tells
// which file was loaded.
const QSize pictureSize(40, 30);
const QColor plainColour(Qt::red);
const QColor denseColour(Qt::blue);

// These are INSTRUMENT_NUM values of the catalogue, not rows or indexes. The expected texts, keys
// and notes below belong to the seed's rows with these numbers.
constexpr int piccolo = 1;
constexpr int flute = 2;
constexpr int englishHorn = 4;
constexpr int clarinet = 5;
constexpr int bassClarinet = 6;
constexpr int contrabassoon = 8;
constexpr int tuba = 22;
constexpr int accordion = 26;
constexpr int violin = 27;
constexpr int doubleBass = 30;
constexpr int piano = 33;
constexpr int bassDrum = 55;
// Its knowledge rows are taken out of the seed copy.
constexpr int maracas = 68;

// The order is that of the question numbers, which count from 1: question 3, about the clef, is at
// index 2. Loops up to TInstrument::QuestionCount index this array, so a new question needs its
// field name added here at the same place.
const char *const answerFields[] = {"answerWhatFamily",   "answerHowSounded", "answerWhatClef",
                                    "answerWhatShape",    "answerHowPitched", "answerHowHeld",
                                    "answerWhatMaterial", "answerHowManyStrings",
                                    "answerWhatTuning"};

// Encodes a one-colour image in memory. The buffer writes into the array through a pointer, so the
// array is declared first and outlives it.
QByteArray pngOf(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QMap<QString, QByteArray> pictureFiles()
{
    // Names inside the bundle leave out the first two characters of lessonRoot(), while the image
    // name that the widget reports keeps them.
    const QString folder =
        Ti18nSystem::instance()->lessonRoot().mid(2) + QStringLiteral("images/instruments/");
    QMap<QString, QByteArray> files;
    files.insert(folder + pictureName + QStringLiteral(".png"), pngOf(pictureSize, plainColour));
    // The @2x ending is Qt's convention for the file to use on screens of ratio 2; the same base
    // name makes the two files variants of one picture.
    files.insert(folder + pictureName + QStringLiteral("@2x.png"),
                 pngOf(pictureSize * 2, denseColour));
    return files;
}

TListWidget *instrumentListOf(QWidget *widget)
{
    return widget->findChild<TListWidget *>(QStringLiteral("instrumentList"));
}

// The result is a plain QWidget, so tests that cover all three kinds set insNumbers by property
// name. A kind other than "keys" and "knowledge" gives the recognition widget.
std::unique_ptr<QWidget> makeWidget(const QString &kind)
{
    if (kind == QLatin1String("keys"))
        return std::make_unique<TDInsKeyInfoWidget>();
    if (kind == QLatin1String("knowledge"))
        return std::make_unique<TDInsKnoInfoWidget>();
    return std::make_unique<TDInsRecInfoWidget>();
}

// What each widget lists without numbers from the page.
bool listedByDefault(const QString &kind, const TInstrument *instrument)
{
    if (kind == QLatin1String("keys"))
        return !instrument->keyRanges.isEmpty();
    // Zero is a real answer number, so a single 0 is enough to be listed; an instrument with
    // nothing but negative entries, or with none, is left out.
    if (kind == QLatin1String("knowledge"))
        return std::any_of(instrument->knowledge.cbegin(), instrument->knowledge.cend(),
                           [](int answer) { return answer >= 0; });
    return instrument->NUMBER_WAVE_FILES > 0;
}

// Questions count from 1, so question 1 reads answerFields[0]. The number must lie within the
// array, as it is not checked.
QString answerOf(const QWidget *widget, int question)
{
    return widget->findChild<QLineEdit *>(QLatin1String(answerFields[question - 1]))->text();
}

TNotation *notationOf(const QWidget *widget, const char *name)
{
    return widget->findChild<TNotation *>(QLatin1String(name));
}

// The sounding notes of a part's first voice.
QList<TMidiPlayNote> notesOf(const TNotationPart *part)
{
    QList<TMidiPlayNote> events;
    part->voiceMusicEvents(events, 0);
    QList<TMidiPlayNote> notes;
    // A voice's events are not all notes; only the pitched ones are kept, so that a count of 1 in
    // a test means one sounding note.
    std::copy_if(events.cbegin(), events.cend(), std::back_inserter(notes),
                 [](const TMidiPlayNote &event) { return event.isPitched(); });
    return notes;
}

// Each part of the score as "<clef> <MIDI numbers>".
QStringList partsOf(const TNotation *score)
{
    // The English horn's regular range gives "treble 81" and "bass 52". A part without notes still
    // gets its clef and the space, as in "treble ", which instrumentWithoutKeys() expects.
    QStringList parts;
    for (int i = 0; i < score->partCount(); ++i) {
        QStringList numbers;
        for (const TMidiPlayNote &note : notesOf(score->part(i)))
            numbers << QString::number(note.noteNum);
        const TClefTypeClass::Type clef = score->part(i)->clefType;
        const QString clefName = clef == TClefTypeClass::ctBass     ? QStringLiteral("bass")
                                 : clef == TClefTypeClass::ctTreble ? QStringLiteral("treble")
                                                                    : QStringLiteral("other");
        parts << (clefName + QLatin1Char(' ') + numbers.join(QLatin1Char(',')));
    }
    return parts;
}

// The recording MIDI output and a scripted wave output, in use for the
// life of the object.
class SoundOutputs
{
    // A copy would stop the sound and put the settings back a second time when it went.
    Q_DISABLE_COPY(SoundOutputs)

public:
    // Keeps the three settings before it overwrites them, for the destructor to put back. The
    // object has to exist before openMidiOutput() is called, so that the output is opened with the
    // recording device chosen.
    SoundOutputs()
        : midi(m_devices.addMidiOutput(QStringLiteral("Synth"))),
          wave(m_devices.addWaveOutput(QStringLiteral("Speakers")))
    {
        TProgramSettings *settings = TProgramSettings::instance();
        m_midiBefore = settings->midi_output_device;
        m_waveBefore = settings->waveOutputDeviceInUse;
        m_resetBefore = settings->midi_gm_reset;
        // Chosen by name: the built-in synthesizer is listed before it. No
        // set-up sequence keeps the player busy.
        settings->midi_output_device = midi->name;
        settings->midi_gm_reset = false;
        settings->waveOutputDeviceInUse = wave->name;
    }
    ~SoundOutputs()
    {
        // The destructor's body runs before the members are destroyed, so the sound is stopped and
        // the player detached while m_devices still exists.
        TAudioSystem::instance()->stopAll();
        TAudioSystem::instance()->midiHub.setMidiPlay(nullptr);
        TProgramSettings *settings = TProgramSettings::instance();
        settings->midi_output_device = m_midiBefore;
        settings->waveOutputDeviceInUse = m_waveBefore;
        settings->midi_gm_reset = m_resetBefore;
    }

private:
    // Has to stay declared ahead of midi and wave: members are initialised in the order of their
    // declaration, and both of them are obtained from this one.
    SoundDeviceLists m_devices;

public:
    // The pointers are const but what they point to is not, so the tests can keep a const
    // SoundOutputs and still work with both outputs.
    RecordingMidiOutput *const midi;
    ScriptedWaveOutput *const wave;

private:
    QString m_midiBefore;
    QString m_waveBefore;
    bool m_resetBefore = true;
};

// The child run of the ratio test: one instrument with the test picture on
// a window of the scale factor the parent chose; prints the window's ratio,
// the loaded picture's pixel size, its ratio and whether it is the dense
// file's colour.
int printLoadedPicture(int argc, char *argv[])
{
    // Runs in place of the suite, so it sets up its own application, language and bundle. Each
    // early return of 1 becomes the exit code, which the parent run checks before it compares the
    // output.
    QApplication application(argc, argv);
    if (!Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), true, applicationName))
        return 1;
    QTemporaryDir folder;
    const QString bundle =
        buildResourceBundle(folder.path(), QStringLiteral("pictures.rcc"), pictureFiles());
    if (bundle.isEmpty() || !QResource::registerResource(bundle))
        return 1;
    // No database is opened here. This one instrument is the whole catalogue, and its sample count
    // of 1 is what makes the recognition widget list it without any numbers set, select it and
    // load its picture.
    auto *instrument = new TInstrument;
    instrument->INSTRUMENT_NUM = 1;
    instrument->name = QStringLiteral("Probe");
    instrument->NUMBER_WAVE_FILES = 1;
    instrument->IMAGE_NAME = pictureName;
    instrumentData().instruments.append(instrument);

    TDInsRecInfoWidget widget;
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return 1;
    const QPixmap &image = widget.findChild<TLabelWidget *>(QStringLiteral("image"))->image();
    QTextStream out(stdout);
    // One line such as "2 80x60 2 dense". densePictureOnRatioTwo() compares it word for word, so a
    // change in the order or spacing has to be made there too.
    out << widget.window()->devicePixelRatioF() << ' ' << image.width() << 'x' << image.height()
        << ' ' << image.devicePixelRatio() << ' '
        << (image.toImage().pixelColor(0, 0) == denseColour ? "dense" : "plain") << '\n';
    return 0;
}

} // namespace

// The three instrument widgets of lesson pages on a copy of the seed's
// catalogue: what they list, the keys with their notes and ranges, the
// answers to the instrument questions, the pictures and the samples.
class TestInstrumentInfoWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before all tests and cleanupTestCase() once after them; init() and
    // cleanup() run around each test function, and again for each of its data rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void wholeCatalogueWithoutNumbers_data();
    void wholeCatalogueWithoutNumbers();
    void numbersDropMissingInstruments_data();
    void numbersDropMissingInstruments();
    void keysOfTheSelectedInstrument();
    void keysInTheLanguage_data();
    void keysInTheLanguage();
    void soundingAndWrittenNote_data();
    void soundingAndWrittenNote();
    void rangesWithShowRange_data();
    void rangesWithShowRange();
    void instrumentWithoutKeys();
    void answersOfTheClickedInstrument();
    void answerNumberBeyondTheAnswers_data();
    void answerNumberBeyondTheAnswers();
    void pictureOfTheSelectedInstrument();
    void densePictureOnRatioTwo();
    void clickOnThePicturePlaysASample();
    void silentClicks_data();
    void silentClicks();
    void mobileLayout_data();
    void mobileLayout();
    void pictureOnScreen();
    void everyAnswerShowsWhole();

private:
    // Not among the private slots, as Qt Test would then run it as a test of its own.
    void reloadCatalogue();

    // Created in initTestCase(), so that a failure to open the copy is reported as a test failure
    // with its error text. It stays open for the whole run, since each reload reads from it.
    std::unique_ptr<SeedDatabase> m_seed;
    // Holds the bundle file and is removed with the test object, which is after cleanupTestCase()
    // has unregistered the bundle.
    QTemporaryDir m_folder;
    QString m_bundle;
    // The language setting as it was before the first test; cleanup() puts it back after each one.
    QString m_language;
};

void TestInstrumentInfoWidgets::initTestCase()
{
    initResourceSearchPaths();
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Prepares three cases: the piano (33) gets the generated picture, the violin (27) has an
    // empty picture name and the maracas (68) have no answers. exec() is expected to return an
    // empty text, so an error would show in the failed comparison. The changes reach the widgets
    // through the catalogue load in init().
    for (const QString &sql :
         {QStringLiteral("UPDATE C_INSTRUMENT SET IMAGE_NAME = '%1' WHERE INSTRUMENT_NUM = %2")
              .arg(pictureName)
              .arg(piano),
          QStringLiteral("UPDATE C_INSTRUMENT SET IMAGE_NAME = '' WHERE INSTRUMENT_NUM = %1")
              .arg(violin),
          QStringLiteral("DELETE FROM C_INSTRUMENT_KNOWLEDGE WHERE INSTRUMENT_NUM = %1")
              .arg(maracas)})
        QCOMPARE(m_seed->exec(sql), QString());

    // The expected texts are the English ones, so the run must not depend on the language of the
    // machine.
    QVERIFY(Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), true, applicationName));
    QVERIFY(m_folder.isValid());
    QString error;
    m_bundle = buildResourceBundle(m_folder.path(), QStringLiteral("pictures.rcc"), pictureFiles(),
                                   &error);
    QVERIFY2(!m_bundle.isEmpty(), qPrintable(error));
    QVERIFY(QResource::registerResource(m_bundle));
    m_language = TProgramSettings::instance()->LANG_CURRENT;
}

void TestInstrumentInfoWidgets::cleanupTestCase()
{
    // Qt finds the bundle to drop by its path, so this has to be the same one that was registered.
    QResource::unregisterResource(m_bundle);
}

void TestInstrumentInfoWidgets::reloadCatalogue()
{
    TTaskResult result;
    // The macro returns only from this method, but the failure is recorded; when init() made the
    // call, Qt Test does not run the test function on a catalogue that failed to load.
    QVERIFY2(instrumentData().load(result, m_seed->database()), qPrintable(result.fullText()));
}

// Every test starts from the catalogue as the seed copy has it.
void TestInstrumentInfoWidgets::init()
{
    // Set before the load, so the catalogue is read with the English setting even if the test
    // before it chose another language.
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
    reloadCatalogue();
}

void TestInstrumentInfoWidgets::cleanup()
{
    // Qt Test calls this after a failed test as well, so the setting is put back in either case.
    TProgramSettings::instance()->LANG_CURRENT = m_language;
}

void TestInstrumentInfoWidgets::wholeCatalogueWithoutNumbers_data()
{
    QTest::addColumn<QString>("kind");
    // The expected list is worked out from the catalogue by listedByDefault(). These named
    // instruments check that rule itself: an instrument in leftOut must not be in the result and
    // one in kept must be.
    QTest::addColumn<QList<int>>("leftOut");
    QTest::addColumn<QList<int>>("kept");
    // Drums have no keys and no samples, but answers; the maracas none.
    QTest::newRow("keys") << "keys" << QList<int>{bassDrum, maracas} << QList<int>{piano};
    QTest::newRow("knowledge") << "knowledge" << QList<int>{maracas} << QList<int>{bassDrum};
    QTest::newRow("recognition") << "recognition" << QList<int>{bassDrum, maracas}
                                 << QList<int>{piano};
}

void TestInstrumentInfoWidgets::wholeCatalogueWithoutNumbers()
{
    QFETCH(QString, kind);
    QFETCH(QList<int>, leftOut);
    QFETCH(QList<int>, kept);

    const std::unique_ptr<QWidget> widget = makeWidget(kind);
    const TListWidget *list = instrumentListOf(widget.get());
    // Comparing lists compares their order too, so the widget has to show the right instruments
    // and keep them in the catalogue's order.
    QList<int> expected;
    for (const TInstrument *instrument : instrumentData().instruments) {
        if (listedByDefault(kind, instrument))
            expected << instrument->INSTRUMENT_NUM;
    }
    QCOMPARE(listedValues(list), expected);
    for (int number : leftOut)
        QVERIFY(!expected.contains(number));
    for (int number : kept)
        QVERIFY(expected.contains(number));
    // In alphabetical order, the first one selected.
    QStringList texts = listedTexts(list);
    QStringList sorted = texts;
    // Capitals and small letters count as equal in the order, so the comparison is made on upper
    // case copies.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.toUpper() < b.toUpper(); });
    QCOMPARE(texts, sorted);
    QCOMPARE(list->currentRow(), 0);
    // Falling back to the whole catalogue must not write the numbers into the property: it still
    // reads as empty.
    QVERIFY(widget->property("insNumbers").toString().isEmpty());
}

void TestInstrumentInfoWidgets::numbersDropMissingInstruments_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<QList<int>>("listed");

    for (const QString &kind :
         {QStringLiteral("keys"), QStringLiteral("knowledge"), QStringLiteral("recognition")}) {
        // The kind is part of each row's name, so the five cases keep distinct names across the
        // three widgets, 15 rows in all.
        const QByteArray prefix = kind.toLatin1() + ": ";
        // Named by the page, an instrument is listed whatever it lacks.
        const int lacking = kind == QLatin1String("knowledge") ? maracas : bassDrum;
        QTest::newRow(prefix + "a missing instrument")
            << kind << "12,999" << "12" << QList<int>{12};
        // Of the five pieces between the commas, "x" and the empty one are dropped, and the spaces
        // around the 5 are removed. The repeated number stays, so the property reads "5,5" and the
        // instrument is listed twice.
        QTest::newRow(prefix + "spaces, a word and duplicates")
            << kind << " 5 , x ,,5" << "5,5" << QList<int>{5, 5};
        // The piano stays ahead of the flute: numbers from a page are not sorted by name as the
        // whole catalogue is.
        QTest::newRow(prefix + "the page's order") << kind << "33,2" << "33,2" << QList<int>{33, 2};
        QTest::newRow(prefix + "one without what the widget shows")
            << kind << QString::number(lacking) << QString::number(lacking) << QList<int>{lacking};
        // With no number left the property reads back empty. The empty list in the last column
        // stands for the whole catalogue, as the test reads it.
        QTest::newRow(prefix + "only missing ones") << kind << "999,998" << "" << QList<int>();
    }
}

void TestInstrumentInfoWidgets::numbersDropMissingInstruments()
{
    QFETCH(QString, kind);
    QFETCH(QString, written);
    QFETCH(QString, readBack);
    QFETCH(QList<int>, listed);

    const std::unique_ptr<QWidget> widget = makeWidget(kind);
    TListWidget *list = instrumentListOf(widget.get());
    // Taken before any number is written, as this is the list the widget has to return to when
    // none of the written numbers exists.
    const QList<int> wholeList = listedValues(list);
    // A first write that the second replaces.
    QVERIFY(widget->setProperty("insNumbers", QStringLiteral("1")));
    QCOMPARE(listedValues(list), QList<int>{piccolo});

    // setProperty() gives true only for a property the class declares, so a renamed or missing
    // insNumbers fails here and is not stored as a dynamic property.
    QVERIFY(widget->setProperty("insNumbers", written));
    QCOMPARE(widget->property("insNumbers").toString(), readBack);
    QCOMPARE(listedValues(list), listed.isEmpty() ? wholeList : listed);
    QCOMPARE(list->currentRow(), 0);
}

void TestInstrumentInfoWidgets::keysOfTheSelectedInstrument()
{
    TDInsKeyInfoWidget widget;
    QCOMPARE(widget.title(), detailsTitle);
    widget.setInsNumbers(QStringLiteral("2,5"));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto *keys = widget.findChild<TListWidget *>(QStringLiteral("keyList"));
    QCOMPARE(keys->count(), 1);
    QVERIFY(keys->item(0)->text().endsWith(QStringLiteral(" (Common)")));

    // Row 1 is the clarinet, because the numbers "2,5" keep their order in the list.
    clickListRow(instrumentListOf(&widget), 1);
    QCOMPARE(instrumentListOf(&widget)->currentValue(0), clarinet);
    const TInstrument *instrument = instrumentData().instruments.findInstrument(clarinet);
    // The clarinet has two keys. The first is marked as the common one and the second stands
    // without a mark, so the whole texts are compared.
    QCOMPARE(listedTexts(keys),
             QStringList({instrument->keyRanges.at(0)->key.name() + QStringLiteral(" (Common)"),
                          instrument->keyRanges.at(1)->key.name()}));
    QVERIFY(listedTexts(keys).at(0).startsWith(QStringLiteral("B")));
    QCOMPARE(keys->currentRow(), 0);

    // The A clarinet's note is written in E flat major.
    TNotation *written = notationOf(&widget, "notationWrittenPro");
    // Sharps count as positive and flats as negative. The B flat clarinet is written a whole tone
    // higher, which turns C major into D major with 2 sharps; the A clarinet, a minor third
    // higher, gets E flat major with 3 flats.
    QCOMPARE(written->part(0)->keySignature().signedAccidentals(), 2);
    clickListRow(keys, 1);
    // Choosing another key replaces the part; adding to it would give two.
    QCOMPARE(written->partCount(), 1);
    QCOMPARE(written->part(0)->keySignature().signedAccidentals(), -3);
}

void TestInstrumentInfoWidgets::keysInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("German") << "de_DE" << QStringList{"B-Dur", "A-Dur"};
    QTest::newRow("French") << "fr_FR" << QStringList{QStringLiteral("si bémol majeur"),
                                                      "la majeur"};
}

// The clarinet's keys as a German or French musician names them, the B flat
// clarinet's marked as the common one.
void TestInstrumentInfoWidgets::keysInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, keys);
    // The setting and the translation system are separate, so both are switched here and both are
    // switched back below.
    TProgramSettings::instance()->LANG_CURRENT = language;
    QVERIFY(Ti18nSystem::instance()->setLanguage(language, true, applicationName));
    StyleSheetInForce style;
    TDInsKeyInfoWidget widget;
    widget.setInsNumbers(QString::number(clarinet));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const WidgetPicture picture(&widget, QStringLiteral("inskeyinfowidget-") + language);
    const QStringList shown =
        listedTexts(widget.findChild<TListWidget *>(QStringLiteral("keyList")));
    // English is back before the first comparison, because a failed one leaves the method at once
    // and later tests would then run in this row's language. The texts were copied out of the list
    // beforehand.
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
    QVERIFY(Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), true, applicationName));
    QCOMPARE(shown.size(), 2);
    // The mark for the common key is translated as well and follows the name after a space, so
    // only the name and that space are compared.
    QVERIFY2(shown.at(0).startsWith(keys.at(0) + QLatin1Char(' ')), qPrintable(shown.at(0)));
    QCOMPARE(shown.at(1), keys.at(1));
}

void TestInstrumentInfoWidgets::soundingAndWrittenNote_data()
{
    QTest::addColumn<int>("instrument");
    QTest::addColumn<int>("keyRow");
    // Semitones from the sounding note up to the written one. The English horn sounds F when it
    // reads the C above, 7 semitones higher; a negative number means that the note is written
    // lower than it sounds.
    QTest::addColumn<int>("writtenAbove");
    // The key signature of the written part, with sharps positive and flats negative. The sounding
    // part has no accidentals in any row.
    QTest::addColumn<int>("writtenKey");
    QTest::addColumn<int>("clef");

    const int treble = TClefTypeClass::ctTreble;
    const int bass = TClefTypeClass::ctBass;
    QTest::newRow("flute in C") << flute << 0 << 0 << 0 << treble;
    QTest::newRow("piccolo, an octave up") << piccolo << 0 << -12 << 0 << treble;
    QTest::newRow("clarinet in B flat") << clarinet << 0 << 2 << 2 << treble;
    QTest::newRow("clarinet in A") << clarinet << 1 << 3 << -3 << treble;
    QTest::newRow("English horn in F") << englishHorn << 0 << 7 << 1 << treble;
    // 14 semitones are an octave and a whole tone. The octave does not change the key, so there
    // are 2 sharps as for the B flat clarinet.
    QTest::newRow("bass clarinet, a ninth") << bassClarinet << 0 << 14 << 2 << treble;
    QTest::newRow("contrabassoon in bass clef") << contrabassoon << 0 << 12 << 0 << bass;
    QTest::newRow("double bass") << doubleBass << 0 << 12 << 0 << bass;
}

void TestInstrumentInfoWidgets::soundingAndWrittenNote()
{
    QFETCH(int, instrument);
    QFETCH(int, keyRow);
    QFETCH(int, writtenAbove);
    QFETCH(int, writtenKey);
    QFETCH(int, clef);

    // The widget is not shown: its notation is filled in as soon as the numbers are set and a key
    // is selected.
    TDInsKeyInfoWidget widget;
    widget.setInsNumbers(QString::number(instrument));
    widget.findChild<TListWidget *>(QStringLiteral("keyList"))->selectRow(keyRow);
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("lblSoundsGeneral"))->text(),
             QStringLiteral("Sounds"));
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("lblWrittenPro"))->text(),
             QStringLiteral("Written"));

    const TNotation *sounds = notationOf(&widget, "notationSoundsGeneral");
    const TNotation *written = notationOf(&widget, "notationWrittenPro");
    QCOMPARE(sounds->partCount(), 1);
    QCOMPARE(written->partCount(), 1);
    QVERIFY(!sounds->timeSigDraw);
    QCOMPARE(sounds->justified, TNotationJustification::SingleMiddle);
    const QList<TMidiPlayNote> sounding = notesOf(sounds->part(0));
    const QList<TMidiPlayNote> shown = notesOf(written->part(0));
    QCOMPARE(sounding.size(), 1);
    QCOMPARE(shown.size(), 1);
    // Every key's example is the note written as C, shown as a whole note.
    QCOMPARE(shown.first().noteName, TNoteName(TNoteNameClass::nnC));
    QCOMPARE(shown.first().noteNum - sounding.first().noteNum, writtenAbove);
    QCOMPARE(sounding.first().duration, Music::WholeNote);
    QCOMPARE(shown.first().duration, Music::WholeNote);
    QCOMPARE(sounds->part(0)->keySignature().signedAccidentals(), 0);
    QCOMPARE(written->part(0)->keySignature().signedAccidentals(), writtenKey);
    QCOMPARE(int(sounds->part(0)->clefType), clef);
    QCOMPARE(int(written->part(0)->clefType), clef);
}

void TestInstrumentInfoWidgets::rangesWithShowRange_data()
{
    QTest::addColumn<int>("instrument");
    QTest::addColumn<QStringList>("general");
    QTest::addColumn<QStringList>("professional");

    // High note first; below middle C in the bass clef, the professional
    // notes in the clefs of the regular ones.
    QTest::newRow("English horn: E3 to A5, up to C6")
        << englishHorn << QStringList{"treble 81", "bass 52"}
        << QStringList{"treble 84", "bass 52"};
    // Middle C is MIDI number 60 and still takes the treble clef; the English horn's 52 lies below
    // it and takes the bass clef.
    QTest::newRow("flute: middle C reads treble")
        << flute << QStringList{"treble 93", "treble 60"} << QStringList{"treble 98", "treble 60"};
    // By its own pitch the professional 65 lies above middle C and would take the treble clef. It
    // follows the regular high note 58, which is in the bass clef.
    QTest::newRow("tuba: F4 in the bass clef of B flat 3")
        << tuba << QStringList{"bass 58", "bass 28"} << QStringList{"bass 65", "bass 26"};
}

void TestInstrumentInfoWidgets::rangesWithShowRange()
{
    QFETCH(int, instrument);
    QFETCH(QStringList, general);
    QFETCH(QStringList, professional);

    TDInsKeyInfoWidget widget;
    widget.setInsNumbers(QString::number(instrument));
    // Set by name here and through the setter further down, so both ways in are covered. The same
    // two labels and notations then change their meaning from sounds and written to general and
    // professional.
    QVERIFY(widget.setProperty("showRange", true));
    QVERIFY(widget.showRange());
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("lblSoundsGeneral"))->text(),
             QStringLiteral("General"));
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("lblWrittenPro"))->text(),
             QStringLiteral("Professional"));
    // Two parts each, the high note's and the low note's, where the other mode has a single part.
    QCOMPARE(partsOf(notationOf(&widget, "notationSoundsGeneral")), general);
    QCOMPARE(partsOf(notationOf(&widget, "notationWrittenPro")), professional);

    // Back to the sounding and written note.
    widget.setShowRange(false);
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("lblWrittenPro"))->text(),
             QStringLiteral("Written"));
    QCOMPARE(notationOf(&widget, "notationSoundsGeneral")->partCount(), 1);
    QCOMPARE(notationOf(&widget, "notationWrittenPro")->partCount(), 1);
}

void TestInstrumentInfoWidgets::instrumentWithoutKeys()
{
    // A range text that names no note leaves its part empty.
    TInstrument *instrument = instrumentData().instruments.findInstrument(flute);
    // Changes the catalogue in memory only; the load in init() brings the seed's value back for
    // the next test.
    instrument->keyRanges.first()->RANGE_PRO_FINISH = QStringLiteral("?7");
    TDInsKeyInfoWidget widget;
    widget.setShowRange(true);
    widget.setInsNumbers(QStringLiteral("2"));
    // The high note's part is there with its clef but holds no note, and the low note is not
    // affected by it.
    QCOMPARE(partsOf(notationOf(&widget, "notationWrittenPro")),
             QStringList({"treble ", "treble 60"}));

    // The drum has no keys: nothing to show, and nothing to fail on.
    widget.setInsNumbers(QString::number(bassDrum));
    QCOMPARE(listedValues(instrumentListOf(&widget)), QList<int>{bassDrum});
    QCOMPARE(widget.findChild<TListWidget *>(QStringLiteral("keyList"))->count(), 0);
    QCOMPARE(notationOf(&widget, "notationSoundsGeneral")->partCount(), 0);
    QCOMPARE(notationOf(&widget, "notationWrittenPro")->partCount(), 0);
    // Switching the mode draws the notation anew, and this time there is no key to draw it from.
    widget.setShowRange(false);
    QCOMPARE(notationOf(&widget, "notationWrittenPro")->partCount(), 0);
}

void TestInstrumentInfoWidgets::answersOfTheClickedInstrument()
{
    TDInsKnoInfoWidget widget;
    QCOMPARE(widget.title(), detailsTitle);
    widget.setInsNumbers(QStringLiteral("1,26"));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The piccolo first: answer number 0 is the first answer.
    QCOMPARE(answerOf(&widget, 1), QStringLiteral("Woodwind"));
    QCOMPARE(answerOf(&widget, 3), QStringLiteral("Treble clef"));
    QCOMPARE(answerOf(&widget, 4), QStringLiteral("Long straight tube"));
    QCOMPARE(answerOf(&widget, 6), QStringLiteral("Sideways, to the right"));

    clickListRow(instrumentListOf(&widget), 1);
    QCOMPARE(instrumentListOf(&widget)->currentValue(0), accordion);
    QCOMPARE(answerOf(&widget, 1), QStringLiteral("Keyboards"));
    QCOMPARE(answerOf(&widget, 3), QStringLiteral("Grand staff"));
    QCOMPARE(answerOf(&widget, 4), QStringLiteral("Box with bellows"));
    QCOMPARE(answerOf(&widget, 5), QStringLiteral("Pressing keys"));
    QCOMPARE(answerOf(&widget, 7), QStringLiteral("Metal and wood"));
    // The accordion has no strings, so no answer about their tuning.
    QCOMPARE(answerOf(&widget, 8), QStringLiteral("None"));
    QCOMPARE(answerOf(&widget, 9), QStringLiteral(" --- "));
    for (const char *name : answerFields)
        QVERIFY(widget.findChild<QLineEdit *>(QLatin1String(name))->isReadOnly());

    // No knowledge at all: every field says so.
    widget.setInsNumbers(QString::number(maracas));
    // Starts at 1 to match answerOf(). The accordion's answers were shown just before, so the test
    // also proves that the old texts are replaced.
    for (int question = 1; question <= TInstrument::QuestionCount; ++question)
        QCOMPARE(answerOf(&widget, question), QStringLiteral(" --- "));
}

void TestInstrumentInfoWidgets::answerNumberBeyondTheAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shown");
    // The clef question has six answers, numbered 0 to 5.
    QTest::newRow("first") << 0 << "Treble clef";
    QTest::newRow("last") << 5 << "Percussion clef";
    QTest::newRow("one past the last") << 6 << "";
    QTest::newRow("far beyond") << 99 << "";
}

// A catalogue row naming an answer its question lacks shows nothing there
// and leaves the other answers alone.
void TestInstrumentInfoWidgets::answerNumberBeyondTheAnswers()
{
    QFETCH(int, answer);
    QFETCH(QString, shown);

    // Question 3 is the one about the clef. The other answers of the flute keep their rows, so the
    // test can see that they still show.
    QCOMPARE(m_seed->exec(QStringLiteral("UPDATE C_INSTRUMENT_KNOWLEDGE SET ANSWER_NUM = %1 "
                                         "WHERE INSTRUMENT_NUM = %2 AND QUESTION_NUM = 3")
                              .arg(answer)
                              .arg(flute)),
             QString());
    // The widgets read the catalogue in memory, so the changed row has no effect until it is
    // loaded again.
    reloadCatalogue();
    // Index 2 is question 3. With six answers, 5 is the last valid number and 6 the first one
    // beyond, which is what the data rows rely on.
    QCOMPARE(instrumentData().questions.at(2)->answers.size(), 6);
    TDInsKnoInfoWidget widget;
    widget.setInsNumbers(QStringLiteral("1,2"));
    // The piccolo in row 0 was shown first and has "Treble clef" in this field, so an empty text
    // proves that the field was cleared.
    instrumentListOf(&widget)->selectRow(1);
    QCOMPARE(answerOf(&widget, 3), shown);
    QCOMPARE(answerOf(&widget, 1), QStringLiteral("Woodwind"));
    QCOMPARE(answerOf(&widget, 2), QStringLiteral("By blowing across an edge"));
}

void TestInstrumentInfoWidgets::pictureOfTheSelectedInstrument()
{
    TInstrument *unpictured = instrumentData().instruments.findInstrument(flute);
    unpictured->IMAGE_NAME = QStringLiteral("nosuchpicture");
    TDInsRecInfoWidget widget;
    QCOMPARE(widget.objectName(), QStringLiteral("TDInsRecInfoWidget"));
    // One instrument for each case: the piano has a picture, the violin an empty picture name and
    // the flute a name without a file.
    widget.setInsNumbers(QStringLiteral("33,27,2"));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto *image = widget.findChild<TLabelWidget *>(QStringLiteral("image"));
    QCOMPARE(image->imageName(), Ti18nSystem::instance()->lessonRoot()
                                     + QStringLiteral("images/instruments/testinstrument.png"));
    QCOMPARE(image->image().size(), pictureSize);
    // A ratio of 1 and the plain colour mean that the 1x file was chosen on this window;
    // densePictureOnRatioTwo() covers the other one.
    QCOMPARE(image->image().devicePixelRatio(), 1.0);
    QCOMPARE(image->pixmap(Qt::ReturnByValue).toImage().pixelColor(0, 0), plainColour);

    TListWidget *list = instrumentListOf(&widget);
    clickListRow(list, 1);
    QCOMPARE(list->currentValue(0), violin);
    QCOMPARE(image->text(), QStringLiteral("No image available"));
    QVERIFY(image->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(image->imageName().isEmpty());

    // A picture file that is not there leaves the label empty.
    clickListRow(list, 2);
    QVERIFY(image->text().isEmpty());
    QVERIFY(image->pixmap(Qt::ReturnByValue).isNull());

    // Back to the first row: the picture has to return after the label has shown a text and then
    // nothing.
    clickListRow(list, 0);
    QCOMPARE(image->pixmap(Qt::ReturnByValue).size(), pictureSize);
}

void TestInstrumentInfoWidgets::densePictureOnRatioTwo()
{
    // A window's ratio is fixed when the application starts: each ratio
    // runs in a child process of this test.
    QStringList loaded;
    for (const char *factor : {"1", "2"}) {
        QProcess child;
        // The environment given to a process replaces the inherited one, so it starts as a copy;
        // the child then keeps settings such as the choice of Qt platform.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(ratioProbeVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(factor));
        child.setProcessEnvironment(environment);
        // Starts this same executable, where runTest() sees the variable and takes the child role.
        child.start(QCoreApplication::applicationFilePath(), TTestRegistry::childArguments());
        // Allows 60 seconds, given in milliseconds, for each child to start, show its window and
        // end.
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        loaded << QString::fromLatin1(child.readAllStandardOutput()).simplified();
    }
    // On ratio 2 the picture has 80x60 pixels but covers the same 40x30 units of the window, so it
    // looks sharper and not larger.
    QCOMPARE(loaded, QStringList({"1 40x30 1 plain", "2 80x60 2 dense"}));
}

void TestInstrumentInfoWidgets::clickOnThePicturePlaysASample()
{
    // Declared before the widget, so the widget is destroyed first and the outputs outlive it.
    const SoundOutputs outputs;
    RecordingMidiOutput *midi = outputs.midi;
    ScriptedWaveOutput *wave = outputs.wave;
    TAudioSystem *sound = TAudioSystem::instance();
    QVERIFY(sound->openMidiOutput(nullptr));

    TDInsRecInfoWidget widget;
    widget.setInsNumbers(QString::number(piano));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto *image = widget.findChild<TLabelWidget *>(QStringLiteral("image"));

    // A lesson example sounding through MIDI stops first.
    sound->midiPlay.playMusicString(QStringLiteral("L1N60N60N60N60"));
    // Waits until the note has reached the output. Without this the check after the click could
    // pass simply because nothing had begun to play.
    QTRY_VERIFY(midi->noteOnKeys().contains(60));
    QTest::mouseClick(image, Qt::LeftButton);
    // Checked without waiting, so the example has to be stopped within the click itself.
    QVERIFY(!sound->midiPlay.isPlaying());

    // The piano's one sample, as the bundle holds it.
    QByteArray sample;
    QVERIFY(instrumentData().instruments.findInstrument(piano)->sampleData(1, sample));
    QCOMPARE(wave->played.size(), 1);
    QVERIFY(wave->played.first());
    // The sample is expected to play from memory: the cast gives null for any other kind of
    // device, and the next line catches that.
    auto *device = qobject_cast<QBuffer *>(wave->played.first()->device.data());
    QVERIFY(device);
    QCOMPARE(device->data(), sample);

    // Again and again the same sample.
    QTest::mouseClick(image, Qt::LeftButton);
    QCOMPARE(wave->played.size(), 2);
    device = qobject_cast<QBuffer *>(wave->played.last()->device.data());
    QVERIFY(device);
    QCOMPARE(device->data(), sample);

}

void TestInstrumentInfoWidgets::silentClicks_data()
{
    QTest::addColumn<int>("instrument");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("no samples") << bassDrum << QString();
    // The prefix is part of the sample's file name, so this one leads to a file that does not
    // exist although the piano still has a sample count.
    QTest::newRow("sample file missing") << piano << "nosuch_";
}

// Clicks that find nothing to play still stop the MIDI example and show no
// message.
void TestInstrumentInfoWidgets::silentClicks()
{
    QFETCH(int, instrument);
    QFETCH(QString, prefix);

    // An empty prefix leaves the instrument as it is. The change is made in memory and is gone
    // with the next load.
    if (!prefix.isEmpty())
        instrumentData().instruments.findInstrument(instrument)->WAVE_FILE_PREFIX = prefix;
    const SoundOutputs outputs;
    RecordingMidiOutput *midi = outputs.midi;
    ScriptedWaveOutput *wave = outputs.wave;
    TAudioSystem *sound = TAudioSystem::instance();
    QVERIFY(sound->openMidiOutput(nullptr));

    TDInsRecInfoWidget widget;
    widget.setInsNumbers(QString::number(instrument));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    sound->midiPlay.playMusicString(QStringLiteral("L1N60N60N60N60"));
    // The example has to be sounding already, or the check that the click stopped it would prove
    // nothing.
    QTRY_VERIFY(midi->noteOnKeys().contains(60));
    QTest::mouseClick(widget.findChild<TLabelWidget *>(QStringLiteral("image")), Qt::LeftButton);
    QVERIFY(!sound->midiPlay.isPlaying());
    QVERIFY(wave->played.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());

}

void TestInstrumentInfoWidgets::mobileLayout_data()
{
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<int>("fontPixels");
    // QFont gives a pixel size of -1 when the font was set in points, so the desktop row expects
    // that no pixel size was applied.
    QTest::newRow("desktop") << false << 190 << -1;
    QTest::newRow("mobile") << true << 320 << 20;
}

// The recognition widget's own style sheet, for the desktop and the mobile
// layouts of the page's window.
void TestInstrumentInfoWidgets::mobileLayout()
{
    QFETCH(bool, mobile);
    QFETCH(int, listWidth);
    QFETCH(int, fontPixels);

    QWidget window;
    // Set before the widget is made and shown, so that its look is worked out with the value in
    // place; Qt does not apply a style sheet again by itself when such a property changes later.
    window.setProperty("mobile", mobile);
    // Belongs to the window, which deletes it.
    auto *widget = new TDInsRecInfoWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const TListWidget *list = instrumentListOf(widget);
    QCOMPARE(list->minimumWidth(), listWidth);
    QCOMPARE(list->font().pixelSize(), fontPixels);
    QCOMPARE(list->property("style").toString(), QStringLiteral("bigText"));
    QCOMPARE(list->frameShape(), QFrame::NoFrame);
}

// Each widget at the size its form gives it with an instrument selected.
void TestInstrumentInfoWidgets::pictureOnScreen()
{
    StyleSheetInForce style;
    TDInsKeyInfoWidget keys;
    TDInsKnoInfoWidget knowledge;
    TDInsRecInfoWidget recognition;
    // Read before the widgets are shown, when they still have the size their forms gave them.
    QCOMPARE(knowledge.size(), QSize(626, 263));
    QCOMPARE(recognition.size(), QSize(877, 506));
    keys.setInsNumbers(QStringLiteral("5,2,22"));
    knowledge.setInsNumbers(QStringLiteral("26,1"));
    recognition.setInsNumbers(QStringLiteral("33,27"));
    keys.show();
    // The place beside the keys widget comes from its frame geometry, which is why that one is
    // shown first. The recognition widget goes below it in the same way.
    knowledge.move(keys.frameGeometry().right() + 1, 0);
    knowledge.show();
    recognition.move(0, keys.frameGeometry().bottom() + 1);
    recognition.show();
    for (QWidget *widget : {static_cast<QWidget *>(&keys), static_cast<QWidget *>(&knowledge),
                            static_cast<QWidget *>(&recognition)})
        QVERIFY(QTest::qWaitForWindowExposed(widget));
    auto *image = recognition.findChild<TLabelWidget *>(QStringLiteral("image"));
    // The picture of the recognition widget is only worth taking once its label has an image to
    // draw.
    QTRY_VERIFY(!image->pixmap(Qt::ReturnByValue).isNull());

    const WidgetPicture keysPicture(&keys, QStringLiteral("inskeyinfowidget"));
    const WidgetPicture knowledgePicture(&knowledge, QStringLiteral("insknoinfowidget"));
    const WidgetPicture recognitionPicture(&recognition, QStringLiteral("insrecinfowidget"));

    QList<const QWidget *> whole;
    for (const char *name : {"instrumentList", "label", "keyList", "lblSoundsGeneral",
                             "notationSoundsGeneral", "lblWrittenPro", "notationWrittenPro"})
        whole << keys.findChild<QWidget *>(QLatin1String(name));
    for (const char *name : answerFields)
        whole << knowledge.findChild<QWidget *>(QLatin1String(name));
    for (const char *name : {"label", "label_7", "label_9"})
        whole << knowledge.findChild<QWidget *>(QLatin1String(name));
    whole << instrumentListOf(&recognition) << image;
    // Gives a text about a widget that is cut off, which becomes the failure message, and an empty
    // text when all of them are shown whole.
    const QString cut = widgetNotShownWhole(whole);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));

    // Both notes of the B flat clarinet are drawn in dark ink.
    for (const char *name : {"notationSoundsGeneral", "notationWrittenPro"}) {
        const TNotation *notation = notationOf(&keys, name);
        // The notes are painted on the viewport, so taking that part keeps the frame around it
        // from counting as dark ink.
        const QImage part = keysPicture.part(notation->viewport());
        QVERIFY(WidgetPicture::darkest(part) < 100);
    }
    // The answers are written out; the picture is drawn on white.
    const QLineEdit *family = knowledge.findChild<QLineEdit *>(QStringLiteral("answerWhatFamily"));
    // The colour at (3, 3) serves as the background of the field. Ink is whatever differs from it,
    // so a null rectangle would mean that no text was drawn.
    QVERIFY(!WidgetPicture::inkBounds(knowledgePicture.part(family),
                                      knowledgePicture.colourAt(family, QPoint(3, 3)))
                 .isNull());
    QVERIFY(WidgetPicture::shows(recognitionPicture.part(image), plainColour));
    // The picture, not the list, takes the room the widget has.
    QVERIFY(image->width() > 2 * instrumentListOf(&recognition)->width());
    // Taken 3 pixels in from the top right corner, where the background shows and not the picture.
    QCOMPARE(recognitionPicture.colourAt(&recognition, QPoint(recognition.width() - 3, 3)),
             QColor(Qt::white));
}

// Every answer of every instrument fits its field in the real font, so the
// panel never shows a fact cut short.
void TestInstrumentInfoWidgets::everyAnswerShowsWhole()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The answers are measured in real fonts on a real X screen (the Xvfb run).");
    // A line edit keeps this many pixels clear on each side of its text.
    const int lineEditMargin = 2;
    const StyleSheetInForce style;
    TDInsKnoInfoWidget widget;
    QStringList numbers;
    // Every instrument is named, because the default list would leave out those without any
    // answers.
    for (const TInstrument *instrument : instrumentData().instruments)
        numbers << QString::number(instrument->INSTRUMENT_NUM);
    widget.setInsNumbers(numbers.join(QLatin1Char(',')));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = instrumentListOf(&widget);
    // Keeps the loop from passing on an empty or much shortened list, where it would have little
    // or nothing to measure.
    QVERIFY(list->count() > 60);
    for (int row = 0; row < list->count(); ++row) {
        list->selectRow(row);
        for (int question = 1; question <= TInstrument::QuestionCount; ++question) {
            const QLineEdit *field =
                widget.findChild<QLineEdit *>(QLatin1String(answerFields[question - 1]));
            // QLineEdit fills in its own style option in a protected method, so the same values
            // are put together here. The style then returns the inside of the field without frame
            // and padding, and the field's text margins are taken off after that.
            QStyleOptionFrame option;
            option.initFrom(field);
            option.rect = field->contentsRect();
            option.lineWidth =
                field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
            option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
            const QRect text = field->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                                   .marginsRemoved(field->textMargins());
            // With 150 pixels inside the field the text may take 146, as 2 are kept clear on each
            // side. The message names the instrument and the answer that did not fit.
            QVERIFY2(field->fontMetrics().horizontalAdvance(field->text())
                         <= text.width() - 2 * lineEditMargin,
                     qPrintable(list->item(row)->text() + QLatin1String(": ") + field->text()));
        }
    }
}

// The role is decided before an application object is made, since printLoadedPicture() creates its
// own and a process can have only one at a time.
static int runTest(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(ratioProbeVariable))
        return printLoadedPicture(argc, argv);
    QApplication application(argc, argv);
    // Fonts given in points get the same pixel size whatever resolution the screen reports, which
    // keeps measured widths comparable.
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestInstrumentInfoWidgets test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

KORVEL_TEST_MAIN_FUNCTION(runTest)

#include "tst_instrumentinfowidgets.moc"
