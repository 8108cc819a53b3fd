/*
 * Fills a seed database with a fixed set of custom rows, loads a topic manager from it, and offers
 * helpers that turn exchange files and their XML into plain text a test can compare. The
 * constructor runs the SQL rows in array order and leaves the first error in one text, which
 * decides whether the fixture is valid. The helpers share no state with the fixture: a file goes
 * through unscrambledFile to bytes, and once a test has parsed them, childRows gives a short view
 * of one level and canonicalXml a full view of a subtree.
 */
#include "support/exchangefixture.h"

#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "data/topics/topicmanager.h"

#include <QFile>

namespace {

// The rows run one by one from top to bottom, so a row comes after the rows it names: drill
// options before their syllabus, chord and scale before their relation. The test 1000002 is
// likewise inserted before the course 1000001, whose third entry names it in TEST_NUM. Some
// siblings are put in against their number order on purpose of the data, such as level 1000004
// before 1000003, chord context 3 before 1 and home key degree 4 before 1, so code that relies on
// insertion order gives a different result from code that sorts.
const char *const exchangeFixtureRows[] = {
    // The sibling product's level tables that name dictionary rows.
    "CREATE TABLE L_CONCEPT (LEVEL_DEF_NUM INTEGER NOT NULL, CONCEPT_NUM INTEGER NOT NULL, "
    "PRIMARY KEY (LEVEL_DEF_NUM, CONCEPT_NUM))",
    "CREATE TABLE L_TERM (LEVEL_DEF_NUM INTEGER NOT NULL, TERM_NUM INTEGER NOT NULL, "
    "PRIMARY KEY (LEVEL_DEF_NUM, TERM_NUM))",
    "CREATE TABLE D_SCAHOMKEY_L (LEVEL_DEF_NUM INTEGER NOT NULL, SCALE_NUM INTEGER NOT NULL, "
    "PRIMARY KEY (LEVEL_DEF_NUM, SCALE_NUM))",
    "CREATE TABLE D_CHOSCAREL_RELATION (LEVEL_DEF_NUM INTEGER NOT NULL, CHORD_NUM INTEGER NOT "
    "NULL, PRIMARY KEY (LEVEL_DEF_NUM, CHORD_NUM))",

    "INSERT INTO G_DRILL_OPTIONS (DRILL_OPTIONS_NUM, RHYTHM_US) VALUES (1000001, 0)",
    "INSERT INTO G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) VALUES (1000002)",
    "INSERT INTO G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) VALUES (1000003)",
    "INSERT INTO G_DRILL_SOLFEGE (DRILL_OPTIONS_NUM, SYLLABLES_MOVABLE, BASE1) VALUES (1000001, 0, 'Do')",
    "INSERT INTO G_DRILL_SOLFEGE (DRILL_OPTIONS_NUM, SYLLABLES_MOVABLE, BASE1) VALUES (1000001, 1, 'do')",
    "INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SYLLABUS_DESC, CREATED_BY, "
    "DRILL_OPTIONS_NUM) VALUES (1000001, 'Exchange Syllabus', 'Levels to take along', NULL, 1000001)",

    "INSERT INTO C_CHORD (CHORD_NUM, CHORD_NAME, NOTES_MP) VALUES (1000001, 'Exchange Chord', "
    "'C E G B D')",
    "INSERT INTO C_CHORD_CONTEXT_L (CHORD_NUM, CHORD_CONTEXT_NUM) VALUES (1000001, 3)",
    "INSERT INTO C_CHORD_CONTEXT_L (CHORD_NUM, CHORD_CONTEXT_NUM) VALUES (1000001, 1)",
    "INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, NOTES_MP) VALUES (1000001, 'Exchange Scale', "
    "'C D E F# G A B')",
    "INSERT INTO C_SCALE_HOMEKEYS (SCALE_NUM, SOURCE_SCALE_NUM, DEGREE) VALUES (1000001, 1, 4)",
    "INSERT INTO C_SCALE_HOMEKEYS (SCALE_NUM, SOURCE_SCALE_NUM, DEGREE) VALUES (1000001, 1, 1)",
    "INSERT INTO C_CHORDSCALE_RELATION (CHORD_NUM, SCALE_NUM) VALUES (1000001, 1)",
    "INSERT INTO C_CHORDSCALE_RELATION (CHORD_NUM, SCALE_NUM) VALUES (1, 1000001)",
    "INSERT INTO C_CONCEPT (CONCEPT_NUM, QUESTION, ANSWER_1) VALUES (1000001, 'Exchange concept', "
    "'Its meaning')",
    "INSERT INTO C_TERM (TERM_NUM, QUESTION, ANSWER_1) VALUES (1000001, 'Exchange term', "
    "'Its meaning')",

    "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
    "VALUES (1000001, 1000001, 211, 1, 'Chords')",
    "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
    "VALUES (1000002, 1000001, 202, 1, 'Intervals')",
    "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
    "VALUES (1000004, 1000001, 204, 2, 'Scales two')",
    "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
    "VALUES (1000003, 1000001, 204, 1, 'Scales one')",
    "INSERT INTO V_CHOREC (LEVEL_DEF_NUM, CHORD_STYLE) VALUES (1000001, 0)",
    "INSERT INTO V_INTREC (LEVEL_DEF_NUM, MELODY) VALUES (1000002, 1)",
    "INSERT INTO V_SCA (LEVEL_DEF_NUM, SCALE_UP) VALUES (1000003, 1)",
    "INSERT INTO V_SCA (LEVEL_DEF_NUM, SCALE_UP) VALUES (1000004, 0)",
    "INSERT INTO L_CHORD (LEVEL_DEF_NUM, CHORD_NUM) VALUES (1000001, 1000001)",
    "INSERT INTO L_CHORD (LEVEL_DEF_NUM, CHORD_NUM) VALUES (1000001, 1)",
    "INSERT INTO L_CHORD_CONTEXT (LEVEL_DEF_NUM, CHORD_NUM, CHORD_CONTEXT_NUM) VALUES (1000001, "
    "1000001, 1)",
    "INSERT INTO L_KEY (LEVEL_DEF_NUM, TONALITY, ACCIDENTALS, SHARPS) VALUES (1000001, 1, 0, 1)",
    "INSERT INTO L_CONTROLLER (LEVEL_DEF_NUM, DEFAULT_CONTROLLER) VALUES (1000001, 0)",
    "INSERT INTO L_INTERVAL (LEVEL_DEF_NUM, GROUP_NUM, INTERVAL_NUM) VALUES (1000002, 0, 44)",
    "INSERT INTO L_SCALE (LEVEL_DEF_NUM, SCALE_NUM) VALUES (1000003, 1000001)",
    "INSERT INTO L_SCALE (LEVEL_DEF_NUM, SCALE_NUM) VALUES (1000004, 1000001)",
    "INSERT INTO L_SCALE (LEVEL_DEF_NUM, SCALE_NUM) VALUES (1000004, 1)",
    "INSERT INTO L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) VALUES "
    "(1000003, 1, 999999)",
    "INSERT INTO L_CONCEPT (LEVEL_DEF_NUM, CONCEPT_NUM) VALUES (1000002, 1000001)",
    "INSERT INTO L_TERM (LEVEL_DEF_NUM, TERM_NUM) VALUES (1000002, 1000001)",
    "INSERT INTO D_CHOSCAREL_RELATION (LEVEL_DEF_NUM, CHORD_NUM) VALUES (1000001, 1000001)",

    "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME, DRILL_OPTIONS_NUM) VALUES "
    "(1000002, 1, 'Exchange Test', 1000003)",
    "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES "
    "(1000002, 1, 0, 'Standard level')",
    "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) VALUES (1000002, 1, 20101)",
    "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME, DRILL_OPTIONS_NUM) VALUES "
    "(1000001, 0, 'Exchange Course', 1000002)",
    "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES "
    "(1000001, 1, 0, 'Scales')",
    "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES "
    "(1000001, 2, 0, 'Chords')",
    "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, TEST_NUM) VALUES "
    "(1000001, 3, 2, 'The test', 1000002)",
    "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) VALUES (1000001, 1, 1000003)",
    "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) VALUES (1000001, 2, 1000001)",
    "INSERT INTO G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, DAY_OF_WEEK) VALUES (1000001, 1, 3)",
};

} // namespace

