/*
 * Checks writeTranslationSource by reading its output back in two ways: through a strict parser
 * that splits the file into sections of calls, and, in three of the tests, through lupdate itself.
 * A test builds its own seed database, changes rows where it needs to, writes into a temporary
 * folder and then usually picks sections by position. The database contexts come first, in the
 * order databaseContexts gives, then the meta information, the report labels and, when asked for,
 * the notation or exchange texts. A change to that order or to the file's shape therefore breaks
 * sourceSections or the index arithmetic. The writer reports failure as text, so an empty string
 * means success.
 */
#include "core/base/contenttranslation.h"
#include "exchange/translationsource.h"
#include "support/databasescripts.h"
#include "support/qttool.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The translation source written from the seed and from a copy holding
// texts that need escaping, courses and syllabi chosen by their flags and
// the name lists, extracts' meta information and a folder of notation
// documents; lupdate reads what it writes.
class TestTranslationSource : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared and feeds escapes and failures with the rows
    // of the slot of the same name ending in _data. No slot depends on an earlier one, since the
    // database and the output folder are local to each test.
    void seedSource();
    void escapes_data();
    void escapes();
    void selectedTexts();
    void notationFolder();
    void reportLabels();
    void exchangeFiles();
    void failures_data();
    void failures();
};

namespace {

// One translate call as the file holds it: the context, the text and the
// file name (null when there is none), all still escaped.
struct SourceCall
{
    QString context;
    QString text;
    // Stays null, not merely empty, when the call has two arguments; seedSource tests for exactly
    // that.
    QString fileName;
};

// Anchored at both ends, so a line with anything before or after the call does not match. Inside
// the quotes a backslash always takes the next character with it, so an escaped quote does not end
// the text: Da \"capo\" is captured whole, backslashes included. The third argument is optional as
// a group, comma and all.
const QRegularExpression sourceCallPattern(QStringLiteral(
    R"re(^qApp->translate\( "((?:[^"\\]|\\.)*)", "((?:[^"\\]|\\.)*)"(?:, "((?:[^"\\]|\\.)*)")? \);$)re"));

// The sections of the file, each the calls after its two empty lines;
// empty with the fault in error when the file does not have that shape.
QList<QList<SourceCall>> sourceSections(const QString &path, QString &error)
{
    // The helpers here hand back an error text instead of using QVERIFY, because that macro leaves
    // with a plain return and so cannot stand in a function that returns a value. Callers must
    // check error first: an empty list alone does not tell a fault from a file without sections.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read ") + path;
        return {};
    }
    const QByteArray bytes = file.readAll();
    // Checked on the raw bytes, since decoding could swallow the byte-order mark. Both ends are
    // fixed here, which is what lets the loop below skip the first line and the last two without
    // looking at them.
    if (!bytes.startsWith("\xef\xbb\xbf#if 0\n") || !bytes.endsWith("\n#endif\n")) {
        error = QStringLiteral("no byte-order mark, #if 0 or #endif");
        return {};
    }
    // Drops the three bytes of the mark. As the file ends in a line break, the split gives an
    // empty last item after #endif, so the calls lie between index 1 and size - 3.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QLatin1Char('\n'));
    QList<QList<SourceCall>> sections;
    for (int i = 1; i < lines.size() - 2; ++i) {
        // Two empty lines open a section, and the extra step passes over the second one. A section
        // without calls is thus just its two lines: four empty lines in a row give two sections,
        // the first of them empty. A single empty line falls through to the pattern and is a
        // fault.
        if (lines.at(i).isEmpty() && lines.at(i + 1).isEmpty()) {
            sections.append(QList<SourceCall>());
            ++i;
            continue;
        }
        const QRegularExpressionMatch match = sourceCallPattern.match(lines.at(i));
        // A call before the first pair of empty lines belongs to no section and is refused as
        // well. The message counts lines from 1, hence i + 1.
        if (sections.isEmpty() || !match.hasMatch()) {
            error = QStringLiteral("line %1: %2").arg(i + 1).arg(lines.at(i));
            return {};
        }
        sections.last().append({match.captured(1), match.captured(2), match.captured(3)});
    }
    return sections;
}

// Keeps the texts in file order and with repeats, so callers can check the order and find
// duplicates.
QStringList textsOf(const QList<SourceCall> &section)
{
    QStringList texts;
    for (const SourceCall &call : section)
        texts.append(call.text);
    return texts;
}

// The contexts of the database's sections, in file order.
QStringList databaseContexts()
{
    // The position of a name in this list is the position of its section in the file, so the
    // filter must leave out just what the writer places elsewhere or not at all. Names without a
    // dot are not of the table.column form; the meta information and the report labels have one,
    // but come after the others and are reached by size() and size() + 1.
    QStringList contexts;
    for (int i = 0; i < ccContentContextCount; ++i) {
        const QString name = QString::fromLatin1(contentContextName(i));
        if (name.contains(QLatin1Char('.')) && i != ccContentExtractMetaInfo && i != ccReportLabel)
            contexts.append(name);
    }
    return contexts;
}

// Runs the statements in order and stops at the first that fails, returning it with its error so
// that the test log shows which one it was. Those before it are not undone here.
QString execAll(const SeedDatabase &seed, const QStringList &statements)
{
    for (const QString &sql : statements) {
        const QString error = seed.exec(sql);
        if (!error.isEmpty())
            return sql + QLatin1String(": ") + error;
    }
    return QString();
}

// Turns the error parameter into a return value, so that a QCOMPARE with an empty string prints
// the reason when a write fails.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QString error;
    writeTestFile(path, bytes, &error);
    return error;
}

} // namespace

