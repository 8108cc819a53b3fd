/*
 * Drives a TSelectStartingPitch through its setters, its showNote property and real mouse clicks,
 * and compares the number it reports with the radio that is checked. One helper reads the number
 * through the out-parameter, the other finds the checked radio's object name through the button
 * group. The cases pair 0 with "chord", 1 with "note" and 2 with "cadence", so a mix-up between
 * number and radio shows in one of the two.
 */
#include "editors/selectors/selectstartingpitch.h"
#include "support/testregistry.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTest>

namespace {

int read(const TSelectStartingPitch &box)
{
    // No case expects -7, so a startingPitch() that left its argument untouched would fail the
    // comparison instead of passing as 0.
    int value = -7;
    box.startingPitch(value);
    return value;
}

// The checked radio's object name, empty when none is checked.
QString checkedName(const TSelectStartingPitch &box)
{
    QAbstractButton *button = box.buttons()->checkedButton();
    return button ? button->objectName() : QString();
}

} // namespace

// The starting pitch box: the value of each radio, what a hidden tonic
// note and values without a radio leave alone, and the size after hiding.
class TestSelectStartingPitch : public QObject
{
    Q_OBJECT

private slots:
    void newBox();
    void setAndRead_data();
    void setAndRead();
    void hidingTheCheckedNoteKeepsIt();
    void clickedRadioIsRead();
};

void TestSelectStartingPitch::newBox()
{
    TSelectStartingPitch box;
    QCOMPARE(box.title(), QStringLiteral("Starting Pitch"));
    QVERIFY(box.showNote());
    QCOMPARE(checkedName(box), QString());
    // Nothing checked reads as the tonic chord.
    QCOMPARE(read(box), 0);
    QStringList texts;
    for (QRadioButton *radio : box.findChildren<QRadioButton *>())
        texts << radio->text();
    QCOMPARE(texts, (QStringList{"Tonic Note", "Tonic Chord", "Perfect Cadence"}));
}

void TestSelectStartingPitch::setAndRead_data()
{
    QTest::addColumn<bool>("showNote");
    // A before of -1 matches no radio, so those rows start with nothing checked.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("read");
    QTest::newRow("tonic chord") << true << -1 << 0 << "chord" << 0;
    QTest::newRow("tonic note") << true << 2 << 1 << "note" << 1;
    QTest::newRow("perfect cadence") << true << 1 << 2 << "cadence" << 2;
    QTest::newRow("three changes nothing") << true << 2 << 3 << "cadence" << 2;
    QTest::newRow("minus one changes nothing") << true << 1 << -1 << "note" << 1;
    QTest::newRow("hidden note, none before") << false << -1 << 1 << "" << 0;
    QTest::newRow("hidden note, cadence before") << false << 2 << 1 << "cadence" << 2;
    QTest::newRow("hidden note, chord is set") << false << 2 << 0 << "chord" << 0;
}

void TestSelectStartingPitch::setAndRead()
{
    QFETCH(bool, showNote);
    QFETCH(int, before);
    QFETCH(int, value);
    QFETCH(QString, checked);
    QFETCH(int, read);
    TSelectStartingPitch box;
    box.setStartingPitch(before);
    // The earlier value goes in while the note is still shown. In "hidden note, cadence before", 2
    // checks the cadence, then 1 meets a hidden radio and the cadence stays.
    box.setShowNote(showNote);
    box.setStartingPitch(value);
    QCOMPARE(checkedName(box), checked);
    // The fetched int named read hides the helper, hence the leading ::.
    QCOMPARE(::read(box), read);
}

void TestSelectStartingPitch::hidingTheCheckedNoteKeepsIt()
{
    QWidget window;
    auto *box = new TSelectStartingPitch(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setStartingPitch(1);
    const int fullHeight = box->height();
    // setProperty() returns true only for a property declared with Q_PROPERTY, so this also pins
    // the property's name.
    QVERIFY(box->setProperty("showNote", false));
    QVERIFY(!box->property("showNote").toBool());
    QCOMPARE(read(*box), 1);
    QCOMPARE(box->size(), box->sizeHint());
    QVERIFY(box->height() < fullHeight);
    // A fixed height is kept.
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    box->setShowNote(true);
    QVERIFY(box->showNote());
    QVERIFY(box->height() < box->sizeHint().height());
}

void TestSelectStartingPitch::clickedRadioIsRead()
{
    TSelectStartingPitch box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setStartingPitch(1);
    // The click lands near the left edge, where the indicator is, because a radio button wider
    // than its label need not react at its centre.
    QTest::mouseClick(box.findChild<QRadioButton *>("cadence"), Qt::LeftButton, {}, QPoint(5, 8));
    QCOMPARE(read(box), 2);
    QTest::mouseClick(box.findChild<QRadioButton *>("chord"), Qt::LeftButton, {}, QPoint(5, 8));
    QCOMPARE(read(box), 0);
    QCOMPARE(checkedName(box), QStringLiteral("chord"));
}

KORVEL_TEST_MAIN(TestSelectStartingPitch)
#include "tst_selectstartingpitch.moc"
