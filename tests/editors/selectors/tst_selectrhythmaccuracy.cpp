/*
 * Checks the item texts of the tapping accuracy box and how its accuracy value maps to the current
 * item. The wording is chosen from a program-wide setting when the box is built, so the tests set
 * it before construction. The accuracy is simply the index of the current item, from 0 to 5, with
 * -1 for no item.
 */
#include "data/settings/programsettings.h"
#include "editors/selectors/selectrhythmaccuracy.h"
#include "support/testregistry.h"
#include "theory/tapenums.h"

#include <QComboBox>
#include <QTest>

// The tapping accuracy box: its six items in the wording of the rhythm-name
// setting at construction, and the index it stores.
class TestSelectRhythmAccuracy : public QObject
{
    Q_OBJECT

private slots:
    void itemsFollowTheRhythmNames_data();
    void itemsFollowTheRhythmNames();
    void accuracyIsTheCurrentIndex_data();
    void accuracyIsTheCurrentIndex();
};

void TestSelectRhythmAccuracy::itemsFollowTheRhythmNames_data()
{
    QTest::addColumn<int>("rhythmNames");
    QTest::addColumn<QStringList>("texts");
    // The last item reads the same in both wordings.
    const QString half = QStringLiteral("Half extract's smallest rhythmic value");
    QTest::newRow("British") << 0
                             << QStringList{"demi semi quaver", "dotted demi semi quaver",
                                            "semi quaver", "dotted semi quaver", "quaver", half};
    QTest::newRow("American") << 1
                              << QStringList{"32nd note", "dotted 32nd note", "16th note",
                                             "dotted 16th note", "8th note", half};
}

void TestSelectRhythmAccuracy::itemsFollowTheRhythmNames()
{
    QFETCH(int, rhythmNames);
    QFETCH(QStringList, texts);
    // Must come before the selector is built. The settings object is shared by the whole process,
    // and the value written after construction stays in it when the test ends.
    TProgramSettings::instance()->LANG_RHYTHM = rhythmNames;
    TSelectRhythmAccuracy selector;
    // A later change of the setting leaves a built selector as it is.
    TProgramSettings::instance()->LANG_RHYTHM = 1 - rhythmNames;
    auto *combo = selector.findChild<QComboBox *>(QStringLiteral("accuracy"));
    QVERIFY(combo);
    // If the box looked the setting up again later, the texts read below would be in the other
    // wording.
    QCOMPARE(selector.title(), QStringLiteral("Tapping Accuracy"));
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, texts);
    // Ties the number of items to the enum, so that a value can be used as an index; the next
    // check does so for the quaver, item 4.
    QCOMPARE(combo->count(), int(TTapEnums::NUM_RHYTAP_ACCURACY));
    QCOMPARE(combo->itemText(TTapEnums::TRhyTap_Quaver), texts.at(4));
}

void TestSelectRhythmAccuracy::accuracyIsTheCurrentIndex_data()
{
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<int>("stored");
    QTest::newRow("first") << int(TTapEnums::TRhyTap_Demi) << 0;
    QTest::newRow("dotted semiquaver") << int(TTapEnums::TRhyTap_DottedSemi) << 3;
    QTest::newRow("half the smallest") << int(TTapEnums::TRhyTap_HalfSmallest) << 5;
    // The items run from 0 to 5, so 6 selects nothing and reads back as -1, not as the last item.
    QTest::newRow("one past the items") << 6 << -1;
    QTest::newRow("negative") << -1 << -1;
}

void TestSelectRhythmAccuracy::accuracyIsTheCurrentIndex()
{
    QFETCH(int, accuracy);
    QFETCH(int, stored);
    TSelectRhythmAccuracy selector;
    QCOMPARE(selector.accuracy(), 0);
    // Starts from a valid item other than the first, so a refused value shows as -1 and cannot be
    // mistaken for an unchanged choice or the initial 0.
    selector.setAccuracy(2);
    selector.setAccuracy(accuracy);
    QCOMPARE(selector.accuracy(), stored);
}

KORVEL_TEST_MAIN(TestSelectRhythmAccuracy)
#include "tst_selectrhythmaccuracy.moc"
