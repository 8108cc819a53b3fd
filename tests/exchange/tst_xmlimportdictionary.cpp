/*
 * Writes small exchange documents to a temporary file, imports them into a seeded database and
 * reads the resulting rows back with SQL. The import tests go through one helper that returns an
 * empty string on success and the bare failure detail otherwise, so a comparison with QString()
 * asserts success. A total over the dictionary tables, taken before and after an import, shows
 * whether it left rows behind. Other tests skip the file and call the key and name methods of
 * TXmlImport on hand-made DOM elements. No test hands its database on to another, so the order of
 * the tests does not matter.
 */
#include "exchange/xmlerror.h"
#include "exchange/xmlimport.h"
#include "support/databasescripts.h"
#include "support/exchangefixture.h"
#include "support/seeddatabase.h"
#include "support/tablerows.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

// The dictionary rows of an exchange document: chords, scales, concepts
// and terms reused by name in any letter case or added under new keys,
// their sub-rows under the new key, chord-scale relations through the key
// maps and never twice, drill options under new keys, the conversion of an
// old file's chords, and the key remapping beneath them: unique names,
// key pairs and references. A failure anywhere in the document leaves
// nothing of it.
class TestXmlImportDictionary : public QObject
{
    Q_OBJECT

private slots:
    void chordOfAnExistingNameIsReused();
    void drillOptionsFollowTheChordsSymbols();
    void newChordAndScaleTakeNewKeys();
    void existingRelationIsNotWrittenTwice();
    void relationToAChordNotImportedFails();
    void oldChordGetsTheDefaultContexts();
    // QTest calls a slot with the _data suffix to fill the table for the slot of the same name,
    // and does not count it as a test itself. The two names must therefore change together.
    void badNodesFailAndLeaveNothing_data();
    void badNodesFailAndLeaveNothing();
    void conceptsAndTermsAreReusedByQuestion();
    void uniqueNamesCountUp();
    void keyPairsAreRecordedOnce();
    void referencesFollowTheMap_data();
    void referencesFollowTheMap();
    void keyExistsGivesTheStoredName();
    void nestedRelationsReplaceTheBuiltIns();
};

namespace {

// One total over eight tables, meant for comparing before and after. It cannot tell which table
// changed, so tests that expect a new row add a query for that row. Tables outside the list, such
// as C_CHORD_SYMBOL, do not enter the total.
int dictionaryRows(const QSqlDatabase &database)
{
    return rowCountOf(database, {"C_CHORD", "C_CHORD_CONTEXT_L", "C_SCALE", "C_SCALE_HOMEKEYS",
                                 "C_CHORDSCALE_RELATION", "C_CONCEPT", "C_TERM", "G_DRILL_OPTIONS"});
}

// Imports the nodes as a file under a KorvelSyllabus root of the version;
// empty on success, else the failure's detail.
QString imported(const QSqlDatabase &database, const QByteArray &nodes, int version = 114)
{
    // The folder and the file in it are deleted when this object leaves scope, so the import has
    // to finish inside this function.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dictionary.xml"));
    QFile file(path);
    // The text is not empty, so a file that could not be opened can never pass for a successful
    // import.
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("(not written)");
    file.write("<KorvelSyllabus DBVersion=\"" + QByteArray::number(version) + "\">" + nodes
               + "</KorvelSyllabus>");
    // Closing flushes the buffered bytes, since the importer opens the file again by its path.
    file.close();
    TXmlImport importer(database, nullptr);
    const QString message = importer.ImportExchangeFile(path, TXmlImport::syllabusRoot);
    // Only the detail behind this fixed heading is returned. A message that starts differently
    // comes back whole, so it still shows up in the failed comparison.
    const QString failure = QStringLiteral("There was an error when importing the file.\n\nError: ");
    return message.startsWith(failure) ? message.mid(failure.size()) : message;
}

// The sub-row repeats the chord's file key 1000004 and must end up under the key the chord gets in
// the database. The major context of 0 is expected to be stored as NULL, the minor context 8 as it
// is.
const QByteArray customChord =
    "<C_CHORD CHORD_NUM=\"1000004\" CHORD_NAME=\"Sus Nine\" NOTES_MP=\"CFGD\" "
    "DEFAULT_CONTEXT_MAJOR=\"0\" DEFAULT_CONTEXT_MINOR=\"8\">"
    "<C_CHORD_CONTEXT_L CHORD_NUM=\"1000004\" CHORD_CONTEXT_NUM=\"8\" NON_STANDARD=\"0\"/>"
    "</C_CHORD>";
// Two home keys with the same source scale that differ only in their degree, so both must survive
// as separate sub-rows. The bare > in NOTES_MP is legal inside an XML attribute value.
const QByteArray customScale =
    "<C_SCALE SCALE_NUM=\"1000006\" SCALE_NAME=\"Bebop Six\" NOTES_MP=\"CDEFGG#AB>C\">"
    "<C_SCALE_HOMEKEYS SCALE_NUM=\"1000006\" SOURCE_SCALE_NUM=\"1\" DEGREE=\"1\"/>"
    "<C_SCALE_HOMEKEYS SCALE_NUM=\"1000006\" SOURCE_SCALE_NUM=\"1\" DEGREE=\"5\"/>"
    "</C_SCALE>";

// QDom handles share their node, so a change that an importer method makes to its argument is
// visible in the caller's element. Elements made this way were not parsed from text, which is why
// the messages expected for them carry no line number.
QDomElement row(QDomDocument &document, const QString &name,
                const QList<QPair<QString, QString>> &attributes)
{
    QDomElement element = document.createElement(name);
    for (const auto &attribute : attributes)
        element.setAttribute(attribute.first, attribute.second);
    document.appendChild(element);
    return element;
}

} // namespace