// The seed is declared before topics in the class, so it is ready when the body runs, and it is
// destroyed after the fixture's own reference to the manager that was loaded from its database.
ExchangeFixture::ExchangeFixture()
    : topics(QSharedPointer<TTopicManager>::create())
{
    m_errorText = seed.errorText();
    for (const char *row : exchangeFixtureRows) {
        // Tested before the row is run, so a seed that failed to open runs no row at all, and a
        // failing row ends the loop with its own error kept rather than overwritten by the next
        // result.
        if (!m_errorText.isEmpty())
            return;
        m_errorText = seed.exec(QString::fromLatin1(row));
    }
    TTaskResult result;
    // Loading is skipped after an error. The topics pointer is then still not null but holds a
    // manager that was not loaded, so a test checks isValid() before it uses it.
    if (m_errorText.isEmpty() && !topics->load(result, seed.database(), 0, false))
        m_errorText = result.fullText();
}

// Reads the whole file and turns the bytes back in place with the exchange key. An unreadable file
// gives the same empty result as one without content, so a caller that must tell them apart checks
// the file itself.
QByteArray unscrambledFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    unscrambleHexBytes(bytes, exchangeScrambleKey());
    return bytes;
}

// Grandchildren and text are passed over; a parent without child elements, or a null one, gives an
// empty list.
QStringList childRows(const QDomElement &parent, const QStringList &keyAttributes)
{
    QStringList rows;
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        QString row = child.tagName();
        // The order of keyAttributes is the priority, not the order in the element. With the names
        // NUM and NAME, a child LEVEL that has NAME="Chords" and NUM="5" gives "LEVEL 5"; one with
        // NAME alone gives "LEVEL Chords". An attribute that is present but empty still ends the
        // search and leaves a trailing blank.
        for (const QString &attribute : keyAttributes) {
            if (child.hasAttribute(attribute)) {
                row += QLatin1Char(' ') + child.attribute(attribute);
                break;
            }
        }
        rows.append(row);
    }
    return rows;
}

namespace {

// Writes the element's own line, then calls itself for the child elements one level deeper. An
// element a with y="2", x="1" and a child b gives the line a x="1" y="2", then b indented by one
// blank. Text content and comments are left out, so two trees that differ in those alone compare
// as equal.
void appendCanonical(QString &text, const QDomElement &element, int depth)
{
    text += QString(depth, QLatin1Char(' ')) + element.tagName();
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList pairs;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        // The two-string arg fills both places in one pass, so a value that itself contains %1 or
        // %2 stays as it is. Values are written without XML escaping: the text is for comparing,
        // not for parsing again.
        pairs.append(QStringLiteral("%1=\"%2\"").arg(attribute.name(), attribute.value()));
    }
    pairs.sort();
    for (const QString &pair : qAsConst(pairs))
        text += QLatin1Char(' ') + pair;
    text += QLatin1Char('\n');
    // Children keep their document order, unlike attributes, so a changed order of elements shows
    // up as a difference.
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        appendCanonical(text, child, depth + 1);
}

} // namespace

QString canonicalXml(const QDomElement &element)
{
    QString text;
    appendCanonical(text, element, 0);
    return text;
}
