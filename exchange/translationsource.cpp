/*
 * Gathers translatable texts from database columns, stored XML, report layouts, notation files and
 * exchange files, and writes them as translate calls inside a disabled block.
 * writeTranslationSource drives the run: it walks the content contexts, builds and runs one query
 * for each that maps to a table column, then adds the sections whose texts must first be parsed
 * out of documents. The collect functions fill a container and return a null string on success;
 * the first non-null string ends the run and becomes its result. All output passes through one
 * TSourceWriter, which escapes the texts and the file names.
 */
#include "exchange/translationsource.h"

#include "core/base/contenttranslation.h"
#include "core/base/taskresult.h"
#include "core/base/xmlstreamreader.h"
#include "data/content/contentextract.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "reports/kit/ncreportdef.h"
#include "reports/kit/ncreportdefreader.h"
#include "reports/reportlabels.h"
#include "reports/reporttypelist.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QList>
#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

const QString sourceMetaInfoContext = QStringLiteral("c_content_extract.meta_info");
const QString sourceNotationContext = QStringLiteral("notation_xml");
const QString sourceReportLabelContext = QString::fromLatin1(contentContextName(ccReportLabel));
const QString sourceMetaItemElement = QStringLiteral("MetaItem");
const QString sourceMetaTypeAttribute = QStringLiteral("type");
constexpr int sourceMetaTypeMaximum = 100;
// The answer columns are numbered from 1, so this stands for answer_1 to answer_8.
constexpr int sourceAnswerColumns = 8;

// A statement with the names it binds: outside names never become part of
// the statement's text.
struct TSourceQuery
{
    QString sql;
    QList<QPair<QString, QString>> bindings;
};

// "(:prefix0,:prefix1,...)", the names bound to the placeholders.
QString sourceNameList(const QString &prefix, const QStringList &names, TSourceQuery &query)
{
    // Two names under the prefix extraCourse give (:extraCourse0,:extraCourse1). Lists that share
    // a statement need different prefixes, or their placeholders would collide. An empty list
    // would give a bare pair of brackets, which SQL does not accept after "in", so callers test
    // for that first.
    QStringList placeholders;
    for (int i = 0; i < names.size(); ++i) {
        placeholders.append(QStringLiteral(":%1%2").arg(prefix).arg(i));
        query.bindings.append({placeholders.last(), names.at(i)});
    }
    return QLatin1Char('(') + placeholders.join(QLatin1Char(',')) + QLatin1Char(')');
}

// writeTranslationSource fills this by position, and the four members have the same type: changing
// their order here without changing it there would still compile, but would swap the lists.
struct TSourceNames
{
    QStringList extraSyllabi;
    QStringList extraLevelSyllabi;
    QStringList extraCourses;
    QStringList excludedCourses;
};

// What narrows a table's rows to those translators must cover: the
// product's own content, the syllabi and courses marked (or named) to be
// translated, and the entries of courses and tests.
QString sourceCondition(const QString &table, const TSourceNames &names, TSourceQuery &query)
{
    const auto is = [&table](const char *name) {
        return table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("c_content_file") || is("c_content_extract") || is("c_content_question"))
        return QStringLiteral("where editable = 0");
    if (is("g_course")) {
        // The brackets make the exclusion below apply to marked and named courses alike. A course
        // in both lists is therefore left out: (translate = 1 or course_name in (...)) and
        // course_name not in (...).
        QString condition = QStringLiteral("where (translate = 1");
        if (!names.extraCourses.isEmpty())
            condition += QStringLiteral(" or course_name in ")
                         + sourceNameList(QStringLiteral("extraCourse"), names.extraCourses, query);
        condition += QLatin1Char(')');
        if (!names.excludedCourses.isEmpty())
            condition += QStringLiteral(" and course_name not in ")
                         + sourceNameList(QStringLiteral("excludedCourse"), names.excludedCourses,
                                          query);
        return condition;
    }
    if (is("g_syllabus")) {
        // No brackets are needed while nothing follows the "or"; a further "and" condition would
        // need them, as for g_course.
        QString condition = QStringLiteral("where translate = 1");
        if (!names.extraSyllabi.isEmpty())
            condition += QStringLiteral(" or syllabus_name in ")
                         + sourceNameList(QStringLiteral("extraSyllabus"), names.extraSyllabi, query);
        return condition;
    }
    // The returned text follows the table name directly in the statement, so it may start with an
    // alias and a second table: "from c_question_choice qc, c_content_question q where ...". The
    // selected column is written without an alias, so its name must not occur in both tables.
    if (is("c_question_choice"))
        return QStringLiteral("qc, c_content_question q where qc.question_num = q.question_num and "
                              "q.editable = 0");
    if (is("g_course_entry"))
        return QStringLiteral("ce, g_course c where ce.course_num = c.course_num and "
                              "(c.course_type = 0 or c.course_type = 1)");
    if (is("g_level")) {
        // The bracket opened here is closed at the return. Without it the "or" would escape the
        // join condition, and a named syllabus would be paired with every level in the table.
        QString condition = QStringLiteral("gl, g_syllabus s where gl.syllabus_num = s.syllabus_num "
                                           "and (s.translate = 1");
        if (!names.extraLevelSyllabi.isEmpty())
            condition += QStringLiteral(" or s.syllabus_name in ")
                         + sourceNameList(QStringLiteral("extraLevelSyllabus"),
                                          names.extraLevelSyllabi, query);
        return condition + QLatin1Char(')');
    }
    // Any other table is read whole, without a condition.
    return QString();
}

