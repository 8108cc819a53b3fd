/*
 * Tests the jazz chord palette against a seed database extended by three chords. initTestCase
 * inserts them and loads the shared chord catalogue once; init then builds a new palette in an
 * unshown host for each case and data row. A case first calls setupChords to choose the offered
 * buttons and lists, then drives the palette through setDetails, clicks, keys or list choices, and
 * reads the result back with details. Spies on detailsChanged separate changes made by the user,
 * which are signalled, from those made through setDetails, which are silent. The last case checks
 * sizes and drawn symbols under the application's stylesheet.
 */
#include "core/base/taskresult.h"
#include "drill/instruments/chordbutton.h"
#include "drill/instruments/chordcombo.h"
#include "drill/instruments/jazchoprobuttons.h"
#include "editors/selectors/selectscaledegree.h"
#include "support/cssrule.h"
#include "support/seeddatabase.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzchord.h"
#include "theory/timesigdata.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Chords the seed copy gains for the lists: one for the minor list, one
// whose group has no list, one without symbols.
constexpr int kListedChord = 90;
// A seed chord with a symbol and no button of its own.
constexpr int kDominantEleventh = 56;
// Stored with JAZZ_UI_GROUP 5.
constexpr int kGroupWithoutList = 91;
// Gets no row in C_CHORD_SYMBOL, so the catalogue knows the chord but the palette has no text to
// offer for it.
constexpr int kWithoutSymbols = 92;
// The seed's altered dominant and major seventh.
constexpr int kAlteredDominant = 29;
constexpr int kMajorSeventh = 5;
constexpr int kMinorSeventh = 14;
// A button outside the core set.
constexpr int kSixNine = 39;

// The order counts: the expected enabled flags and the expected list of chords are both written in
// it.
const QStringList kCombos{"majorCombo", "minorCombo", "seventhCombo", "miscCombo"};

// A key in which degrees and letters differ: degree 3 is F sharp here but E in C major, so a
// missing conversion shows up.
TKey dMajor()
{
    return TKey(TTonalityClass::tonMajor, 2, true);
}

} // namespace

class TestJazzChordPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void offeredButtonsAndLists_data();
    void offeredButtonsAndLists();
    void listsHoldOnlyChordsWithoutButtons();
    void qualityTexts_data();
    void qualityTexts();
    void chosenChordSurvivesSetup_data();
    void chosenChordSurvivesSetup();
    void detailsInDMajor();
    void setDetailsWithoutChordClears();
    void letterKeysChooseTheRoot();
    void listAndButtonExcludeEachOther();
    void clearAndClearAll();
    void chordButtonsAre22PixelsHigh();

private:
    // Null when the chord has no button. Most callers use the result unchecked and must pass a
    // chord that has one.
    TChordButton *chordButton(int chordNum) const;
    TChordCombo *combo(const QString &name) const;
    QList<TChordButton *> visibleChordButtons() const;

    SeedDatabase m_seed;
    // Owns the palette as its child widget; m_palette only points to it and is valid between init
    // and cleanup.
    std::unique_ptr<QWidget> m_host;
    TJazChoProButtons *m_palette = nullptr;
};

