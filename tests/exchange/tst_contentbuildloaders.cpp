/*
 * Runs each content-build loader against a private database copy and a temporary folder, then
 * compares the returned problem lines and the stored columns with what the case expects. A case
 * first replaces the table's rows, then writes files, calls the loader and reads the table back as
 * text. Rows usually start with 'old' in their blob columns, so a kept value, a cleared one and a
 * newly stored one can be told apart. Loaders that share one signature run through data tables,
 * while those with rules of their own have separate tests.
 */
#include "exchange/contentbuildloaders.h"
#include "support/qttool.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

// The content-build loaders on a seed copy whose tables the test fills
// with rows of its own and a folder of files written by the test: what
// each stores, the rows it leaves as they were, its problem lines and the
// names it refuses to follow out of the folder.
class TestContentBuildLoaders : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the _data slot first and then calls the slot of the same name once for each row
    // it added.
    void updateLoaders_data();
    void updateLoaders();
    void unreadableFile();
    void refusedNames_data();
    void refusedNames();
    void ornaments();
    void drumWaves();
    void instrumentWaves();
    void modulations();
    void songForms();
    void cadences();
    void reportLanguages();
    void contentFiles();
};

namespace {

// Two different markers, so that a missing row is not mistaken for a row whose column is null.
const QString noRow = QStringLiteral("<no row>");
const QString nullValue = QStringLiteral("NULL");

// A seed copy and a folder of files for the loaders.
class LoaderFixture
{
public:
    // Check this before any other call: it covers both the database copy and the temporary folder.
    bool isValid() const { return m_seed.isValid() && m_folder.isValid(); }
    QString errorText() const { return m_seed.errorText(); }
    QSqlDatabase database() const { return m_seed.database(); }
    // Ends in a slash because file names are appended to it directly, both here and in the paths
    // the loaders report.
    QString folder() const { return m_folder.path() + QLatin1Char('/'); }

    // Runs the statements in order; empty on success, else the first error.
    QString exec(const QStringList &statements) const
    {
        // Stops at the first failing statement, so later ones do not run. The statement is put in
        // front of the error to show which one it was.
        for (const QString &statement : statements) {
            const QString error = m_seed.exec(statement);
            if (!error.isEmpty())
                return statement + QStringLiteral(": ") + error;
        }
        return QString();
    }

    // Empty on success, else the error.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QString error;
        writeTestFile(folder() + name, bytes, &error);
        return error;
    }

    // The first column of each row, as text: NULL for a null value.
    QStringList values(const QString &sql) const
    {
        // Blob columns come back as byte arrays and toString() turns them into text, which is why
        // the files in these tests hold plain text.
        QSqlQuery query(m_seed.database());
        QStringList values;
        // A failed query yields one marker row, so it cannot pass for an empty table.
        if (!query.exec(sql))
            return {QStringLiteral("<failed>")};
        while (query.next())
            values << (query.isNull(0) ? nullValue : query.value(0).toString());
        return values;
    }

    QString value(const QString &sql) const
    {
        // Only the first row counts, so a query that may return several needs an ORDER BY or the
        // plural form.
        const QStringList all = values(sql);
        return all.isEmpty() ? noRow : all.first();
    }

private:
    SeedDatabase m_seed;
    // The folder and its files are deleted with the fixture, and each test function or data row
    // builds its own, so no case sees another's files.
    QTemporaryDir m_folder;
};

using TLoader = QStringList (*)(const QSqlDatabase &, bool, const QString &);

} // namespace

// The function pointer type needs this to travel through addColumn and QFETCH. The macro has to
// stand at global scope, outside the unnamed namespace that holds the alias.
Q_DECLARE_METATYPE(TLoader)