TSourceQuery sourceQuery(const QString &table, const QString &column, const TSourceNames &names)
{
    TSourceQuery query;
    // Only answer_1 of these three tables is widened to all the answer columns; any other column
    // takes the ordinary path below.
    const bool answers = column.compare(QLatin1String("answer_1"), Qt::CaseInsensitive) == 0
                         && (table.compare(QLatin1String("c_concept"), Qt::CaseInsensitive) == 0
                             || table.compare(QLatin1String("c_symbol"), Qt::CaseInsensitive) == 0
                             || table.compare(QLatin1String("c_term"), Qt::CaseInsensitive) == 0);
    if (answers) {
        // Every answer column is translated under the first one's context.
        QStringList selects;
        // The statement reads "select answer_1 from c_term union select answer_2 from c_term" and
        // so on up to answer_8. A plain union drops rows that repeat between the columns. No
        // condition or name list applies here, so the bindings stay empty.
        for (int i = 1; i <= sourceAnswerColumns; ++i)
            selects.append(QStringLiteral("select answer_%1 from %2").arg(i).arg(table));
        query.sql = selects.join(QStringLiteral(" union "));
        return query;
    }
    // This call also adds the bindings to the query, so the condition's placeholders and the names
    // bound to them travel together.
    const QString condition = sourceCondition(table, names, query);
    query.sql = QStringLiteral("select distinct %1 from %2 %3 order by upper(%1)")
                    .arg(column, table, condition);
    return query;
}

QString sourceQueryFailure(const QString &sql)
{
    return QStringLiteral("Unable to execute query '%1'").arg(sql);
}

bool runSourceQuery(TSqlQuery &query, const TSourceQuery &source)
{
    // The reason held in the result is not passed on; the caller reports the text of the statement
    // instead.
    TTaskResult result;
    if (!query.prepare(result, source.sql))
        return false;
    // The values can be bound only once the statement has been prepared.
    for (const auto &binding : source.bindings)
        query.bindString(binding.first, binding.second);
    return query.exec(result);
}

class TSourceWriter
{
public:
    explicit TSourceWriter(QFile &file)
        : m_stream(&file)
    {
        // Both settings must be made before the first write, since the byte order mark goes at the
        // very start of the output.
        m_stream.setCodec("UTF-8");
        m_stream.setGenerateByteOrderMark(true);
    }

    void line(const QString &text) { m_stream << text << '\n'; }
    void sectionStart() { m_stream << "\n\n"; }
    void translation(const QString &context, QString text, const QString &fileName = QString())
    {
        escapeSourceText(text);
        // Both values are filled in by one arg call, so a text such as "Level %1" keeps its
        // percent sign and number. The file name is appended as a separate piece for the same
        // reason: another arg call on the whole line could replace markers that belong to the
        // text.
        QString call = QStringLiteral("qApp->translate( \"%1\", \"%2\"").arg(context, text);
        // The test is for null, not for empty: leaving out the file name gives the two-argument
        // call, while a given name becomes translate's third argument, its disambiguation.
        if (!fileName.isNull()) {
            QString escapedName = fileName;
            escapeSourceText(escapedName);
            call += QStringLiteral(", \"%1\"").arg(escapedName);
        }
        line(call + QStringLiteral(" );"));
    }

private:
    QTextStream m_stream;
};