void TestJazzChordPalette::initTestCase()
{
    // Without the database no case can run, and a failure here makes Qt Test skip them all.
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    const QStringList rows{
        QStringLiteral("INSERT INTO C_CHORD (CHORD_NUM, CHORD_NAME, NOTES_MP, JAZZ_TONALITY, "
                       "JAZZ_EXTENSION, JAZZ_UI_GROUP) VALUES (%1, 'Minor 7th Sharp 5', "
                       "'c eb g# bb', 2, 1, 2)")
            .arg(kListedChord),
        QStringLiteral("INSERT INTO C_CHORD (CHORD_NUM, CHORD_NAME, NOTES_MP, JAZZ_TONALITY, "
                       "JAZZ_EXTENSION, JAZZ_UI_GROUP) VALUES (%1, 'Quartal', 'c f bb', 1, 0, 5)")
            .arg(kGroupWithoutList),
        QStringLiteral("INSERT INTO C_CHORD (CHORD_NUM, CHORD_NAME, NOTES_MP, JAZZ_TONALITY, "
                       "JAZZ_EXTENSION, JAZZ_UI_GROUP) VALUES (%1, 'Power', 'c g', 1, 0, 3)")
            .arg(kWithoutSymbols),
        QStringLiteral("INSERT INTO C_CHORD_SYMBOL (CHORD_NUM, SYMBOL_NUM, SYMBOL) VALUES "
                       "(%1, 901, 'min!7(#5)')")
            .arg(kListedChord),
        QStringLiteral("INSERT INTO C_CHORD_SYMBOL (CHORD_NUM, SYMBOL_NUM, SYMBOL) VALUES "
                       "(%1, 902, 'sus!4/4')")
            .arg(kGroupWithoutList)};
    // exec answers with an error text, empty on success, so the first refused insert stops the run
    // and shows its reason.
    for (const QString &row : rows)
        QCOMPARE(m_seed.exec(row), QString());
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed.database()), qPrintable(result.fullText()));
    // Has to come after the inserts, because the added chords reach the palette only through the
    // catalogue loaded here.
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed.database()),
             qPrintable(result.fullText()));
}

void TestJazzChordPalette::init()
{
    m_host = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_host.get());
    m_palette = new TJazChoProButtons(m_host.get());
    layout->addWidget(m_palette);
}

void TestJazzChordPalette::cleanup()
{
    // Destroys the palette along with the host, so the pointer is cleared after it rather than
    // left dangling.
    m_host.reset();
    m_palette = nullptr;
}

TChordButton *TestJazzChordPalette::chordButton(int chordNum) const
{
    // The id of a button in its QButtonGroup is its chord number. Buttons outside a group have no
    // such id and are passed over.
    for (TChordButton *button : m_palette->findChildren<TChordButton *>()) {
        if (button->group() && button->group()->id(button) == chordNum)
            return button;
    }
    return nullptr;
}

TChordCombo *TestJazzChordPalette::combo(const QString &name) const
{
    return m_palette->findChild<TChordCombo *>(name);
}

// Asks whether each button would show if the palette did, so the count is right even while the
// host is still hidden.
QList<TChordButton *> TestJazzChordPalette::visibleChordButtons() const
{
    QList<TChordButton *> shown;
    for (TChordButton *button : m_palette->findChildren<TChordButton *>()) {
        if (button->isVisibleTo(m_palette))
            shown << button;
    }
    return shown;
}

void TestJazzChordPalette::offeredButtonsAndLists_data()
{
    QTest::addColumn<bool>("allChords");
    QTest::addColumn<int>("buttons");
    // One flag per list, in the order of kCombos.
    QTest::addColumn<QList<bool>>("listsEnabled");

    // On this seed copy the minor list holds the fixture's chord and the
    // seventh list the dominant eleventh, which has no button.
    QTest::newRow("core chords") << false << 25 << QList<bool>{false, true, true, false};
    // The counts depend on the seed and on the three added chords getting no buttons; a new chord
    // button in the palette changes them.
    QTest::newRow("all chords") << true << 39 << QList<bool>{false, true, true, false};
}

void TestJazzChordPalette::offeredButtonsAndLists()
{
    QFETCH(bool, allChords);
    QFETCH(int, buttons);
    QFETCH(QList<bool>, listsEnabled);

    m_palette->setupChords({}, allChords);
    // Counts only buttons that are not hidden: the core set keeps the others as hidden children,
    // it does not delete them.
    QCOMPARE(visibleChordButtons().size(), buttons);
    QList<bool> enabled;
    for (const QString &name : kCombos) {
        // The lists appear only together with the full set of chords.
        QCOMPARE(combo(name)->isVisibleTo(m_palette), allChords);
        enabled << combo(name)->isEnabled();
    }
    // With the core set the lists are hidden, and their enabled state is not compared.
    if (allChords)
        QCOMPARE(enabled, listsEnabled);
    // Only the major list draws its items as jazz symbols.
    QVERIFY(combo("majorCombo")->isJazz());
    QVERIFY(!combo("minorCombo")->isJazz());
}

