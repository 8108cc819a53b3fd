// The chord editor on a seed copy: a new chord with its stacked notes,
// voicing and context written at close, the built-in chords, the twelve
// symbol fields and the drill options that learn a new symbol, the
// voicing rules, a failed save, and what Play sends to the MIDI output.

#include "admin/adminform.h"
#include "admin/dictionaries/frmeditorchords.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/chordframe.h"
#include "editors/panels/chordcontextseditor.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "support/databasescripts.h"
#include "support/dictionaryeditorfixture.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "support/fluidsynthrendering.h"
#include "support/recordingmidioutput.h"
#include "support/renderednotes.h"
#include "support/sounddevicelists.h"
#include "support/schoollanguage.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/staffclick.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/notes/musicstring.h"
#include "widgets/listwidget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// A school's own chord: a major triad with one voicing, a major context
// and two symbols, the second numbered 146.
constexpr int ownChord = 1000001;
// Equal to ownChord, but there is no clash: it fills VOICING_NUM, not CHORD_NUM.
constexpr int ownVoicing = 1000001;
// The built-in augmented triad, with three voicings and the symbols "aug"
// and "+".
constexpr int augmentedTriad = 4;
// Rendered after the last message, for the last chord's decay.
constexpr int renderTailFrames = 24000;
// Silence has an RMS of 0, so a rendering above this small level has really sounded.
constexpr double audibleRms = 0.005;

} // namespace

class TestFrmEditorChords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aNewChordIsWrittenWithItsVoicingAndContext();
    void builtInChordsChangeOnlyTheirOtherNames();
    void builtInNamesFollowALiveSwitchAndStayStored();
    void symbolFieldsKeepTheirPositions();
    void aNewSymbolIsStoredOnceWhenStoredTwice();
    void aNewSymbolIsSwitchedOnInEveryDrillOptions();
    void voicingRules();
    void aFailedSaveLeavesTheCatalogueAsTheDatabase();
    void playSendsStackedAndVoicedNotes();
    void contextHeadingsShowWhole_data();
    void contextHeadingsShowWhole();

private:
    void open();
    template <class T>
    T *child(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }
    TListWidget *list() const { return child<TListWidget>("lwChords"); }
    QListWidget *voicings() const { return child<QListWidget>("lwVoicings"); }
    // Fields are numbered from 1 to 12 while the chord's symbols list counts from 0, so field 3
    // lines up with symbols.at(2).
    QLineEdit *symbolEdit(int n) const
    {
        return m_form->findChild<QLineEdit *>(QStringLiteral("leChordSymbol%1").arg(n));
    }
    // Finds QToolButton children only; a button of another class needs its own lookup.
    void click(const char *button) { QTest::mouseClick(child<QToolButton>(button), Qt::LeftButton); }
    // Returns the error text, which is empty on success. Setup statements are therefore compared
    // with QString().
    QString exec(const QString &sql) const { return m_fixture->seed().main().exec(sql); }
    int count(const QString &sql) const { return m_fixture->count(sql); }
    QString addOwnChord();

    TProgramSettings m_savedSettings;
    std::unique_ptr<DictionaryEditorFixture> m_fixture;
    std::unique_ptr<TAdminForm> m_form;
};

void TestFrmEditorChords::initTestCase()
{
    static TemporaryHome home;
    QVERIFY(home.isValid());
    TProgramSettings::instance()->setApplication(1);
    m_savedSettings = *TProgramSettings::instance();
}

void TestFrmEditorChords::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    m_fixture = std::make_unique<DictionaryEditorFixture>();
    QVERIFY2(m_fixture->errorText().isEmpty(), qPrintable(m_fixture->errorText()));
    // Read anew for each test, since saving a new chord symbol also switches it on in the drill
    // options the syllabi use.
    QVERIFY(m_fixture->seed().session().reloadSyllabi(true));
}

void TestFrmEditorChords::cleanup()
{
    m_form.reset();
    m_fixture.reset();
}

void TestFrmEditorChords::open()
{
    m_form = m_fixture->open(TfrmEditorChords::EDITOR_CHORDS);
    QVERIFY(m_form);
}