void TestTranslationSource::seedSource()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("databasetexts.cpp"));
    // With no notation folder and four empty name lists, only the flags in the database decide
    // what is written.
    QCOMPARE(writeTranslationSource(seed.database(), path, QString(), {}, {}, {}, {}), QString());

    QString error;
    const QList<QList<SourceCall>> sections = sourceSections(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList contexts = databaseContexts();
    // Every database context in index order, then the meta information and
    // the report labels.
    QCOMPARE(sections.size(), contexts.size() + 2);
    for (int i = 0; i < contexts.size(); ++i) {
        const QStringList texts = textsOf(sections.at(i));
        // The set drops repeats, so equal sizes mean that no text occurs twice within its context.
        QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
        for (const SourceCall &call : sections.at(i)) {
            QCOMPARE(call.context, contexts.at(i));
            QVERIFY(call.fileName.isNull());
        }
    }
    QVERIFY(textsOf(sections.at(contexts.indexOf(QStringLiteral("c_tonality.tonality_name"))))
                .contains(QStringLiteral("Major")));
    QVERIFY(!sections.at(contexts.indexOf(QStringLiteral("g_access.access_name"))).isEmpty());
    // A table of the sibling product's content has an empty section.
    QVERIFY(sections.at(contexts.indexOf(QStringLiteral("c_interval.interval_name"))).isEmpty());
    // The standard syllabus is shown in the user's language: its name, its
    // description and every level name.
    const auto texts = [&](const char *context) {
        // indexOf gives -1 for an unknown context, and value(-1) gives an empty section where
        // at(-1) would assert. A misspelt context therefore shows up as a failed comparison and
        // not as a crash.
        return textsOf(sections.value(contexts.indexOf(QLatin1String(context))));
    };
    QVERIFY(texts("g_syllabus.syllabus_name").contains(QStringLiteral("Standard Syllabus")));
    // The course view names every entry type, though the seed's courses
    // hold lessons only.
    QCOMPARE(texts("g_course_entry_type.entry_desc"),
             QStringList({"Drill", "Lesson", "Test", "Display", "Library drill"}));
    const QStringList description = queryRows(
        seed.database(), QStringLiteral("select SYLLABUS_DESC from G_SYLLABUS where SYLLABUS_NUM = 15"));
    // Guards first() below, which must not be called on an empty list.
    QCOMPARE(description.size(), 1);
    QVERIFY(texts("g_syllabus.syllabus_desc").contains(description.first()));
    const QStringList levelNames = texts("g_level.level_name");
    const QStringList standardLevels = queryRows(
        seed.database(), QStringLiteral("select distinct LEVEL_NAME from G_LEVEL where "
                                        "SYLLABUS_NUM = 15 and LEVEL_NAME > ''"));
    // Keeps the loop below from passing on a query that finds next to nothing. The condition
    // LEVEL_NAME > '' has already left out null and empty names, which would have no text to
    // translate.
    QVERIFY(standardLevels.size() > 100);
    for (const QString &name : standardLevels)
        QVERIFY2(levelNames.contains(name), qPrintable(name));
    // So is every other syllabus and course supplied with the program.
    QCOMPARE(queryRows(seed.database(),
                       QStringLiteral("select count(*) from G_SYLLABUS where SYLLABUS_NUM < 1000000 "
                                      "and coalesce(TRANSLATE, 0) <> 1")),
             QStringList({"0"}));
    // Counts the rows that are not marked, so 0 is the wanted answer. Without coalesce a null flag
    // would compare as unknown, and the row would slip out of the count instead of failing the
    // test.
    QCOMPARE(queryRows(seed.database(),
                       QStringLiteral("select count(*) from G_COURSE where COURSE_NUM < 1000000 "
                                      "and coalesce(TRANSLATE, 0) <> 1")),
             QStringList({"0"}));

    // The translation update reads the file without a word to say.
    const QString ts = folder.filePath(QStringLiteral("texts.ts"));
    QString output;
    // The calls stand under #if 0, where a compiler skips them, so this run also shows that
    // lupdate reads them there. The option -locations none keeps file names and line numbers out
    // of the catalogue.
    QVERIFY2(runQtTool(QStringLiteral("lupdate"), {"-locations", "none", path, "-ts", ts}, &error,
                       &output),
             qPrintable(error));
    // A complaint from lupdate about the source would carry the file's name, so its absence from
    // the output stands for a silent run.
    QVERIFY2(!output.contains(QLatin1String("databasetexts.cpp")), qPrintable(output));
    QFile tsFile(ts);
    QVERIFY(tsFile.open(QIODevice::ReadOnly));
    QDomDocument catalogue;
    QVERIFY(catalogue.setContent(&tsFile));
    int messages = 0;
    for (const QList<SourceCall> &section : sections)
        messages += section.size();
    // Equal counts mean that lupdate has dropped no call and merged none. It keeps one message for
    // equal texts in one context, so a duplicate would make the catalogue smaller than the sum.
    QCOMPARE(catalogue.elementsByTagName(QStringLiteral("message")).count(), messages);
}

