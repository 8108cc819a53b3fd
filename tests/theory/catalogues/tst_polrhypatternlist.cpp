/*
 * Loads polyrhythm patterns from a seeded database into the catalogue that polyRhythmPatterns()
 * shares across the process, then checks what the catalogue holds or why the load was refused.
 * Most tests replace the rows of C_POLRHY_PATTERN with their own before loading, so the outcome
 * depends only on what they insert. The helpers build that input: one writes a small score, one
 * wraps it in an INSERT, and one measures a stored score by reading its XML directly instead of
 * through the score model.
 */
#include "core/base/taskresult.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationscore.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/polrhypatternlist.h"
#include "theory/timesigdata.h"

#include <QTest>
#include <QXmlStreamReader>

class TestPolRhyPatternList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void seedPatternsFillOneBarInTwoParts();
    void refusedNotationStopsTheLoad_data();
    void refusedNotationStopsTheLoad();
    void nullTemposReadZero();
    void emptyTableLoads();
    void setPatternsPointsIntoTheCatalogue();
};

namespace {

// A bar of two crotchets in each of the parts.
QString score(int parts)
{
    // The part list and the part bodies grow side by side, so the ids P1, P2 and so on agree
    // between them however many parts are asked for.
    QString list;
    QString bodies;
    for (int part = 1; part <= parts; ++part) {
        list += QStringLiteral("<score-part id=\"P%1\"/>").arg(part);
        bodies += QStringLiteral("<part id=\"P%1\"><measure number=\"1\"><attributes><divisions>1"
                                 "</divisions></attributes><note><rest/><duration>2</duration>"
                                 "</note></measure></part>")
                      .arg(part);
    }
    return QStringLiteral("<score-partwise><part-list>%1</part-list>%2</score-partwise>").arg(list, bodies);
}

// The tempos argument fills two columns at once, which is how "NULL, NULL" stores nulls in both.
// The notation lands between single quotes and so must not contain one itself; score() uses double
// quotes for its attributes.
QString insertRow(int number, int sortKey, const QString &notation, const QString &tempos = "60, 80")
{
    return QStringLiteral("INSERT INTO C_POLRHY_PATTERN (PATTERN_NUM, PATTERN_NAME, SORT_KEY, "
                          "DEFAULT_TEMPO_MIN, DEFAULT_TEMPO_MAX, NOTATION_XML) "
                          "VALUES (%1, 'Pattern %1', %2, %3, '%4')")
        .arg(number)
        .arg(sortKey)
        .arg(tempos, notation);
}

// Per part, whether its notes' durations fill its bar exactly.
QList<bool> partsFillTheirBar(const QByteArray &notation)
{
    // Only the sum starts again with each part. The divisions and the bar length carry over, so a
    // part that states no time signature is measured against the last one read. The sum runs over
    // the whole part, so a part passes only if it holds a single full bar.
    QList<bool> filled;
    QXmlStreamReader reader(notation);
    int divisions = 0;
    int barLength = 0;
    int sum = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        // A part that ends before any time signature was read has a bar length of 0 and counts as
        // not filled, even though its sum may be 0 as well.
        if (reader.isEndElement() && reader.name() == QLatin1String("part"))
            filled.append(barLength > 0 && sum == barLength);
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("part")) {
            sum = 0;
        } else if (reader.name() == QLatin1String("divisions")) {
            divisions = reader.readElementText().toInt();
        } else if (reader.name() == QLatin1String("time")) {
            // The first two children of the element are taken as beats and beat type, in that
            // order.
            reader.readNextStartElement();
            const int beats = reader.readElementText().toInt();
            reader.readNextStartElement();
            const int beatType = reader.readElementText().toInt();
            // The divisions must already have been read. With 6 divisions to the crotchet, 2/4
            // gives 6 * 2 * 4 / 4 = 12. A beat type of 0 gives length 0 instead of a division by
            // zero.
            barLength = beatType > 0 ? divisions * beats * 4 / beatType : 0;
        } else if (reader.name() == QLatin1String("duration")) {
            sum += reader.readElementText().toInt();
        }
    }
    // Broken XML adds one more false, so the list cannot equal {true, true} even if both parts
    // were read before the error.
    if (reader.hasError())
        filled.append(false);
    return filled;
}

} // namespace

void TestPolRhyPatternList::init()
{
    // Qt Test calls this before each test function and each data row, so no patterns carry over
    // from the previous load.
    polyRhythmPatterns().clear();
}

void TestPolRhyPatternList::cleanup()
{
    polyRhythmPatterns().clear();
}