void TestContentBuildLoaders::updateLoaders_data()
{
    // Two rows, the first with its file; the second's file is missing and
    // it keeps its stored bytes. A file no row names is ignored.
    QTest::addColumn<TLoader>("loader");
    // Statements that empty the table and insert the two rows, run in this order.
    QTest::addColumn<QStringList>("rows");
    // Has to keep the form "SELECT column FROM TABLE ORDER BY key": the order puts the row with a
    // file first, and updateLoaders() cuts the table name out of this text to empty the table.
    QTest::addColumn<QString>("select");
    QTest::addColumn<QString>("file");
    // The one line expected for the second row. A %1 in it stands for the folder, whose path is
    // known only once the fixture exists.
    QTest::addColumn<QString>("problem");

    QTest::newRow("symbols")
        << &storeSymbolImages
        << QStringList{"DELETE FROM C_SYMBOL",
                       "INSERT INTO C_SYMBOL (SYMBOL_NUM, QUESTION_TEXT) VALUES (7, 'a')",
                       "INSERT INTO C_SYMBOL (SYMBOL_NUM, QUESTION_TEXT, QUESTION) VALUES (8, 'b', 'old')"}
        << "SELECT QUESTION FROM C_SYMBOL ORDER BY SYMBOL_NUM"
        << "symbol_7.png"
        << "No image for symbol # 8";
    // The file takes the scale degree, the lines the solfege number.
    QTest::newRow("solfege")
        << &storeSolfegeImages
        << QStringList{"DELETE FROM C_SOLFEGE",
                       "INSERT INTO C_SOLFEGE (SOLFEGE_NUM, SCALE_DEGREE) VALUES (1, 3)",
                       "INSERT INTO C_SOLFEGE (SOLFEGE_NUM, SCALE_DEGREE, PIC_1) VALUES (2, 4, 'old')"}
        << "SELECT PIC_1 FROM C_SOLFEGE ORDER BY SOLFEGE_NUM"
        << "solfege_3_1.png"
        << "No image for solfege # 2";
    // The stored name already ends in .mid and the extension is still appended, so 'a.mid' is read
    // from a.mid.mid.
    QTest::newRow("rhythm styles")
        << &storeRhythmStyleMidi
        << QStringList{"DELETE FROM C_RHYTHMSTYLE",
                       "INSERT INTO C_RHYTHMSTYLE (MIDIFILE_NAME) VALUES ('a.mid')",
                       "INSERT INTO C_RHYTHMSTYLE (MIDIFILE_NAME, MIDIFILE_BLOB) VALUES ('b.mid', 'old')"}
        << "SELECT MIDIFILE_BLOB FROM C_RHYTHMSTYLE ORDER BY MIDIFILE_NAME"
        << "a.mid.mid"
        << "No file for rhythmstyle # b.mid";
    // Here the stored name has no extension, so 'a' is read from a.mid, unlike the rhythm styles
    // above.
    QTest::newRow("jazz progressions")
        << &storeJazzProgressionMidi
        << QStringList{"DELETE FROM C_JAZCHOPRO_MIDI_CHORD", "DELETE FROM C_JAZCHOPRO_MIDI",
                       "INSERT INTO C_JAZCHOPRO_MIDI (MIDIFILE_NAME) VALUES ('a')",
                       "INSERT INTO C_JAZCHOPRO_MIDI (MIDIFILE_NAME, MIDIFILE_BLOB) VALUES ('b', 'old')"}
        << "SELECT MIDIFILE_BLOB FROM C_JAZCHOPRO_MIDI ORDER BY MIDIFILE_NAME"
        << "a.mid"
        << "No file for jazchopro # b";
    QTest::newRow("drum styles")
        << &storeDrumStyleMidi
        << QStringList{"DELETE FROM C_DRUMMING",
                       "INSERT INTO C_DRUMMING (MIDIFILE) VALUES ('a')",
                       "INSERT INTO C_DRUMMING (MIDIFILE, MIDIFILE_BLOB) VALUES ('b', 'old')"}
        << "SELECT MIDIFILE_BLOB FROM C_DRUMMING ORDER BY MIDIFILE"
        << "a.mid"
        << "No file for drum style # b";
    // Pattern 12 is read from 1012.xml; the line names the path.
    QTest::newRow("polyrhythms")
        << &storePolyrhythmXml
        << QStringList{"DELETE FROM C_POLRHY_PATTERN",
                       "INSERT INTO C_POLRHY_PATTERN (PATTERN_NUM) VALUES (12)",
                       "INSERT INTO C_POLRHY_PATTERN (PATTERN_NUM, NOTATION_XML) VALUES (13, 'old')"}
        << "SELECT NOTATION_XML FROM C_POLRHY_PATTERN ORDER BY PATTERN_NUM"
        << "1012.xml"
        << "No file for polyrhythm %1" "1013.xml";
}