// The file's chord 1000009 differs from the stored chord 1 only in key and letter case, so it is
// matched by name and its key is mapped to 1. The import also succeeds with the NOT_READ child,
// although an unexpected child makes a new chord fail.
void TestXmlImportDictionary::chordOfAnExistingNameIsReused()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const int before = dictionaryRows(seed.database());
    // The seed relates chord 1 with scales 9 and 22, not with scale 1.
    QCOMPARE(imported(seed.database(),
                      "<C_CHORD CHORD_NUM=\"1000009\" CHORD_NAME=\"dominant 13TH\" NOTES_MP=\"C\">"
                      "<NOT_READ/></C_CHORD>"
                      "<C_CHORDSCALE_RELATION CHORD_NUM=\"1000009\" SCALE_NUM=\"1\"/>"),
             QString());
    // The one extra row is the relation. A second chord row would make it two.
    QCOMPARE(dictionaryRows(seed.database()), before + 1);
    // The relation was given as 1000009 with 1 and must be stored as 1 with 1, which shows that
    // the chord key went through the map.
    QCOMPARE(firstNumberOf(seed.database(), "SELECT COUNT(*) FROM C_CHORDSCALE_RELATION "
                                      "WHERE CHORD_NUM = 1 AND SCALE_NUM = 1"),
             1);
}

