/*
 * Tests a button group in which a button can have a buddy widget, here a label whose clicks count
 * as clicks on the button. Every test starts on a freshly shown page holding four radio buttons
 * with their labels, and deleting that page afterwards keeps changes from leaking into the next
 * test. The tests address buttons by id, through calls on the group or through simulated mouse
 * clicks on the labels, and then compare the state of the group, the buttons and the labels.
 * Several of them use an id that has no button, or destroy a button or label first, to pin down
 * how the group copes.
 */
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/buttongroup.h"
#include "widgets/labelwidget.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

class TestButtonGroup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setCheckedIdWithoutButtonClearsEvenAnExclusiveGroup();
    void uncheckingTheCheckedButtonOfAnExclusiveGroup();
    void isCheckedAnswersTheDefaultForDisabledOrMissingButtons();
    void checkedIdsSkipDisabledButtons();
    void checkAllAndUncheckOthers_data();
    void checkAllAndUncheckOthers();
    void removeAndDeleteButtons();
    void clickOnABuddyClicksItsButton();
    void clickOnAFormerBuddyDoesNothing();
    void enablingAndHidingReachTheLivingBuddy();
    void pictureShowsTheCheckedAndTheDisabledButton();

private:
    void click(QWidget *widget);

    QWidget *m_page = nullptr;
    TButtonGroup *m_group = nullptr;
    // Entry i of this list and of m_labels belong together, and their id in the group is (i + 1) *
    // 10, so index 2 is id 30. Tests that delete a button or label leave a dangling entry here
    // until init() clears both lists.
    QList<QRadioButton *> m_buttons;
    QList<TLabelWidget *> m_labels;
};

void TestButtonGroup::initTestCase()
{
    // The signal spies store the button pointer in a QVariant, which needs the type known to the
    // meta-object system.
    qRegisterMetaType<QAbstractButton *>();
}

void TestButtonGroup::init()
{
    m_page = new QWidget;
    m_group = new TButtonGroup(m_page);
    auto *layout = new QGridLayout(m_page);
    const QStringList names = {QStringLiteral("Major"), QStringLiteral("Minor"),
                               QStringLiteral("Diminished"), QStringLiteral("Augmented")};
    m_buttons.clear();
    m_labels.clear();
    for (int i = 0; i < names.size(); ++i) {
        auto *button = new QRadioButton(m_page);
        auto *label = new TLabelWidget(m_page);
        label->setText(names.at(i));
        layout->addWidget(button, i, 0);
        layout->addWidget(label, i, 1);
        // Ids in tens cannot be confused with list indexes, and 99 stays free as the id of no
        // button.
        m_group->addButton(button, label, (i + 1) * 10);
        m_buttons.append(button);
        m_labels.append(label);
    }
    m_page->show();
    // Simulated clicks and the visibility checks need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
}

void TestButtonGroup::cleanup()
{
    // The page is the parent of the group, the buttons and the labels, so they go with it.
    // Whatever a test has already deleted has left its parent and is not deleted twice.
    delete m_page;
    m_page = nullptr;
}

void TestButtonGroup::click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void TestButtonGroup::setCheckedIdWithoutButtonClearsEvenAnExclusiveGroup()
{
    QVERIFY(m_group->exclusive());
    m_group->setCheckedId(20);
    QCOMPARE(m_group->checkedId(), 20);
    // No button has id 99, so nothing may stay checked, although an exclusive group normally
    // refuses to lose its checked button.
    m_group->setCheckedId(99);
    QCOMPARE(m_group->checkedId(), -1);
    // Clearing must not cost the group its exclusivity: the next check has to leave 30 alone in
    // the list.
    QVERIFY(m_group->exclusive());
    m_group->setCheckedId(30);
    QCOMPARE(m_group->checkedIds(), (QList<int>{30}));
}