void TestJazzChordPalette::listsHoldOnlyChordsWithoutButtons()
{
    // The symbol map gives the listed chord its text; the dominant eleventh is absent from the map
    // and is listed all the same.
    m_palette->setupChords({{kListedChord, QStringLiteral("min!7(#5)")}}, true);
    QList<int> listed;
    for (const QString &name : kCombos) {
        for (int i = 0; i < combo(name)->count(); ++i)
            listed << combo(name)->valueAt(i, 0);
    }
    // A chord with a button, one without symbols and one of group 5 are
    // offered in no list; the seed's dominant eleventh is.
    QCOMPARE(listed, (QList<int>{kListedChord, kDominantEleventh}));
    // A list item keeps the exclamation mark of its symbol in the text.
    QCOMPARE(combo("minorCombo")->itemText(0), QStringLiteral("min!7(#5)"));
    QVERIFY(!chordButton(kGroupWithoutList));
    QVERIFY(!chordButton(kWithoutSymbols));
}

void TestJazzChordPalette::qualityTexts_data()
{
    QTest::addColumn<int>("chord");
    QTest::addColumn<QString>("text");

    // A button's text is handled differently from case to case: the altered dominant reads without
    // marks, while the two sevenths keep the one inside their text.
    QTest::newRow("dominant loses its marks") << kAlteredDominant << "7alt";
    QTest::newRow("later mark kept") << kMajorSeventh << "Maj!7";
    QTest::newRow("minor seventh") << kMinorSeventh << "min!7";
}

void TestJazzChordPalette::qualityTexts()
{
    QFETCH(int, chord);
    QFETCH(QString, text);

    m_palette->setupChords({}, false);
    QCOMPARE(chordButton(chord)->chord(), text);
    // A symbol map's text wins.
    m_palette->setupChords({{chord, QStringLiteral("!X!y")}}, false);
    // Both marks go, the one at the start and the later one, for each chord in the table.
    QCOMPARE(chordButton(chord)->chord(), QStringLiteral("Xy"));
    // The designer texts come back with a language change.
    m_palette->retranslate();
    // The capital A tells the designer's text from the catalogue's 7alt. retranslate overwrites
    // the texts that setupChords has set.
    QCOMPARE(m_palette->findChild<TChordButton *>("seven_7alt")->chord(), QStringLiteral("7Alt"));
}

void TestJazzChordPalette::chosenChordSurvivesSetup_data()
{
    // The columns are the chord picked, the set offered afterwards and the chord expected then,
    // where 0 stands for none.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("allChordsAfter");
    QTest::addColumn<int>("chosenAfter");

    QTest::newRow("core button, core set") << kMinorSeventh << false << kMinorSeventh;
    QTest::newRow("other button, all chords") << kSixNine << true << kSixNine;
    QTest::newRow("other button, core set") << kSixNine << false << 0;
    QTest::newRow("list item, all chords") << kListedChord << true << kListedChord;
    QTest::newRow("list item, core set") << kListedChord << false << 0;
}

void TestJazzChordPalette::chosenChordSurvivesSetup()
{
    QFETCH(int, chosen);
    QFETCH(bool, allChordsAfter);
    QFETCH(int, chosenAfter);

    // Starts with all chords, since the list item and the button outside the core set could not be
    // picked otherwise.
    m_palette->setupChords({}, true);
    // The listed chord has no button, so it is chosen as the first item of the minor list, where
    // it is the only one.
    if (chosen == kListedChord)
        combo("minorCombo")->setCurrentIndex(0);
    else
        chordButton(chosen)->click();
    // The second setup must keep the choice if the new set still offers it, and drop it otherwise.
    m_palette->setupChords({}, allChordsAfter);
    TJazzChord answer;
    m_palette->details(answer, TKey::cMajor());
    // details leaves the chord null when nothing is chosen, hence the test before CHORD_NUM is
    // read.
    QCOMPARE(answer.chord ? answer.chord->CHORD_NUM : 0, chosenAfter);
    // A button no longer offered is left unchecked.
    if (chosenAfter == 0 && chosen != kListedChord)
        QVERIFY(!chordButton(chosen)->isChecked());
}