// Calls the row's loader three times on one fixture: with a file for the first row only, with
// files skipped, and with the table emptied. The later calls rely on what the first one stored.
void TestContentBuildLoaders::updateLoaders()
{
    QFETCH(TLoader, loader);
    QFETCH(QStringList, rows);
    QFETCH(QString, select);
    QFETCH(QString, file);
    QFETCH(QString, problem);
    LoaderFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QCOMPARE(fixture.exec(rows), QString());
    QCOMPARE(fixture.write(file, "new bytes"), QString());
    QCOMPARE(fixture.write(QStringLiteral("unnamed.png"), "other"), QString());

    // replace() leaves a problem without %1 as it is, so the same expression serves the rows that
    // name a path and those that do not.
    QCOMPARE(loader(fixture.database(), false, fixture.folder()),
             QStringList{QString(problem).replace(QLatin1String("%1"), fixture.folder())});
    QCOMPARE(fixture.values(select), (QStringList{"new bytes", "old"}));

    // With the files skipped every row keeps what it holds.
    QCOMPARE(fixture.write(file, "newer"), QString());
    // The file now holds "newer", so a loader that ignored the flag would change the first row.
    // The row without a file gives no line either.
    QCOMPARE(loader(fixture.database(), true, fixture.folder()), QStringList());
    QCOMPARE(fixture.values(select), (QStringList{"new bytes", "old"}));

    // An empty table commits nothing and meets no problem.
    QCOMPARE(fixture.exec({select.section(QLatin1String(" FROM "), 1).section(QLatin1Char(' '), 0, 0)
                               .prepend(QStringLiteral("DELETE FROM "))}),
             QString());
    // The DELETE above takes its table from the select. For "SELECT QUESTION FROM C_SYMBOL ORDER
    // BY SYMBOL_NUM" the part after " FROM " is "C_SYMBOL ORDER BY SYMBOL_NUM", and its first word
    // is C_SYMBOL.
    QCOMPARE(loader(fixture.database(), false, fixture.folder()), QStringList());
}

void TestContentBuildLoaders::unreadableFile()
{
    // A folder under the file's name exists but does not open as a file.
    LoaderFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QCOMPARE(fixture.exec({"DELETE FROM C_SYMBOL",
                           "INSERT INTO C_SYMBOL (SYMBOL_NUM, QUESTION_TEXT, QUESTION) VALUES (1, 'a', 'old')"}),
             QString());
    // mkpath() creates a directory with the image's name. It passes a test for existence but
    // cannot be opened for reading as a file, which separates this case from a missing file.
    QVERIFY(QDir().mkpath(fixture.folder() + QStringLiteral("symbol_1.png")));
    // The message and the path are joined without a space, and the comparison is exact.
    QCOMPARE(storeSymbolImages(fixture.database(), false, fixture.folder()),
             QStringList{QStringLiteral("Couldn't open file (it does exist)") + fixture.folder()
                         + QStringLiteral("symbol_1.png")});
    QCOMPARE(fixture.value("SELECT QUESTION FROM C_SYMBOL"), QStringLiteral("old"));
}

// Each row stores a name that holds a path, or is just "..", and gives the loader expected to
// refuse it. The name column is the text as it stands in the table, because the refusal line
// repeats it without any extension or wave number.
void TestContentBuildLoaders::refusedNames_data()
{
    QTest::addColumn<TLoader>("loader");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("select");

    // "sub/outside" would stay below the folder and is refused all the same. The backslash form
    // counts as a path on Windows, and ".." has no separator at all.
    for (const QString &name : {QStringLiteral("../outside"), QStringLiteral("sub/outside"),
                                QStringLiteral("..\\outside"), QStringLiteral("..")}) {
        QTest::addRow("rhythm style %s", qPrintable(name))
            << &storeRhythmStyleMidi
            << QStringList{"DELETE FROM C_RHYTHMSTYLE",
                           QStringLiteral("INSERT INTO C_RHYTHMSTYLE (MIDIFILE_NAME) VALUES ('%1')").arg(name)}
            << name << "SELECT MIDIFILE_BLOB FROM C_RHYTHMSTYLE";
    }
    QTest::newRow("cadence")
        << &storeCadenceXml
        << QStringList{"DELETE FROM C_CADENCE_MIDI_FILES",
                       "INSERT INTO C_CADENCE_MIDI_FILES (FILENAME) VALUES ('../outside.mid')"}
        << "../outside.mid" << "SELECT XML_BLOB FROM C_CADENCE_MIDI_FILES";
    // The refused text is a prefix here: with one wave it would lead to outside1.wav beside the
    // folder. A count of 1 also keeps the expected result to a single line.
    QTest::newRow("instrument prefix")
        << &storeInstrumentWaves
        << QStringList{"DELETE FROM C_INSTRUMENT",
                       "INSERT INTO C_INSTRUMENT (INSTRUMENT_NUM, INSTRUMENT_NAME, INSTRUMENT_GROUP, "
                       "WAVE_FILE_PREFIX, NUMBER_WAVE_FILES) VALUES (1, 'a', 0, '../outside', 1)"}
        << "../outside" << "SELECT WAVE_BLOB FROM C_INSTRUMENT_WAVE";
    // The cast pins the function to the signature that the loader column carries.
    QTest::newRow("report")
        << static_cast<TLoader>(&storeReportXmlAllLanguages)
        << QStringList{"DELETE FROM G_REPORT_XML",
                       "INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_FILENAME) VALUES (1, '../outside')"}
        << "../outside" << "SELECT REPORT_XML FROM G_REPORT_XML";
}