// The texts of the meta items a stored document holds, as far as it reads:
// a reading error ends the document, keeping what came before.
void collectMetaTexts(const QString &xml, QSet<QString> &texts)
{
    TXmlStreamReader reader(xml);
    // A step that finds no start element, or one of another name, does not end the loop; only the
    // end of the document or an error does.
    while (!reader.stream.atEnd() && !reader.hasError()) {
        if (!reader.readNextStartElement() || reader.stream.name() != sourceMetaItemElement)
            continue;
        // The type must be read before the text, because readElementText moves the reader on to
        // the end tag, where the attributes are no longer available.
        const int type = reader.intAttribute(sourceMetaTypeAttribute, 0, sourceMetaTypeMaximum);
        const QString text = reader.readElementText();
        if (TContentExtract::isTranslatableMetaItem(type, text))
            texts.insert(text);
    }
}

// Each part name and label of the folder's notation documents with the
// file it was first found in; null on success, else what failed.
QString collectNotationTexts(const QString &folder, QMap<QString, QString> &texts)
{
    const QDir dir(folder);
    if (!dir.exists())
        return QStringLiteral("Notation xml folder %1 not found.").arg(folder);
    // The sorted listing settles which file counts as the first for a text that several hold, so
    // the output does not depend on the order the file system gives.
    const QStringList entries = dir.entryList({QStringLiteral("*.xml")}, QDir::Files,
                                              QDir::Name | QDir::IgnoreCase);
    if (entries.isEmpty())
        return QStringLiteral("No matching xml files in folder.");
    for (const QString &entry : entries) {
        const QString path = folder + QLatin1Char('/') + entry;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("Cannot open notation xml file %1.").arg(path);
        QDomDocument document;
        // Namespace processing is off, so the tag names below are matched as they are written in
        // the file, at any depth.
        if (!document.setContent(&file, false))
            return QStringLiteral("Cannot parse notation xml file %1.").arg(path);
        QStringList found;
        const QDomNodeList parts = document.elementsByTagName(QStringLiteral("part"));
        for (int i = 0; i < parts.count(); ++i)
            found.append(parts.at(i).toElement().attribute(QStringLiteral("part-name")));
        const QDomNodeList labels = document.elementsByTagName(QStringLiteral("label"));
        for (int i = 0; i < labels.count(); ++i)
            found.append(labels.at(i).toElement().text());
        // A part without a part-name attribute yields an empty string and is dropped here. If
        // a.xml and b.xml both name "Violin", the text is kept once, with a.xml.
        for (const QString &text : qAsConst(found)) {
            if (!text.isEmpty() && !texts.contains(text))
                texts.insert(text, entry);
        }
    }
    // Callers test with isNull, so success must be a null string; an empty string that is not null
    // would count as a failure.
    return QString();
}

// The labels of every built-in report layout, sorted; null on success,
// else what failed.
QString collectReportLabels(const QSqlDatabase &database, QStringList &texts)
{
    TTaskResult result;
    TReportTypeList types;
    if (!types.load(result, database))
        return result.fullText();
    QSet<QString> found;
    for (const TReportType *type : types) {
        for (const TReportXml &stored : type->definitions) {
            NCReportDef definition;
            QString error;
            // An empty layout counts as unreadable and is not passed to the reader. One bad layout
            // ends the whole collection; type 12 with index 0 is reported as 12_0.
            if (stored.xml.isEmpty() || !NCReportDefReader::read(stored.xml, &definition, error))
                return QStringLiteral("Cannot read report definition %1_%2: %3")
                    .arg(stored.reportTypeNum)
                    .arg(stored.index)
                    .arg(error);
            const QStringList labels = reportLabelTexts(&definition);
            found.unite(QSet<QString>(labels.begin(), labels.end()));
        }
    }
    // The order of a hash set is not fixed, so the sort is what keeps the output the same from run
    // to run. The caller's list is replaced, not extended.
    texts = found.values();
    texts.sort();
    return QString();
}