void TestJazzChordPalette::detailsInDMajor()
{
    m_palette->setupChords({}, true);
    // Created after setupChords, so only what setDetails emits would be counted.
    QSignalSpy changes(m_palette, &TJazChoProButtons::detailsChanged);
    TJazzChord shown;
    shown.chord = TChordCatalogue::instance()->chords.findChord(kMinorSeventh);
    // Root and slash are degrees of the key, not letters: 3 and 5 in D major.
    shown.root = TScaDeg(3, 0);
    shown.slash = TScaDeg(5, 0);
    m_palette->setDetails(&shown, dMajor());
    QCOMPARE(changes.count(), 0);

    // The third degree of D major is F sharp; the slash A.
    auto *tonic = m_palette->findChild<TSelectScaleDegree *>("tonic");
    auto *slash = m_palette->findChild<TSelectScaleDegree *>("slash");
    // The selectors count letters from C: F is 4 with accidental 1 for the sharp, A is 6 with
    // none.
    QCOMPARE(tonic->degree(), 4);
    QCOMPARE(tonic->accidental(), 1);
    QCOMPARE(slash->degree(), 6);
    QCOMPARE(slash->accidental(), 0);
    QVERIFY(chordButton(kMinorSeventh)->isChecked());

    TJazzChord read;
    // A value set beforehand shows that details fills in chord, root and slash and leaves the
    // duration alone.
    read.DURATION = 3;
    m_palette->details(read, dMajor());
    // Compares pointers: the palette hands back the catalogue's own chord object.
    QCOMPARE(read.chord, shown.chord);
    QCOMPARE(read.root.scaleDegree, 3);
    QCOMPARE(read.root.accidental, 0);
    QCOMPARE(read.slash.scaleDegree, 5);
    QCOMPARE(read.DURATION, 3);

    // A chord no button or list offers: no chord, but root and slash.
    TJazzChord unlisted = shown;
    // The chord is in the catalogue, but neither a button nor a list stands for it.
    unlisted.chord = TChordCatalogue::instance()->chords.findChord(kWithoutSymbols);
    m_palette->setDetails(&unlisted, dMajor());
    m_palette->details(read, dMajor());
    // read still held the minor seventh from the call before, so details has to reset the chord to
    // null and not merely skip it.
    QVERIFY(!read.chord);
    QCOMPARE(read.root.scaleDegree, 3);
    QCOMPARE(changes.count(), 0);
}

void TestJazzChordPalette::setDetailsWithoutChordClears()
{
    m_palette->setupChords({}, true);
    TJazzChord shown;
    // Something has to be chosen first, here a list item, or the clearing below would prove
    // nothing.
    shown.chord = TChordCatalogue::instance()->chords.findChord(kListedChord);
    shown.root = TScaDeg(1, 0);
    m_palette->setDetails(&shown, dMajor());
    QCOMPARE(combo("minorCombo")->currentValue(0), kListedChord);

    QSignalSpy changes(m_palette, &TJazChoProButtons::detailsChanged);
    TJazzChord empty;
    m_palette->setDetails(&empty, dMajor());
    TJazzChord read;
    m_palette->details(read, dMajor());
    QVERIFY(!read.chord);
    // Degree 0 means that no root or slash is chosen.
    QCOMPARE(read.root.scaleDegree, 0);
    QCOMPARE(read.root.accidental, 0);
    QCOMPARE(read.slash.scaleDegree, 0);
    // The list loses its current item too; otherwise it would still show the old chord.
    QCOMPARE(combo("minorCombo")->currentIndex(), -1);
    // A null pointer is accepted and, like the empty chord, causes no signal.
    m_palette->setDetails(nullptr, dMajor());
    QCOMPARE(changes.count(), 0);
}

