/*
 * Runs the catalogue loaders of the program's start-up against a seed database and checks the row
 * count each of them leaves behind. loadSteps() pairs a loader with a counter on the same
 * catalogue; the single test walks the list in order, stops at the first step that fails, and
 * compares each count with the step's shipsEmpty. The catalogues are shared objects of the
 * process, which is why a counter needs no argument and must run after its loader.
 */
#include "core/base/taskresult.h"
#include "data/content/composerdata.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentoptionlist.h"
#include "data/content/contentquestiondata.h"
#include "data/content/lessonlist.h"
#include "data/settings/programsettings.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/cadencemidifilelist.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/chordscalerelationlist.h"
#include "theory/catalogues/conceptlist.h"
#include "theory/catalogues/drumfiledata.h"
#include "theory/catalogues/drustipatternlist.h"
#include "theory/catalogues/guitarsymbollist.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/catalogues/jazzprogressionlist.h"
#include "theory/catalogues/mididrum.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/catalogues/ornamentlist.h"
#include "theory/catalogues/polrhypatternlist.h"
#include "theory/catalogues/rhythmstyledata.h"
#include "theory/catalogues/scalehomekeylist.h"
#include "theory/catalogues/scalelist.h"
#include "theory/catalogues/solfegelist.h"
#include "theory/catalogues/songformdata.h"
#include "theory/catalogues/symbollist.h"
#include "theory/catalogues/termlist.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <functional>

namespace {

using Loader = std::function<bool(TTaskResult &, const QSqlDatabase &)>;
using Counter = std::function<int()>;

// One step of the start-up data load that fills a catalogue, and whether
// the product ships the catalogue's tables without rows: the recordings
// other than the rhythm styles', ornaments, jazz progressions, content packs
// and media.
struct LoadStep
{
    // A string literal, so the pointer stays valid; it names the step in failure texts and in the
    // printed counts.
    const char *progressText;
    // Takes the result first and the database second; loaders that also want the catalogue get it
    // through a lambda. False means failure, and the test then prints the text held by the result.
    Loader load;
    // Reads the size of the catalogue at the moment of the call, so it is meaningful only after
    // load.
    Counter count;
    // Checked in both directions: true demands exactly 0 rows and false at least 1, so a table
    // that gains its first rows or loses its last makes the test fail until this flag is changed.
    bool shipsEmpty;
};

// The catalogue steps of the two groups of the start-up data load, in its
// order; the steps of other areas are left out.
QList<LoadStep> loadSteps()
{
    // TTimeSigData::load already has the Loader's signature and is passed as it is; the other
    // steps need a lambda, to name the catalogue or to call a method on its instance. The lambdas
    // capture nothing, since the catalogues are reached through global functions or objects.
    return {
        {"Loading MIDI Drums", [](TTaskResult &r, const QSqlDatabase &d) { return loadMidiDrums(midiDrums(), r, d); },
         [] { return midiDrums().count(); }, false},
        {"Loading MIDI Instruments",
         [](TTaskResult &r, const QSqlDatabase &d) { return loadMidiInstruments(midiInstruments(), r, d); },
         [] { return midiInstruments().count(); }, false},
        {"Loading TimeSig", &TTimeSigData::load, [] { return TTimeSigData::timeSigChoices().count(); },
         false},
        {"Loading Rhythm Styles", [](TTaskResult &r, const QSqlDatabase &d) { return rhythmStyles().load(r, d); },
         [] { return rhythmStyles().fileCount(); }, false},
        {"Loading Instruments", [](TTaskResult &r, const QSqlDatabase &d) { return instrumentData().load(r, d); },
         [] { return instrumentData().instruments.count(); }, false},
        {"Loading Ornaments", [](TTaskResult &r, const QSqlDatabase &d) { return ornamentList().load(r, d); },
         [] { return ornamentList().count(); }, true},
        {"Loading Poly Rhythms",
         [](TTaskResult &r, const QSqlDatabase &d) { return polyRhythmPatterns().load(r, d); },
         [] { return polyRhythmPatterns().count(); }, false},
        {"Loading Symbols", [](TTaskResult &r, const QSqlDatabase &d) { return symbolList().load(r, d); },
         [] { return symbolList().count(); }, false},
        {"Loading Solfege", [](TTaskResult &r, const QSqlDatabase &d) { return solfegeList().load(r, d); },
         [] { return solfegeList().count(); }, false},
        {"Loading Drum Styles", [](TTaskResult &r, const QSqlDatabase &d) { return loadDrumFiles(drumFiles(), r, d); },
         [] { return drumFiles().totalCount(); }, true},
        {"Loading Guitar Symbols", [](TTaskResult &r, const QSqlDatabase &d) { return guitarSymbols().load(r, d); },
         [] { return guitarSymbols().count(); }, false},
        {"Loading Drum Sticking",
         [](TTaskResult &r, const QSqlDatabase &d) {
             return loadDrumStickingPatterns(drumStickingPatterns(), r, d);
         },
         [] { return drumStickingPatterns().count(); }, false},
        {"Loading Song Forms", [](TTaskResult &r, const QSqlDatabase &d) { return loadSongForms(songForms(), r, d); },
         [] { return songForms().rowCount; }, false},
        {"Loading Cadences",
         [](TTaskResult &r, const QSqlDatabase &d) { return loadCadenceMidiFiles(cadenceMidiFiles(), r, d); },
         [] { return cadenceMidiFiles().count(); }, false},
        {"Loading Lessons", [](TTaskResult &r, const QSqlDatabase &d) { return lessons().load(r, d); },
         [] { return lessons().count(); }, false},

        {"Loading Chords", [](TTaskResult &r, const QSqlDatabase &d) { return TChordCatalogue::instance()->load(r, d); },
         [] { return TChordCatalogue::instance()->chords.count(); }, false},
        {"Loading Jazz Harmony",
         [](TTaskResult &r, const QSqlDatabase &d) { return loadJazzProgressions(jazzProgressions, r, d); },
         [] { return jazzProgressions.count(); }, false},
        {"Loading Scales", [](TTaskResult &r, const QSqlDatabase &d) { return TScaleList::instance()->load(r, d); },
         [] { return TScaleList::instance()->count(); }, false},
        {"Loading Chord Scale Relations",
         [](TTaskResult &r, const QSqlDatabase &d) { return TChordScaleRelationList::instance()->load(r, d); },
         [] { return TChordScaleRelationList::instance()->count(); }, false},
        {"Loading Scale Home Keys",
         [](TTaskResult &r, const QSqlDatabase &d) { return TScaleHomeKeyList::instance()->load(r, d); },
         [] { return TScaleHomeKeyList::instance()->count(); }, false},
        {"Loading Terms", [](TTaskResult &r, const QSqlDatabase &d) { return TTermList::instance()->load(r, d); },
         [] { return TTermList::instance()->count(); }, false},
        {"Loading Concepts", [](TTaskResult &r, const QSqlDatabase &d) { return TConceptList::instance()->load(r, d); },
         [] { return TConceptList::instance()->count(); }, false},
        {"Loading Composers", [](TTaskResult &r, const QSqlDatabase &d) { return composers().load(r, d); },
         [] { return composers().count(); }, false},
        {"Loading Content Options", [](TTaskResult &r, const QSqlDatabase &d) { return contentOptions().read(r, d); },
         [] { return contentOptions().count(); }, true},
        {"Loading Content Files and Extract details",
         [](TTaskResult &r, const QSqlDatabase &d) { return contentFiles().read(r, d); },
         [] { return contentFiles().count(); }, true},
        {"Loading Content Categories and Questions",
         [](TTaskResult &r, const QSqlDatabase &d) {
             // This loader takes more than the result and the database: the program number and a
             // 0. The number is read from the settings when the step runs, not when the list is
             // built.
             return TContentQuestionData::instance()->read(r, d, TProgramSettings::instance()->appNum(), 0);
         },
         [] { return TContentQuestionData::instance()->questions.count(); }, true},
    };
}

} // namespace

