// The scale editor on a seed copy: notes entered on the staff with the
// mouse and written at close, the checks a scale must pass, the custom name
// of a built-in scale, the tonality written back, and Play, which sends the
// staff's notes in order to the MIDI player's output.

#include "admin/adminform.h"
#include "admin/dictionaries/frmeditorscales.h"
#include "data/settings/programsettings.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "support/dictionaryeditorfixture.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "support/fluidsynthrendering.h"
#include "support/recordingmidioutput.h"
#include "support/renderednotes.h"
#include "support/sounddevicelists.h"
#include "support/staffclick.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "theory/catalogues/scalelist.h"
#include "theory/notes/musicstring.h"
#include "widgets/listwidget.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Rendered after the last message, for the last note's decay.
constexpr int renderTailFrames = 24000;
// A semitone is about 6 per cent.
constexpr double pitchTolerance = 0.03;
// Lower limit for the root mean square of the rendered samples; a silent rendering gives 0 and
// fails.
constexpr double audibleRms = 0.005;
// The pitch is measured a tenth of a second after the attack, between these.
constexpr int attackParts = 10;
// The last note, key 67, sounds at about 392 Hz. The octave below (196 Hz) and the octave above
// (784 Hz) both lie outside this band, so neither can be taken for it.
constexpr double lowestHz = 200.0;
constexpr double highestHz = 500.0;

} // namespace

using Notes = QList<QPair<TNoteName, int>>;
// Lets the list travel through QTest's data columns and QFETCH. The alias is needed because the
// comma inside the template type would split the macro's argument. In each pair the number goes
// with the note name: C with 5 is played as MIDI key 60.
Q_DECLARE_METATYPE(Notes)

class TestFrmEditorScales : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void notesEnteredOnTheStaffAreWrittenAtClose();
    void scalesThatDoNotRiseAreRefused_data();
    void scalesThatDoNotRiseAreRefused();
    void aNameUsedByAnotherScaleIsRefused();
    void aBuiltInScaleTakesOnlyACustomName();
    void anOddTonalityIsWrittenAsMajor();
    void notesStoredInAnotherFormAreNotRewritten();
    void playSendsTheStaffInOrder();

private:
    void open();
    // Valid only after open() has set m_form. Type and object name must both match a widget of the
    // editor, or findChild returns null.
    template <class T>
    T *child(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }
    TListWidget *list() const { return child<TListWidget>("lwScales"); }
    TNotation *staff() const { return child<TNotation>("notation"); }
    // A new scale with that name and those notes, entered as a person does.
    void enterScale(const QString &name, const Notes &notes);
    // Reads the saved row from the database, independently of the scale list in memory.
    QVariant stored(const QString &column, int number) const;
    // Returns the error text, which is empty on success, so callers compare it with QString(). It
    // bypasses the scale list, and a reload must follow before the editor can show an inserted
    // row.
    QString exec(const QString &sql) const { return m_fixture->seed().main().exec(sql); }

    TProgramSettings m_savedSettings;
    // Must outlive the form, hence its place before m_form; cleanup keeps to the same order.
    std::unique_ptr<DictionaryEditorFixture> m_fixture;
    std::unique_ptr<TAdminForm> m_form;
};

void TestFrmEditorScales::initTestCase()
{
    // Kept for the whole run, since the tests that follow still need the directory.
    static TemporaryHome home;
    QVERIFY(home.isValid());
    TProgramSettings::instance()->setApplication(1);
    m_savedSettings = *TProgramSettings::instance();
}

void TestFrmEditorScales::init()
{
    // Goes before the fixture is built, so that the fixture already meets the restored settings.
    TProgramSettings::setInstance(m_savedSettings);
    m_fixture = std::make_unique<DictionaryEditorFixture>();
    QVERIFY2(m_fixture->errorText().isEmpty(), qPrintable(m_fixture->errorText()));
}

void TestFrmEditorScales::cleanup()
{
    m_form.reset();
    m_fixture.reset();
}