// Adds the school's chord straight to the database and reloads the catalogue. Call it before
// open(), so the editor is built with the chord in its list. Returns an empty string on success.
QString TestFrmEditorChords::addOwnChord()
{
    // Looks up the lowest-numbered context of that tonality instead of fixing a number. The same
    // context becomes the chord's default and its one linked context, so the two agree.
    const int context = m_fixture->seed()
                            .value(QStringLiteral("select min(CHORD_CONTEXT_NUM) from C_CHORD_CONTEXT "
                                                  "where TONALITY = 1"))
                            .toInt();
    // The chord row goes in first, because the other rows carry its number. EDITABLE is 1 for the
    // chord and its voicing, which opens their fields to typing, unlike those of a built-in chord.
    const QStringList statements{
        QStringLiteral("insert into C_CHORD (CHORD_NUM, CHORD_NAME, NOTES_MP, EDITABLE, "
                       "JAZZ_UI_GROUP, DEFAULT_CONTEXT_MAJOR) values (%1, 'Own Triad', 'CEG', 1, "
                       "1, %2)")
            .arg(ownChord)
            .arg(context),
        QStringLiteral("insert into C_CHORD_VOICING (CHORD_NUM, VOICING_NUM, VOICING_NAME, "
                       "NOTES_MP_T, NOTES_MP_B, EDITABLE, ENABLED) values (%1, %2, 'Close', "
                       "'CEG', '', 1, 1)")
            .arg(ownChord)
            .arg(ownVoicing),
        QStringLiteral("insert into C_CHORD_CONTEXT_L (CHORD_NUM, CHORD_CONTEXT_NUM, NON_STANDARD) "
                       "values (%1, %2, 0)")
            .arg(ownChord)
            .arg(context),
        QStringLiteral("insert into C_CHORD_SYMBOL (CHORD_NUM, SYMBOL_NUM, SYMBOL) values (%1, "
                       "145, 'maj')")
            .arg(ownChord),
        QStringLiteral("insert into C_CHORD_SYMBOL (CHORD_NUM, SYMBOL_NUM, SYMBOL) values (%1, "
                       "146, 'M')")
            .arg(ownChord),
    };
    // Stops at the first failure and returns the statement together with its error, so the
    // caller's QCOMPARE prints both.
    for (const QString &sql : statements) {
        const QString error = exec(sql);
        if (!error.isEmpty())
            return sql + QLatin1Char('\n') + error;
    }
    return m_fixture->reload();
}

void TestFrmEditorChords::aNewChordIsWrittenWithItsVoicingAndContext()
{
    TMessageBoxRecorder boxes;
    // Set up before the editor opens, so a signal sent too early would be counted as well.
    QSignalSpy changed(&m_fixture->seed().session(), &TAppSession::chordsChanged);
    open();
    click("btnNewChord");
    QCOMPARE(child<QLineEdit>("leChordName")->text(), QStringLiteral(" < NEW CHORD > "));
    QCOMPARE(voicings()->count(), 1);
    QCOMPARE(voicings()->currentItem()->text(), QStringLiteral("Default"));
    // The new chord has its number as soon as it is inserted. It is kept here because the list is
    // gone once the form has closed and the rows are looked up.
    const int number = TListWidget::itemValue(list()->currentItem(), -1);
    typeIntoLineEdit(child<QLineEdit>("leChordName"), QStringLiteral("Stacked Fourths"));
    auto *stacked = child<TNotation>("notation");
    // These two clicks put C and F on the stacked staff, which accounts for the two notes parsed
    // from NOTES_MP further down.
    clickStaffNote(stacked, 0, 0, TNoteNameClass::nnC, 5, TClefTypeClass::ctTreble);
    clickStaffNote(stacked, 0, 0, TNoteNameClass::nnF, 5, TClefTypeClass::ctTreble);
    auto *voiced = child<TNotation>("notation_voiced");
    // One note goes on each staff of the voicing, treble on staff 0 and bass on staff 1, so that
    // both NOTES_MP_T and NOTES_MP_B are filled.
    clickStaffNote(voiced, 0, 0, TNoteNameClass::nnF, 5, TClefTypeClass::ctTreble);
    clickStaffNote(voiced, 1, 0, TNoteNameClass::nnC, 4, TClefTypeClass::ctBass);
    // The single tick here is the one row expected in C_CHORD_CONTEXT_L after the close.
    clickTreeItemCheckMark(child<TChordContextsEditor>("majorContexts"), 0, 0);

    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(changed.count(), 1);
    const QString chordRow = QStringLiteral("from C_CHORD where CHORD_NUM = %1").arg(number);
    QCOMPARE(m_fixture->seed().value("select CHORD_NAME " + chordRow).toString(),
             QStringLiteral("Stacked Fourths"));
    // The stored text is parsed and its notes counted, so the check does not depend on how the
    // notes are spelled in the column.
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, m_fixture->seed().value("select NOTES_MP " + chordRow).toString(),
                     false);
    QCOMPARE(notes.size(), 2);
    // All the conditions sit in one query: the count is 1 only if the same row has the default
    // name and notes in both parts.
    QCOMPARE(count(QStringLiteral("select count(*) from C_CHORD_VOICING where CHORD_NUM = %1 and "
                                  "VOICING_NAME = 'Default' and NOTES_MP_T <> '' and NOTES_MP_B "
                                  "<> ''")
                       .arg(number)),
             1);
    QCOMPARE(count(QStringLiteral("select count(*) from C_CHORD_CONTEXT_L where CHORD_NUM = %1")
                       .arg(number)),
             1);
}

