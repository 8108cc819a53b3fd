// The musical content summary over the seed's catalogues: the tonic follows
// the key and the tempo term the tempo while the user chooses, loading shows
// what is stored, and storing writes only what differs, keeping a stored
// value that no choice carries until the user chooses another.

#include "admin/library/contentmusicalwidget.h"
#include "data/content/contentextract.h"
#include "drill/instruments/tempoinput.h"
#include "notation/view/notationduration.h"
#include "sound/midi/midiplay.h"
#include "support/libraryseed.h"
#include "support/personinput.h"
#include "theory/notename.h"
#include "theory/timesigdata.h"
#include "theory/tonality.h"
#include "widgets/combobox.h"

#include "support/testregistry.h"

#include <QTest>

#include <memory>

namespace {

// Looks up a choice by its object name, at any depth below the widget. findChild returns null when
// no child has that name and type, and the callers use the result at once, so the name must match
// the one the widget gives.
TComboBox *combo(const QWidget &widget, const char *name)
{
    return widget.findChild<TComboBox *>(QLatin1String(name));
}

TTempoInput *tempoInput(const QWidget &widget)
{
    return widget.findChild<TTempoInput *>(QStringLiteral("tempo"));
}

// An extract in G major, 3/4 at 100, with its tempo term and no instrument.
void describeInG(TContentExtract &extract)
{
    extract.START_TONALITY = TTonalityClass::tonMajor;
    extract.START_KEY_SIG = 1;
    extract.START_TONIC_NOTE = TNoteNameClass::nnG;
    extract.timeSig = TTimeSigClass::ts34;
    extract.START_TEMPO = 100;
    // The term is derived from the same 100 as the tempo, so key, tonic, tempo and term all agree
    // at the start, and a later difference comes from what the test does.
    extract.setMetaItemInt(TContentExtract::MetaTempoTerm, TTimeSigData::tempoRangeOf(100));
    // Written out as 0 because storing adds this item where it is missing, which would mark an
    // untouched extract as modified.
    extract.setMetaItemInt(TContentExtract::MetaFeaturedInstrument, 0);
    // Cleared last, after the items are set, so that the flag afterwards tells only what the
    // widget wrote.
    extract.modified = false;
}

} // namespace

// The tests share only the seed's catalogues. Each builds its own extract and widget, loads the
// one into the other, and reads the extract again after storeContent.
class TestContentMusicalWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tonicFollowsTheChosenKey_data();
    void tonicFollowsTheChosenKey();
    void metreChangeKeepsTheTempo();
    void tempoChoosesItsTerm();
    void loadShowsTheStoredValues_data();
    void loadShowsTheStoredValues();
    void storeWritesWhatDiffers();
    void valuesNoChoiceCarriesStayStored();

private:
    // Filled in initTestCase and kept until the test object goes, so the seed outlives every
    // widget the tests build.
    std::unique_ptr<LibrarySeed> m_seed;
};