class TestCatalogueLoad : public QObject
{
    Q_OBJECT

private slots:
    void everyCatalogueLoadsFromTheSeed();
};

void TestCatalogueLoad::everyCatalogueLoadsFromTheSeed()
{
    // Set before the seed is opened and any loader runs, as the settings object is shared by the
    // whole process.
    TProgramSettings::instance()->databaseCloud = false;
    SeedDatabase seed;
    // Without a usable seed the test ends here with the seed's own error, rather than at the first
    // loader.
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    for (const LoadStep &step : loadSteps()) {
        // A fresh result for each step, so that a failure text holds no leftovers of the step
        // before.
        TTaskResult result;
        QVERIFY2(step.load(result, seed.database()),
                 qPrintable(QString::fromLatin1(step.progressText) + QStringLiteral(": ")
                            + result.fullText()));
        // Read after the load, as that is what fills the catalogue. The count is printed before it
        // is judged, so the log shows the sizes even when the test passes.
        const int count = step.count();
        qInfo("%s: %d", step.progressText, count);
        QVERIFY2(step.shipsEmpty ? count == 0 : count > 0,
                 qPrintable(QStringLiteral("%1: %2 rows").arg(QLatin1String(step.progressText)).arg(count)));
    }
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file,
// not in a header; the name of the included file follows that of the source.
KORVEL_TEST_GUILESS_MAIN(TestCatalogueLoad)
#include "tst_catalogueload.moc"
