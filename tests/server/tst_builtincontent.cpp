// The built-in content of a school the velmora-cloud program makes, as a
// logged-in student's program reads it over loopback HTTP: chord symbols,
// the progression palette's Neapolitans, chord contexts, sticking patterns
// and the first interval levels.

#include "cloud/httpibasecodec.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QTest>

namespace {

const QString school = QStringLiteral("DEMO");
const QString studentPassword = QStringLiteral("Oboe-4-ever");

} // namespace

// Setup makes a school, starts the service and logs one student in. Each row then posts a select
// in that student's session, turns the answer's records into strings and compares them with the
// expected list.
class TestBuiltInContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void rows_data();
    void rows();

private:
    TemporaryHome m_home;
    CloudServiceProcess m_service;
    // Opened once in initTestCase() and shared by all rows, which only read.
    CloudTestClient::Session m_student;
};

// The school and the student are made before the service starts, and the login needs it running.
// If any step fails, Qt Test runs none of the rows.
void TestBuiltInContent::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    QVERIFY(m_service.initSchool(school));
    QVERIFY(m_service.addUser(school, QStringLiteral("anna"), 0, studentPassword));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    m_student = CloudTestClient(m_service.port()).login(school, QStringLiteral("anna"),
                                                        studentPassword);
    QVERIFY(m_student.userNum > 0);
}

void TestBuiltInContent::cleanupTestCase()
{
    QVERIFY(m_service.stop());
}

// Each select with the rows it answers, values joined by "|".
void TestBuiltInContent::rows_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("the half-diminished seventh draws its own sign")
        << "SELECT SYMBOL FROM C_CHORD_SYMBOL WHERE CHORD_NUM = 28 ORDER BY SYMBOL_NUM"
        << QStringList{"min!7(b5)", "m!7(b5)", "!J7"};
    // Four columns are selected, yet the second expected row splits into six parts: the stored
    // values have "|" in them too, as in "bII|6" and "bIIb". The joined string alone therefore
    // doesn't show where a column ends.
    QTest::newRow("Neapolitans are flat twos")
        << "SELECT DISTINCT CS_SYM_1_MAJ, CS_SYM_2_MAJ, CS_TXT_1_MIN, CS_TXT_2_MIN "
           "FROM C_CHOPRO_CHORD WHERE CHORD_NAME_BASE STARTING WITH 'Neapolitan' ORDER BY 1"
        << QStringList{"bII|bII|bII|bII", "bII|6|bIIb|bII|6|bIIb", "bII|6|4|bIIc|bII|6|4|bIIc"};
    // True for a chord whose default context is set but has no standard entry for that chord in
    // C_CHORD_CONTEXT_L. A chord without a default passes. The %1 occurs twice and one arg() fills
    // both with the column name.
    const QString standardDefault = QStringLiteral(
        "C.%1 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM C_CHORD_CONTEXT_L L WHERE L.CHORD_NUM = "
        "C.CHORD_NUM AND L.CHORD_CONTEXT_NUM = C.%1 AND L.NON_STANDARD = 0)");
    // The select looks for offenders, in major or in minor, so the right answer has no rows; a
    // failure lists the chord numbers at fault.
    QTest::newRow("every default context is a standard one")
        << QStringLiteral("SELECT C.CHORD_NUM FROM C_CHORD C WHERE (%1) OR (%2) ORDER BY 1")
               .arg(standardDefault.arg(QStringLiteral("DEFAULT_CONTEXT_MAJOR")),
                    standardDefault.arg(QStringLiteral("DEFAULT_CONTEXT_MINOR")))
        << QStringList();
    // Also a search for offenders: each row would be a level that uses a chord in a context marked
    // as non-standard for it.
    QTest::newRow("levels play chords in standard contexts")
        << "SELECT L.LEVEL_DEF_NUM FROM L_CHORD_CONTEXT L JOIN C_CHORD_CONTEXT_L C "
           "ON C.CHORD_NUM = L.CHORD_NUM AND C.CHORD_CONTEXT_NUM = L.CHORD_CONTEXT_NUM "
           "WHERE C.NON_STANDARD <> 0 ORDER BY 1"
        << QStringList();
    QTest::newRow("the triple paradiddle")
        << "SELECT PATTERN FROM C_DRUSTI_PATTERN WHERE PATTERN_NAME = 'Triple paradiddle'"
        << QStringList{"RLRLRLRRLRLRLRLL"};
    QTest::newRow("first comparison levels start on natural notes")
        << "SELECT LEVEL_DEF_NUM, STARTNOTE_NATURAL FROM V_INTCOM "
           "WHERE LEVEL_DEF_NUM BETWEEN 20101 AND 20103 ORDER BY 1"
        << QStringList{"20101|1", "20102|1", "20103|1"};
    // No order is asked for, and none is needed, as the three expected rows are the same.
    QTest::newRow("first recognition levels start on C")
        << "SELECT START_FIXED, STARTING_NOTE FROM V_INTREC "
           "WHERE LEVEL_DEF_NUM BETWEEN 20201 AND 20203"
        << QStringList{"1|O5C", "1|O5C", "1|O5C"};
    // In the singer's own range, with a random start that is a natural note.
    QTest::newRow("first singing levels start on natural notes in the voice")
        << "SELECT LEVEL_DEF_NUM, RANGE, START_FIXED, STARTNOTE_NATURAL FROM V_INTSIN "
           "WHERE LEVEL_DEF_NUM BETWEEN 20301 AND 20304 ORDER BY 1"
        << QStringList{"20301|V|0|1", "20302|V|0|1", "20303|V|0|1", "20304|V|0|0"};
    // The fourth level is expected to have 0 for a natural start, as 20304 is in the row above, so
    // this pins the level that differs as well as the three that agree.
    QTest::newRow("first imitation levels start on natural notes in the voice")
        << "SELECT LEVEL_DEF_NUM, RANGE, START_FIXED, STARTNOTE_NATURAL FROM V_INTIMI "
           "WHERE LEVEL_DEF_NUM BETWEEN 20801 AND 20804 ORDER BY 1"
        << QStringList{"20801|V|0|1", "20802|V|0|1", "20803|V|0|1", "20804|V|0|0"};
}