// Runs once, before the first data function. That order matters because
// loadShowsTheStoredValues_data already asks the tempo catalogue for its ranges.
void TestContentMusicalWidget::initTestCase()
{
    m_seed = std::make_unique<LibrarySeed>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    const QString error = m_seed->loadMusicCatalogues();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestContentMusicalWidget::tonicFollowsTheChosenKey_data()
{
    QTest::addColumn<int>("tonality");
    QTest::addColumn<int>("keySignature");
    QTest::addColumn<int>("tonic");
    // A signature counts sharps as positive and flats as negative numbers. Three flats are -3,
    // which in minor gives C; 2 in major gives D; -1 in major pentatonic gives F, the same as in F
    // major.
    QTest::newRow("three flats, minor") << int(TTonalityClass::tonHarmonicMinor) << -3
                                        << int(TNoteNameClass::nnC);
    QTest::newRow("two sharps, major") << int(TTonalityClass::tonMajor) << 2
                                       << int(TNoteNameClass::nnD);
    QTest::newRow("one flat, major pentatonic") << int(TTonalityClass::tonMajorPentatonic) << -1
                                                << int(TNoteNameClass::nnF);
    // A mode has no tonic of its own: the stored G stays.
    QTest::newRow("three flats, dorian") << int(TTonalityClass::tonDorian) << -3
                                         << int(TNoteNameClass::nnG);
}

// Loads G major, then chooses the tonality and after it the key. The tonic is checked only once
// both are chosen, first as shown and then as stored.
void TestContentMusicalWidget::tonicFollowsTheChosenKey()
{
    QFETCH(int, tonality);
    QFETCH(int, keySignature);
    QFETCH(int, tonic);
    TContentExtract extract;
    describeInG(extract);
    TContentMusicalWidget widget;
    widget.show();
    // The widget keeps hold of this extract, since storeContent takes no argument and writes into
    // it. The extract is declared before the widget and so outlives it.
    widget.loadContent(nullptr, &extract);
    QVERIFY(chooseComboValue(combo(widget, "tonality"), tonality));
    QVERIFY(chooseComboValue(combo(widget, "keySignature"), keySignature));
    QCOMPARE(combo(widget, "tonicNote")->currentValue(0), tonic);
    widget.storeContent();
    QCOMPARE(extract.START_TONIC_NOTE, tonic);
    QCOMPARE(extract.START_KEY_SIG, keySignature);
}

// Going from 4/4 to 6/8 changes the note value that is counted, but the number of beats a minute
// stays at 100 both on screen and in the extract.
void TestContentMusicalWidget::metreChangeKeepsTheTempo()
{
    TContentExtract extract;
    describeInG(extract);
    extract.timeSig = TTimeSigClass::ts44;
    TContentMusicalWidget widget;
    widget.show();
    widget.loadContent(nullptr, &extract);
    QVERIFY(chooseComboValue(combo(widget, "meter"), TTimeSigClass::ts68));
    QCOMPARE(tempoInput(widget)->tempo(), 100);
    int duration = 0;
    int dots = 0;
    // The expected beat comes from the same rule that playback uses, so the tempo input and the
    // player must agree on what one beat is.
    TMidiPlay::countedBeat(TTimeSigClass::ts68, duration, dots);
    QCOMPARE(tempoInput(widget)->beat()->duration(), duration);
    QCOMPARE(tempoInput(widget)->beat()->dots(), dots);
    // 6/8 counts in dotted beats. Without this check, the comparison above would also pass if both
    // sides had no dot.
    QCOMPARE(dots, 1);
    widget.storeContent();
    QCOMPARE(extract.timeSig, TTimeSigClass::ts68);
    QCOMPARE(extract.START_TEMPO, 100);
}

void TestContentMusicalWidget::tempoChoosesItsTerm()
{
    TContentExtract extract;
    describeInG(extract);
    TContentMusicalWidget widget;
    widget.show();
    widget.loadContent(nullptr, &extract);
    // Both checks on this range guard the test itself: it must be a real term, and it must differ
    // from that of 100, or the term could seem to follow the tempo without having moved.
    const int range90 = TTimeSigData::tempoRangeOf(90);
    QVERIFY(range90 > 0);
    QVERIFY(range90 != TTimeSigData::tempoRangeOf(100));
    QVERIFY(chooseComboValue(tempoInput(widget)->tempoList(), 90));
    QCOMPARE(combo(widget, "tempoName")->currentValue(0), range90);
    widget.storeContent();
    // The fallback 0 cannot be taken for the expected term, which was checked above to be greater
    // than 0.
    QCOMPARE(extract.metaItemInt(TContentExtract::MetaTempoTerm, 0), range90);
    QCOMPARE(extract.START_TEMPO, 90);
}

void TestContentMusicalWidget::loadShowsTheStoredValues_data()
{
    QTest::addColumn<QString>("tempoTerm");
    QTest::addColumn<int>("tonic");
    QTest::addColumn<int>("shownTerm");
    const int range100 = TTimeSigData::tempoRangeOf(100);
    const int range90 = TTimeSigData::tempoRangeOf(90);
    // A missing term and a stored 0 are different cases. With the tempo at 100 in both, the first
    // shows the range of 100 and the second the range that holds 90.
    QTest::newRow("no tempo term") << QString() << int(TNoteNameClass::nnG) << range100;
    QTest::newRow("tempo term 0") << QStringLiteral("0") << int(TNoteNameClass::nnG) << range90;
    // Neither follows the key or the tempo while loading.
    QTest::newRow("tonic and term apart from key and tempo")
        << QString::number(range90) << int(TNoteNameClass::nnEfl) << range90;
}

void TestContentMusicalWidget::loadShowsTheStoredValues()
{
    QFETCH(QString, tempoTerm);
    QFETCH(int, tonic);
    QFETCH(int, shownTerm);
    TContentExtract extract;
    describeInG(extract);
    extract.START_TONIC_NOTE = tonic;
    // describeInG has already set a term, so the row without one has to take the item out.
    if (tempoTerm.isEmpty())
        extract.metaItems.remove(TContentExtract::MetaTempoTerm);
    else
        extract.setMetaItem(TContentExtract::MetaTempoTerm, tempoTerm);
    TContentMusicalWidget widget;
    widget.loadContent(nullptr, &extract);
    QCOMPARE(combo(widget, "tonality")->currentValue(0), int(TTonalityClass::tonMajor));
    QCOMPARE(combo(widget, "keySignature")->currentValue(0), 1);
    QCOMPARE(combo(widget, "tonicNote")->currentValue(0), tonic);
    QCOMPARE(combo(widget, "meter")->currentValue(0), int(TTimeSigClass::ts34));
    QCOMPARE(tempoInput(widget)->tempo(), 100);
    QCOMPARE(combo(widget, "tempoName")->currentValue(0), shownTerm);
}

// The first half stores an extract just as it was loaded and expects no write. The flag is
// therefore still false when the second half begins, and turns true only through the instrument
// item.
void TestContentMusicalWidget::storeWritesWhatDiffers()
{
    TContentExtract extract;
    describeInG(extract);
    TContentMusicalWidget widget;
    widget.loadContent(nullptr, &extract);
    widget.storeContent();
    QVERIFY(!extract.modified);

    // Without an instrument item "0" (not applicable) is written.
    extract.metaItems.remove(TContentExtract::MetaFeaturedInstrument);
    // Loaded again so that the widget starts from the extract without the item.
    widget.loadContent(nullptr, &extract);
    widget.storeContent();
    QVERIFY(extract.modified);
    QCOMPARE(extract.metaItem(TContentExtract::MetaFeaturedInstrument), QStringLiteral("0"));
}

// Gives the fields values the lists do not offer, such as nine sharps or a tempo of 400, and
// checks that an empty choice is not taken for a decision to clear them.
void TestContentMusicalWidget::valuesNoChoiceCarriesStayStored()
{
    TContentExtract extract;
    extract.START_TONALITY = TTonalityClass::tonMelodicMinor;
    extract.START_KEY_SIG = 9;
    extract.START_TONIC_NOTE = TNoteNameClass::nnNone;
    extract.timeSig = TTimeSigClass::tsNone;
    extract.START_TEMPO = 400;
    extract.setMetaItemInt(TContentExtract::MetaTempoTerm, 999);
    extract.setMetaItemInt(TContentExtract::MetaFeaturedInstrument, 999999);
    extract.modified = false;
    TContentMusicalWidget widget;
    widget.show();
    widget.loadContent(nullptr, &extract);
    // An index of -1 means that nothing is selected. The tempo input shows the same state as 0.
    QCOMPARE(combo(widget, "keySignature")->currentIndex(), -1);
    QCOMPARE(combo(widget, "meter")->currentIndex(), -1);
    QCOMPARE(tempoInput(widget)->tempo(), 0);
    // Storing now must not copy what the controls show: writing the 0 from the tempo input would
    // lose the stored 400.
    widget.storeContent();
    QVERIFY(!extract.modified);
    QCOMPARE(extract.START_TONALITY, int(TTonalityClass::tonMelodicMinor));
    QCOMPARE(extract.START_KEY_SIG, 9);
    QCOMPARE(extract.START_TONIC_NOTE, int(TNoteNameClass::nnNone));
    QCOMPARE(extract.timeSig, TTimeSigClass::tsNone);
    QCOMPARE(extract.START_TEMPO, 400);
    QCOMPARE(extract.metaItemInt(TContentExtract::MetaTempoTerm, 0), 999);
    QCOMPARE(extract.metaItemInt(TContentExtract::MetaFeaturedInstrument, 0), 999999);

    // A choice the user makes is written.
    QVERIFY(chooseComboValue(combo(widget, "tonality"), TTonalityClass::tonHarmonicMinor));
    QVERIFY(chooseComboValue(combo(widget, "meter"), TTimeSigClass::ts24));
    widget.storeContent();
    QVERIFY(extract.modified);
    QCOMPARE(extract.START_TONALITY, int(TTonalityClass::tonHarmonicMinor));
    QCOMPARE(extract.timeSig, TTimeSigClass::ts24);
    // Only the two fields the user touched have changed. The key and the tempo still show no
    // choice, so 9 and 400 stay even though this store did write.
    QCOMPARE(extract.START_KEY_SIG, 9);
    QCOMPARE(extract.START_TEMPO, 400);
}

KORVEL_TEST_MAIN(TestContentMusicalWidget)
#include "tst_contentmusicalwidget.moc"