// The texts of the courses of an exchange file marked to be translated
// (the demo school's sample course and test): each course's name and
// description and its entries' titles, by context; null on success, else
// what failed.
QString collectExchangeTexts(const QString &path, QMap<QString, QStringList> &texts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Unable to read the exchange file %1").arg(path);
    // The file must be plain XML, as SaveText writes it; the scrambled form is not undone here.
    QXmlStreamReader reader(&file);
    // Reads an attribute of the element the reader stands on, so it must be called before the next
    // readNext. Texts keep the order in which they first appear; a context whose attributes are
    // all empty gets an empty list, which writes nothing.
    const auto add = [&texts, &reader](int context, const QString &attribute) {
        const QString text = reader.attributes().value(attribute).toString();
        QStringList &list = texts[QString::fromLatin1(contentContextName(context))];
        if (!text.isEmpty() && !list.contains(text))
            list.append(text);
    };
    // Filled while reading, so an entry is taken only if its course's element came earlier in the
    // file. With course 7 marked TRANSLATE="1", later entries with COURSE_NUM 7 are kept and those
    // of unmarked courses skipped.
    QSet<QString> translatedCourses;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString course = attributes.value(QLatin1String("COURSE_NUM")).toString();
        if (reader.name() == QLatin1String("G_COURSE")
            && attributes.value(QLatin1String("TRANSLATE")) == QLatin1String("1")) {
            translatedCourses.insert(course);
            add(ccCourseName, QStringLiteral("COURSE_NAME"));
            add(ccCourseDesc, QStringLiteral("COURSE_DESC"));
        } else if (reader.name() == QLatin1String("G_COURSE_ENTRY")
                   && translatedCourses.contains(course)) {
            add(ccCourseEntryTitle, QStringLiteral("ENTRY_TITLE"));
        }
    }
    // atEnd is also true after a parse error, so only this test tells a complete file from a
    // broken one.
    if (reader.hasError())
        return QStringLiteral("The exchange file %1 does not read: %2")
            .arg(path, reader.errorString());
    return QString();
}

} // namespace

// The names of the course entry types are the literals the course view
// gives each type: read from the view's own definition, since the seed's
// courses need not hold an entry of every type.
QString collectCourseEntryTypeNames(const QSqlDatabase &database, QStringList &names)
{
    // The system table stores unquoted names in upper case, so the view's name must be given that
    // way.
    const QString sql = QStringLiteral("select rdb$view_source from rdb$relations "
                                       "where rdb$relation_name = 'VIEW_COURSE_ENTRIES'");
    TSqlQuery query(database);
    if (!query.exec(sql) || !query.next())
        return sourceQueryFailure(sql);
    // Takes the quoted literal of each numbered branch: "when 3 then 'Lesson'" gives Lesson.
    // Branches whose condition is not a plain number are passed over.
    static const QRegularExpression typeName(
        QStringLiteral("WHEN\\s+\\d+\\s+THEN\\s+'([^']+)'"),
        QRegularExpression::CaseInsensitiveOption);
    auto match = typeName.globalMatch(query.valueStringAt(0));
    while (match.hasNext())
        names << match.next().captured(1);
    // The names are appended and this tests the whole list, so the caller must pass an empty one
    // for a view without matches to be noticed.
    if (names.isEmpty())
        return QStringLiteral("The course view names no entry types");
    return QString();
}

void escapeSourceText(QString &text)
{
    // Backslashes must be doubled first: done later, this would also double those that the
    // replacements below add, and a line feed would end up as a backslash and an n instead of an
    // escape. Dropping carriage returns makes a Windows line end a single \n.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('"'), QLatin1String("\\\""));
}