void TestJazzChordPalette::letterKeysChooseTheRoot()
{
    m_palette->setupChords({}, false);
    m_host->show();
    // Key events depend on the active window, so the case waits for activation before it sends
    // one.
    QApplication::setActiveWindow(m_host.get());
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    QSignalSpy changes(m_palette, &TJazChoProButtons::detailsChanged);
    // The key goes to the host window, not to a selector, and must still arrive as the root: E is
    // degree 3 in C major.
    QTest::keyClick(m_host.get(), Qt::Key_E);
    QCOMPARE(changes.count(), 1);
    TJazzChord read;
    m_palette->details(read, TKey::cMajor());
    QCOMPARE(read.root.scaleDegree, 3);
    // The slash selector has no letter keys.
    QCOMPARE(m_palette->findChild<TSelectScaleDegree *>("slash")->degree(), 0);
}

void TestJazzChordPalette::listAndButtonExcludeEachOther()
{
    // Needs the full set, because the lists are hidden with the core chords.
    m_palette->setupChords({}, true);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    QSignalSpy changes(m_palette, &TJazChoProButtons::detailsChanged);
    TChordButton *button = chordButton(kMinorSeventh);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(changes.count(), 1);

    // The student picks the list item: the button goes, one change.
    combo("minorCombo")->setCurrentIndex(0);
    // Unchecking the button is part of the same choice and must not emit a signal of its own; a
    // third change here would mean it did.
    QCOMPARE(changes.count(), 2);
    QVERIFY(!button->isChecked());
    TJazzChord read;
    m_palette->details(read, TKey::cMajor());
    QCOMPARE(read.chord->CHORD_NUM, kListedChord);

    // And back to the button: the list is cleared, one change.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(changes.count(), 3);
    // An index of -1 means that no item is current, so the list cannot compete with the button
    // when details looks for the chord.
    QCOMPARE(combo("minorCombo")->currentIndex(), -1);
    m_palette->details(read, TKey::cMajor());
    QCOMPARE(read.chord->CHORD_NUM, kMinorSeventh);
}

void TestJazzChordPalette::clearAndClearAll()
{
    m_palette->setupChords({}, true);
    // The clear buttons have to be visible before they can be clicked like a user would.
    m_palette->setClearButtonsVisible(true);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    TJazzChord shown;
    shown.chord = TChordCatalogue::instance()->chords.findChord(kMajorSeventh);
    shown.root = TScaDeg(2, 0);
    m_palette->setDetails(&shown, TKey::cMajor());

    QSignalSpy changes(m_palette, &TJazChoProButtons::detailsChanged);
    QSignalSpy clearAll(m_palette, &TJazChoProButtons::clearAll);
    QTest::mouseClick(m_palette->findChild<QPushButton *>("btnClearAll"), Qt::LeftButton);
    // This button only emits clearAll. Chord and root stay as they were, as the checks below show,
    // so whoever receives the signal has to do the clearing.
    QCOMPARE(clearAll.count(), 1);
    QCOMPARE(changes.count(), 0);
    TJazzChord read;
    m_palette->details(read, TKey::cMajor());
    QCOMPARE(read.chord, shown.chord);
    QCOMPARE(read.root.scaleDegree, 2);

    // This one empties the palette itself, chord and root together, and reports it as a single
    // change.
    QTest::mouseClick(m_palette->findChild<QPushButton *>("btnClearChord"), Qt::LeftButton);
    QCOMPARE(changes.count(), 1);
    m_palette->details(read, TKey::cMajor());
    QVERIFY(!read.chord);
    QCOMPARE(read.root.scaleDegree, 0);

    m_palette->setClearButtonsVisible(false);
    // isHidden tells that the button itself was hidden, whatever the state of its parents.
    QVERIFY(m_palette->findChild<QPushButton *>("btnClearChord")->isHidden());
    QVERIFY(m_palette->findChild<QPushButton *>("btnClearAll")->isHidden());
}