// Imports a new chord, a chord reused by name and a set of drill options that refers to the
// symbols of both, then checks which symbol number each reference ended with.
void TestXmlImportDictionary::drillOptionsFollowTheChordsSymbols()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QSqlDatabase database = seed.database();
    // The chord to reuse is taken from the data, because it must be one that has symbols of its
    // own.
    const int reused = firstNumberOf(database, "SELECT MIN(CHORD_NUM) FROM C_CHORD_SYMBOL");
    const QStringList reusedName = queryRows(
        database, QStringLiteral("SELECT CHORD_NAME FROM C_CHORD WHERE CHORD_NUM = %1").arg(reused));
    QCOMPARE(reusedName.size(), 1);
    const int reusedSymbol = firstNumberOf(
        database, QStringLiteral("SELECT MIN(SYMBOL_NUM) FROM C_CHORD_SYMBOL WHERE CHORD_NUM = %1")
                      .arg(reused));
    QVERIFY(reusedSymbol > 0);
    // Kept as a string because the same count is run again at the end, to show that the reused
    // chord gained no symbols.
    const QString reusedSymbolCount =
        QStringLiteral("SELECT COUNT(*) FROM C_CHORD_SYMBOL WHERE CHORD_NUM = %1").arg(reused);
    const int reusedSymbols = firstNumberOf(database, reusedSymbolCount);
    // Gives the stored symbol a known text. The file's symbol 1000005 carries the same text under
    // another number, so only a match by text can link the two.
    QCOMPARE(seed.exec(QStringLiteral("UPDATE C_CHORD_SYMBOL SET SYMBOL = 'own!13!' WHERE "
                                      "SYMBOL_NUM = %1")
                           .arg(reusedSymbol)),
             QString());

    // A new chord's symbols take new numbers, a chord reused by name lends
    // its symbol of the same text, and a symbol it lacks is not enabled.
    QCOMPARE(imported(database,
                      "<C_CHORD CHORD_NUM=\"1000004\" CHORD_NAME=\"Sus Nine\" NOTES_MP=\"CFGD\">"
                      "<C_CHORD_USER CHORD_NUM=\"1000004\" CHORD_NAME_JAZZ=\"sus9\"/>"
                      "<C_CHORD_VOICING CHORD_NUM=\"1000004\" VOICING_NUM=\"1000001\" "
                      "NOTES_MP_T=\"G D\" NOTES_MP_B=\"C F\"/>"
                      "<C_CHORD_SYMBOL CHORD_NUM=\"1000004\" SYMBOL_NUM=\"1000003\" "
                      "SYMBOL=\"sus!9!\"/></C_CHORD>"
                      + QStringLiteral("<C_CHORD CHORD_NUM=\"1000009\" CHORD_NAME=\"%1\" "
                                       "NOTES_MP=\"C\">")
                            .arg(reusedName.first().toUpper())
                            .toUtf8()
                      + "<C_CHORD_SYMBOL CHORD_NUM=\"1000009\" SYMBOL_NUM=\"1000005\" "
                      "SYMBOL=\"own!13!\"/><C_CHORD_SYMBOL CHORD_NUM=\"1000009\" "
                      "SYMBOL_NUM=\"1000006\" SYMBOL=\"other\"/></C_CHORD>"
                      "<G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"1000050\">"
                      "<G_DRILL_CHORD_SYMBOL SYMBOL_NUM=\"1000003\" ENABLED=\"1\"/>"
                      "<G_DRILL_CHORD_SYMBOL SYMBOL_NUM=\"1000005\" ENABLED=\"1\"/>"
                      "<G_DRILL_CHORD_SYMBOL SYMBOL_NUM=\"1000006\" ENABLED=\"1\"/>"
                      "<G_DRILL_CHORD_SYMBOL SYMBOL_NUM=\"3\" ENABLED=\"0\"/>"
                      "<G_DRILL_TIME_SIG_GROUPING TIME_SIG_NUM=\"7\" GROUPING_NUM=\"2\"/>"
                      "</G_DRILL_OPTIONS>"),
             QString());
    const int chord = firstNumberOf(database, "SELECT CHORD_NUM FROM C_CHORD WHERE CHORD_NAME = "
                                              "'Sus Nine'");
    QVERIFY(chord >= 1000000);
    const int symbol = firstNumberOf(
        database, QStringLiteral("SELECT SYMBOL_NUM FROM C_CHORD_SYMBOL WHERE CHORD_NUM = %1")
                      .arg(chord));
    QVERIFY(symbol >= 1000000);
    // Relies on the imported options having received the highest number in the table.
    const int options = firstNumberOf(database, "SELECT MAX(DRILL_OPTIONS_NUM) FROM "
                                                "G_DRILL_OPTIONS");
    // Four references go in and three come out: 1000003 becomes the new chord's symbol, 1000005
    // the reused chord's own one, 3 stays 3 with ENABLED 0, and 1000006 is dropped because the
    // reused chord has no symbol with the text "other". QMap sorts by key, so its values come in
    // the order of ORDER BY whatever numbers were assigned.
    QCOMPARE(queryRows(database, QStringLiteral("SELECT SYMBOL_NUM, ENABLED FROM "
                                                "G_DRILL_CHORD_SYMBOL WHERE DRILL_OPTIONS_NUM = %1 "
                                                "ORDER BY SYMBOL_NUM")
                                     .arg(options)),
             (QMap<int, QString>{{3, "3|0"},
                                 {reusedSymbol, QStringLiteral("%1|1").arg(reusedSymbol)},
                                 {symbol, QStringLiteral("%1|1").arg(symbol)}}
                  .values()));
    // Neither number of the grouping is remapped; only the options number it belongs to is new.
    QCOMPARE(queryRows(database, QStringLiteral("SELECT TIME_SIG_NUM, GROUPING_NUM FROM "
                                                "G_DRILL_TIME_SIG_GROUPING WHERE "
                                                "DRILL_OPTIONS_NUM = %1")
                                     .arg(options)),
             QStringList{"7|2"});
    // A single arg() fills both places marked %1, so both sub-rows are looked up under the chord's
    // new key.
    QCOMPARE(queryRows(database, QStringLiteral("SELECT CHORD_NAME_JAZZ FROM C_CHORD_USER WHERE "
                                                "CHORD_NUM = %1 UNION ALL SELECT NOTES_MP_T FROM "
                                                "C_CHORD_VOICING WHERE CHORD_NUM = %1")
                                     .arg(chord)),
             (QStringList{"sus9", "G D"}));
    // The reused chord is not changed.
    QCOMPARE(firstNumberOf(database, reusedSymbolCount), reusedSymbols);
}