void TestFrmEditorScales::open()
{
    m_form = m_fixture->open(TfrmEditorScales::EDITOR_SCALES);
    QVERIFY(m_form);
}

QVariant TestFrmEditorScales::stored(const QString &column, int number) const
{
    return m_fixture->seed().value(
        QStringLiteral("select %1 from C_SCALE where SCALE_NUM = %2").arg(column).arg(number));
}

void TestFrmEditorScales::enterScale(const QString &name, const Notes &notes)
{
    // The new scale becomes the current one, so the name and the notes that follow are entered for
    // it.
    QTest::mouseClick(child<QToolButton>("btnInsertScale"), Qt::LeftButton);
    typeIntoLineEdit(child<QLineEdit>("leScaleName"), name);
    // Notes are clicked in list order. With an empty list no click happens and the scale keeps
    // just its name, which is what the "no notes" row needs.
    for (int i = 0; i < notes.size(); ++i)
        clickStaffNote(staff(), 0, i == 0 ? 0 : -1, notes.at(i).first, notes.at(i).second,
                       TClefTypeClass::ctTreble);
}

void TestFrmEditorScales::notesEnteredOnTheStaffAreWrittenAtClose()
{
    TMessageBoxRecorder boxes;
    open();
    enterScale(QStringLiteral("Three Up"),
               {{TNoteNameClass::nnC, 5}, {TNoteNameClass::nnD, 5}, {TNoteNameClass::nnE, 5}});
    const int number = TListWidget::itemValue(list()->currentItem(), -1);
    clickIndicator(child<QRadioButton>("tonMinor"));
    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
    // The stored string is parsed back into notes and not compared as text, because the staff
    // chooses its own way of writing them.
    QList<TMidiPlayNote> notes;
    appendMusicString(notes, stored("NOTES_MP", number).toString(), false);
    // Comes before the at() calls, which need an index within the list.
    QCOMPARE(notes.size(), 3);
    QCOMPARE(notes.at(0).noteName, TNoteName(TNoteNameClass::nnC));
    QCOMPARE(notes.at(2).noteName, TNoteName(TNoteNameClass::nnE));
    QVERIFY(notes.at(0).noteNum < notes.at(1).noteNum);
    QCOMPARE(stored("SCALE_NAME", number).toString(), QStringLiteral("Three Up"));
    // Minor is stored as 2 and major as 1.
    QCOMPARE(stored("TONALITY", number).toInt(), 2);
    QCOMPARE(stored("EDITABLE", number).toInt(), 1);
}

void TestFrmEditorScales::scalesThatDoNotRiseAreRefused_data()
{
    QTest::addColumn<Notes>("notes");
    QTest::addColumn<QString>("warning");
    // Both warnings quote the name that the test enters, so "Wrong" has to stay the same here and
    // there.
    const QString notAscending =
        QStringLiteral("Scales must be ascending only.  Please check this scale: Wrong");
    QTest::newRow("no notes") << Notes() << QStringLiteral("The scale 'Wrong' has no notes!");
    QTest::newRow("falling")
        << Notes{{TNoteNameClass::nnE, 5}, {TNoteNameClass::nnC, 5}} << notAscending;
    // D follows D: an equal neighbour counts as not ascending, so each note must be strictly
    // higher than the one before.
    QTest::newRow("repeated")
        << Notes{{TNoteNameClass::nnC, 5}, {TNoteNameClass::nnD, 5}, {TNoteNameClass::nnD, 5}}
        << notAscending;
}

void TestFrmEditorScales::scalesThatDoNotRiseAreRefused()
{
    QFETCH(Notes, notes);
    QFETCH(QString, warning);
    TMessageBoxRecorder boxes;
    open();
    enterScale(QStringLiteral("Wrong"), notes);
    // Remembered before the click, because a refused scale has to become the current row again.
    const int row = list()->currentRow();
    // Leaving the scale is what sets off the check; no close is needed.
    clickListRow(list(), 0);
    QCOMPARE(boxes.texts(), QStringList{warning});
    // Polls the row, so the selection may also return a little later, once pending events have
    // been handled.
    QTRY_COMPARE(list()->currentRow(), row);
}