void TestPolRhyPatternList::seedPatternsFillOneBarInTwoParts()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TPolRhyPatternList &list = polyRhythmPatterns();
    TTaskResult result;
    // The notation reader names time signatures through the catalogue.
    QVERIFY(TTimeSigData::load(result, seed.database()));
    QVERIFY2(list.load(result, seed.database()), qPrintable(result.message() + result.detail()));

    QStringList names;
    for (const TPolRhyPattern *pattern : list) {
        names.append(pattern->shownName);
        TNotationScore score;
        QCOMPARE(TNotationDocument::loadFromData(score, pattern->notation), QString());
        QCOMPARE(score.partCount(), 2);
        QCOMPARE(partsFillTheirBar(pattern->notation), QList<bool>({true, true}));
        QVERIFY(pattern->defaultTempoMin > 0);
        QVERIFY(pattern->defaultTempoMin <= pattern->defaultTempoMax);
    }
    // Only the presence of these names is required; the seed may hold further patterns, in any
    // order.
    for (const char *ratio : {"3 against 2", "2 against 3", "4 against 3", "3 against 4",
                                 "5 against 4", "5 against 3"})
        QVERIFY2(names.contains(QLatin1String(ratio)), ratio);
}

void TestPolRhyPatternList::refusedNotationStopsTheLoad_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("message");
    // A wrong part count is explained by the message alone, while a failed read of the notation
    // also fills the detail.
    QTest::addColumn<bool>("hasDetail");

    const QString parts = QStringLiteral("Polyrhythm notation must only have 2 parts.  Pattern number = 72.");
    QTest::newRow("one part") << score(1) << parts << false;
    QTest::newRow("three parts") << score(3) << parts << false;
    QTest::newRow("unreadable")
        << QStringLiteral("<notation version=\"3\"/>")
        << QStringLiteral("Unable to load polyrhythm notation for pattern number = 72.") << true;
}

void TestPolRhyPatternList::refusedNotationStopsTheLoad()
{
    QFETCH(QString, notation);
    QFETCH(QString, message);
    QFETCH(bool, hasDetail);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The refused row sits between two good ones by number and by sort key, which shows on which
    // side of it the load stops.
    QCOMPARE(seed.exec("DELETE FROM C_POLRHY_PATTERN"), QString());
    QCOMPARE(seed.exec(insertRow(71, 1, score(2))), QString());
    QCOMPARE(seed.exec(insertRow(72, 2, notation)), QString());
    QCOMPARE(seed.exec(insertRow(73, 3, score(2))), QString());

    TPolRhyPatternList &list = polyRhythmPatterns();
    TTaskResult result;
    QVERIFY(!list.load(result, seed.database()));
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), TPolRhyPatternList::NotationErrorCode);
    QCOMPARE(!result.detail().isEmpty(), hasDetail);
    // Pattern 71, loaded before the refusal, stays in the list, and 73 is never reached.
    QCOMPARE(list.patternNumbers(), QList<int>{71});
}

void TestPolRhyPatternList::nullTemposReadZero()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(seed.exec("DELETE FROM C_POLRHY_PATTERN"), QString());
    QCOMPARE(seed.exec(insertRow(9, 1, score(2), "NULL, NULL")), QString());

    TPolRhyPatternList &list = polyRhythmPatterns();
    TTaskResult result;
    QVERIFY(list.load(result, seed.database()));
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first()->defaultTempoMin, 0);
    QCOMPARE(list.first()->defaultTempoMax, 0);
    QCOMPARE(list.first()->shownName, QStringLiteral("Pattern 9"));
}

void TestPolRhyPatternList::emptyTableLoads()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(seed.exec("DELETE FROM C_POLRHY_PATTERN"), QString());
    TPolRhyPatternList &list = polyRhythmPatterns();
    TTaskResult result;
    QVERIFY(list.load(result, seed.database()));
    QVERIFY(list.isEmpty());
}

void TestPolRhyPatternList::setPatternsPointsIntoTheCatalogue()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY(TTimeSigData::load(result, seed.database()));
    QVERIFY(polyRhythmPatterns().load(result, seed.database()));
    TPolRhyPattern *five = polyRhythmPatterns().findPattern(5);
    QVERIFY(five);
    {
        TPolRhyPatternList selection;
        // The repeated 5 is kept twice and the unknown 999 is dropped, which leaves two entries.
        // Both are the catalogue's own object, not copies.
        selection.setPatterns({5, 5, 999});
        QCOMPARE(selection.size(), 2);
        QCOMPARE(selection.at(0), five);
        QCOMPARE(selection.at(1), five);
        QVERIFY(!selection.owns());
    }
    // The selection left the catalogue's patterns alone.
    QCOMPARE(polyRhythmPatterns().findPattern(5), five);
    // Reads through the pointer after the selection is gone, so the pattern must have outlived it.
    QCOMPARE(five->number, 5);
}

KORVEL_TEST_GUILESS_MAIN(TestPolRhyPatternList)
#include "tst_polrhypatternlist.moc"