// Chord, scale, relation and options arrive together, so the relation can only be right if both
// key maps were filled before it was read.
void TestXmlImportDictionary::newChordAndScaleTakeNewKeys()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(imported(seed.database(), customChord + customScale
                                           + "<C_CHORDSCALE_RELATION CHORD_NUM=\"1000004\" "
                                             "SCALE_NUM=\"1000006\"/>"
                                             "<G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"5\" RHYTHM_US=\"0\"/>"),
             QString());
    const int chord = firstNumberOf(seed.database(), "SELECT CHORD_NUM FROM C_CHORD WHERE CHORD_NAME = 'Sus Nine'");
    const int scale = firstNumberOf(seed.database(), "SELECT SCALE_NUM FROM C_SCALE WHERE SCALE_NAME = 'Bebop Six'");
    QVERIFY(chord >= 1000000);
    QVERIFY(scale >= 1000000);
    // One of the keys may happen to equal the file's number. Both being equal would mean that the
    // file's keys were written as they stood.
    QVERIFY(chord != 1000004 || scale != 1000006);
    // The 0 in the file stands for no context and has to become NULL, while 8 is kept.
    QCOMPARE(firstNumberOf(seed.database(),
                     QStringLiteral("SELECT COUNT(*) FROM C_CHORD WHERE CHORD_NUM = %1 AND "
                                    "DEFAULT_CONTEXT_MAJOR IS NULL AND DEFAULT_CONTEXT_MINOR = 8")
                         .arg(chord)),
             1);
    QCOMPARE(firstNumberOf(seed.database(), QStringLiteral("SELECT COUNT(*) FROM C_CHORD_CONTEXT_L "
                                                     "WHERE CHORD_NUM = %1").arg(chord)),
             1);
    QCOMPARE(firstNumberOf(seed.database(), QStringLiteral("SELECT COUNT(*) FROM C_SCALE_HOMEKEYS "
                                                     "WHERE SCALE_NUM = %1").arg(scale)),
             2);
    QCOMPARE(firstNumberOf(seed.database(), QStringLiteral("SELECT COUNT(*) FROM C_CHORDSCALE_RELATION "
                                                     "WHERE CHORD_NUM = %1 AND SCALE_NUM = %2")
                                          .arg(chord)
                                          .arg(scale)),
             1);
    // The options are recognised by their RHYTHM_US of 0. Leaving out number 5, the key used in
    // the file, shows that the row was added under another one.
    QCOMPARE(firstNumberOf(seed.database(), "SELECT COUNT(*) FROM G_DRILL_OPTIONS WHERE "
                                      "DRILL_OPTIONS_NUM NOT IN (5, 15) AND RHYTHM_US = 0"),
             1);
}

// Chord 1 and scale 9 are already related in the seed. Both copies in the file must be skipped
// without an error, so the total stays as it was.
void TestXmlImportDictionary::existingRelationIsNotWrittenTwice()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const int before = dictionaryRows(seed.database());
    QCOMPARE(imported(seed.database(), "<C_CHORDSCALE_RELATION CHORD_NUM=\"1\" SCALE_NUM=\"9\"/>"
                                       "<C_CHORDSCALE_RELATION CHORD_NUM=\"1\" SCALE_NUM=\"9\"/>"),
             QString());
    QCOMPARE(dictionaryRows(seed.database()), before);
}

// Key 1000004 lies in the custom range and no C_CHORD node maps it, so the relation has nothing to
// point to. The valid scale comes first on purpose: without it there would be no written row for
// the failure to undo.
void TestXmlImportDictionary::relationToAChordNotImportedFails()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const int before = dictionaryRows(seed.database());
    QCOMPARE(imported(seed.database(), customScale
                                           + "<C_CHORDSCALE_RELATION CHORD_NUM=\"1000004\" "
                                             "SCALE_NUM=\"1000006\"/>"),
             QStringLiteral("Element 'C_CHORDSCALE_RELATION' (line 1), attribute 'CHORD_NUM': 1000004 names no "
            "row that the file or this installation holds."));
    // The scale before it is gone with the rest of the import.
    QCOMPARE(dictionaryRows(seed.database()), before);
}