// Gives the loader a nested folder, so that the fixture's own folder plays the part of the
// outside. From inner/, "../outside" with .mid added is the outside.mid written one level up, and
// "sub/outside" leads to inner/sub/outside.mid.
void TestContentBuildLoaders::refusedNames()
{
    // The file the name leads to exists beside the folder and is not read.
    QFETCH(TLoader, loader);
    QFETCH(QStringList, rows);
    QFETCH(QString, name);
    QFETCH(QString, select);
    LoaderFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QCOMPARE(fixture.exec(rows), QString());
    const QString inner = fixture.folder() + QStringLiteral("inner/");
    // The sub folder has to exist, otherwise "sub/outside" would fail for want of a file and not
    // because of its name.
    QVERIFY(QDir().mkpath(inner + QStringLiteral("sub")));
    for (const char *outside : {"outside.mid", "outside.mid.mid", "outside.xml", "outside1.wav",
                                "inner/sub/outside.mid"})
        QCOMPARE(fixture.write(QString::fromLatin1(outside), "outside"), QString());

    QCOMPARE(loader(fixture.database(), false, inner),
             QStringList{QStringLiteral("Refused file name that leaves the folder - ") + name});
    // Only the outside content is ruled out. A row left with a null column and a table without
    // rows both pass, since the loaders differ in what they leave behind.
    const QStringList stored = fixture.values(select);
    QVERIFY2(!stored.contains(QStringLiteral("outside")), qPrintable(stored.join(',')));
}

void TestContentBuildLoaders::ornaments()
{
    // 1 has every file; 2 lacks the question accidental (its answer
    // accidental is there) and the turn; 3 lacks its question picture.
    LoaderFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QStringList rows{"DELETE FROM C_ORNAMENT"};
    // All five picture columns start as 'old', so the final select shows for each one whether it
    // was kept, cleared or replaced.
    for (int number = 1; number <= 3; ++number)
        rows << QStringLiteral("INSERT INTO C_ORNAMENT (ORNAMENT_NUM, QUESTION_TEXT, QUESTION, ANSWER, "
                               "QUESTION_ACC, ANSWER_ACC, ANSWER_TURN) VALUES (%1, 't', 'old', 'old', "
                               "'old', 'old', 'old')")
                    .arg(number);
    QCOMPARE(fixture.exec(rows), QString());
    // Each file holds its own name without the extension, so a picture stored in the wrong column
    // is seen at once.
    for (const char *name : {"orn_q_1", "orn_a_1", "orn_q_1_acc", "orn_a_1_acc", "orn_a_1_turn",
                             "orn_q_2", "orn_a_2", "orn_a_2_acc", "orn_a_3"})
        QCOMPARE(fixture.write(QString::fromLatin1(name) + QStringLiteral(".png"), name), QString());

    // Only the missing question picture is a problem. The files that ornament 2 lacks are optional
    // and give no line.
    QCOMPARE(storeOrnamentImages(fixture.database(), false, fixture.folder()),
             QStringList{QStringLiteral("Couldn't find file ") + fixture.folder()
                         + QStringLiteral("orn_q_3.png")});
    // Joining with || gives null as soon as one part is null, so the optional columns are turned
    // into the text NULL first.
    const QString columns = QStringLiteral("SELECT QUESTION || '|' || ANSWER || '|' || "
                                           "COALESCE(QUESTION_ACC, 'NULL') || '|' || "
                                           "COALESCE(ANSWER_ACC, 'NULL') || '|' || "
                                           "COALESCE(ANSWER_TURN, 'NULL') FROM C_ORNAMENT "
                                           "ORDER BY ORNAMENT_NUM");
    // For ornament 2 the answer accidental ends as NULL although orn_a_2_acc.png exists: without
    // the question accidental both are cleared. Ornament 3 keeps all its old values, even though
    // its answer picture was there to read.
    QCOMPARE(fixture.values(columns),
             (QStringList{"orn_q_1|orn_a_1|orn_q_1_acc|orn_a_1_acc|orn_a_1_turn",
                          "orn_q_2|orn_a_2|NULL|NULL|NULL", "old|old|old|old|old"}));
}