void TestTranslationSource::escapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("line break") << "Line one\nline two" << "Line one\\nline two";
    // A carriage return is left out altogether and not written as an escape, so both kinds of line
    // ending give the same source text.
    QTest::newRow("carriage return dropped") << "Line one\r\nline two" << "Line one\\nline two";
    QTest::newRow("backslash doubled") << "C:\\path" << "C:\\\\path";
    QTest::newRow("double quote") << "say \"forte\"" << "say \\\"forte\\\"";
    // Pins the order of the replacements. The two characters backslash and quote become three
    // backslashes and a quote. Escaping the quote first and doubling backslashes afterwards would
    // double the added one too and give four backslashes, whose last no longer escapes the quote.
    QTest::newRow("backslash before a quote") << "\\\"" << "\\\\\\\"";
    QTest::newRow("plain") << "Major" << "Major";
}

// Tests the escaping twice: directly on the string, then by a round trip in which the text goes
// into the database, out into the source file, through lupdate and back from the catalogue.
void TestTranslationSource::escapes()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    // escapeSourceText changes its argument in place, so it gets a copy and text stays as it was
    // for the round trip.
    QString result = text;
    escapeSourceText(result);
    QCOMPARE(result, escaped);

    // What lupdate reads back is the text itself, carriage returns aside.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QString quoted = text;
    // The text is placed inside an SQL literal, where a single quote has to be doubled. No row
    // above holds one, but a new row that did would otherwise break the statement.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    QCOMPARE(seed.exec(QStringLiteral("INSERT INTO C_TONALITY (TONALITY_NUM, TONALITY_NAME, "
                                      "TONALITY_SEQUENCE, IS_MINOR, NUM_STEPS) VALUES (99, '%1', 99, 0, 7)")
                           .arg(quoted)),
             QString());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("databasetexts.cpp"));
    QCOMPARE(writeTranslationSource(seed.database(), path, QString(), {}, {}, {}, {}), QString());
    const QString ts = folder.filePath(QStringLiteral("texts.ts"));
    QString error;
    QVERIFY2(runQtTool(QStringLiteral("lupdate"), {"-locations", "none", path, "-ts", ts}, &error),
             qPrintable(error));
    QFile tsFile(ts);
    QVERIFY(tsFile.open(QIODevice::ReadOnly));
    QDomDocument catalogue;
    QVERIFY(catalogue.setContent(&tsFile));
    QStringList sources;
    const QDomNodeList contexts = catalogue.elementsByTagName(QStringLiteral("context"));
    // The catalogue has one context element with a name and its messages below it. Only the
    // context of the inserted row is searched, so an equal text elsewhere cannot satisfy the
    // check.
    for (int i = 0; i < contexts.count(); ++i) {
        const QDomElement context = contexts.at(i).toElement();
        if (context.firstChildElement(QStringLiteral("name")).text() != QLatin1String("c_tonality.tonality_name"))
            continue;
        for (QDomElement message = context.firstChildElement(QStringLiteral("message"));
             !message.isNull(); message = message.nextSiblingElement(QStringLiteral("message")))
            sources.append(message.firstChildElement(QStringLiteral("source")).text());
    }
    QVERIFY(sources.contains(QString(text).remove(QLatin1Char('\r'))));
}