void TestXmlImportDictionary::oldChordGetsTheDefaultContexts()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Version 49 is passed instead of the default 114, and the chord names no contexts at all,
    // neither as attributes nor as sub-rows.
    QCOMPARE(imported(seed.database(),
                      "<C_CHORD CHORD_NUM=\"1000004\" CHORD_NAME=\"Old Chord\" NOTES_MP=\"CEG\" "
                      "CHOSCAREL_ONLY=\"1\"/>",
                      49),
             QString());
    const int chord = firstNumberOf(seed.database(), "SELECT CHORD_NUM FROM C_CHORD WHERE CHORD_NAME = 'Old Chord' "
                                               "AND DEFAULT_CONTEXT_MAJOR = 1 AND DEFAULT_CONTEXT_MINOR = 8");
    QVERIFY(chord >= 1000000);
    // Contexts 1 and 8 each get a row of their own, so the sum is 1 + 8 = 9. A missing row or a
    // non-standard one would change it.
    QCOMPARE(firstNumberOf(seed.database(), QStringLiteral("SELECT SUM(CHORD_CONTEXT_NUM) FROM C_CHORD_CONTEXT_L "
                                                     "WHERE CHORD_NUM = %1 AND NON_STANDARD = 0")
                                          .arg(chord)),
             9);
}

// Each row gives the nodes, the version of the file and the exact failure detail. Many rows put a
// valid chord or scale before the bad node, so that the import has already handled something when
// it fails.
void TestXmlImportDictionary::badNodesFailAndLeaveNothing_data()
{
    QTest::addColumn<QByteArray>("nodes");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("message");

    QTest::newRow("chord sub-node")
        << customScale + "<C_CHORD CHORD_NUM=\"1000004\" CHORD_NAME=\"X\"><C_SCALE_HOMEKEYS/></C_CHORD>"
        << 114 << "Unexpected chord sub-node 'C_SCALE_HOMEKEYS'";
    QTest::newRow("scale sub-node")
        << customChord + "<C_SCALE SCALE_NUM=\"1000006\" SCALE_NAME=\"Y\"><C_CHORD_CONTEXT_L/></C_SCALE>"
        << 114 << "Unexpected scale sub-node 'C_CHORD_CONTEXT_L'";
    // At version 49 even a sub-node that a current chord accepts is refused, and with a message of
    // its own.
    QTest::newRow("sub-nodes of an old chord")
        << QByteArray("<C_CHORD CHORD_NUM=\"1000004\" CHORD_NAME=\"X\"><C_CHORD_CONTEXT_L/></C_CHORD>")
        << 49 << "InputChord: Has unexpected sub-nodes on older version";
    QTest::newRow("context with sub-nodes")
        << QByteArray("<C_CHORD CHORD_NUM=\"1000004\" CHORD_NAME=\"X\" NOTES_MP=\"C\">"
                      "<C_CHORD_CONTEXT_L CHORD_CONTEXT_NUM=\"1\"><X/></C_CHORD_CONTEXT_L></C_CHORD>")
        << 114 << "InputChordSub: Node 'C_CHORD_CONTEXT_L' has unexpected sub-nodes";
    QTest::newRow("term with sub-nodes")
        << customChord + "<C_TERM TERM_NUM=\"1000001\" QUESTION=\"Allegro vivace\"><X/></C_TERM>"
        << 114 << "InputTerm: Has unexpected sub-nodes";
    QTest::newRow("unknown column of a chord")
        << customScale + "<C_CHORD CHORD_NUM=\"1000004\" CHORD_NAME=\"X\" PASS_WORD=\"x\"/>"
        << 114 << "Unknown attribute 'PASS_WORD' of 'C_CHORD'";
    // The second 7 would give one file key two new keys, so the map refuses it. The expected text
    // ends in a blank, which the exact comparison needs.
    QTest::newRow("drill options twice")
        << QByteArray("<G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"7\"/><G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"7\"/>")
        << 114 << "Old key 7 already in map for field 'G_DRILL_OPTIONS.DRILL_OPTIONS_NUM' ";
    QTest::newRow("drill options sub-node")
        << QByteArray("<G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"7\"><G_DRILL_SOLFEGE/></G_DRILL_OPTIONS>")
        << 114 << "InputDrillOptions: Has unexpected sub-nodes";
    // 1000003 is in the custom range, so it is looked up in the key map, which holds no entry
    // because the file brings no chord.
    QTest::newRow("a symbol of a chord the file does not bring")
        << QByteArray("<G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"7\"><G_DRILL_CHORD_SYMBOL "
                      "SYMBOL_NUM=\"1000003\" ENABLED=\"1\"/></G_DRILL_OPTIONS>")
        << 114
        << "Element 'G_DRILL_CHORD_SYMBOL' (line 1), attribute 'SYMBOL_NUM': 1000003 names no "
            "row that the file or this installation holds.";
    // 999999 is just below the custom range, so it is taken as a built-in number and not sought in
    // the map. The check against this installation's symbols refuses it instead, hence the
    // different message.
    QTest::newRow("a built-in chord symbol this installation lacks")
        << QByteArray("<G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"7\"><G_DRILL_CHORD_SYMBOL "
                      "SYMBOL_NUM=\"999999\" ENABLED=\"1\"/></G_DRILL_OPTIONS>")
        << 114
        << "Row 1 of table 'G_DRILL_CHORD_SYMBOL' (line 1), column 'SYMBOL_NUM': '999999' is not "
           "the number of a chord symbol of this installation.";
    QTest::newRow("third node fails")
        << customChord + customScale + "<C_COMMENT/>" << 114 << "Unknown top node 'C_COMMENT'";
}