// The plain wave decides how a drum is treated. Without it the drum counts as having no waves, and
// all three columns are cleared without a line; with it the other two are required, and a gap
// leaves the whole row unchanged.
void TestContentBuildLoaders::drumWaves()
{
    // 35 has no plain wave; 36 all three; 37 lacks its -12 wave.
    LoaderFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QStringList rows{"DELETE FROM G_MIDIDRUM"};
    for (int drum = 35; drum <= 37; ++drum)
        rows << QStringLiteral("INSERT INTO G_MIDIDRUM (DRUM_NUMBER, DRUM_NAME, DRUM_WAVE, DRUM_WAVE_6, "
                               "DRUM_WAVE_12) VALUES (%1, 'd', 'old', 'old', 'old')")
                    .arg(drum);
    QCOMPARE(fixture.exec(rows), QString());
    // 35-6.wav is there on purpose: it must not be stored, because 35.wav is missing.
    for (const char *name : {"35-6.wav", "36.wav", "36-6.wav", "36-12.wav", "37.wav", "37-6.wav"})
        QCOMPARE(fixture.write(QString::fromLatin1(name), name), QString());

    QCOMPARE(storeDrumWaves(fixture.database(), false, fixture.folder()),
             QStringList{QStringLiteral("Couldn't find file ") + fixture.folder()
                         + QStringLiteral("37-12.wav")});
    // Drum 37 stays at old in all three columns, so the two files that were found are not stored
    // on their own.
    QCOMPARE(fixture.values("SELECT COALESCE(DRUM_WAVE, 'NULL') || '|' || COALESCE(DRUM_WAVE_6, "
                            "'NULL') || '|' || COALESCE(DRUM_WAVE_12, 'NULL') FROM G_MIDIDRUM "
                            "ORDER BY DRUM_NUMBER"),
             (QStringList{"NULL|NULL|NULL", "36.wav|36-6.wav|36-12.wav", "old|old|old"}));
}

void TestContentBuildLoaders::instrumentWaves()
{
    // 1 (group 0) takes its waves from the folder itself, 2 (group 2) from
    // brass/; 3 has no wave count, 4 no prefix, 5 none of its files.
    LoaderFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // The markers are number, group, prefix and wave count, filled in that order by the chained
    // arg() calls below.
    const QString instrument = QStringLiteral(
        "INSERT INTO C_INSTRUMENT (INSTRUMENT_NUM, INSTRUMENT_NAME, INSTRUMENT_GROUP, "
        "WAVE_FILE_PREFIX, NUMBER_WAVE_FILES) VALUES (%1, 'i', %2, '%3', %4)");
    QStringList rows{"DELETE FROM C_INSTRUMENT", instrument.arg(1).arg(0).arg("pia").arg(2),
                     instrument.arg(2).arg(2).arg("tru").arg(1), instrument.arg(3).arg(1).arg("flu").arg(0),
                     instrument.arg(4).arg(1).arg("").arg(3), instrument.arg(5).arg(1).arg("obo").arg(2)};
    // Every instrument starts with an old wave 1, which shows that the loader clears earlier rows
    // even where it stores nothing new.
    for (int number = 1; number <= 5; ++number)
        rows << QStringLiteral("INSERT INTO C_INSTRUMENT_WAVE (INSTRUMENT_NUM, WAVE_NUM, WAVE_BLOB) "
                               "VALUES (%1, 1, 'old')")
                    .arg(number);
    QCOMPARE(fixture.exec(rows), QString());
    QVERIFY(QDir().mkpath(fixture.folder() + QStringLiteral("brass")));
    // Some files are decoys. pia01.wav checks that the wave number is not padded, tru1.wav that
    // group 2 does not fall back to the folder itself, and the two flu1.wav files that a wave
    // count of 0 stores nothing.
    for (const char *name : {"pia1.wav", "pia2.wav", "pia01.wav", "brass/tru1.wav", "tru1.wav",
                             "flu1.wav", "woodwind/flu1.wav"})
        QCOMPARE(fixture.write(QString::fromLatin1(name), name), QString());

    // Instrument 5 gets a line for each of its two missing waves. Instruments 3 and 4 are passed
    // over without one.
    QCOMPARE(storeInstrumentWaves(fixture.database(), false, fixture.folder()),
             (QStringList{"No wave for instrument # 5 wave num - 1",
                          "No wave for instrument # 5 wave num - 2"}));
    // Unlike the loaders that keep a row when its file is missing, this one drops the old rows:
    // instruments 3, 4 and 5 end with no wave at all.
    QCOMPARE(fixture.values("SELECT INSTRUMENT_NUM || ' ' || WAVE_NUM || ' ' || WAVE_BLOB FROM "
                            "C_INSTRUMENT_WAVE ORDER BY INSTRUMENT_NUM, WAVE_NUM"),
             (QStringList{"1 1 pia1.wav", "1 2 pia2.wav", "2 1 brass/tru1.wav"}));
}