void TestButtonGroup::uncheckingTheCheckedButtonOfAnExclusiveGroup()
{
    m_group->setChecked(40, true);
    // Has no effect: in an exclusive group the checked button can only be replaced by checking
    // another one.
    m_group->setChecked(40, false);
    QVERIFY(m_buttons.at(3)->isChecked());
    m_group->setChecked(99, true);
    // Unlike unchecking by id, this does empty an exclusive group, and the group is still
    // exclusive afterwards.
    m_group->uncheckAll();
    QCOMPARE(m_group->checkedId(), -1);
    QVERIFY(m_group->exclusive());
}

void TestButtonGroup::isCheckedAnswersTheDefaultForDisabledOrMissingButtons()
{
    m_group->setChecked(10, true);
    // The second argument is only a fallback. For an enabled button the real state wins over it:
    // 10 is checked and answers true against false, 20 is unchecked and answers false against
    // true.
    QVERIFY(m_group->isChecked(10, false));
    QVERIFY(!m_group->isChecked(20, true));
    m_buttons.at(1)->setEnabled(false);
    // Now that 20 is disabled its own state no longer counts, and the answer follows the fallback
    // both ways.
    QVERIFY(m_group->isChecked(20, true));
    QVERIFY(!m_group->isChecked(20, false));
    QVERIFY(m_group->isChecked(99, true));
}

void TestButtonGroup::checkedIdsSkipDisabledButtons()
{
    // Without this, checkAll() would leave a single button checked.
    m_group->setExclusive(false);
    m_group->checkAll();
    QCOMPARE(m_group->checkedIds(), (QList<int>{10, 20, 30, 40}));
    m_buttons.at(2)->setEnabled(false);
    QCOMPARE(m_group->checkedIds(), (QList<int>{10, 20, 40}));
    // Disabling the parent disables its children too, so the list becomes empty without any button
    // having been unchecked.
    m_page->setEnabled(false);
    QCOMPARE(m_group->checkedIds(), QList<int>());
}

void TestButtonGroup::checkAllAndUncheckOthers_data()
{
    QTest::addColumn<bool>("exclusive");
    QTest::addColumn<QList<int>>("afterCheckAll");
    QTest::addColumn<QList<int>>("afterUncheckOthers");
    // In the exclusive group each newly checked button unchecks the one before, so only the last,
    // 40, remains.
    QTest::newRow("exclusive") << true << QList<int>{40} << QList<int>{40};
    QTest::newRow("not exclusive") << false << QList<int>{10, 20, 30, 40} << QList<int>{20};
}

void TestButtonGroup::checkAllAndUncheckOthers()
{
    QFETCH(bool, exclusive);
    QFETCH(QList<int>, afterCheckAll);
    QFETCH(QList<int>, afterUncheckOthers);
    m_group->setExclusive(exclusive);
    m_group->checkAll();
    QCOMPARE(m_group->checkedIds(), afterCheckAll);
    // The id handed over is one that checkAll() left checked; in the exclusive group that can only
    // be 40.
    m_group->uncheckOthers(exclusive ? 40 : 20);
    QCOMPARE(m_group->checkedIds(), afterUncheckOthers);
}

void TestButtonGroup::removeAndDeleteButtons()
{
    m_group->removeButtons();
    QCOMPARE(m_group->count(), 0);
    // Removing only detaches: the button lives on, visible, without a group.
    QVERIFY(!m_buttons.at(0)->group());
    QVERIFY(m_buttons.at(0)->isVisible());

    // Added again without labels, this time with the ids 0 to 3.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_group->addButton(m_buttons.at(i), i);
    // A QPointer becomes null when its object dies, which shows the order of events:
    // deleteButtons() hides the button at once, while the object itself goes only when the event
    // loop runs, as QTRY_VERIFY lets it.
    const QPointer<QRadioButton> last = m_buttons.last();
    m_group->deleteButtons();
    QCOMPARE(m_group->count(), 0);
    QVERIFY(last);
    QVERIFY(!last->isVisible());
    QTRY_VERIFY(!last);
}