// A built-in chord's main fields are disabled and its staff ignores
// clicks; its classical and jazz names are written.
void TestFrmEditorChords::builtInChordsChangeOnlyTheirOtherNames()
{
    TMessageBoxRecorder boxes;
    open();
    // The editor opens with a chord selected, and the test needs that one to be built-in; the
    // check on EDITABLE below makes sure of it.
    const int number = TListWidget::itemValue(list()->currentItem(), -1);
    const TChord *chord = TChordCatalogue::instance()->chords.findChord(number);
    QVERIFY(chord && !chord->EDITABLE);
    for (const char *name : {"leChordName", "leChordSymbol1", "leChordSymbol12", "jazzUIGroup",
                             "majorContexts", "minorContexts", "notation"})
        QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
    QCOMPARE(child<TNotation>("notation")->mouseMode, TNotationMouseMode::Nothing);
    // Copied before the click, so the comparison after the close does not lean on a catalogue
    // object the editor may have changed.
    const QString notes = chord->NOTES_MP;
    // On an editable chord this click would add a B to the notes.
    clickStaffNote(child<TNotation>("notation"), 0, 0, TNoteNameClass::nnB, 5,
                   TClefTypeClass::ctTreble);
    typeIntoLineEdit(child<QLineEdit>("leChordNameClassical"), QStringLiteral("Classical Own"));
    typeIntoLineEdit(child<QLineEdit>("leChordNameJazz"), QStringLiteral("Jazz Own"));
    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
    // The names typed for a built-in chord are stored in C_CHORD_USER, apart from the chord's own
    // row in C_CHORD.
    QCOMPARE(m_fixture->seed()
                 .value(QStringLiteral("select CHORD_NAME_JAZZ from C_CHORD_USER where CHORD_NUM = %1")
                            .arg(number))
                 .toString(),
             QStringLiteral("Jazz Own"));
    QCOMPARE(m_fixture->seed()
                 .value(QStringLiteral("select NOTES_MP from C_CHORD where CHORD_NUM = %1").arg(number))
                 .toString(),
             notes);
}