// The expected files are a fixed grid of modulation and file numbers, not names read from the
// table. The table is rebuilt on each run, so the old row 5/5 disappears even when no file is
// found.
void TestContentBuildLoaders::modulations()
{
    LoaderFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QCOMPARE(fixture.exec({"DELETE FROM C_MODULATION_MIDI",
                           "INSERT INTO C_MODULATION_MIDI (MODULATION_ID, FILE_ID, MIDIFILE_BLOB) "
                           "VALUES (5, 5, 'old')"}),
             QString());
    // A folder without files empties the table, with a line for every file.
    const QStringList missing = storeModulationMidi(fixture.database(), false, fixture.folder());
    // Nine modulations with 24 files each give 216 lines.
    QCOMPARE(missing.size(), 9 * 24);
    // Lines run through all files of one modulation before the next. Index 33 skips the 24 lines
    // of modulation 1 and is the tenth of modulation 2; its name is mod, 2 and the file number
    // padded to three digits, 010.
    QCOMPARE(missing.at(24 + 9), QStringLiteral("No midi file for mod_id 2 file_id - 10 ") + fixture.folder()
                                     + QStringLiteral("mod2010.mid"));
    QCOMPARE(fixture.value("SELECT COUNT(*) FROM C_MODULATION_MIDI"), QStringLiteral("0"));

    QCOMPARE(fixture.write(QStringLiteral("mod2010.mid"), "m"), QString());
    // One file is now found, so 215 lines remain and the table holds just that row.
    QCOMPARE(storeModulationMidi(fixture.database(), false, fixture.folder()).size(), 9 * 24 - 1);
    QCOMPARE(fixture.values("SELECT MODULATION_ID || ' ' || FILE_ID || ' ' || MIDIFILE_BLOB FROM "
                            "C_MODULATION_MIDI"),
             QStringList{"2 10 m"});
}

