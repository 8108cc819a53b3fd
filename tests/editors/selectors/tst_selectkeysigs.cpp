/*
 * Puts flags and key lists into the key signature box and compares what the box gives back.
 * Helpers build the flag array from short lists of signed counts and keys from integer codes, so
 * that a data row stays readable, and turn the results back into the same form. The box tests
 * build their own widget, set a state, act on it and read it back; some load another state first
 * so that leftovers would show. The last test does the same with level rows from a seeded
 * database, using one box for all of them.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/levels/levelkeysignatures.h"
#include "editors/selectors/selectkeysigs.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QAbstractButton>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

using Flags = QList<bool>;
using Tonality = TTonalityClass::Type;

constexpr int flagCount = TSelectKeySigs::flagCount;

// Flags that show the key signature or not and select the signed counts of
// accidentals given; 0 selects none on both sides, as the box stores it.
Flags flagsOf(bool show, const QList<int> &signedCounts)
{
    Flags flags;
    // All entries are made first, because operator[] below may only reach indexes that exist.
    for (int i = 0; i < flagCount; ++i)
        flags << false;
    flags[TSelectKeySigs::showFlag] = show;
    for (int count : signedCounts) {
        // Sharps count up from sharpsFlag and flats from flatsFlag, so -3 sets flatsFlag + 3. Both
        // conditions include 0, which therefore sets the two flags without accidentals together.
        // Counts must stay within seven either way; 8 sharps would land on the first flats flag.
        if (count >= 0)
            flags[TSelectKeySigs::sharpsFlag + count] = true;
        if (count <= 0)
            flags[TSelectKeySigs::flatsFlag - count] = true;
    }
    return flags;
}

void load(TSelectKeySigs &box, const Flags &flags)
{
    bool array[flagCount];
    // value() gives false past the end of the list, so a short list loads as if it were filled up
    // with false.
    for (int i = 0; i < flagCount; ++i)
        array[i] = flags.value(i);
    box.load(array);
}

Flags stored(const TSelectKeySigs &box)
{
    bool array[flagCount];
    // Filled with a pattern that a store must overwrite wholly.
    for (int i = 0; i < flagCount; ++i)
        array[i] = i % 2 == 0;
    box.store(array);
    return Flags(std::begin(array), std::end(array));
}

// Keys written as tonality * 100 + signed count, so that a list fits a row.
QList<int> codes(const QList<TKey> &keys)
{
    // Flats count as negative, so tonality 1 with two flats becomes 98 and with two sharps 102.
    QList<int> out;
    for (const TKey &key : keys)
        out << int(key.keyTonality) * 100 + key.keySignature.signedAccidentals();
    return out;
}

// Reverses codes() by rounding to the nearest hundred before taking the count. 98 gives (98 + 50)
// / 100 = 1 and then 98 - 100 = -2, two flats of tonality 1; 202 gives tonality 2 with two sharps.
// Plain division would read 98 as tonality 0.
QList<TKey> keysOf(const QList<int> &codes)
{
    QList<TKey> keys;
    for (int code : codes) {
        // The count 0 of code 100 is written "100" with sharps; -0 cannot be.
        const int tonality = (code + 50) / 100;
        const int count = code - tonality * 100;
        keys << TKey(Tonality(tonality), qAbs(count), count >= 0);
    }
    return keys;
}

Flags flagsOfLevel(const TLevelKeySignatures &level)
{
    // The order must match the box's own flags: show, then sharps 0 to 7, then flats 0 to 7, which
    // makes 1 + 8 + 8 = 17 entries.
    Flags flags{level.showKeySignature};
    for (int n = 0; n <= TSelectKeySigs::maxAccidentals; ++n)
        flags << level.sharps[size_t(n)];
    for (int n = 0; n <= TSelectKeySigs::maxAccidentals; ++n)
        flags << level.flats[size_t(n)];
    return flags;
}

// The level tables whose rows carry the seventeen key-signature columns.
const QStringList keySignatureTables{
    QStringLiteral("V_MELCOM"),   QStringLiteral("V_MELDIC"),    QStringLiteral("V_PITDIC"),
    QStringLiteral("V_SIGSIN"),   QStringLiteral("V_CHOPRO"),    QStringLiteral("V_ADVCHOPRO"),
    QStringLiteral("V_PARDIC"),   QStringLiteral("V_ADVPARDIC"), QStringLiteral("V_JAZCHOPRO")};

} // namespace

// The key signature box: the seventeen flags in and out, the key lists of
// one tonality in and out, its two pages, and which signal a click sends.
class TestSelectKeySigs : public QObject
{
    Q_OBJECT

private slots:
    void newBox();
    // Qt Test calls the slot ending in _data first and then runs the test of the same name once
    // for each row, so the two names must stay in step.
    void flagsRoundTrip_data();
    void flagsRoundTrip();
    void singlePageKeepsTheLastRadioChecked_data();
    void singlePageKeepsTheLastRadioChecked();
    void pagesKeepTheirOwnChecks();
    void clicksSendTheirOwnSignal_data();
    void clicksSendTheirOwnSignal();
    void storeKeys_data();
    void storeKeys();
    void setKeysShowsTheTonalitiesGiven();
    void showBoxAndSizeRule();
    void seedLevelsRoundTrip();
};

void TestSelectKeySigs::newBox()
{
    TSelectKeySigs box;
    QCOMPARE(box.title(), QStringLiteral("Key Signature"));
    QVERIFY(!box.selectSingle());
    QVERIFY(box.displayShowKeySig());
    QVERIFY(box.showKeySig());
    // A new box stands on no accidentals. One button serves both sides, as the next check shows,
    // yet the store sets both flags for it.
    QCOMPARE(stored(box), flagsOf(true, {0}));
    QCOMPARE(box.flatButton(0), box.sharpButton(0));
    QCOMPARE(box.flatButton(3)->text(), QStringLiteral("3 Flats"));
    QCOMPARE(box.sharpButton(1)->text(), QStringLiteral("1 Sharp"));
    QCOMPARE(box.sharpButton(0)->text(), QStringLiteral("No sharps or flats"));
    // Counts run from 0 to 7. Beyond that the result is null, so a caller with an unchecked count
    // has to test it before use.
    QCOMPARE(box.sharpButton(8), nullptr);
}

void TestSelectKeySigs::flagsRoundTrip_data()
{
    QTest::addColumn<Flags>("loaded");
    QTest::addColumn<Flags>("expected");
    QTest::newRow("nothing") << flagsOf(false, {}) << flagsOf(false, {});
    QTest::newRow("every key signature")
        << flagsOf(true, {0, 1, 2, 3, 4, 5, 6, 7, -1, -2, -3, -4, -5, -6, -7})
        << flagsOf(true, {0, 1, 2, 3, 4, 5, 6, 7, -1, -2, -3, -4, -5, -6, -7});
    QTest::newRow("both ends") << flagsOf(false, {7, -7}) << flagsOf(false, {7, -7});
    QTest::newRow("none on both sides") << flagsOf(true, {0, -2, 3}) << flagsOf(true, {0, -2, 3});
    // Flag 9 is not read; the stored pair follows flag 1.
    Flags flatsNoneOnly = flagsOf(true, {-1});
    // Only the flats copy of the flag is added. The load passes over it, so the expected list has
    // neither flag and keeps just the one flat.
    flatsNoneOnly[TSelectKeySigs::flatsFlag] = true;
    QTest::newRow("none only on the flats side") << flatsNoneOnly << flagsOf(true, {-1});
    Flags sharpsNoneOnly = flagsOf(false, {5});
    // The sharps copy alone is enough: it checks the shared button, and the store then sets both
    // flags, which flagsOf() writes as 0.
    sharpsNoneOnly[TSelectKeySigs::sharpsFlag] = true;
    QTest::newRow("none only on the sharps side") << sharpsNoneOnly << flagsOf(false, {0, 5});
}

void TestSelectKeySigs::flagsRoundTrip()
{
    QFETCH(Flags, loaded);
    QFETCH(Flags, expected);
    TSelectKeySigs box;
    // Another selection goes in first, so a load that only added checks would leave 1, 2 or -3
    // behind.
    load(box, flagsOf(false, {1, 2, -3}));
    // The spies are made after the first load and count only what the second one sends. Setting
    // the box from code must send neither signal, or it would look like a user's click.
    QSignalSpy selected(&box, &TSelectKeySigs::keySigSelected);
    QSignalSpy show(&box, &TSelectKeySigs::showKeySigChanged);
    load(box, loaded);
    QCOMPARE(stored(box), expected);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(show.count(), 0);
}

void TestSelectKeySigs::singlePageKeepsTheLastRadioChecked_data()
{
    QTest::addColumn<Flags>("loaded");
    QTest::addColumn<Flags>("expected");
    // Sharps n are set before flats n, and n counts up.
    QTest::newRow("two flags") << flagsOf(true, {2, -2}) << flagsOf(true, {-2});
    // The load reaches 0, then 4 flats, then 5 sharps, and each radio set releases the one before,
    // so 5 is left. In the row above both counts are 2 and the flats come second, which leaves -2.
    QTest::newRow("three flags") << flagsOf(true, {0, 5, -4}) << flagsOf(true, {5});
    QTest::newRow("no flag keeps the radio before") << flagsOf(false, {}) << flagsOf(false, {-6});
}

void TestSelectKeySigs::singlePageKeepsTheLastRadioChecked()
{
    QFETCH(Flags, loaded);
    QFETCH(Flags, expected);
    TSelectKeySigs box;
    box.setSelectSingle(true);
    QVERIFY(box.selectSingle());
    load(box, flagsOf(false, {-6}));
    // Exclusive radio buttons do not let the checked one be unchecked, so uncheckAll() leaves -6
    // in place. The row without flags rests on the same rule.
    box.uncheckAll();
    QCOMPARE(stored(box), flagsOf(false, {-6}));
    load(box, loaded);
    QCOMPARE(stored(box), expected);
}

void TestSelectKeySigs::pagesKeepTheirOwnChecks()
{
    TSelectKeySigs box;
    // This load goes to the check boxes, the page a new box starts on. The radios do not change
    // with it.
    load(box, flagsOf(true, {3, -1}));
    box.setSelectSingle(true);
    QCOMPARE(box.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
    // The radio page shows its own state: none, as built.
    QCOMPARE(stored(box), flagsOf(true, {0}));
    // Now only the radios are set. Going back finds 3 and -1 still on the check boxes, and
    // returning once more finds -5 on the radios.
    load(box, flagsOf(true, {-5}));
    box.setSelectSingle(false);
    QCOMPARE(stored(box), flagsOf(true, {3, -1}));
    box.setSelectSingle(true);
    QCOMPARE(stored(box), flagsOf(true, {-5}));
}

void TestSelectKeySigs::clicksSendTheirOwnSignal_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<int>("signedCount");
    QTest::newRow("check box of a sharp") << false << 4;
    QTest::newRow("check box without accidentals") << false << 0;
    QTest::newRow("radio of a flat") << true << -7;
    QTest::newRow("radio without accidentals") << true << 0;
}

void TestSelectKeySigs::clicksSendTheirOwnSignal()
{
    QFETCH(bool, single);
    QFETCH(int, signedCount);
    TSelectKeySigs box;
    // Going to the other page and back leaves one connection per button.
    box.setSelectSingle(!single);
    box.setSelectSingle(single);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy selected(&box, &TSelectKeySigs::keySigSelected);
    QSignalSpy show(&box, &TSelectKeySigs::showKeySigChanged);

    // The show button is on in a new box, so a single click turns it off.
    QTest::mouseClick(box.showButton(), Qt::LeftButton);
    QCOMPARE(show.count(), 1);
    QCOMPARE(selected.count(), 0);
    QVERIFY(!box.showKeySig());

    QAbstractButton *button = signedCount >= 0 ? box.sharpButton(signedCount)
                                               : box.flatButton(-signedCount);
    // Check boxes and radio buttons react only to clicks on their indicator and label. The click
    // goes near the left edge, since the middle of a wide button could miss both.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(show.count(), 1);
    // A new box has 0 checked on both pages. Clicking that check box turns it off, which is the
    // one exception allowed here; clicking that radio leaves it on and must still send the signal.
    QVERIFY(button->isChecked() || (!single && signedCount == 0));

    // The page left behind sends nothing.
    box.setSelectSingle(!single);
    // click() works without the button being visible, so it does reach the page that is now
    // hidden. The count has to stay at 1.
    button->click();
    QCOMPARE(selected.count(), 1);
}

void TestSelectKeySigs::storeKeys_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<Flags>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QList<int>>("after");
    // Keys of other tonalities keep their places; the page's keys follow
    // them: none, then flats before sharps by count.
    QTest::newRow("major replaced")
        << QList<int>{101, 202, 103, 300} << flagsOf(true, {2, -2, 0, -7}) << true
        << QList<int>{202, 300, 100, 98, 102, 93};
    // Disabling the page does not protect the old keys: 101 and 103 are still removed, and nothing
    // takes their place.
    QTest::newRow("disabled page gives no keys")
        << QList<int>{101, 202, 103, 300} << flagsOf(true, {2, -2}) << false
        << QList<int>{202, 300};
    // Storing replaces instead of adding, so with nothing checked the old key 100 goes and the
    // list ends up empty.
    QTest::newRow("nothing checked") << QList<int>{100} << flagsOf(true, {}) << true << QList<int>{};
}

void TestSelectKeySigs::storeKeys()
{
    QFETCH(QList<int>, before);
    QFETCH(Flags, checked);
    QFETCH(bool, enabled);
    QFETCH(QList<int>, after);
    TSelectKeySigs box;
    load(box, checked);
    box.setEnabled(enabled);
    QList<TKey> keys = keysOf(before);
    // The list is changed in place. In the first row 101 and 103 are dropped, 202 and 300 stay,
    // and the checked 0, -2, 2 and -7 are appended as 100, 98, 102 and 93.
    box.storeKeys(keys, TTonalityClass::tonMajor);
    QCOMPARE(codes(keys), after);
}

void TestSelectKeySigs::setKeysShowsTheTonalitiesGiven()
{
    TSelectKeySigs box;
    load(box, flagsOf(true, {6}));
    // A flat count 0 selects the box without accidentals too.
    const QList<TKey> keys{TKey(TTonalityClass::tonHarmonicMinor, 0, false),
                           TKey(TTonalityClass::tonMajor, 3, true),
                           TKey(TTonalityClass::tonMelodicMinor, 2, false),
                           TKey(TTonalityClass::tonDorian, 5, true)};
    box.setKeys(keys, {TTonalityClass::tonHarmonicMinor, TTonalityClass::tonMelodicMinor});
    // Only the two minor tonalities asked for count: harmonic minor gives 0 and melodic minor -2.
    // Major and Dorian are passed over, the 6 loaded before is gone, and the show flag stays on.
    QCOMPARE(stored(box), flagsOf(true, {0, -2}));
    // With no tonality given no key matches, and the box is emptied instead of keeping its last
    // selection.
    box.setKeys(keys, {});
    QCOMPARE(stored(box), flagsOf(true, {}));
    // A count beyond seven, as a damaged key row may hold, has no button.
    box.setKeys({TKey(TTonalityClass::tonMajor, 9, true), TKey(TTonalityClass::tonMajor, 8, false),
                 TKey(TTonalityClass::tonMajor, 7, false)},
                {TTonalityClass::tonMajor});
    QCOMPARE(stored(box), flagsOf(true, {-7}));
}

void TestSelectKeySigs::showBoxAndSizeRule()
{
    QWidget window;
    // The window has no layout, so only the box itself changes its size and the sizes compared
    // below are its own doing. The window owns the box and deletes it.
    auto *box = new TSelectKeySigs(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setDisplayShowKeySig(false);
    QVERIFY(!box->displayShowKeySig());
    QVERIFY(box->findChild<QWidget *>("line_show")->isHidden());
    QCOMPARE(box->size(), box->sizeHint());
    const QSize without = box->size();
    // Hidden, the box is still set and read.
    box->setShowKeySig(false);
    QVERIFY(!stored(*box)[TSelectKeySigs::showFlag]);

    // A fixed vertical policy keeps the box from resizing itself, so its size stays as it was
    // although the show button is back. Under Preferred the next change of page takes the size
    // hint again, which is now taller.
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    box->setDisplayShowKeySig(true);
    QVERIFY(box->displayShowKeySig());
    QVERIFY(!box->findChild<QWidget *>("line_show")->isHidden());
    QCOMPARE(box->size(), without);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    box->setSelectSingle(true);
    QCOMPARE(box->size(), box->sizeHint());
    QVERIFY(box->size().height() > without.height());
}

// Every melody, chord-progression and jazz level of the seed, read in one
// batch: the box stores the flags it was given, with the pair of flags
// without accidentals following the sharps side.
void TestSelectKeySigs::seedLevelsRoundTrip()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QSqlDatabase database = seed.database();
    QList<QPair<int, QString>> levels;
    TTopicLevelBatch batch(database);
    for (const QString &table : keySignatureTables) {
        const QStringList rows = queryRows(
            database, QStringLiteral("select distinct l.LEVEL_DEF_NUM, t.TOPIC_NUM from G_LEVEL l "
                                     "join G_TOPICS t on t.TOPIC_NUM = l.TOPIC_NUM "
                                     "where t.DATABASE_NAME = '%1'")
                          .arg(table));
        for (const QString &row : rows) {
            // A row comes as one text with its columns joined by '|', here the level number and
            // then the topic number.
            const QStringList values = row.split(QLatin1Char('|'));
            QCOMPARE(values.size(), 2);
            levels.append({values[0].toInt(), table});
            // Levels are only queued here. Their rows can be picked out with selectTableRows()
            // once execute() has run.
            batch.addLevel(values[0].toInt(), values[1].toInt(), table);
        }
    }
    TTaskResult result;
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));

    TSelectKeySigs box;
    int disagreeing = 0;
    QSet<QString> tablesSeen;
    QSet<QString> patterns;
    for (const auto &level : qAsConst(levels)) {
        TSqlQuery query;
        QVERIFY2(batch.selectTableRows(result, query, level.first, level.second),
                 qPrintable(result.fullText()));
        QVERIFY(query.next());
        TLevelKeySignatures keySignatures;
        keySignatures.readColumns(query);
        Flags expected = flagsOfLevel(keySignatures);
        // A seed row may hold the two flags without accidentals apart. The box reads the sharps
        // one and stores it to both, so sharps 0 with flats 1 is expected back as 0 and 0.
        if (expected[TSelectKeySigs::sharpsFlag] != expected[TSelectKeySigs::flatsFlag]) {
            ++disagreeing;
            expected[TSelectKeySigs::flatsFlag] = expected[TSelectKeySigs::sharpsFlag];
        }
        // The flags go in as read, not as adjusted above, and into the box used for the level
        // before, so a check left over from that level would fail the comparison.
        load(box, flagsOfLevel(keySignatures));
        QVERIFY2(stored(box) == expected,
                 qPrintable(QStringLiteral("level %1 of %2").arg(level.first).arg(level.second)));
        tablesSeen.insert(level.second);
        QString pattern;
        for (bool flag : expected)
            pattern += flag ? QLatin1Char('1') : QLatin1Char('0');
        patterns.insert(pattern);
    }
    qInfo("%d levels in %d tables, %d selections, %d with the two flags without accidentals apart",
          int(levels.size()), int(tablesSeen.size()), int(patterns.size()), disagreeing);
    // These limits keep the test from passing on too little data: every table listed must have
    // given at least one level, and the levels must differ in what they select.
    QVERIFY(levels.size() > 20);
    QCOMPARE(tablesSeen.size(), keySignatureTables.size());
    QVERIFY(patterns.size() > 3);
}

KORVEL_TEST_MAIN(TestSelectKeySigs)
#include "tst_selectkeysigs.moc"