void TestFrmEditorScales::aNameUsedByAnotherScaleIsRefused()
{
    TMessageBoxRecorder boxes;
    open();
    // In upper case, so the clash also shows that names are compared without regard to case.
    const QString taken = list()->item(0)->text().toUpper();
    // The notes rise as they should, which leaves the name as the reason for the refusal.
    enterScale(taken, {{TNoteNameClass::nnC, 5}, {TNoteNameClass::nnD, 5}});
    // The refusal keeps the form open; cleanup destroys it afterwards.
    QVERIFY(!m_form->close());
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("You cannot have two scales with the same Name")});
}

// Every other field of a built-in scale is disabled and its staff ignores
// clicks; the custom name is written at close and shows wherever the
// program names the scale.
void TestFrmEditorScales::aBuiltInScaleTakesOnlyACustomName()
{
    TMessageBoxRecorder boxes;
    open();
    const int number = TListWidget::itemValue(list()->currentItem(), -1);
    // This pointer is used again after the close, so the list has to keep the same TScale object
    // through a save.
    TScale *scale = TScaleList::instance()->findScale(number);
    QVERIFY(scale && !scale->EDITABLE);
    for (const char *name : {"leScaleName", "teScaleDesc", "cbScaleChromatic", "tonMajor",
                             "tonMinor", "baseDegree", "notation", "notePalette"})
        QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
    QVERIFY(child<QWidget>("leScaleNameUser")->isEnabled());
    // Playing changes nothing in the scale, so it stays available for built-in ones.
    QVERIFY(child<QWidget>("btnPlayVoiced")->isEnabled());
    // A copy taken before the click on the staff, to be compared with the stored notes after the
    // close.
    const QString notesBefore = scale->NOTES_MP;
    clickStaffNote(staff(), 0, -1, TNoteNameClass::nnG, 5, TClefTypeClass::ctTreble);
    typeIntoLineEdit(child<QLineEdit>("leScaleNameUser"), QStringLiteral("Ionian"));
    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(stored("SCALE_NAME_USER", number).toString(), QStringLiteral("Ionian"));
    QCOMPARE(stored("NOTES_MP", number).toString(), notesBefore);
    QCOMPARE(scale->displayName(), QStringLiteral("Ionian"));
}

void TestFrmEditorScales::anOddTonalityIsWrittenAsMajor()
{
    // TONALITY 5 is neither 1 for major nor 2 for minor.
    QCOMPARE(exec(QStringLiteral("insert into C_SCALE (SCALE_NUM, SCALE_NAME, NOTES_MP, EDITABLE, "
                                 "TONALITY) values (1000001, 'Odd', 'CDE', 1, 5)")),
             QString());
    QCOMPARE(m_fixture->reload(), QString());
    TMessageBoxRecorder boxes;
    open();
    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), 1000001));
    QVERIFY(child<QRadioButton>("tonMajor")->isChecked());
    // Nothing was edited by hand: showing the scale with major ticked is enough for the close to
    // replace the 5 by 1.
    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(stored("TONALITY", 1000001).toInt(), 1);
}

// The staff writes the notes in a form of its own; the same pitches in
// other lengths count as no change, so nothing is written.
void TestFrmEditorScales::notesStoredInAnotherFormAreNotRewritten()
{
    QCOMPARE(exec(QStringLiteral("insert into C_SCALE (SCALE_NUM, SCALE_NAME, NOTES_MP, EDITABLE, "
                                 "TONALITY) values (1000002, 'Quarters', 'L4 CDEF', 1, 1)")),
             QString());
    QCOMPARE(m_fixture->reload(), QString());
    // Set after the insert, which needs to write. From here on an attempted save would show up as
    // a box.
    QCOMPARE(m_fixture->refuseWrites(QStringLiteral("C_SCALE")), QString());
    TMessageBoxRecorder boxes;
    open();
    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), 1000002));
    // Confirms that the staff's text really differs from the stored one; if they were equal, the
    // absence of a write would prove nothing.
    QVERIFY(staff()->part(0)->voiceMusicString(0) != QStringLiteral("L4 CDEF"));
    // Leaving the row and closing the form are both occasions for a save, and neither may cause
    // one.
    clickListRow(list(), 0);
    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
}