// A switch to German while the editor is open: the built-in chord's names,
// voicings and list entry read in German, its symbols stay its own, and a
// save the chord needs for another change stores none of the German names.
void TestFrmEditorChords::builtInNamesFollowALiveSwitchAndStayStored()
{
    TMessageBoxRecorder boxes;
    open();
    // Runs even when a failed check returns early. Without it, later tests that compare English
    // texts would meet German ones.
    const auto english = qScopeGuard([] {
        switchSchoolLanguage(QStringLiteral("en_US"));
        TChordCatalogue::instance()->retranslate();
    });
    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), augmentedTriad));
    auto *classical = child<QLineEdit>("leChordNameClassical");
    auto *voicingName = child<QLineEdit>("leVoicingName");
    QCOMPARE(classical->text(), QStringLiteral("Augmented triad"));
    QCOMPARE(voicingName->text(), QStringLiteral("Root position"));

    // As the main window retranslates the catalogue at the switch.
    QVERIFY(switchSchoolLanguage(QStringLiteral("de_DE")));
    TChordCatalogue::instance()->retranslate();
    // The editor may take up the new language through the event loop, so this first check waits.
    // The plain comparisons after it rely on the refresh being done by then.
    QTRY_COMPARE(voicingName->text(), QStringLiteral("Grundstellung"));
    QStringList shownVoicings;
    for (int row = 0; row < voicings()->count(); ++row)
        shownVoicings << voicings()->item(row)->text();
    QCOMPARE(shownVoicings, (QStringList{"Grundstellung", "1. Umkehrung", "2. Umkehrung"}));
    QCOMPARE(classical->text(), QStringLiteral("Übermäßiger Dreiklang"));
    QCOMPARE(child<QLineEdit>("leChordName")->text(), QStringLiteral("Übermäßig"));
    QCOMPARE(list()->currentItem()->text(), QStringLiteral("Übermäßig"));
    QCOMPARE(child<TChordFrame>("chordSymbol1")->chord(), QStringLiteral("aug"));
    QCOMPARE(child<TChordFrame>("chordSymbol2")->chord(), QStringLiteral("+"));

    // Disabling the third voicing, row 2, is the other change that makes the chord need saving. It
    // comes back below as "Second inversion|0".
    clickListRow(voicings(), 2);
    clickIndicator(child<QCheckBox>("cbVoicingEnabled"));
    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
    const QString chordRow = QStringLiteral(" where CHORD_NUM = %1").arg(augmentedTriad);
    // In SQL a null on either side of || makes the whole result null, so this text matches only if
    // both names are stored, and in English.
    QCOMPARE(m_fixture->seed()
                 .value("select CHORD_NAME_CLASSICAL || '|' || CHORD_NAME_JAZZ from C_CHORD_USER"
                        + chordRow)
                 .toString(),
             QStringLiteral("Augmented triad|Augmented"));
    QCOMPARE(m_fixture->seed().value("select CHORD_NAME from C_CHORD" + chordRow).toString(),
             QStringLiteral("Augmented"));
    QCOMPARE(queryRows(m_fixture->seed().main().database(),
                       "select VOICING_NAME, ENABLED from C_CHORD_VOICING" + chordRow
                           + " order by VOICING_NUM"),
             (QStringList{"Root position|1", "First inversion|1", "Second inversion|0"}));
}