// Sets up one course or syllabus for each way of being chosen or left out, then compares whole
// lists, so that a text too many fails as surely as one missing. Course 1000002 is marked but
// excluded by name, 1000003 is unmarked but named, 1000004 is in both lists, and 1000006 is in
// neither and unmarked.
void TestTranslationSource::selectedTexts()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The courses and syllabi below stand without the seed's lessons
    // courses and its standard syllabus.
    QCOMPARE(execAll(seed,
                     {"DELETE FROM G_COURSE", "UPDATE G_SYLLABUS SET TRANSLATE = 0",
                      "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME, COURSE_DESC, "
                      "COPYRIGHT_MESSAGE, GROUP_NAME, TRANSLATE) VALUES (1000001, 0, 'Marked course', "
                      "'Its description', 'Its notice', 'Its group', 1)",
                      "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME, TRANSLATE) VALUES "
                      "(1000002, 0, 'Excluded course', 1)",
                      "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME, COURSE_DESC, "
                      "TRANSLATE) VALUES (1000003, 1, 'O''Brien''s test', 'Named one', 0)",
                      "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME, TRANSLATE) VALUES "
                      "(1000004, 0, 'Both lists', 0)",
                      "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME, TRANSLATE) VALUES "
                      "(1000005, 2, 'Lessons', 1)",
                      "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME, TRANSLATE) VALUES "
                      "(1000006, 0, 'Unmarked course', 0)",
                      "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TITLE) VALUES "
                      "(1000006, 1, 'Entry of an unmarked course')",
                      "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TITLE) VALUES "
                      "(1000005, 1, 'Entry of lessons')",
                      "INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, TRANSLATE) VALUES "
                      "(1000001, 'Named syllabus', 0)",
                      "INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, TRANSLATE) VALUES "
                      "(1000002, 'Syllabus of named levels', 0)",
                      "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME, "
                      "LEVEL_DESC) VALUES (1000001, 1000002, 201, 'Named level', 'Named level "
                      "description')",
                      "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                      "VALUES (1000002, 1000001, 201, 'Level of the named syllabus')",
                      "INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, EDITABLE) VALUES (1000001, "
                      "'piece.mid', 0)",
                      "INSERT INTO C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EDITABLE, META_INFO) "
                      "VALUES (1000001, 1000001, 0, '<ContentExtractMetaInfo version=\"1\"><MetaItem "
                      "type=\"3\">Moonlight</MetaItem><MetaItem type=\"4\">Op. 27</MetaItem><MetaItem "
                      "type=\"5\">1801</MetaItem><MetaItem type=\"2\">beethoven</MetaItem></ContentExtractMetaInfo>')",
                      "INSERT INTO C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EDITABLE, META_INFO) "
                      "VALUES (1000001, 1000002, 0, '<X><Y><MetaItem type=\"3\">Moonlight</MetaItem>"
                      "<MetaItem type=\"8\">Adagio<b/>tail</MetaItem><MetaItem type=\"9\">Never read"
                      "</MetaItem></Y></X>')",
                      "INSERT INTO C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EDITABLE, META_INFO) "
                      "VALUES (1000001, 1000003, 0, '<M><MetaItem>No type</MetaItem><MetaItem "
                      "type=\"3\">After</MetaItem></M>')",
                      "INSERT INTO C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EDITABLE, META_INFO) "
                      "VALUES (1000001, 1000004, 0, '<M><MetaItem type=\"3\">Cut</MetaItem><MetaItem "
                      "type=\"101\">Out of range</MetaItem>')",
                      "INSERT INTO C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EDITABLE, META_INFO) "
                      "VALUES (1000001, 1000005, 1, '<M><MetaItem type=\"3\">The school''s own</MetaItem></M>')"}),
             QString());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("databasetexts.cpp"));
    // Names are values, never statement text: a quote in one is a quote.
    QCOMPARE(writeTranslationSource(seed.database(), path, QString(),
                                    {"Named syllabus", "x' or '1'='1"}, {"Syllabus of named levels"},
                                    {"O'Brien's test", "Both lists", "nothing') or (1=1"},
                                    {"Excluded course", "Both lists"}),
             QString());

    QString error;
    const QList<QList<SourceCall>> sections = sourceSections(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList contexts = databaseContexts();
    const auto texts = [&](const char *context) {
        return textsOf(sections.value(contexts.indexOf(QLatin1String(context))));
    };
    // Exclusion wins over both the flag and the naming: Excluded course has flag 1 and Both lists
    // is named, yet neither is here. O'Brien's test gets in by name alone.
    QCOMPARE(texts("g_course.course_name"),
             QStringList({"Lessons", "Marked course", "O'Brien's test"}));
    QCOMPARE(texts("g_course.course_desc"), QStringList({"Its description", "Named one"}));
    QCOMPARE(texts("g_course.copyright_message"), QStringList({"Its notice"}));
    QCOMPARE(texts("g_course.group_name"), QStringList({"Its group"}));
    // Entry titles do not follow the flag of their course. The entry of 1000006, with flag 0, is
    // expected, while that of 1000005, with flag 1 and type 2, is not.
    QCOMPARE(texts("g_course_entry.entry_title"), QStringList({"Entry of an unmarked course"}));
    // The first list adds a syllabus's own texts and the second its levels, independently of each
    // other. So the name of syllabus 1000002 is missing here, and the level of syllabus 1000001 is
    // missing from the level names below.
    QCOMPARE(texts("g_syllabus.syllabus_name"), QStringList({"Named syllabus"}));
    QCOMPARE(texts("g_level.level_name"), QStringList({"Named level"}));
    QCOMPARE(texts("g_level.level_desc"), QStringList({"Named level description"}));
    // Types 4, 6 and 7, empty texts and digits stay out; each text once, in
    // order; a reading error ends the document's items.
    const QList<SourceCall> meta = sections.value(contexts.size());
    // Moonlight is in two extracts but listed once. In extract 1000002 the child element after
    // Adagio ends the reading, so neither its tail nor the next item appears; in 1000003 the item
    // without a type does the same, so After is lost. Extract 1000005 is editable and adds
    // nothing. The order goes by character code, which puts capitals before beethoven.
    QCOMPARE(textsOf(meta), QStringList({"Adagio", "Cut", "Moonlight", "beethoven"}));
    for (const SourceCall &call : meta)
        QCOMPARE(call.context, QStringLiteral("c_content_extract.meta_info"));
}