void TestXmlImportDictionary::badNodesFailAndLeaveNothing()
{
    QFETCH(QByteArray, nodes);
    QFETCH(int, version);
    QFETCH(QString, message);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const int before = dictionaryRows(seed.database());
    // The comparison is exact, so a change to the wording of an importer message must be made in
    // the table too.
    QCOMPARE(imported(seed.database(), nodes, version), message);
    QCOMPARE(dictionaryRows(seed.database()), before);
}

void TestXmlImportDictionary::conceptsAndTermsAreReusedByQuestion()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(seed.exec("INSERT INTO C_TERM (TERM_NUM, QUESTION) VALUES (1000001, 'Allegro vivace')"),
             QString());
    // Counted after the insert above, so the stored "Allegro vivace" is part of the baseline.
    const int terms = firstNumberOf(seed.database(), "SELECT COUNT(*) FROM C_TERM");
    QCOMPARE(imported(seed.database(),
                      "<C_TERM TERM_NUM=\"1000001\" QUESTION=\"ALLEGRO VIVACE\" LANGID=\"1\"/>"
                      "<C_TERM TERM_NUM=\"1000002\" QUESTION=\"Largo assai\" LANGID=\"1\"/>"
                      "<C_CONCEPT CONCEPT_NUM=\"1000003\" QUESTION=\"What is a cadence?\" LANGID=\"2\"/>"),
             QString());
    // Of the two terms in the file only "Largo assai" is added. The other matches the stored
    // question apart from its letter case.
    QCOMPARE(firstNumberOf(seed.database(), "SELECT COUNT(*) FROM C_TERM"), terms + 1);
    // The new term needs a custom key other than 1000001, which the stored term already holds.
    QCOMPARE(firstNumberOf(seed.database(), "SELECT COUNT(*) FROM C_TERM WHERE QUESTION = 'Largo assai' "
                                      "AND TERM_NUM >= 1000000 AND TERM_NUM <> 1000001"),
             1);
    QCOMPARE(firstNumberOf(seed.database(), "SELECT COUNT(*) FROM C_CONCEPT WHERE QUESTION = 'What is a cadence?'"),
             1);
}

void TestXmlImportDictionary::uniqueNamesCountUp()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TXmlImport importer(seed.database(), nullptr);
    QDomDocument document;
    QDomElement scale = row(document, "C_SCALE", {{"SCALE_NAME", "Major"}});
    // The method rewrites the attribute in place. "Major" is taken in the seed, so the mark is
    // added, and the first mark carries no number.
    importer.FixupName(scale, "SCALE_NAME");
    QCOMPARE(scale.attribute("SCALE_NAME"), QStringLiteral("Major <Imported>"));

    QCOMPARE(seed.exec("INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME) VALUES (1000001, 'Major <Imported>')"),
             QString());
    // The lower case is deliberate: this row must still count as a clash. With the plain mark and
    // number 2 both taken, the next free name is number 3.
    QCOMPARE(seed.exec("INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME) VALUES (1000002, 'major <imported 2>')"),
             QString());
    scale.setAttribute("SCALE_NAME", "Major");
    importer.FixupName(scale, "SCALE_NAME");
    QCOMPARE(scale.attribute("SCALE_NAME"), QStringLiteral("Major <Imported 3>"));

    // A name is cut only to make room for the mark, one longer than the
    // column is refused.
    const QString fullName(60, QLatin1Char('x'));
    // Exactly 60 characters, the longest name allowed, and not in the table yet, so it is left as
    // it is.
    scale.setAttribute("SCALE_NAME", fullName);
    importer.FixupName(scale, "SCALE_NAME");
    QCOMPARE(scale.attribute("SCALE_NAME"), fullName);
    QCOMPARE(seed.exec("INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME) VALUES (1000003, '" + fullName
                       + "')"),
             QString());
    importer.FixupName(scale, "SCALE_NAME");
    // Now that the full name is taken, it is cut to its first 30 characters before the mark of 11
    // is added. That makes 41, well inside the limit of 60.
    QCOMPARE(scale.attribute("SCALE_NAME"), fullName.left(30) + " <Imported>");
    // The two lengths just outside the range of 1 to 60: 61 characters and none.
    for (const QString &refused : {QString(61, QLatin1Char('x')), QString()}) {
        scale.setAttribute("SCALE_NAME", refused);
        try {
            importer.FixupName(scale, "SCALE_NAME");
            QFAIL("a name the column cannot hold was taken");
        } catch (const EXmlError &error) {
            QCOMPARE(error.message(),
                     QStringLiteral("Row 1 of table 'C_SCALE', column 'SCALE_NAME': '%1' is not a "
                                    "name of 1 to 60 characters.")
                         .arg(refused));
        }
    }

    // The table to search is taken from the element's own tag name, so an unknown tag is refused
    // even though the column name is a real one.
    QDomElement unknown = row(document, "NO_SUCH_TABLE", {{"SCALE_NAME", "Major"}});
    try {
        importer.FixupName(unknown, "SCALE_NAME");
        QFAIL("a table the schema lacks was read");
    } catch (const EXmlError &error) {
        QCOMPARE(error.message(), QStringLiteral("Unknown table 'NO_SUCH_TABLE'"));
    }
}