// Emptying a field marks its symbol deleted but keeps the later ones in
// their places; symbol 146 is never deleted so; a symbol typed past the
// last takes the first free field and a number at once.
void TestFrmEditorChords::symbolFieldsKeepTheirPositions()
{
    QCOMPARE(addOwnChord(), QString());
    TMessageBoxRecorder boxes;
    open();
    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), ownChord));
    QCOMPARE(symbolEdit(1)->text(), QStringLiteral("maj"));
    QCOMPARE(symbolEdit(2)->text(), QStringLiteral("M"));
    typeIntoLineEdit(symbolEdit(1), QString());
    // Spaces alone count as emptying the field. This is symbol 146, so unlike symbol 145 above it
    // must stay undeleted.
    typeIntoLineEdit(symbolEdit(2), QStringLiteral("   "));
    // Fields 3 and 4 are left empty on purpose: the symbol typed in field 5 becomes the third in
    // the list and shows in field 3 when the chord is selected again.
    typeIntoLineEdit(symbolEdit(5), QStringLiteral("!6"));
    QCOMPARE(child<TChordFrame>("chordSymbol5")->chord(), QStringLiteral("!6"));
    // Leaving the chord stores its fields in the catalogue, where the checks below read them. The
    // database is written at the close.
    clickListRow(list(), 0);
    QCOMPARE(boxes.texts(), QStringList());
    TChord *chord = TChordCatalogue::instance()->chords.findChord(ownChord);
    // The two symbols from the setup, one of them now marked deleted, and the new one.
    QCOMPARE(chord->symbols.count(), 3);
    QVERIFY(chord->symbols.at(0)->deleted);
    QVERIFY(!chord->symbols.at(1)->deleted);
    QCOMPARE(chord->symbols.at(1)->SYMBOL_NUM, 146);
    QCOMPARE(chord->symbols.at(2)->SYMBOL, QStringLiteral("!6"));
    const int added = chord->symbols.at(2)->SYMBOL_NUM;
    QVERIFY(added > 0);

    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), ownChord));
    // The deleted symbol still holds the first place, so the field stays empty and the others do
    // not move up.
    QCOMPARE(symbolEdit(1)->text(), QString());
    QCOMPARE(symbolEdit(3)->text(), QStringLiteral("!6"));
    QCOMPARE(symbolEdit(5)->text(), QString());
    // Typed again before the close, the emptied symbol lives on.
    typeIntoLineEdit(symbolEdit(1), QStringLiteral("!maj7"));
    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
    // Looked up by number: the retyped text has to land in the old row 145, not in a new symbol.
    QCOMPARE(m_fixture->seed()
                 .value(QStringLiteral("select SYMBOL from C_CHORD_SYMBOL where SYMBOL_NUM = 145"))
                 .toString(),
             QStringLiteral("!maj7"));
    QCOMPARE(count(QStringLiteral("select count(*) from C_CHORD_SYMBOL where CHORD_NUM = %1")
                       .arg(ownChord)),
             3);
    QCOMPARE(count(QStringLiteral("select count(*) from C_CHORD_SYMBOL where SYMBOL_NUM = %1 "
                                  "and SYMBOL = '!6'")
                       .arg(added)),
             1);
}

// New Chord stores the chord it leaves twice (before the insert and on the
// change of selection): the symbol typed past the last is added once and
// the symbols before it stay.
void TestFrmEditorChords::aNewSymbolIsStoredOnceWhenStoredTwice()
{
    QCOMPARE(addOwnChord(), QString());
    TMessageBoxRecorder boxes;
    open();
    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), ownChord));
    // Field 6 lies past the two symbols the chord has, so this text can only become a new symbol.
    typeIntoLineEdit(symbolEdit(6), QStringLiteral("!sus4"));
    click("btnNewChord");
    QCOMPARE(boxes.texts(), QStringList());
    const TChord *chord = TChordCatalogue::instance()->chords.findChord(ownChord);
    // Two symbols from the setup and one new. If the second store did not recognise the symbol
    // added by the first, there would be four.
    QCOMPARE(chord->symbols.count(), 3);
    for (const TChordSymbol *symbol : chord->symbols)
        QVERIFY2(!symbol->deleted, qPrintable(symbol->SYMBOL));
    QCOMPARE(chord->symbols.at(2)->SYMBOL, QStringLiteral("!sus4"));
}

// Syllabi may share drill options or have none: the new symbol is
// switched on once in each set of options, and the session's symbol map
// learns it.
void TestFrmEditorChords::aNewSymbolIsSwitchedOnInEveryDrillOptions()
{
    QCOMPARE(addOwnChord(), QString());
    QCOMPARE(exec(QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, "
                                 "DRILL_OPTIONS_NUM) values (1000001, 'Sharing', 15)")),
             QString());
    QCOMPARE(exec(QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, "
                                 "DRILL_OPTIONS_NUM) values (1000002, 'No options', null)")),
             QString());
    // init() read the syllabi before the two rows above existed, so the session has to read them
    // again.
    QVERIFY(m_fixture->seed().session().reloadSyllabi(true));
    TMessageBoxRecorder boxes;
    open();
    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), ownChord));
    typeIntoLineEdit(symbolEdit(3), QStringLiteral("!add9"));
    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
    const int added = m_fixture->seed()
                          .value(QStringLiteral("select SYMBOL_NUM from C_CHORD_SYMBOL where "
                                                "SYMBOL = '!add9'"))
                          .toInt();
    QVERIFY(added > 0);
    // count(distinct) counts a shared number once and passes over null: options 15, 15 and null
    // would give 1. The new symbol needs exactly that many rows.
    QCOMPARE(count(QStringLiteral("select count(*) from G_DRILL_CHORD_SYMBOL where SYMBOL_NUM = %1")
                       .arg(added)),
             count(QStringLiteral("select count(distinct DRILL_OPTIONS_NUM) from G_SYLLABUS")));
    QCOMPARE(m_fixture->seed().session().chordSymbols().value(ownChord).isEmpty(), false);
    // Once the new symbol has been switched on, no number may stay in this list.
    QVERIFY(TChordCatalogue::instance()->newSymbolNumbers.isEmpty());
}

