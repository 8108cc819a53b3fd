/*
 * Tests the attempt selector through its radio buttons, its combo box of attempts and its setters,
 * with signal spies to tell announced changes from silent ones. Attempt numbers start at 1 and
 * combo indexes at 0, so attempt 3 sits at index 2 in these checks. Where a test counts signals,
 * the place at which its spy is created decides which steps are counted. Widgets are looked up by
 * object name, so those names are part of what the tests rely on.
 */
#include "editors/selectors/selectcourseattempts.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// The course attempt box: the attempt types by click and by code, the
// signals sent for user changes only, and the refill of the attempts with
// its clamping.
class TestSelectCourseAttempts : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheLastAttempt();
    void clicksAnnounceTheType_data();
    void clicksAnnounceTheType();
    void typeSetByCodeIsSilent();
    void refillClampsAndAnnounces();
    void refillKeepsTheSingleAttempt();
    void chosenAttemptAnnounced();
    void attemptNumberOnlyForASingleAttempt_data();
    void attemptNumberOnlyForASingleAttempt();
    void visibilityProperties();
};

namespace {

TComboBox *attempts(const TSelectCourseAttempts &selector)
{
    return selector.findChild<TComboBox *>(QStringLiteral("comboAttempts"));
}

// Looks up radios and check boxes alike through their common base class. A name that matches no
// child gives a null pointer, which the callers do not test for.
QAbstractButton *button(const TSelectCourseAttempts &selector, const char *name)
{
    return selector.findChild<QAbstractButton *>(QLatin1String(name));
}

// Aims at the indicator near the left edge, since a radio or check box stretched by its layout
// ignores clicks beyond its text.
void clickIndicator(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

QStringList texts(const TComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

} // namespace

void TestSelectCourseAttempts::startsWithTheLastAttempt()
{
    TSelectCourseAttempts selector;
    QCOMPARE(selector.objectName(), QStringLiteral("TSelectCourseAttempts"));
    QCOMPARE(selector.attemptType(), int(TSelectCourseAttempts::AttemptLast));
    QCOMPARE(texts(attempts(selector)), QStringList{"Attempt 1"});
    // Attempt 1 is selected although the combo box is locked, which agrees with the attempt number
    // of 1 read below.
    QCOMPARE(attempts(selector)->currentIndex(), 0);
    QVERIFY(!attempts(selector)->isEnabled());
    QVERIFY(!button(selector, "cbAttemptBestDetailed")->isEnabled());
    QCOMPARE(selector.attemptNumber(), 1);
    QVERIFY(!selector.useDetailed());
}

void TestSelectCourseAttempts::clicksAnnounceTheType_data()
{
    // The object name of the radio to click. The "last" type has no row: it is checked from the
    // start, so a click on it would change nothing.
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("type");
    QTest::newRow("best") << "rbAttemptBest" << int(TSelectCourseAttempts::AttemptBest);
    QTest::newRow("all") << "rbAttemptAll" << int(TSelectCourseAttempts::AttemptAll);
    QTest::newRow("combined") << "rbAttemptCombined"
                              << int(TSelectCourseAttempts::AttemptCombined);
    QTest::newRow("single") << "rbAttemptSingle" << int(TSelectCourseAttempts::AttemptSingle);
}

void TestSelectCourseAttempts::clicksAnnounceTheType()
{
    QFETCH(QString, radio);
    QFETCH(int, type);
    TSelectCourseAttempts selector;
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    // The spies start after the selector is built and shown, so they record the clicks only.
    QSignalSpy types(&selector, &TSelectCourseAttempts::attemptTypeChanged);
    QSignalSpy numbers(&selector, &TSelectCourseAttempts::attemptNumChanged);
    clickIndicator(selector.findChild<QRadioButton *>(radio));
    // One click switches two radios, the old one off and the new one on, but the change of type
    // must be announced once.
    QCOMPARE(types.count(), 1);
    QCOMPARE(types.first().first().toInt(), type);
    QCOMPARE(selector.attemptType(), type);
    // Each extra control belongs to one type: the list of attempts to the single attempt, the
    // detailed box to the best attempt.
    QCOMPARE(attempts(selector)->isEnabled(), type == TSelectCourseAttempts::AttemptSingle);
    QCOMPARE(button(selector, "cbAttemptBestDetailed")->isEnabled(),
             type == TSelectCourseAttempts::AttemptBest);
    QVERIFY(numbers.isEmpty());
    // For the other types the detailed box is disabled and a click on it would have no effect.
    if (type != TSelectCourseAttempts::AttemptBest)
        return;
    // Switching detailed scores is announced as a change of type.
    clickIndicator(button(selector, "cbAttemptBestDetailed"));
    QVERIFY(selector.useDetailed());
    QCOMPARE(types.count(), 2);
    QCOMPARE(types.last().first().toInt(), type);
}

void TestSelectCourseAttempts::typeSetByCodeIsSilent()
{
    TSelectCourseAttempts selector;
    QSignalSpy types(&selector, &TSelectCourseAttempts::attemptTypeChanged);
    selector.setAttemptType(TSelectCourseAttempts::AttemptSingle);
    QCOMPARE(selector.attemptType(), int(TSelectCourseAttempts::AttemptSingle));
    QVERIFY(attempts(selector)->isEnabled());
    // 7 is no known type, so the call must leave the single attempt chosen and not clear the
    // radios.
    selector.setAttemptType(7);
    QCOMPARE(selector.attemptType(), int(TSelectCourseAttempts::AttemptSingle));
    selector.setUseDetailed(true);
    QVERIFY(selector.useDetailed());
    // Covers all the calls above: the valid type, the unknown one and the detailed switch.
    QVERIFY(types.isEmpty());
}

void TestSelectCourseAttempts::refillClampsAndAnnounces()
{
    TSelectCourseAttempts selector;
    QSignalSpy numbers(&selector, &TSelectCourseAttempts::attemptNumChanged);
    // The first argument is the number of attempts, the second the attempt to select. Attempt 5 of
    // 3 is cut to attempt 3, at index 2, and since this is not what was asked for, the signal
    // reports 3.
    selector.setAttemptCount(3, 5);
    QCOMPARE(texts(attempts(selector)), (QStringList{"Attempt 1", "Attempt 2", "Attempt 3"}));
    QCOMPARE(attempts(selector)->currentIndex(), 2);
    QCOMPARE(numbers.count(), 1);
    QCOMPARE(numbers.first().first().toInt(), 3);
    // The same count again changes nothing, whatever is asked for.
    selector.setAttemptCount(3, 1);
    // Attempt 1 was asked for, but with an unchanged count the call has no effect and attempt 3
    // stays selected.
    QCOMPARE(attempts(selector)->currentIndex(), 2);
    QCOMPARE(numbers.count(), 1);
    // A refill within the count is silent.
    selector.setAttemptCount(4, 2);
    QCOMPARE(attempts(selector)->count(), 4);
    // Attempt 2 exists among the 4, so it is selected at index 1 and the signal count stays at 1.
    QCOMPARE(attempts(selector)->currentIndex(), 1);
    QCOMPARE(numbers.count(), 1);
    // A count below 1 counts as 1.
    selector.setAttemptCount(0, 0);
    QCOMPARE(texts(attempts(selector)), QStringList{"Attempt 1"});
}

void TestSelectCourseAttempts::refillKeepsTheSingleAttempt()
{
    TSelectCourseAttempts selector;
    selector.setAttemptCount(4, 3);
    // Set after the filling, so attempt 3 is already selected when the type becomes single.
    selector.setAttemptType(TSelectCourseAttempts::AttemptSingle);
    // 0 names no attempt. For a single attempt the selection is then carried over to the new list:
    // attempt 3 remains at index 2 although the list was refilled with six entries.
    selector.setAttemptCount(6, 0);
    QCOMPARE(attempts(selector)->currentIndex(), 2);
    QCOMPARE(selector.attemptNumber(), 3);
    // Other types start again from the first attempt.
    selector.setAttemptType(TSelectCourseAttempts::AttemptLast);
    selector.setAttemptCount(5, 0);
    // Attempt 3 was selected before this refill, so index 0 shows that the earlier selection was
    // dropped.
    QCOMPARE(attempts(selector)->currentIndex(), 0);
}

void TestSelectCourseAttempts::chosenAttemptAnnounced()
{
    TSelectCourseAttempts selector;
    // The list and the type are prepared before the spy exists, so whatever these calls send is
    // not counted.
    selector.setAttemptCount(3, 1);
    selector.setAttemptType(TSelectCourseAttempts::AttemptSingle);
    QSignalSpy numbers(&selector, &TSelectCourseAttempts::attemptNumChanged);
    // Changing the combo box directly stands for the user's choice. Index 1 must be announced as
    // attempt 2, and once only.
    attempts(selector)->setCurrentIndex(1);
    QCOMPARE(numbers.count(), 1);
    QCOMPARE(numbers.first().first().toInt(), 2);
    QCOMPARE(selector.attemptNumber(), 2);
}

// Attempt 4 of 5 is selected in every row, but it is reported only for the single type; the other
// types give 1.
void TestSelectCourseAttempts::attemptNumberOnlyForASingleAttempt_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::newRow("last") << int(TSelectCourseAttempts::AttemptLast) << 1;
    QTest::newRow("all") << int(TSelectCourseAttempts::AttemptAll) << 1;
    QTest::newRow("combined") << int(TSelectCourseAttempts::AttemptCombined) << 1;
    QTest::newRow("best") << int(TSelectCourseAttempts::AttemptBest) << 1;
    QTest::newRow("single") << int(TSelectCourseAttempts::AttemptSingle) << 4;
}

void TestSelectCourseAttempts::attemptNumberOnlyForASingleAttempt()
{
    QFETCH(int, type);
    TSelectCourseAttempts selector;
    // Comes before the type is set: the selection at index 3 is the same for every row, and only
    // the type decides whether it counts.
    selector.setAttemptCount(5, 4);
    selector.setAttemptType(type);
    QTEST(selector.attemptNumber(), "number");
}

void TestSelectCourseAttempts::visibilityProperties()
{
    TSelectCourseAttempts selector;
    QVERIFY(selector.attemptBestVisible());
    selector.setProperty("attemptBestVisible", false);
    // The selector is never shown in this test, so isVisible() would be false for every child.
    // isHidden() tells only whether the button itself was hidden.
    QVERIFY(button(selector, "rbAttemptBest")->isHidden());
    QVERIFY(!selector.attemptDetailedVisible());
    selector.setProperty("attemptDetailedVisible", true);
    // The detailed box and the best-attempt radio are switched separately: showing the first must
    // not bring back the second.
    QVERIFY(selector.attemptDetailedVisible());
    QVERIFY(!selector.attemptBestVisible());
    selector.setProperty("attemptAllVisible", false);
    selector.setProperty("attemptCombinedVisible", false);
    QVERIFY(!selector.property("attemptAllVisible").toBool());
    QVERIFY(button(selector, "rbAttemptCombined")->isHidden());
    // Hiding the other types must leave the single-attempt radio in place.
    QVERIFY(!button(selector, "rbAttemptSingle")->isHidden());
}

KORVEL_TEST_MAIN(TestSelectCourseAttempts)
#include "tst_selectcourseattempts.moc"