void TestContentBuildLoaders::songForms()
{
    // A classical run rebuilds the classical rows and leaves the jazz ones.
    LoaderFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QCOMPARE(fixture.exec({"DELETE FROM C_SONG_FORM_MIDI",
                           "INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, IS_JAZZ) VALUES ('old.mid', 0)",
                           "INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, IS_JAZZ) VALUES ('jazz.mid', 1)"}),
             QString());
    // The names cover upper and lower case, names that yield no form number, a jazz name and a
    // file that is not MIDI. Each file holds its own name, so the stored blob shows which one was
    // read.
    for (const char *name : {"FOR3T001.mid", "forxb002.mid", "for3t003.MID", "for3x004.mid",
                             "for3t05.mid", "jazfor_c0001.mid", "readme.txt"})
        QCOMPARE(fixture.write(QString::fromLatin1(name), name), QString());

    // for3t003.MID is read as for3t003.mid, which this file system tells
    // apart from it.
    QCOMPARE(storeSongFormMidi(fixture.database(), false, fixture.folder(), false),
             (QStringList{QStringLiteral("Couldn't find file ") + fixture.folder()
                              + QStringLiteral("for3t003.mid"),
                          "No form_num from filename - for3t05", "No form_num from filename - for3x004",
                          "No form_num from filename - jazfor_c0001"}));
    // Only the blob goes through COALESCE, because the untouched jazz row has none while its form
    // and time signature already read 0.
    const QString rows = QStringLiteral("SELECT MIDI_NAME || ' ' || IS_JAZZ || ' ' || FORM_NUM || ' ' || "
                                        "TIME_SIG || ' ' || COALESCE(MIDI_BLOB, 'NULL') FROM "
                                        "C_SONG_FORM_MIDI ORDER BY MIDI_NAME");
    // FOR3T001 gives form 1 and time signature 3, forxb002 gives 0 for both. old.mid is gone, and
    // readme.txt caused neither a row nor a line.
    QCOMPARE(fixture.values(rows), (QStringList{"FOR3T001.mid 0 1 3 FOR3T001.mid",
                                                "forxb002.mid 0 0 0 forxb002.mid", "jazz.mid 1 0 0 NULL"}));

    // A jazz run from a folder without MIDI files keeps the classical rows.
    QTemporaryDir empty;
    // The run still clears the rows of its own kind: jazz.mid goes although there is nothing to
    // put in its place.
    QCOMPARE(storeSongFormMidi(fixture.database(), false, empty.path() + QLatin1Char('/'), true),
             QStringList());
    QCOMPARE(fixture.values("SELECT MIDI_NAME FROM C_SONG_FORM_MIDI ORDER BY MIDI_NAME"),
             (QStringList{"FOR3T001.mid", "forxb002.mid"}));

    // Six of the seven files are MIDI files. The jazz run takes only jazfor_c0001, so the five
    // others each give a line. That same name was refused in the classical run, so the flag
    // decides how a name is read.
    QCOMPARE(storeSongFormMidi(fixture.database(), false, fixture.folder(), true).size(), 5);
    QCOMPARE(fixture.value("SELECT MIDI_NAME || ' ' || FORM_NUM || ' ' || TIME_SIG FROM C_SONG_FORM_MIDI "
                           "WHERE IS_JAZZ = 1"),
             QStringLiteral("jazfor_c0001.mid 2 0"));
}

// The same two rows are loaded with the flag on and then off. Here the flag does not skip reading
// but chooses the file name: the stored name as it is, or with .xml appended.
void TestContentBuildLoaders::cadences()
{
    // With skipFiles the stored name is the file's whole name.
    LoaderFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QCOMPARE(fixture.exec({"DELETE FROM C_CADENCE_MIDI_FILES",
                           "INSERT INTO C_CADENCE_MIDI_FILES (FILENAME) VALUES ('a.musicxml')",
                           "INSERT INTO C_CADENCE_MIDI_FILES (FILENAME, XML_BLOB) VALUES ('b', 'old')"}),
             QString());
    QCOMPARE(fixture.write(QStringLiteral("a.musicxml"), "a"), QString());
    QCOMPARE(fixture.write(QStringLiteral("b.xml"), "b"), QString());
    const QString blobs = QStringLiteral("SELECT COALESCE(XML_BLOB, 'NULL') FROM C_CADENCE_MIDI_FILES "
                                         "ORDER BY FILENAME");

    // a.musicxml is found under its full name. The row 'b' looks for a file called just b, finds
    // none and keeps its old value.
    QCOMPARE(storeCadenceXml(fixture.database(), true, fixture.folder()),
             QStringList{"No xml file for cadence filename b"});
    QCOMPARE(fixture.values(blobs), (QStringList{"a", "old"}));
    // Now b leads to b.xml and is stored, while a.musicxml would need a.musicxml.xml. Its row
    // keeps the "a" from the first call.
    QCOMPARE(storeCadenceXml(fixture.database(), false, fixture.folder()),
             QStringList{"No xml file for cadence filename a.musicxml"});
    QCOMPARE(fixture.values(blobs), (QStringList{"a", "b"}));

    QCOMPARE(fixture.exec({"DROP TABLE C_CADENCE_MIDI_FILES"}), QString());
    // With the table gone the select itself fails, which gives a single line. Only its start is
    // compared, because the rest is the database's own error text.
    const QStringList failed = storeCadenceXml(fixture.database(), true, fixture.folder());
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed.first().startsWith(QLatin1String("Problem executing SELECT for cadences - ")),
             qPrintable(failed.first()));
}