// One continuous walk through the rules, where each step builds on the state left by the one
// before. The voicing "Empty" made early on is later given a note, used for the check on disabled
// voicings and finally deleted.
void TestFrmEditorChords::voicingRules()
{
    QCOMPARE(addOwnChord(), QString());
    TMessageBoxRecorder boxes;
    open();
    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), ownChord));
    QCOMPARE(voicings()->count(), 1);
    // The only voicing stays, even an editable one.
    click("btnDeleteVoicing");
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Each chord must have at least one voicing.")});

    click("btnNewVoicing");
    QCOMPARE(voicings()->count(), 2);
    QCOMPARE(voicings()->currentItem()->text(), QStringLiteral(" < NEW VOICING > "));
    // A voicing without notes cannot be left; its name and box are kept.
    typeIntoLineEdit(child<QLineEdit>("leVoicingName"), QStringLiteral("Empty"));
    // A new voicing starts enabled, so this one click disables it. The later check that all
    // voicings are disabled depends on it staying so.
    clickIndicator(child<QCheckBox>("cbVoicingEnabled"));
    clickListRow(voicings(), 0);
    QCOMPARE(boxes.texts().last(), QStringLiteral("The voicing has no notes!"));
    // The click is refused and the selection goes back to the new voicing, possibly only after
    // events are processed, hence the waiting check.
    QTRY_COMPARE(voicings()->currentRow(), 1);
    TChord *chord = TChordCatalogue::instance()->chords.findChord(ownChord);
    // A refused voicing still has its typed name and its box stored in the catalogue; the refusal
    // only keeps the user on it.
    QCOMPARE(chord->voicings.at(1)->VOICING_NAME, QStringLiteral("Empty"));
    QVERIFY(!chord->voicings.at(1)->ENABLED);
    QVERIFY(!m_form->close());
    QCOMPARE(boxes.texts().last(), QStringLiteral("The voicing has no notes!"));

    // A part of notes is enough; with every voicing disabled the chord is
    // refused.
    clickStaffNote(child<TNotation>("notation_voiced"), 1, 0, TNoteNameClass::nnC, 4,
                   TClefTypeClass::ctBass);
    clickListRow(voicings(), 0);
    QCOMPARE(voicings()->currentRow(), 0);
    // "Empty" is already disabled, so disabling "Close" as well leaves the chord with none
    // enabled. The same click after the refused close enables it again.
    clickIndicator(child<QCheckBox>("cbVoicingEnabled"));
    QVERIFY(!m_form->close());
    QCOMPARE(boxes.texts().last(), QStringLiteral("The chord Own Triad has no enabled voicings!"));
    clickIndicator(child<QCheckBox>("cbVoicingEnabled"));

    // Several warnings have been shown by now, so the question is counted from here and not
    // against a fixed total.
    const int shown = boxes.count();
    boxes.setAnswers({QMessageBox::Yes});
    clickListRow(voicings(), 1);
    click("btnDeleteVoicing");
    QCOMPARE(boxes.count(), shown + 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Are you sure you wish to delete the 'Empty' voicing?"));
    QCOMPARE(voicings()->count(), 1);
    QVERIFY(m_form->close());
    // "Empty" was deleted before any close succeeded, so the database holds just the voicing from
    // the setup.
    QCOMPARE(count(QStringLiteral("select count(*) from C_CHORD_VOICING where CHORD_NUM = %1")
                       .arg(ownChord)),
             1);
}