void TestXmlImportDictionary::keyPairsAreRecordedOnce()
{
    QDomDocument document;
    QDomElement chord = row(document, "C_CHORD", {{"CHORD_NUM", "1000004"}});
    TXmlImport::TKeyMap map;
    // Returns the old key, writes the new one into the attribute and records the pair, here
    // 1000004 to 1000020.
    QCOMPARE(TXmlImport::MapKey(chord, "CHORD_NUM", map, 1000020), 1000004);
    QCOMPARE(chord.attribute("CHORD_NUM"), QStringLiteral("1000020"));
    QCOMPARE(map.value(1000004), 1000020);

    QDomElement again = row(document, "C_CHORD", {{"CHORD_NUM", "1000004"}});
    // The first pass offers the same pair again through MapKey, the second keeps the file's key
    // through KeepKey. Both must be refused, even though the first would not change the map.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0)
                TXmlImport::MapKey(again, "CHORD_NUM", map, 1000020);
            else
                TXmlImport::KeepKey(again, "CHORD_NUM", map);
            QFAIL("a file key entered the map twice");
        } catch (const EXmlError &error) {
            QCOMPARE(error.message(),
                     QStringLiteral("Old key 1000004 already in map for field 'C_CHORD.CHORD_NUM' "));
        }
        // The attribute still holds the file's key, so the check for a duplicate has to come
        // before the element is written.
        QCOMPARE(again.attribute("CHORD_NUM"), QStringLiteral("1000004"));
    }
    QCOMPARE(map.size(), 1);
}

void TestXmlImportDictionary::referencesFollowTheMap_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value"); // "-" for no attribute
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("written"); // "-" for none, "!" for the failure

    // The map does hold 12 to 40, yet a built-in scale keeps its 12: numbers below the custom
    // range skip the map for this column.
    QTest::newRow("built-in kept even when mapped") << "SCALE_NUM" << "12" << true << "12";
    QTest::newRow("custom mapped") << "SCALE_NUM" << "1000012" << true << "1000050";
    // An optional reference without an entry keeps the file's number, while the same number fails
    // when it is required.
    QTest::newRow("custom not mapped, optional") << "SCALE_NUM" << "1000013" << false << "1000013";
    QTest::newRow("custom not mapped, required") << "SCALE_NUM" << "1000013" << true << "!";
    QTest::newRow("absent attribute") << "SCALE_NUM" << "-" << true << "-";
    // Level numbers always go through the map, so the same 12 that a scale keeps becomes 40 here,
    // and an unmapped 13 fails although it is small.
    QTest::newRow("built-in level mapped") << "LEVEL_DEF_NUM" << "12" << true << "40";
    QTest::newRow("built-in level not mapped") << "LEVEL_DEF_NUM" << "13" << true << "!";
    // A missing level is written as 0, unlike a missing scale number, which stays missing.
    QTest::newRow("absent level, optional") << "LEVEL_DEF_NUM" << "-" << false << "0";
}