// The stylesheet's chord buttons: 22 pixels high and at least 70 wide, each
// symbol whole inside its button; the note letters 18 pixels high.
void TestJazzChordPalette::chordButtonsAre22PixelsHigh()
{
    // Created before anything is measured, since the heights and widths checked below come from
    // the stylesheet.
    StyleSheetInForce styleSheet;
    m_palette->setupChords({}, true);
    // The size hint is taken after setupChords, when all the buttons on offer count towards it.
    m_host->resize(m_host->sizeHint());
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    const WidgetPicture picture(m_palette, QStringLiteral("jazzchordpalette"));
    const QString css = qApp->styleSheet();
    // Compared as exact text: a changed order of the declarations fails as much as a changed
    // number.
    QCOMPARE(cssRuleOf(css, QStringLiteral("TJazChoProButtons TChordButton[style=\"btnBlank\"]")),
             QStringLiteral("min-height: 22px; max-height: 22px; min-width: 70px;"));
    // Only the beginning is compared, so the rule may go on with other declarations.
    QVERIFY(cssRuleOf(css, QStringLiteral("TJazChoProButtons TSelectScaleDegree "
                                          "QToolButton[style=\"btnBlank\"]"))
                .startsWith(QStringLiteral("min-height: 18px; max-height: 18px; min-width: 18px;")));
    QCOMPARE(cssRuleOf(css, QStringLiteral("TJazChoProButtons TChordCombo")),
             QStringLiteral("min-height: 22px; max-height: 22px;"));
    const QList<TChordButton *> buttons = visibleChordButtons();
    // The same count as in the row for all chords.
    QCOMPARE(buttons.size(), 39);
    // Taken from a button rather than written as 22: in a Qt stylesheet min-height measures the
    // content, and padding and border come on top.
    const int buttonHeight = buttons.first()->maximumHeight();
    for (const TChordButton *button : buttons) {
        const QString name = button->objectName();
        // Equal limits mean a fixed height, so no layout can stretch or squeeze the button.
        QCOMPARE(button->minimumHeight(), button->maximumHeight());
        QCOMPARE(button->height(), buttonHeight);
        QVERIFY2(button->width() >= 70, qPrintable(name));
        // The major triad's symbol is its root alone: no quality to show.
        if (button->chord().isEmpty())
            continue;
        // Two pixels are cut off on each side to keep the button's frame out of the search for the
        // symbol.
        const QImage face = picture.part(button, button->rect().adjusted(2, 2, -2, -2));
        const QRect ink = WidgetPicture::inkBounds(face, Qt::white, 128);
        QVERIFY2(!ink.isNull(), qPrintable(name + ": no symbol drawn"));
        // The symbol must stay at least one pixel away from the edge of the cut-out; a clipped one
        // would touch it.
        QVERIFY2(face.rect().adjusted(1, 1, -1, -1).contains(ink), qPrintable(name));
    }
    // The note letters are fixed lower than the chord buttons.
    for (const char *selector : {"tonic", "slash"}) {
        const auto *notes = m_palette->findChild<TSelectScaleDegree *>(selector);
        // The seven letters, C to B, are numbered from 1.
        for (int degree = 1; degree <= 7; ++degree) {
            const QAbstractButton *letter = notes->letterButton(degree);
            QCOMPARE(letter->minimumHeight(), letter->maximumHeight());
            QVERIFY(letter->height() < buttonHeight);
        }
    }
    QCOMPARE(combo("majorCombo")->minimumHeight(), combo("majorCombo")->maximumHeight());
}

KORVEL_TEST_MAIN(TestJazzChordPalette)
#include "tst_jazzchordpalette.moc"