void TestBuiltInContent::rows()
{
    QFETCH(QString, select);
    QFETCH(QStringList, expected);

    // The attributes that tie the request to the student's session; user number and session id
    // come from the login in initTestCase().
    const QString header = QStringLiteral("version=\"1023\" school=\"%1\" programid=\"1\" "
                                          "userNum=\"%2\" sessionId=\"%3\"")
                               .arg(school)
                               .arg(m_student.userNum)
                               .arg(m_student.id);
    QString query = select;
    // The ampersand must go first. With it, <> becomes &lt;&gt;; done last, it would escape the
    // new ampersands again and give &amp;lt;&amp;gt;, which the service would read as other text.
    query.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
    // Both values are filled in by one arg() call, so a percent sign with a digit inside the query
    // would stay as it is. The selects have their values written out, hence a bindcount of 0.
    const QString request =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sql %1 bindcount=\"0\">\n"
                       " <query>%2</query>\n</sql>\n")
            .arg(header, query);
    const CloudTestClient::Reply reply = CloudTestClient(m_service.port()).post(request.toUtf8());
    QCOMPARE(reply.status, 200);
    QDomDocument answer;
    QVERIFY(answer.setContent(reply.body));
    const QDomElement root = answer.documentElement();
    // An answer with another root, such as an error, has to fail here. Further down it would look
    // like a select without rows, which some of the data rows expect.
    QCOMPARE(root.tagName(), QStringLiteral("sqlResponse"));

    // The types stand in column order, and a record's values carry none of their own that is used
    // here: the nth value is read with the nth type.
    QList<QVariant::Type> types;
    const QDomElement fields = root.firstChildElement(QStringLiteral("fields"));
    for (QDomElement field = fields.firstChildElement(QStringLiteral("field")); !field.isNull();
         field = field.nextSiblingElement(QStringLiteral("field")))
        types << THttpIBase::typeFromName(field.attribute(QStringLiteral("type")));
    QStringList rows;
    for (QDomElement record = root.firstChildElement(QStringLiteral("record"));
         !record.isNull(); record = record.nextSiblingElement(QStringLiteral("record"))) {
        QStringList values;
        QDomElement element = record.firstChildElement(QStringLiteral("value"));
        // The loop steps through types and value elements together, so a value that can't be read
        // as its column's type fails the row at once.
        for (const QVariant::Type type : qAsConst(types)) {
            QVariant value;
            QVERIFY(THttpIBase::readValue(element, type, value));
            // Firebird pads CHAR columns with blanks to their full width; trimming lets the
            // expected strings do without them.
            values << value.toString().trimmed();
            element = element.nextSiblingElement(QStringLiteral("value"));
        }
        rows << values.join(QLatin1Char('|'));
    }
    // Order and repeats count in this comparison, so a select with several different rows needs
    // its ORDER BY.
    QCOMPARE(rows, expected);
}

KORVEL_TEST_GUILESS_MAIN(TestBuiltInContent)
#include "tst_builtincontent.moc"