void TestFrmEditorChords::aFailedSaveLeavesTheCatalogueAsTheDatabase()
{
    QCOMPARE(addOwnChord(), QString());
    // Only the voicing table refuses writes. The chord's own row could still be updated, so the
    // test also shows that a rename does not survive when a later part of the save fails.
    QCOMPARE(m_fixture->refuseWrites(QStringLiteral("C_CHORD_VOICING")), QString());
    TMessageBoxRecorder boxes;
    QSignalSpy changed(&m_fixture->seed().session(), &TAppSession::chordsChanged);
    open();
    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), ownChord));
    typeIntoLineEdit(child<QLineEdit>("leChordName"), QStringLiteral("Renamed"));
    // The voicing has to change too; otherwise the save would have no reason to write to the table
    // that refuses.
    typeIntoLineEdit(child<QLineEdit>("leVoicingName"), QStringLiteral("Open"));
    // A failed save does not hold the window open, unlike a refused entry: the error is shown once
    // and the close goes through.
    QVERIFY(m_form->close());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("We couldn't save chord details."));
    // The signal is expected after a failed save as well, since the catalogue was put back to what
    // the database holds.
    QCOMPARE(changed.count(), 1);
    // Looked up after the close, because a pointer taken earlier might not outlive the restoring
    // of the catalogue.
    const TChord *chord = TChordCatalogue::instance()->chords.findChord(ownChord);
    QVERIFY(chord);
    QCOMPARE(chord->name, QStringLiteral("Own Triad"));
    QCOMPARE(chord->voicings.first()->VOICING_NAME, QStringLiteral("Close"));
    // A chord left dirty would be written again by the next save.
    QVERIFY(!chord->isDirty());
    QCOMPARE(m_fixture->seed()
                 .value(QStringLiteral("select CHORD_NAME from C_CHORD where CHORD_NUM = %1")
                            .arg(ownChord))
                 .toString(),
             QStringLiteral("Own Triad"));
}

