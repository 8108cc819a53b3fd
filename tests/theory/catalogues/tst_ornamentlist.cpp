/*
 * Checks the ornament catalogue from the database row to the picture shown. One ornament is
 * inserted into a seeded database and loaded, with a different solid colour in each picture
 * column, so that the colour of the result tells which column was chosen. The scaling test and the
 * group selections need no database and work on a pixmap and a list built in memory.
 */
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/ornamentlist.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

// The ornament catalogue: it ships empty, and reads ornaments a content
// pack adds, choosing among their picture forms and fitting them to the
// screen. The pictures here are fixtures made as the packs make them.
class TestOrnamentList : public QObject
{
    Q_OBJECT

private slots:
    void seedShipsNoOrnament();
    void picturesFollowTheForms_data();
    void picturesFollowTheForms();
    void fitPicture_data();
    void fitPicture();
    void groupSelections();
};

namespace {

// A picture of one colour, so a test can tell which form came back.
QByteArray fixturePng(const QSize &size, QColor colour)
{
    // A new QImage of a given size has undefined pixels until it is filled.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into bytes, so bytes must be declared first and outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QColor colourOf(const QPixmap &picture)
{
    // One pixel is enough, as the fixtures are a single colour and stay so when scaled down.
    return picture.toImage().pixelColor(0, 0);
}

// Loads the seed's catalogue after inserting one ornament with the
// pictures given (a null array stays NULL).
bool loadWithOrnament(TOrnamentList &ornaments, const QList<QByteArray> &pictures)
{
    // The database ends with this function, while the caller goes on to use the pictures, so the
    // list has to hold them itself.
    SeedDatabase seed;
    TTaskResult result;
    TSqlQuery insert(seed.database());
    if (!insert.prepare(result, QStringLiteral(
                                    "INSERT INTO C_ORNAMENT (ORNAMENT_NUM, QUESTION_TEXT, ORN_DESC, "
                                    "ORNAMENT_GROUP, ORNAMENT_TYPE, USE_IN_TYPE_QUESTIONS, QUESTION, "
                                    "ANSWER, QUESTION_ACC, ANSWER_ACC, ANSWER_TURN) VALUES (1, "
                                    "'Which ornament is this?', 'A trill', 2, 0, 1, :q, :a, :qa, "
                                    ":aa, :at)")))
        return false;
    // In the same order as the pictures argument, which must have five entries: question, answer,
    // both accidental forms, then the answer with a turn. There is no turn form of the question.
    const QStringList names{":q", ":a", ":qa", ":aa", ":at"};
    // A null array is bound as a typed NULL. An empty array that is not null would be stored as an
    // empty blob, which is a different case.
    for (int i = 0; i < names.size(); ++i)
        insert.bindValue(names.at(i), pictures.at(i).isNull() ? QVariant(QVariant::ByteArray)
                                                               : QVariant(pictures.at(i)));
    // The load runs only if the insert succeeded, and over the same connection.
    return insert.exec(result) && ornaments.load(result, seed.database());
}

} // namespace

void TestOrnamentList::seedShipsNoOrnament()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TOrnamentList ornaments;
    TTaskResult result;
    QVERIFY2(ornaments.load(result, seed.database()), qPrintable(result.fullText()));
    // A table without rows is a successful load, not an error.
    QVERIFY(ornaments.isEmpty());
    QCOMPARE(TOrnament::typeNames().size(), 7);
}

void TestOrnamentList::picturesFollowTheForms_data()
{
    QTest::addColumn<bool>("withAccidentalForms");
    QTest::addColumn<bool>("accidental");
    QTest::addColumn<bool>("turn");
    QTest::addColumn<QColor>("question");
    QTest::addColumn<QColor>("answer");
    // Red and green are the plain question and answer, blue and yellow the accidental forms, cyan
    // the answer with a turn.
    QTest::newRow("plain") << true << false << false << QColor(Qt::red) << QColor(Qt::green);
    QTest::newRow("accidental form") << true << true << false << QColor(Qt::blue)
                                     << QColor(Qt::yellow);
    // When both forms are asked for and exist, the accidental form wins over the turn: yellow, not
    // cyan.
    QTest::newRow("both forms asked: accidental") << true << true << true << QColor(Qt::blue)
                                                  << QColor(Qt::yellow);
    // The question stays red because the turn affects only the answer.
    QTest::newRow("turn form") << true << false << true << QColor(Qt::red) << QColor(Qt::cyan);
    QTest::newRow("NULL accidental forms give the plain pictures")
        << false << true << false << QColor(Qt::red) << QColor(Qt::green);
    // Without an accidental answer the turn form is tried before the plain one, so the result is
    // cyan and not green.
    QTest::newRow("NULL accidental answer, turn asked")
        << false << true << true << QColor(Qt::red) << QColor(Qt::cyan);
}