void TestTranslationSource::notationFolder()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QTemporaryDir folder;
    const QString notation = folder.filePath(QStringLiteral("notation"));
    // No step here makes the notation folder, so the write itself has to create it.
    QCOMPARE(writeFile(notation + QStringLiteral("/b.xml"),
                       "<notation><part part-name=\"Violin\"/><bar><label>Allegro</label>"
                       "<label>Da \"capo\"</label></bar></notation>"),
             QString());
    // The upper-case extension must be matched as well. The part without a part-name adds no text,
    // and the label with an element inside is flattened: Allegro, ma non and troppo join without
    // an added blank to Allegroma non troppo.
    QCOMPARE(writeFile(notation + QStringLiteral("/A.XML"),
                       "<notation><part part-name=\"Piano\"/><part/><bar><label>Allegro<i>ma non"
                       "</i> troppo</label><label>Violin</label></bar></notation>"),
             QString());
    // The quote in the file name tests the escaping of the third argument. It needs a file system
    // that permits such a name, which Windows does not.
    QCOMPARE(writeFile(notation + QStringLiteral("/c\"d.xml"),
                       "<notation><part part-name=\"Cello\"/></notation>"),
             QString());
    QCOMPARE(writeFile(notation + QStringLiteral("/other.txt"), "<notation><part part-name=\"Flute\"/></notation>"),
             QString());
    const QString path = folder.filePath(QStringLiteral("databasetexts.cpp"));
    QCOMPARE(writeTranslationSource(seed.database(), path, notation, {}, {}, {}, {}), QString());

    QString error;
    const QList<QList<SourceCall>> sections = sourceSections(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The meta information, the report labels and the notation follow the database's sections;
    // with no exchange files given, the notation is the last.
    QCOMPARE(sections.size(), databaseContexts().size() + 3);
    QStringList lines;
    for (const SourceCall &call : sections.last())
        lines.append(QStringList({call.context, call.text, call.fileName}).join(QLatin1Char('|')));
    // Part names before labels, each text with the first file (by name,
    // ignoring case) it is in; the file name escaped like the texts.
    QCOMPARE(lines, QStringList({"notation_xml|Allegro|b.xml", "notation_xml|Allegroma non troppo|A.XML",
                                 "notation_xml|Cello|c\\\"d.xml", "notation_xml|Da \\\"capo\\\"|b.xml",
                                 "notation_xml|Piano|A.XML", "notation_xml|Violin|A.XML"}));

    QString output;
    QVERIFY2(runQtTool(QStringLiteral("lupdate"),
                       {"-locations", "none", path, "-ts", folder.filePath(QStringLiteral("t.ts"))},
                       &error, &output),
             qPrintable(error));
    QVERIFY2(!output.contains(QLatin1String("databasetexts.cpp")), qPrintable(output));
}