void TestButtonGroup::clickOnABuddyClicksItsButton()
{
    m_group->setCheckedId(10);
    QSignalSpy clicked(m_group, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked));
    QSignalSpy idClicked(m_group, &QButtonGroup::idClicked);

    click(m_labels.at(2));
    QCOMPARE(m_group->checkedId(), 30);
    QVERIFY(!m_buttons.at(0)->isChecked());
    // One signal of each kind: the click on the label must reach the button exactly once.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().value<QAbstractButton *>(), m_buttons.at(2));
    QCOMPARE(idClicked.count(), 1);
    QCOMPARE(idClicked.first().first().toInt(), 30);
    QCOMPARE(m_group->buddy(m_buttons.at(2)), static_cast<QWidget *>(m_labels.at(2)));
}

void TestButtonGroup::clickOnAFormerBuddyDoesNothing()
{
    // The button leaves the group (its label stays), another is replaced
    // in the table by a new buddy, a third is destroyed.
    m_group->removeButton(m_buttons.at(0));
    // Adding a button that is already in the group, with a null buddy, drops its old label and
    // keeps id 20.
    m_group->addButton(m_buttons.at(1), nullptr, 20);
    // The label of the destroyed button is still on the page, so a click on it must not lead to
    // the dead button.
    delete m_buttons.at(2);
    QSignalSpy clicked(m_group, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked));

    for (int i = 0; i < 3; ++i)
        click(m_labels.at(i));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(m_group->checkedId(), -1);
    QVERIFY(!m_buttons.at(0)->isChecked());
    QVERIFY(!m_group->buddy(m_buttons.at(1)));
}

void TestButtonGroup::enablingAndHidingReachTheLivingBuddy()
{
    m_group->setButtonEnabled(10, false);
    QVERIFY(!m_buttons.at(0)->isEnabled());
    QVERIFY(!m_labels.at(0)->isEnabled());
    m_group->setButtonVisible(10, false);
    // isHidden() tells that the widget itself was hidden, whatever the state of its page.
    QVERIFY(m_buttons.at(0)->isHidden());
    QVERIFY(m_labels.at(0)->isHidden());

    // With the label gone the buddy reads as null, and the calls that follow must act on the
    // button alone.
    delete m_labels.at(1);
    QVERIFY(!m_group->buddy(m_buttons.at(1)));
    m_group->setButtonEnabled(20, false);
    m_group->setButtonVisible(20, false);
    QVERIFY(!m_buttons.at(1)->isEnabled());
    QVERIFY(m_buttons.at(1)->isHidden());
    // An id without a button is ignored; the test passes here by getting through the call.
    m_group->setButtonEnabled(99, false);
}

void TestButtonGroup::pictureShowsTheCheckedAndTheDisabledButton()
{
    m_group->setCheckedId(20);
    m_group->setButtonEnabled(40, false);
    const WidgetPicture picture(m_page, QStringLiteral("buttongroup"));
    QVERIFY(picture.part(m_buttons.at(1)) != picture.part(m_buttons.at(0)));
    // Two unchecked, enabled buttons look identical, so the difference found above comes from the
    // check and not from the position on the page.
    QCOMPARE(picture.part(m_buttons.at(2)), picture.part(m_buttons.at(0)));
    // The buddy of the disabled button is greyed with it.
    const int enabledText = WidgetPicture::darkest(picture.part(m_labels.at(0)));
    const int disabledText = WidgetPicture::darkest(picture.part(m_labels.at(3)));
    // A higher value is a lighter pixel. With the enabled text at 20, for example, the disabled
    // text must be above 80.
    QVERIFY2(disabledText > enabledText + 60,
             qPrintable(QStringLiteral("%1 against %2").arg(disabledText).arg(enabledText)));
}

KORVEL_TEST_MAIN(TestButtonGroup)
#include "tst_buttongroup.moc"