QString writeTranslationSource(const QSqlDatabase &database, const QString &outputFileName,
                               const QString &notationFolder, const QStringList &extraSyllabi,
                               const QStringList &extraLevelSyllabi,
                               const QStringList &extraCourses,
                               const QStringList &excludedCourses,
                               const QStringList &exchangeFiles)
{
    QFile file(outputFileName);
    // Opening empties an existing file at once, so a later failure does not bring its old contents
    // back. Without text mode, line feeds are written unchanged on every platform.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("Unable to open output text file %1").arg(outputFileName);
    // Declared after the file so that it is destroyed first: the stream flushes its buffer on
    // destruction, on the early returns too, while the file is still open.
    TSourceWriter writer(file);
    writer.line(QStringLiteral("#if 0"));

    const TSourceNames names{extraSyllabi, extraLevelSyllabi, extraCourses, excludedCourses};
    TSqlQuery query(database);
    for (int index = 0; index < ccContentContextCount; ++index) {
        const QString context = QString::fromLatin1(contentContextName(index));
        // A context reads table.column: "g_course.course_name" has its dot at 8, giving the table
        // g_course and the column course_name. Contexts without a dot name no column; meta
        // information and report labels have sections of their own further down, because their
        // texts sit inside documents.
        const int dot = context.indexOf(QLatin1Char('.'));
        if (dot < 0 || index == ccContentExtractMetaInfo || index == ccReportLabel)
            continue;
        const QString table = context.left(dot);
        const QString column = context.mid(dot + 1);
        writer.sectionStart();
        // These names come from the view's definition, not from a column's rows, so the case is
        // settled before the table test and the query.
        if (index == ccCourseEntryTypeDesc) {
            QStringList names;
            const QString failure = collectCourseEntryTypeNames(database, names);
            if (!failure.isNull())
                return failure;
            for (const QString &text : qAsConst(names))
                writer.translation(context, text);
            continue;
        }
        // A table of the sibling product's content has no texts here.
        if (!schemaHasTable(database, table))
            continue;
        const TSourceQuery source = sourceQuery(table, column, names);
        if (!runSourceQuery(query, source))
            return sourceQueryFailure(source.sql);
        // The engine's distinct compares a text blob by its identity, not
        // its text, so the same description may come back more than once.
        QSet<QString> written;
        while (query.next()) {
            const QString text = query.valueStringAt(0);
            if (!text.isEmpty() && !written.contains(text)) {
                written.insert(text);
                writer.translation(context, text);
            }
        }
    }

    const QString metaSql = QStringLiteral("select meta_info from c_content_extract where editable = 0");
    if (!query.exec(metaSql))
        return sourceQueryFailure(metaSql);
    // One set serves all the extracts, so a text that several share is written once; sorting then
    // gives it a fixed place.
    QSet<QString> metaTexts;
    while (query.next()) {
        const QString xml = query.valueStringAt(0);
        if (!xml.isEmpty())
            collectMetaTexts(xml, metaTexts);
    }
    QStringList sortedMetaTexts = metaTexts.values();
    sortedMetaTexts.sort();
    writer.sectionStart();
    for (const QString &text : qAsConst(sortedMetaTexts))
        writer.translation(sourceMetaInfoContext, text);

    QStringList reportLabels;
    const QString reportFailure = collectReportLabels(database, reportLabels);
    if (!reportFailure.isNull())
        return reportFailure;
    writer.sectionStart();
    for (const QString &text : qAsConst(reportLabels))
        writer.translation(sourceReportLabelContext, text);

    if (!notationFolder.isEmpty()) {
        QMap<QString, QString> notationTexts;
        const QString failure = collectNotationTexts(notationFolder, notationTexts);
        if (!failure.isNull())
            return failure;
        writer.sectionStart();
        // The map runs in order of text, and each call carries the name of the file the text was
        // found in.
        for (auto it = notationTexts.cbegin(); it != notationTexts.cend(); ++it)
            writer.translation(sourceNotationContext, it.key(), it.value());
    }

    for (const QString &path : exchangeFiles) {
        QMap<QString, QStringList> exchangeTexts;
        const QString failure = collectExchangeTexts(path, exchangeTexts);
        if (!failure.isNull())
            return failure;
        writer.sectionStart();
        // Contexts come out in order of name, the texts of each in the order the file gave them.
        for (auto it = exchangeTexts.cbegin(); it != exchangeTexts.cend(); ++it) {
            for (const QString &text : it.value())
                writer.translation(it.key(), text);
        }
    }

    // Closes the block opened at the start; reached only when no section before it returned a
    // failure.
    writer.line(QStringLiteral("#endif"));
    return QString();
}