// Play sends the notes the staff shows, stored or not, one after the other.
void TestFrmEditorScales::playSendsTheStaffInOrder()
{
    SoundDeviceLists devices;
    // Registered before the MIDI output is opened, so that the messages can end up in this
    // recorder.
    RecordingMidiOutput *output = devices.addMidiOutput(QStringLiteral("Recording"));
    TAudioSystem *sound = TAudioSystem::instance();
    sound->openMidiOutput(nullptr);
    TMessageBoxRecorder boxes;
    open();
    enterScale(QStringLiteral("Played"),
               {{TNoteNameClass::nnC, 5}, {TNoteNameClass::nnE, 5}, {TNoteNameClass::nnG, 5}});
    // Drops anything sent while the notes were being entered, so the keys compared below come from
    // Play alone.
    output->forget();
    QTest::mouseClick(child<QToolButton>("btnPlayVoiced"), Qt::LeftButton);
    // Playback goes on after the click returns, so the test waits for its end, for ten seconds at
    // most.
    QTRY_VERIFY_WITH_TIMEOUT(!sound->midiPlay.isPlaying(), 10000);
    // C, E and G as entered: E lies four semitones above 60 and G seven.
    QCOMPARE(output->noteOnKeys(), (QList<int>{60, 64, 67}));
    sound->stopAll();

    // Sounded by the built-in synthesizer as the messages came, the last
    // note at the pitch entered.
    if (!TMidiOutputFluidsynth::defaultSoundFontsPresent())
        QSKIP("Debian's fluidr3mono-gm-soundfont is not installed");
    TMidiOutputFluidsynth synth(QStringLiteral("synth"));
    // No audio driver is opened; the samples are computed for the test, so no sound device is
    // needed.
    QCOMPARE(FluidsynthRendering::openWithoutDriver(synth), QString());
    const QList<FluidsynthRendering::TimedMessage> timed =
        FluidsynthRendering::timedMessages(output->shortMessages());
    // The extra frames after the last message let the final note ring on, since its pitch is
    // measured some way into it.
    const QVector<float> sound3 =
        FluidsynthRendering::renderMessages(synth, timed, renderTailFrames);
    QVERIFY(FluidsynthRendering::rms(sound3) > audibleRms);
    qint64 lastStart = -1;
    for (const FluidsynthRendering::TimedMessage &message : timed) {
        // The low byte holds the status, where 0x90 in the upper half means note on, and bits 16
        // to 22 hold the velocity. 0x644390 is key 67 at velocity 100. A note on with velocity 0
        // is a note off in MIDI and must not move lastStart.
        if ((message.message & 0xf0) == 0x90 && ((message.message >> 16) & 0x7f) > 0)
            lastStart = message.frame;
    }
    const int rate = int(FluidsynthRendering::SampleRate);
    // Starts a tenth of a second into the last note, past its attack: a rate of 44100 would give
    // an offset of 4410 frames.
    const double last = renderednotes::fundamentalHz(sound3, int(lastStart) + rate / attackParts,
                                                     rate, lowestHz, highestHz);
    const double expected = renderednotes::midiNoteHz(67);
    // Three per cent of 392 Hz is about 12 Hz, so 380 to 404 Hz passes, while the neighbouring
    // semitones at about 370 and 415 Hz fail.
    QVERIFY2(qAbs(last - expected) < expected * pitchTolerance, qPrintable(QString::number(last)));
}

// The class has Q_OBJECT inside a .cpp, so the generated moc code is included right below, where
// the full class is known.
KORVEL_TEST_MAIN(TestFrmEditorScales)
#include "tst_frmeditorscales.moc"
