/*
 * Checks four catalogues of recordings, for cadences, drum parts, rhythm styles and song forms,
 * each loaded from a seeded database whose rows the test sets up first. The checks cover how rows
 * are grouped, which rows are skipped with a warning, how files are looked up, and what a random
 * draw may return. The cadence catalogue is also tested through its shared list, which reads its
 * source at first use. Random draws start from a fixed seed, so a run can be repeated.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/cadencemidifilelist.h"
#include "theory/catalogues/drumfiledata.h"
#include "theory/catalogues/rhythmstyledata.h"
#include "theory/catalogues/songformdata.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

class TestRecordingCatalogues : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and data row, so the draws of one do not depend on how many
    // came before it.
    void init();

    void emptyTablesLoadEmptyCatalogues();
    void cadenceFilter_data();
    void cadenceFilter();
    void cadenceFileNamesIgnoreCase();
    void cadencesReadAtFirstUse();
    void drumFilesGroupedByStyle();
    void rhythmStylesGroupedByType();
    void rhythmStylePatternsDrawnAlike_data();
    void rhythmStylePatternsDrawnAlike();
    void songFormsGroupedByForm();
    void songFormRecordingByTimeSignature_data();
    void songFormRecordingByTimeSignature();
};

namespace {

// Stops at the first statement that fails and returns its error text; the statements after it are
// not run. An empty string means that all of them succeeded, so callers compare the result with
// QString().
QString execAll(const SeedDatabase &seed, const QStringList &statements)
{
    for (const QString &sql : statements) {
        const QString error = seed.exec(sql);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

// Three recordings whose id pairs differ per naming scheme; b swaps a's
// pairs, c is the minor melodic one.
// In place of the pieces the seed ships.
const QStringList CadenceRows{
    "DELETE FROM C_CADENCE_MIDI_FILES",
    "INSERT INTO C_CADENCE_MIDI_FILES (FILENAME, UK_ID_1, UK_ID_2, USA_PERF_AUTH_ID_1, "
    "USA_PERF_AUTH_ID_2, USA_AUTH_ID_1, USA_AUTH_ID_2, CHORD_NUM_ID_1, CHORD_NUM_ID_2, MAJOR, "
    "MELODY, IS_PIANO) VALUES ('a.xml', 1, 2, 3, 4, 5, 6, 7, 8, 1, 0, 1)",
    "INSERT INTO C_CADENCE_MIDI_FILES (FILENAME, UK_ID_1, UK_ID_2, USA_PERF_AUTH_ID_1, "
    "USA_PERF_AUTH_ID_2, USA_AUTH_ID_1, USA_AUTH_ID_2, CHORD_NUM_ID_1, CHORD_NUM_ID_2, MAJOR, "
    "MELODY, IS_PIANO) VALUES ('b.xml', 2, 1, 4, 3, 6, 5, 8, 7, 1, 0, 0)",
    "INSERT INTO C_CADENCE_MIDI_FILES (FILENAME, UK_ID_1, UK_ID_2, USA_PERF_AUTH_ID_1, "
    "USA_PERF_AUTH_ID_2, USA_AUTH_ID_1, USA_AUTH_ID_2, CHORD_NUM_ID_1, CHORD_NUM_ID_2, MAJOR, "
    "MELODY, IS_PIANO) VALUES ('c.xml', 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 0)",
};

// The name is put between quotes as it stands and must not contain one.
QString songFormRow(const char *name, int form, bool jazz, int timeSig)
{
    return QStringLiteral("INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) "
                          "VALUES ('%1', %2, %3, %4)")
        .arg(QLatin1String(name))
        .arg(form)
        .arg(jazz ? 1 : 0)
        .arg(timeSig);
}

// Keeps the order of the list, so a comparison checks the sorting as well as the content.
QList<int> formNumbers(const TSongFormList &forms)
{
    QList<int> numbers;
    for (const TSongForm *form : forms)
        numbers.append(form->formNumber);
    return numbers;
}

} // namespace

void TestRecordingCatalogues::init()
{
    seedRandom(28);
}

void TestRecordingCatalogues::emptyTablesLoadEmptyCatalogues()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // One result serves all four loads, so the isOk() at the end shows that none of them left an
    // error behind.
    TTaskResult result;

    // The seed ships cadence pieces.
    QCOMPARE(seed.exec("DELETE FROM C_CADENCE_MIDI_FILES"), QString());
    TCadenceMidiFileList cadences;
    QVERIFY(loadCadenceMidiFiles(cadences, result, seed.database()));
    QVERIFY(cadences.isEmpty());
    // With nothing to draw from, the answer is null, not a default recording.
    QCOMPARE(cadences.randomFile(TCadenceFilter()), nullptr);

    TDrumFileData drums;
    QVERIFY(loadDrumFiles(drums, result, seed.database()));
    QCOMPARE(drums.totalCount(), 0);
    for (int style = 0; style < TDrumFile::StyleCount; ++style)
        QCOMPARE(drums.randomFile(style), nullptr);

    // The seed ships rhythm-style recordings.
    QCOMPARE(seed.exec("DELETE FROM C_RHYTHMSTYLE"), QString());
    TRhythmStyleData styles;
    QVERIFY(styles.load(result, seed.database()));
    QCOMPARE(styles.fileCount(), 0);
    for (int style = 0; style < TRhythmStyleData::StyleCount; ++style)
        QCOMPARE(styles.randomFile(style), nullptr);
    // The style names do not come from the rows: style 0 has its name even with the table empty.
    QCOMPARE(styles.styleName(0), QStringLiteral("Rock (ballad 12/8)"));

    // The seed ships song-form extracts and jazz form recordings.
    QCOMPARE(seed.exec("DELETE FROM C_SONG_FORM_MIDI"), QString());
    TSongFormData forms;
    QVERIFY(loadSongForms(forms, result, seed.database()));
    QCOMPARE(forms.rowCount, 0);
    QVERIFY(forms.standardForms.isEmpty());
    QVERIFY(forms.jazzForms.isEmpty());
    QVERIFY(result.isOk());
}

void TestRecordingCatalogues::cadenceFilter_data()
{
    QTest::addColumn<int>("cadType1");
    QTest::addColumn<int>("cadType2");
    // The terminology picks the id pair that the two cadence types are compared with: 0 the UK
    // pair, 1 the USA_PERF_AUTH pair, 2 and 5 the USA_AUTH pair. It counts only while useNames is
    // set; otherwise the chord-number pair is compared.
    QTest::addColumn<int>("terminology");
    QTest::addColumn<bool>("useMajor");
    QTest::addColumn<bool>("useMelody");
    QTest::addColumn<bool>("useNames");
    QTest::addColumn<QString>("fileName");

    // Both a and c carry the UK pair 1, 2, but c is minor with melody, so the two flags leave only
    // a.
    QTest::newRow("UK names") << 1 << 2 << 0 << true << false << true << "a.xml";
    QTest::newRow("UK names swapped") << 2 << 1 << 0 << true << false << true << "b.xml";
    QTest::newRow("US performing-authority names") << 3 << 4 << 1 << true << false << true << "a.xml";
    QTest::newRow("US authority names") << 5 << 6 << 2 << true << false << true << "a.xml";
    QTest::newRow("terminology 5 is the US authority") << 6 << 5 << 5 << true << false << true << "b.xml";
    // The pair 1, 2 exists only as UK ids. Under terminology 5 the pairs on offer are 5, 6 and 6,
    // 5, so nothing matches and the expected name is empty.
    QTest::newRow("terminology 5 ignores the UK pair") << 1 << 2 << 5 << true << false << true << "";
    QTest::newRow("chord numbers") << 7 << 8 << 1 << true << false << false << "a.xml";
    // Under terminology 1 the pair 3, 4 would find a by its names. With names off it is held
    // against the chord numbers 7, 8 and 8, 7 and finds nothing.
    QTest::newRow("names off ignores the names") << 3 << 4 << 1 << true << false << false << "";
    QTest::newRow("chord numbers swapped") << 8 << 7 << 0 << true << false << false << "b.xml";
    QTest::newRow("minor with melody") << 1 << 2 << 0 << false << true << true << "c.xml";
    // The UK pair fits, but none of the three recordings is both major and melodic.
    QTest::newRow("major with melody") << 1 << 2 << 0 << true << true << true << "";
}

void TestRecordingCatalogues::cadenceFilter()
{
    QFETCH(int, cadType1);
    QFETCH(int, cadType2);
    QFETCH(int, terminology);
    QFETCH(bool, useMajor);
    QFETCH(bool, useMelody);
    QFETCH(bool, useNames);
    QFETCH(QString, fileName);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(execAll(seed, CadenceRows), QString());
    TTaskResult result;
    TCadenceMidiFileList cadences;
    QVERIFY(loadCadenceMidiFiles(cadences, result, seed.database()));
    QCOMPARE(cadences.count(), 3);

    TCadenceFilter filter;
    filter.cadType1 = cadType1;
    filter.cadType2 = cadType2;
    filter.terminology = terminology;
    filter.useMajor = useMajor;
    filter.useMelody = useMelody;
    filter.useNames = useNames;
    // Each data row differs from a default filter in at least one field, so the comparison
    // operator must report a difference.
    QVERIFY(filter != TCadenceFilter());
    // At most one recording fits each data row, so the random draw has a single possible answer.
    const TCadenceMidiFile *file = cadences.randomFile(filter);
    // A null result is turned into an empty string, which equals the empty name of the rows that
    // expect no match.
    QCOMPARE(file ? file->fileName : QString(), fileName);
}

void TestRecordingCatalogues::cadenceFileNamesIgnoreCase()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(execAll(seed, CadenceRows), QString());
    TTaskResult result;
    TCadenceMidiFileList cadences;
    QVERIFY(loadCadenceMidiFiles(cadences, result, seed.database()));
    // The stored name is a.xml, so the upper-case spelling finds it only if case is ignored. The
    // two fields then checked are the 1 in IS_PIANO and the 8 in CHORD_NUM_ID_2 of that row.
    const TCadenceMidiFile *file = cadences.findByFileName(QStringLiteral("A.XML"));
    QVERIFY(file);
    QVERIFY(file->piano);
    QCOMPARE(file->chordNumId2, 8);
    QCOMPARE(cadences.findByFileName(QStringLiteral("d.xml")), nullptr);
}

// The start-up names the connection; the rows are those of the first use,
// and a read that fails is tried again at the next use.
void TestRecordingCatalogues::cadencesReadAtFirstUse()
{
    const QString name = QStringLiteral("cadenceSource");
    // No connection of this name is open yet. Setting the source must not read anything, and the
    // first use below then fails with a warning and gives an empty list.
    setCadenceMidiFileSource(name);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^The cadence recordings could not be read")));
    QVERIFY(cadenceMidiFiles().isEmpty());

    // Opens the connection under the name already given, so the next use can succeed without
    // setting the source again.
    SeedDatabase seed(name);
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(execAll(seed, CadenceRows), QString());
    QCOMPARE(seed.exec(QStringLiteral("DELETE FROM C_CADENCE_MIDI_FILES WHERE FILENAME = 'c.xml'")),
             QString());
    // The read that failed was not taken as final. The count is 2 because c.xml was deleted before
    // this use.
    QCOMPARE(cadenceMidiFiles().count(), 2);
    QVERIFY(cadenceMidiFiles().findByFileName(QStringLiteral("b.xml")));

    // Read once: later rows wait for the next source.
    QCOMPARE(execAll(seed, CadenceRows), QString());
    // The table holds three rows again, yet the list still has the two from its first successful
    // read.
    QCOMPARE(cadenceMidiFiles().count(), 2);
    // Setting the source again drops what was read, so the next use reads the table afresh and
    // finds all three.
    setCadenceMidiFileSource(seed.database().connectionName());
    QCOMPARE(cadenceMidiFiles().count(), 3);
    // The list is shared by the whole process, so its rows are removed before the seed goes out of
    // scope.
    cadenceMidiFiles().clear();
}

void TestRecordingCatalogues::drumFilesGroupedByStyle()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Three rows are valid: two of style 0 and one of style 13 with part 9. The other three lie
    // just outside: style 14, style -1 and part 10.
    QCOMPARE(execAll(seed, {"INSERT INTO C_DRUMMING (MIDIFILE, STYLE, PART) VALUES ('rock1.mid', 0, 3)",
                            "INSERT INTO C_DRUMMING (MIDIFILE, STYLE, PART) VALUES ('rock2.mid', 0, 4)",
                            "INSERT INTO C_DRUMMING (MIDIFILE, STYLE, PART) VALUES ('mer.mid', 13, 9)",
                            "INSERT INTO C_DRUMMING (MIDIFILE, STYLE, PART) VALUES ('style14.mid', 14, 1)",
                            "INSERT INTO C_DRUMMING (MIDIFILE, STYLE, PART) VALUES ('style-1.mid', -1, 1)",
                            "INSERT INTO C_DRUMMING (MIDIFILE, STYLE, PART) VALUES ('part10.mid', 2, 10)"}),
             QString());
    TTaskResult result;
    TSqlQuery blob(seed.database());
    QVERIFY(blob.prepare(result, QStringLiteral("UPDATE C_DRUMMING SET MIDIFILE_BLOB = :b WHERE MIDIFILE = 'mer.mid'")));
    // The data has a zero byte in the middle, so its length of 6 is given explicitly; without it
    // the array would end after "MThd". Binding the value also keeps the bytes out of the SQL
    // text.
    blob.bindValue(QStringLiteral(":b"), QByteArray("MThd\0\1", 6));
    QVERIFY(blob.exec(result));

    const QRegularExpression skipped(QStringLiteral("^Drum file (style14|style-1|part10)\\.mid skipped"));
    // Each call covers one message, so three are needed for the three skipped rows. They must be
    // registered before the load, and the test fails if one of the warnings does not come.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg, skipped);
    TDrumFileData drums;
    QVERIFY(loadDrumFiles(drums, result, seed.database()));
    QCOMPARE(drums.totalCount(), 3);
    QCOMPARE(drums.count(0), 2);
    QCOMPARE(drums.count(13), 1);
    // Style 2 is itself valid, but its only row was skipped for its part number.
    QCOMPARE(drums.count(2), 0);
    // Style 0 has the indices 0 and 1, so -1 and 2 are the nearest ones outside; both give null.
    QCOMPARE(drums.file(0, -1), nullptr);
    QCOMPARE(drums.file(0, 2), nullptr);
    QCOMPARE(drums.file(0, 1)->midiFile, QStringLiteral("rock2.mid"));
    QCOMPARE(drums.randomFile(13)->midiFile, QStringLiteral("mer.mid"));
    QCOMPARE(drums.randomFile(TDrumFile::StyleCount), nullptr);

    const TDrumFile *merengue = drums.findByMidiFile(QStringLiteral("MER.MID"));
    QVERIFY(merengue);
    QCOMPARE(merengue->midiData, QByteArray("MThd\0\1", 6));
    QCOMPARE(merengue->gmNote(), 37);
    QCOMPARE(merengue->partName(), QStringLiteral("Cross-stick"));
    QCOMPARE(merengue->styleName(), QStringLiteral("Merengue"));
    // This file was stored with part 3, so the note follows the part: 38 here against 37 for part
    // 9.
    QCOMPARE(drums.file(0, 0)->gmNote(), 38);
    QCOMPARE(TDrumFile::styleNameOf(TDrumFile::StyleCount), QString());
}

void TestRecordingCatalogues::rhythmStylesGroupedByType()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(execAll(seed, {"DELETE FROM c_rhythmstyle",
                            "INSERT INTO c_rhythmstyle (MIDIFILE_NAME, STYLE_TYPE) VALUES ('mambo.mid', 16)",
                            "INSERT INTO c_rhythmstyle (MIDIFILE_NAME, STYLE_TYPE) VALUES ('rock1.mid', 0)",
                            "INSERT INTO c_rhythmstyle (MIDIFILE_NAME, STYLE_TYPE) VALUES ('rock2.mid', 0)",
                            "INSERT INTO c_rhythmstyle (MIDIFILE_NAME, STYLE_TYPE) VALUES ('type17.mid', 17)"}),
             QString());
    // Style 16 is accepted and 17 is refused with a warning, which is why three of the four
    // inserted rows are counted.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Rhythm style file type17\\.mid skipped")));
    TTaskResult result;
    TRhythmStyleData styles;
    QVERIFY(styles.load(result, seed.database()));
    QCOMPARE(styles.fileCount(), 3);
    QCOMPARE(styles.randomFile(16)->midiFileName, QStringLiteral("mambo.mid"));
    QCOMPARE(styles.randomFile(0)->style, 0);
    QCOMPARE(styles.randomFile(1), nullptr);
    QCOMPARE(styles.styleName(16), QStringLiteral("Mambo"));
    // A style number past the end has an empty name.
    QCOMPARE(styles.styleName(17), QString());
}

void TestRecordingCatalogues::rhythmStylePatternsDrawnAlike_data()
{
    QTest::addColumn<int>("patterns");
    QTest::newRow("one pattern") << 1;
    QTest::newRow("two patterns") << 2;
    QTest::newRow("five patterns") << 5;
}

// Every pattern of the style comes up about as often as the others, and
// only the style's own; the catalogue keeps the same objects.
void TestRecordingCatalogues::rhythmStylePatternsDrawnAlike()
{
    QFETCH(int, patterns);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The recording of style 12 is there to be left alone: a draw for style 11 that returned it
    // would fail the style check in the loop.
    QStringList rows{"DELETE FROM c_rhythmstyle",
                     "INSERT INTO c_rhythmstyle (MIDIFILE_NAME, STYLE_TYPE) VALUES ('other.mid', 12)"};
    for (int n = 0; n < patterns; ++n)
        rows << QStringLiteral("INSERT INTO c_rhythmstyle (MIDIFILE_NAME, STYLE_TYPE) VALUES ('%1', 11)")
                    .arg(n);
    QCOMPARE(execAll(seed, rows), QString());
    TTaskResult result;
    TRhythmStyleData styles;
    QVERIFY(styles.load(result, seed.database()));
    constexpr int draws = 600;
    // Replaces the seed set by init(), so each data row has its own repeatable series of draws.
    seedRandom(quint32(patterns));
    // Counted by address, not by name. If a draw handed out fresh objects, there would be more
    // keys than patterns and the count below would fail.
    QHash<const TRhythmStyleFile *, int> counts;
    for (int draw = 0; draw < draws; ++draw) {
        const TRhythmStyleFile *file = styles.randomFile(11);
        QVERIFY(file);
        QCOMPARE(file->style, 11);
        ++counts[file];
    }
    QCOMPARE(counts.count(), patterns);
    // The allowed spread is under a quarter of the even share. With 5 patterns the share is 600 /
    // 5 = 120, so counts from 91 to 149 pass; with 2 it is 300, and 226 to 374 pass. A single
    // pattern must take all 600.
    const int expected = draws / patterns;
    for (const int count : qAsConst(counts))
        QVERIFY2(qAbs(count - expected) < expected / 4, qPrintable(QString::number(count)));
}

void TestRecordingCatalogues::songFormsGroupedByForm()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // In place of the extracts the seed ships.
    QCOMPARE(execAll(seed, {"DELETE FROM C_SONG_FORM_MIDI",
                            songFormRow("b1", 1, false, 4), songFormRow("a1", 1, false, 3),
                            songFormRow("j5", 5, true, 4), songFormRow("s5", 5, false, 4),
                            songFormRow("a0", 0, false, 4), songFormRow("0x", 3, false, 4)}),
             QString());
    TTaskResult result;
    TSongFormData forms;
    // In name order the rows are 0x, a0, a1, b1, j5 and s5. The standard ones among them give the
    // forms 3, 0, 1 and 5, and j5 goes to the jazz list.
    QVERIFY(loadSongForms(forms, result, seed.database()));
    QCOMPARE(forms.rowCount, 6);

    // Forms in the order of their first recording by name.
    QCOMPARE(formNumbers(forms.standardForms), (QList<int>{3, 0, 1, 5}));
    QCOMPARE(formNumbers(forms.jazzForms), (QList<int>{5}));
    // This form has two recordings. b1 was inserted first, but a1 comes first in the form because
    // the files follow their names.
    const TSongForm *binary = forms.standardForms.findForm(1);
    QCOMPARE(binary->files.count(), 2);
    QCOMPARE(binary->files.at(0).midiName, QStringLiteral("a1"));
    QCOMPARE(binary->name(), QStringLiteral("Ternary (ABA)"));

    // One number, two forms: a standard one without a name and a jazz one.
    QVERIFY(!forms.standardForms.findForm(5)->jazz);
    QCOMPARE(forms.standardForms.findForm(5)->name(), QString());
    QVERIFY(forms.jazzForms.findForm(5)->jazz);
    QCOMPARE(forms.jazzForms.findForm(5)->name(), QStringLiteral("Jazz Blues"));

    forms.standardForms.sortByNumber();
    QCOMPARE(formNumbers(forms.standardForms), (QList<int>{0, 1, 3, 5}));
    // After sorting, form 3 is third in 0, 1, 3, 5 and so has index 2. A form that is not in the
    // list gives -1 or null.
    QCOMPARE(forms.standardForms.indexOfForm(3), 2);
    QCOMPARE(forms.standardForms.indexOfForm(4), -1);
    QCOMPARE(forms.standardForms.findForm(4), nullptr);
    // Asking for a form that is missing creates it, without files and not jazz. It goes to the
    // end, at index 4, and is not sorted in between 3 and 5.
    TSongForm *added = forms.standardForms.formFor(4);
    QCOMPARE(forms.standardForms.indexOfForm(4), 4);
    QVERIFY(added->files.isEmpty());
    QVERIFY(!added->jazz);
    // A form that exists is returned as it is. The pointer was taken before the sort, so sorting
    // moves no form to another address.
    QCOMPARE(forms.standardForms.formFor(1), binary);
}

void TestRecordingCatalogues::songFormRecordingByTimeSignature_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QStringList>("possible");

    QTest::newRow("any") << int(TSongForm::AnyTimeSig) << QStringList{"a1", "b1"};
    QTest::newRow("3") << 3 << QStringList{"a1"};
    QTest::newRow("4") << 4 << QStringList{"b1"};
    // The output is preset to this name, so finding it again shows that a draw without a match
    // leaves the output alone.
    QTest::newRow("none has 7") << 7 << QStringList{"untouched"};
}

void TestRecordingCatalogues::songFormRecordingByTimeSignature()
{
    QFETCH(int, timeSig);
    QFETCH(QStringList, possible);

    // Built by hand without a database, since the draw depends only on the files in the form.
    TSongForm form;
    form.formNumber = 1;
    for (const auto &[name, sig] : {std::make_pair("b1", 4), std::make_pair("a1", 3)}) {
        TSongFormFile file;
        file.formNumber = 1;
        file.timeSig = sig;
        file.midiName = QLatin1String(name);
        form.files.append(file);
    }
    // With any time signature allowed the draw may give either file, so it is repeated. Each
    // result must be one of the possible names, but the test does not ask that all of them turn
    // up.
    for (int draw = 0; draw < 10; ++draw) {
        TSongFormFile out;
        out.midiName = QStringLiteral("untouched");
        form.randomFile(out, timeSig);
        QVERIFY2(possible.contains(out.midiName), qPrintable(out.midiName));
    }
}

KORVEL_TEST_GUILESS_MAIN(TestRecordingCatalogues)
#include "tst_recordingcatalogues.moc"