void TestXmlImportDictionary::referencesFollowTheMap()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(bool, required);
    QFETCH(QString, written);

    const TXmlImport::TKeyMap map{{12, 40}, {1000012, 1000050}};
    QDomDocument document;
    QDomElement element = row(document, "D_SCAHOMKEY_L", {});
    if (value != "-")
        element.setAttribute(column, value);
    // A value that no row of the table expects, so a match further down proves that the method set
    // the output.
    int newKey = -7;
    try {
        TXmlImport::FixupReference(element, column, map, required, &newKey);
        // Reached only when nothing was thrown, so a row that expects the failure must fail here.
        QVERIFY(written != "!");
    } catch (const EXmlError &error) {
        // The reverse case: an exception in a row that expects a written value fails at this
        // comparison.
        QCOMPARE(written, QStringLiteral("!"));
        QCOMPARE(error.message(),
                 QStringLiteral("Element 'D_SCAHOMKEY_L', attribute '%1': %2 names no row that the file or this installation holds.")
                     .arg(column, value));
        return;
    }
    QCOMPARE(element.hasAttribute(column), written != "-");
    if (written != "-") {
        QCOMPARE(element.attribute(column), written);
        QCOMPARE(newKey, written.toInt());
    }
}

// The answer is the name stored under the element's key, or an empty string when no row has that
// key, so callers get the existence test and the name in one call.
void TestXmlImportDictionary::keyExistsGivesTheStoredName()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TXmlImport importer(seed.database(), nullptr);
    QDomDocument document;
    QDomElement scale = row(document, "C_SCALE", {{"SCALE_NUM", "1"}});
    QCOMPARE(importer.KeyExists(scale, "SCALE_NUM", "SCALE_NAME", "C_SCALE"), QStringLiteral("Major"));
    scale.setAttribute("SCALE_NUM", "999998");
    QCOMPARE(importer.KeyExists(scale, "SCALE_NUM", "SCALE_NAME", "C_SCALE"), QString());
}

// Checks that relations nested in a level's scale row are applied for version 49 and ignored for
// version 50.
void TestXmlImportDictionary::nestedRelationsReplaceTheBuiltIns()
{
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    const QSqlDatabase database = fixture.seed.database();
    const QString relationsOf =
        QStringLiteral("SELECT COUNT(*) FROM C_CHORDSCALE_RELATION WHERE SCALE_NUM = %1");
    const int relationsOf6 = firstNumberOf(database, relationsOf.arg(6));
    // Scale 5 needs more than one relation at the start, or ending with exactly one would not show
    // that the old ones were removed.
    QVERIFY(firstNumberOf(database, relationsOf.arg(5)) > 1);
    // Scale 6 needs at least one, or an unchanged count would not show that its relations were
    // left alone.
    QVERIFY(relationsOf6 > 0);

    for (const int version : {49, 50}) {
        TXmlImport importer(database, nullptr);
        QDomDocument document;
        // The version is given only in this empty root, so the document has to be imported before
        // FixupChordScale can act on it.
        QVERIFY(document.setContent("<KorvelSyllabus DBVersion=\"" + QByteArray::number(version)
                                    + "\"/>"));
        importer.setDocument(document);
        importer.ImportDocument({TXmlImport::syllabusRoot});
        // Each version works on a scale of its own, so the replacement made in the first pass
        // cannot affect the count of the second.
        const int scale = version == 49 ? 5 : 6;
        QDomElement level = row(document, "D_SCAHOMKEY_L", {{"SCALE_NUM", QString::number(scale)}});
        QDomElement relation = document.createElement("C_CHORDSCALE_RELATION");
        relation.setAttribute("CHORD_NUM", "2");
        relation.setAttribute("SCALE_NUM", QString::number(scale));
        level.appendChild(relation);
        // The element carries no level number; 20101 is passed in and must appear in the row that
        // is written, as the next query checks.
        importer.FixupChordScale(level, 20101, "D_SCAHOMKEY_L", "SCALE_NUM");
        QCOMPARE(firstNumberOf(database, QStringLiteral("SELECT COUNT(*) FROM D_SCAHOMKEY_L WHERE "
                                                  "LEVEL_DEF_NUM = 20101 AND SCALE_NUM = %1")
                                       .arg(scale)),
                 1);
        // The old file's relations replace the scale's; a newer file's are
        // not read.
        QCOMPARE(firstNumberOf(database, relationsOf.arg(scale)), version == 49 ? 1 : relationsOf6);

        // The tag name is compared with the expected table name, so a C_SCALE element is refused
        // for both versions.
        QDomElement wrong = row(document, "C_SCALE", {});
        try {
            importer.FixupChordScale(wrong, 20101, "D_SCAHOMKEY_L", "SCALE_NUM");
            QFAIL("a sub-row of another name was taken");
        } catch (const EXmlError &error) {
            QCOMPARE(error.message(),
                     QStringLiteral("FixupChordScale: Node is 'C_SCALE', expected 'D_SCAHOMKEY_L'"));
        }
    }
}

// The moc include below is needed because a class with Q_OBJECT is defined in this source file,
// and it has to come after the class definition.
KORVEL_TEST_MAIN(TestXmlImportDictionary)
#include "tst_xmlimportdictionary.moc"