void TestTranslationSource::reportLabels()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("databasetexts.cpp"));
    QCOMPARE(writeTranslationSource(seed.database(), path, QString(), {}, {}, {}, {}), QString());
    QString error;
    const QList<QList<SourceCall>> sections = sourceSections(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // One place after the meta information, which sits at size() itself.
    const QList<SourceCall> labels = sections.value(databaseContexts().size() + 1);
    for (const SourceCall &call : labels)
        QCOMPARE(call.context, QStringLiteral("g_report_xml.report_xml"));
    // Headings, captions, column titles, totals, the empty report's line and
    // the page-number pattern, the words the expressions show; never a
    // column, parameter or expression, nor a text without a letter.
    const QStringList texts = textsOf(labels);
    for (const char *label : {"Practice Results by Topic", "Class:", "Student:", "Attempted",
                              "Detailed", "Total", "No results for the choices above.",
                              "Page %1 of %2", "Yes", "Hidden", "Resume: ", "Every ", "Monday",
                              ", students see results: "})
        QVERIFY2(texts.contains(QLatin1String(label)), label);
    // The string of a comma and a blank stands for texts without a letter, the others for a
    // column, a parameter and an expression.
    for (const char *data : {"USER_REPORT_NAME", "className", "TEST_NAME", ", ",
                             "D.ATTEMPTED == 1 ? 'Yes' : 'No'"})
        QVERIFY2(!texts.contains(QLatin1String(data)), data);
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
    // A copy is sorted, as sort() works in place and the original order is what is being tested.
    QStringList sorted = texts;
    sorted.sort();
    QCOMPARE(texts, sorted);

    // A stored layout the kit cannot read fails the source, naming it.
    QCOMPARE(seed.exec(QStringLiteral("UPDATE G_REPORT_XML SET REPORT_XML = '<report>' WHERE "
                                      "REPORT_TYPE_NUM = 13 AND REPORT_TYPE_INDEX = 1")),
             QString());
    // The unclosed element makes the layout unreadable. The name in the message is built from the
    // type and the index of the changed row, 13 and 1.
    QVERIFY(writeTranslationSource(seed.database(), path, QString(), {}, {}, {}, {})
                .startsWith(QLatin1String("Cannot read report definition 13_1: ")));
}