void TestContentBuildLoaders::reportLanguages()
{
    // en_US from the folder, the other languages from their sub-folders in
    // name order; the sweep stops at the first language with a problem.
    LoaderFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // The first marker is the type index and the second the language; every row shares the file
    // name 'list'. fr_FR gets two rows, so one missing file counts twice there.
    const QString report = QStringLiteral("INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, "
                                          "LANGUAGE_CODE, REPORT_FILENAME, REPORT_XML) VALUES (1, %1, "
                                          "'%2', 'list', 'old')");
    QCOMPARE(fixture.exec({"DELETE FROM G_REPORT_XML", report.arg(0).arg("en_US"), report.arg(0).arg("de_DE"),
                           report.arg(0).arg("fr_FR"), report.arg(1).arg("fr_FR")}),
             QString());
    // The notes folder has no rows in the table, and no expected line mentions it.
    for (const char *folder : {"de_DE", "fr_FR", "notes"})
        QVERIFY(QDir().mkpath(fixture.folder() + QString::fromLatin1(folder)));
    QCOMPARE(fixture.write(QStringLiteral("de_DE/list.xml"), "de"), QString());
    QCOMPARE(fixture.write(QStringLiteral("fr_FR/list.xml"), "fr"), QString());
    const QString stored = QStringLiteral("SELECT LANGUAGE_CODE || ' ' || REPORT_TYPE_INDEX || ' ' || "
                                          "REPORT_XML FROM G_REPORT_XML ORDER BY LANGUAGE_CODE, "
                                          "REPORT_TYPE_INDEX");

    // list.xml is missing for en_US, which comes first, so the German and French files are not
    // stored although both exist.
    QCOMPARE(storeReportXmlAllLanguages(fixture.database(), false, fixture.folder()),
             QStringList{"No file for report filename list language en_US"});
    QCOMPARE(fixture.values(stored), (QStringList{"de_DE 0 old", "en_US 0 old", "fr_FR 0 old", "fr_FR 1 old"}));

    QCOMPARE(fixture.write(QStringLiteral("list.xml"), "en"), QString());
    QCOMPARE(fixture.write(QStringLiteral("de_DE/list.xml"), "de"), QString());
    QVERIFY(QFile::remove(fixture.folder() + QStringLiteral("fr_FR/list.xml")));
    // en_US and de_DE now succeed and the sweep reaches fr_FR. There is one line per row, hence
    // the same text twice for index 0 and index 1.
    QCOMPARE(storeReportXmlAllLanguages(fixture.database(), false, fixture.folder()),
             (QStringList{"No file for report filename list language fr_FR",
                          "No file for report filename list language fr_FR"}));
    // Languages finished before the failing one keep their new content; the problem in fr_FR does
    // not undo them.
    QCOMPARE(fixture.values(stored), (QStringList{"de_DE 0 de", "en_US 0 en", "fr_FR 0 old", "fr_FR 1 old"}));
}

// The key of a stored file is the part of its name in braces, with the braces: x{a}.ogg is stored
// under {a}. Names without a complete pair are passed over.
void TestContentBuildLoaders::contentFiles()
{
    LoaderFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // The existing {b} row checks that a file with a known key replaces the old content and does
    // not add a second row.
    QCOMPARE(fixture.exec({"DELETE FROM C_CONTENT_FILE_DATA",
                           "INSERT INTO C_CONTENT_FILE_DATA (UUID, FILE_BLOB) VALUES ('{b}', 'old')"}),
             QString());
    // A missing folder stores nothing.
    QCOMPARE(storeContentFileData(fixture.database(), false, fixture.folder() + QStringLiteral("none/")),
             QStringList());
    for (const char *name : {"x{a}.ogg", "{b}.pdf", "plain.txt", "open{only.txt", "close}only.txt"})
        QCOMPARE(fixture.write(QString::fromLatin1(name), name), QString());

    // The three names without a pair of braces give no problem line.
    QCOMPARE(storeContentFileData(fixture.database(), false, fixture.folder()), QStringList());
    QCOMPARE(fixture.values("SELECT UUID || ' ' || FILE_BLOB FROM C_CONTENT_FILE_DATA ORDER BY UUID"),
             (QStringList{"{a} x{a}.ogg", "{b} {b}.pdf"}));
}

KORVEL_TEST_MAIN(TestContentBuildLoaders)
#include "tst_contentbuildloaders.moc"