void TestOrnamentList::picturesFollowTheForms()
{
    QFETCH(bool, withAccidentalForms);
    QFETCH(bool, accidental);
    QFETCH(bool, turn);
    QFETCH(QColor, question);
    QFETCH(QColor, answer);
    const QSize size(40, 24);
    // A default-constructed QByteArray is null, which loadWithOrnament stores as NULL.
    const QByteArray absent;
    TOrnamentList ornaments;
    QVERIFY(loadWithOrnament(
        ornaments, {fixturePng(size, Qt::red), fixturePng(size, Qt::green),
                    withAccidentalForms ? fixturePng(size, Qt::blue) : absent,
                    withAccidentalForms ? fixturePng(size, Qt::yellow) : absent,
                    fixturePng(size, Qt::cyan)}));
    QCOMPARE(ornaments.count(), 1);
    const TOrnament *ornament = ornaments.findOrnament(1);
    QCOMPARE(ornament->questionAcc.isNull(), !withAccidentalForms);
    QCOMPARE(colourOf(ornament->questionPicture(accidental, 1.0)), question);
    QCOMPARE(colourOf(ornament->answerPicture(accidental, turn, 1.0)), answer);
    // At a pixel ratio of 1 the stored 40 by 24 picture is halved.
    QCOMPARE(ornament->answerPicture(accidental, turn, 1.0).size(), QSize(20, 12));
}

void TestOrnamentList::fitPicture_data()
{
    QTest::addColumn<double>("devicePixelRatio");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("reported");
    // Pictures are stored at twice their screen size. Below a ratio of 2 they are halved, 100 by
    // 60 to 50 by 30, and report 1, even at 1.5. From 2 upwards they keep their pixels and report
    // 2, so a ratio of 3 does not shrink them on screen.
    QTest::newRow("1.5 halves") << 1.5 << QSize(50, 30) << 1.0;
    QTest::newRow("1 halves") << 1.0 << QSize(50, 30) << 1.0;
    QTest::newRow("2 keeps") << 2.0 << QSize(100, 60) << 2.0;
    QTest::newRow("3 keeps at 2") << 3.0 << QSize(100, 60) << 2.0;
}

void TestOrnamentList::fitPicture()
{
    QFETCH(double, devicePixelRatio);
    QFETCH(QSize, size);
    QFETCH(double, reported);
    QPixmap stored;
    QVERIFY(stored.loadFromData(fixturePng(QSize(100, 60), Qt::magenta), "PNG"));
    const QPixmap fitted = TOrnament::fitPicture(stored, devicePixelRatio);
    // QPixmap::size() counts device pixels, so the kept picture reads 100 by 60 although it takes
    // up 50 by 30 on screen.
    QCOMPARE(fitted.size(), size);
    QCOMPARE(fitted.devicePixelRatio(), reported);
}

void TestOrnamentList::groupSelections()
{
    TOrnamentList ornaments;
    // Each pair is number and group: 1, 2 and 4 are in group 2, and 3 is alone in group 5. The
    // type is ten times the number, so the lookups by type cannot pass by mixing it up with the
    // number.
    for (const auto &entry : {qMakePair(1, 2), qMakePair(2, 2), qMakePair(3, 5), qMakePair(4, 2)}) {
        auto *ornament = new TOrnament;
        ornament->number = entry.first;
        ornament->group = entry.second;
        ornament->type = entry.first * 10;
        ornaments.append(ornament);
    }
    TOrnamentList out;
    // Group first, then the number to leave out: of 1, 2 and 4 in group 2, ornament 2 is dropped.
    ornaments.othersInGroup(out, 2, 2);
    // The result only borrows the pointers from the full list. If it owned them too, each ornament
    // would be deleted twice.
    QVERIFY(!out.owns());
    QCOMPARE(out.ornamentNumbers(), QList<int>({1, 4}));
    // Leaving out the only member of group 5 gives nothing. It also shows that the earlier result,
    // 1 and 4, is cleared and not added to.
    ornaments.othersInGroup(out, 5, 3);
    QVERIFY(out.isEmpty());
    ornaments.outsideGroup(out, 2);
    QCOMPARE(out.ornamentNumbers(), QList<int>{3});
    // The result follows the order of the request, not of the catalogue, and the unknown number 7
    // is passed over.
    ornaments.ornamentsByNumbers(out, {4, 7, 1});
    QCOMPARE(out.ornamentNumbers(), QList<int>({4, 1}));
    QCOMPARE(ornaments.findByType(30)->number, 3);
    // 5 is a group here but not a type, so the lookup gives null.
    QVERIFY(!ornaments.findByType(5));
}

KORVEL_TEST_MAIN(TestOrnamentList)
#include "tst_ornamentlist.moc"