// The courses of an exchange file marked to be translated add their names,
// descriptions and entry titles, each once; an unmarked course adds none,
// and a file that does not read is a failure.
void TestTranslationSource::exchangeFiles()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QTemporaryDir folder;
    const QString exchange = folder.filePath(QStringLiteral("course.xml"));
    QCOMPARE(writeFile(exchange,
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><KorvelCourse>"
                       "<G_COURSE COURSE_NUM=\"7\" COURSE_NAME=\"First Month\" "
                       "COURSE_DESC=\"Four &quot;weeks&quot;\" TRANSLATE=\"1\">"
                       "<G_COURSE_ENTRY COURSE_NUM=\"7\" ENTRY_TITLE=\"Welcome\"/>"
                       "<G_COURSE_ENTRY COURSE_NUM=\"7\" ENTRY_TITLE=\"Week 1\"/>"
                       "<G_COURSE_ENTRY COURSE_NUM=\"7\" ENTRY_TITLE=\"Welcome\"/></G_COURSE>"
                       "<G_COURSE COURSE_NUM=\"8\" COURSE_NAME=\"Our Own\" TRANSLATE=\"0\">"
                       "<G_COURSE_ENTRY COURSE_NUM=\"8\" ENTRY_TITLE=\"Mine\"/></G_COURSE>"
                       "</KorvelCourse>"),
             QString());
    const QString path = folder.filePath(QStringLiteral("databasetexts.cpp"));
    QCOMPARE(writeTranslationSource(seed.database(), path, QString(), {}, {}, {}, {}, {exchange}),
             QString());
    QString error;
    const QList<QList<SourceCall>> sections = sourceSections(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList lines;
    for (const SourceCall &call : sections.last())
        lines.append(call.context + QLatin1Char('|') + call.text);
    // The entity in the description is first decoded to a quote and then escaped for the source.
    // Titles keep the order of the file, as Week 1 would sort before Welcome, and the second
    // Welcome is dropped. Course 8 has flag 0, so neither its name nor its entry appears.
    QCOMPARE(lines, QStringList({"g_course.course_desc|Four \\\"weeks\\\"",
                                 "g_course.course_name|First Month",
                                 "g_course_entry.entry_title|Welcome",
                                 "g_course_entry.entry_title|Week 1"}));

    // Overwrites the good file with one whose two elements are never closed.
    QCOMPARE(writeFile(exchange, "<KorvelCourse><G_COURSE TRANSLATE=\"1\">"), QString());
    QVERIFY(writeTranslationSource(seed.database(), path, QString(), {}, {}, {}, {}, {exchange})
                .startsWith(QStringLiteral("The exchange file")));
}

void TestTranslationSource::failures_data()
{
    // The columns output and notation are names inside the temporary folder. In the message, %1
    // stands for the full output path and %2 for the full notation path, which are known only once
    // the test has made its folder.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QByteArray>("notationFile");
    QTest::addColumn<QString>("message");

    QTest::newRow("output folder missing") << "missing/texts.cpp" << QString() << QByteArray()
                                           << "Unable to open output text file %1";
    QTest::newRow("notation folder missing") << "texts.cpp" << "none" << QByteArray()
                                             << "Notation xml folder %2 not found.";
    QTest::newRow("no notation file") << "texts.cpp" << "empty" << QByteArray()
                                      << "No matching xml files in folder.";
    QTest::newRow("notation that is no XML") << "texts.cpp" << "bad" << QByteArray("<notation><part>")
                                             << "Cannot parse notation xml file %2/bad.xml.";
}

void TestTranslationSource::failures()
{
    QFETCH(QString, output);
    QFETCH(QString, notation);
    QFETCH(QByteArray, notationFile);
    QFETCH(QString, message);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QTemporaryDir folder;
    const QString outputPath = folder.filePath(output);
    // An empty name must stay an empty path, meaning no notation at all; filePath would turn it
    // into the temporary folder itself.
    const QString notationPath = notation.isEmpty() ? QString() : folder.filePath(notation);
    // The row named none gets no folder on purpose, the row named bad gets its folder with the
    // file written below.
    if (notation == QLatin1String("empty"))
        QVERIFY(QDir().mkpath(notationPath));
    if (!notationFile.isEmpty())
        QCOMPARE(writeFile(notationPath + QStringLiteral("/bad.xml"), notationFile), QString());

    // Uses replace and not arg, because arg fills the lowest marker it finds: in a message that
    // has only %2, the output path would land in the place of the notation path.
    QCOMPARE(writeTranslationSource(seed.database(), outputPath, notationPath, {}, {}, {}, {}),
             QString(message).replace(QLatin1String("%1"), outputPath)
                 .replace(QLatin1String("%2"), notationPath));
    // Only the row whose output cannot be opened has no notation, and it leaves no file to look
    // at.
    if (notation.isEmpty())
        return;
    // What was written stays, without its end.
    QFile file(outputPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY(written.startsWith("\xef\xbb\xbf#if 0\n"));
    // The missing #endif tells a broken-off file from a complete one; sourceSections would refuse
    // it.
    QVERIFY(!written.contains("#endif"));
}

// The class with Q_OBJECT is declared in a .cpp file, so the generated moc code has to be included
// after it, or the meta-object would be undefined at link time.
KORVEL_TEST_MAIN(TestTranslationSource)
#include "tst_translationsource.moc"