// Stacked: together, each note in turn, together again; voiced: the upper
// and lower notes as one chord.
void TestFrmEditorChords::playSendsStackedAndVoicedNotes()
{
    QCOMPARE(addOwnChord(), QString());
    SoundDeviceLists devices;
    // Added before openMidiOutput(), so the audio system finds the recording output when it opens
    // one.
    RecordingMidiOutput *output = devices.addMidiOutput(QStringLiteral("Recording"));
    TAudioSystem *sound = TAudioSystem::instance();
    sound->openMidiOutput(nullptr);
    TMessageBoxRecorder boxes;
    open();
    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), ownChord));
    // Drops whatever was sent while the output and the editor opened, so the keys compared below
    // come from the Play button alone.
    output->forget();
    click("btnPlayStacked");
    // Playing goes on after the click returns. The nine notes take their time, so the wait is
    // raised to 20 seconds from Qt's default of five.
    QTRY_VERIFY_WITH_TIMEOUT(!sound->midiPlay.isPlaying(), 20000);
    // C, E and G are MIDI keys 60, 64 and 67. The first three sound together, the next three one
    // by one and the last three together again.
    QCOMPARE(output->noteOnKeys(), (QList<int>{60, 64, 67, 60, 64, 67, 60, 64, 67}));
    // Kept for the synthesizer part below, since forget() clears the output before the voiced
    // chord is played.
    const QList<RecordingMidiOutput::ShortMessage> stackedMessages = output->shortMessages();

    // Adds a lower part to the voicing, which had only upper notes. This C sounds as key 48, an
    // octave under the C at 60.
    clickStaffNote(child<TNotation>("notation_voiced"), 1, 0, TNoteNameClass::nnC, 4,
                   TClefTypeClass::ctBass);
    output->forget();
    click("btnPlayVoiced");
    QTRY_VERIFY_WITH_TIMEOUT(!sound->midiPlay.isPlaying(), 20000);
    QList<int> keys = output->noteOnKeys();
    // The notes of one chord may be sent in any order, so the keys are sorted before they are
    // compared.
    std::sort(keys.begin(), keys.end());
    QCOMPARE(keys, (QList<int>{48, 60, 64, 67}));
    const QList<RecordingMidiOutput::ShortMessage> messages = output->shortMessages();
    QList<std::chrono::steady_clock::time_point> starts;
    for (const auto &message : messages) {
        // The status is in the low byte, with the channel in its lower four bits, and the velocity
        // is in the third byte. For 0x643C90 that gives note-on 0x90, key 60 and velocity 100. A
        // note-on with velocity 0 means note-off in MIDI and is left out.
        if ((message.word & 0xf0) == 0x90 && ((message.word >> 16) & 0x7f) > 0)
            starts << message.time;
    }
    QCOMPARE(starts.size(), 4);
    // All four notes have to start within 50 ms to be heard as one chord; played in turn they
    // would lie further apart.
    QVERIFY(starts.last() - starts.first() < std::chrono::milliseconds(50));
    sound->stopAll();

    // Sounded by the built-in synthesizer as the messages came: one chord.
    if (!TMidiOutputFluidsynth::defaultSoundFontsPresent())
        QSKIP("Debian's fluidr3mono-gm-soundfont is not installed");
    // The recorded messages are rendered with their own timing into a buffer, without an audio
    // driver, so this part needs no sound device.
    TMidiOutputFluidsynth synth(QStringLiteral("synth"));
    QCOMPARE(FluidsynthRendering::openWithoutDriver(synth), QString());
    const QVector<float> voiced = FluidsynthRendering::renderMessages(
        synth, FluidsynthRendering::timedMessages(messages), renderTailFrames);
    // Four notes, yet a single onset: the ear's view of the time check above.
    QCOMPARE(renderednotes::onsets(voiced, int(FluidsynthRendering::SampleRate)).size(), 1);
    QVERIFY(FluidsynthRendering::rms(voiced) > audibleRms);
    // Clears what the voiced chord left sounding, so that its decay does not run into the second
    // rendering.
    synth.reset();
    const QVector<float> stacked = FluidsynthRendering::renderMessages(
        synth, FluidsynthRendering::timedMessages(stackedMessages), renderTailFrames);
    // Together, three in turn, together again.
    QCOMPARE(renderednotes::onsets(stacked, int(FluidsynthRendering::SampleRate)).size(), 5);
}

void TestFrmEditorChords::contextHeadingsShowWhole_data()
{
    // The value is the code given to switchSchoolLanguage(); the row label is just for the test's
    // output.
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_US";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("French") << "fr_FR";
}

// The contexts' headings ("Zusammenhang", "Par défaut") show whole in
// each language, for every chord.
void TestFrmEditorChords::contextHeadingsShowWhole()
{
    QFETCH(QString, language);
    // Made before the switch, so English comes back even if the switch itself fails.
    const auto english = qScopeGuard([] {
        switchSchoolLanguage(QStringLiteral("en_US"));
        TChordCatalogue::instance()->retranslate();
    });
    QVERIFY(switchSchoolLanguage(language));
    // Done before the editor opens, so the form is built with the catalogue's names already in the
    // language under test.
    TChordCatalogue::instance()->retranslate();
    const StyleSheetInForce style;
    open();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QVERIFY(child<TChordContextsEditor>("majorContexts")->isVisible());
    // Cut headings are gathered over all chords and reported together, so one run shows everything
    // that does not fit.
    QStringList cut;
    for (int row = 0; row < list()->count(); ++row) {
        list()->setCurrentRow(row);
        // Lets the layout and any delayed updates for the newly selected chord take effect before
        // its texts are measured.
        QCoreApplication::processEvents();
        for (const QString &item : itemTextsNotShownWhole(m_form.get())) {
            // Other item texts may be reported too; this test judges only the headings, picked out
            // by the word in the description.
            if (item.contains(QLatin1String(" heading ")))
                cut << item;
        }
    }
    // The same heading can be reported again for each chord, so one entry of each is enough for
    // the message.
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));
}

KORVEL_TEST_MAIN(TestFrmEditorChords)
#include "tst_frmeditorchords.moc"
