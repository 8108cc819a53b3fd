#include "drill/instruments/drillbuttonbox.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// The drill form's button box: which buttons each set gives, their names,
// texts and style tags, and which value a clicked button stands for.
class TestDrillButtonBox : public QObject
{
    Q_OBJECT

private slots:
    void buttonsOfASet_data();
    void buttonsOfASet();
    void sameSetRebuildsTheButtons();
    void foreignButtonsHaveNoValue();
    void clickReportsTheButton();
};

void TestDrillButtonBox::buttonsOfASet_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QStringList>("shown");

    const QString submit = QStringLiteral("btnDrillSubmit|Submit|btnStart|1");
    const QString replay = QStringLiteral("btnDrillReplay|Replay|btnReplay|2");
    const QString play = QStringLiteral("btnDrillPlayAnswer|Play My Answer|btnPlayAnswer|4");
    const QString clear = QStringLiteral("btnDrillClearAnswer|Clear My Answer|btnBlank|8");
    QTest::newRow("default") << -1 << QStringList{submit, replay};
    QTest::newRow("all four") << 15 << QStringList{submit, replay, play, clear};
    QTest::newRow("play my answer") << 7 << QStringList{submit, replay, play};
    QTest::newRow("clear my answer") << 11 << QStringList{submit, replay, clear};
    QTest::newRow("none") << 0 << QStringList();
}

void TestDrillButtonBox::buttonsOfASet()
{
    QFETCH(int, set);
    QFETCH(QStringList, shown);

    TDrillButtonBox box;
    if (set >= 0)
        QVERIFY(box.setProperty("drillButtons", set));
    QCOMPARE(int(box.drillButtons()), set >= 0 ? set : 3);

    // In the box's order, as the layout shows them.
    QStringList seen;
    for (QAbstractButton *button : box.buttons()) {
        seen << QStringLiteral("%1|%2|%3|%4")
                    .arg(button->objectName(), button->text(),
                         button->property("style").toString())
                    .arg(int(box.drillButton(button)));
        QCOMPARE(box.buttonRole(button), QDialogButtonBox::AcceptRole);
    }
    QCOMPARE(seen, shown);

    for (const auto value : {TDrillButtonBox::Submit, TDrillButtonBox::Replay,
                             TDrillButtonBox::PlayAnswer, TDrillButtonBox::ClearAnswer}) {
        QPushButton *button = box.button(value);
        QCOMPARE(button != nullptr, box.drillButtons().testFlag(value));
        if (button)
            QCOMPARE(box.drillButton(button), value);
    }
    // Combinations and no value match no button.
    QCOMPARE(box.button(TDrillButtonBox::DrillButton(3)), nullptr);
    QCOMPARE(box.button(TDrillButtonBox::NoDrillButton), nullptr);
}

void TestDrillButtonBox::sameSetRebuildsTheButtons()
{
    TDrillButtonBox box;
    QPointer<QPushButton> oldSubmit = box.button(TDrillButtonBox::Submit);
    oldSubmit->setText(QStringLiteral("Start"));
    oldSubmit->setEnabled(false);
    box.setDrillButtons(box.drillButtons());
    QVERIFY(oldSubmit.isNull());
    QPushButton *submit = box.button(TDrillButtonBox::Submit);
    QVERIFY(submit);
    QCOMPARE(submit->text(), QStringLiteral("Submit"));
    QVERIFY(submit->isEnabled());
    QCOMPARE(box.buttons().size(), 2);
}

void TestDrillButtonBox::foreignButtonsHaveNoValue()
{
    TDrillButtonBox box;
    TDrillButtonBox other;
    QWidget parent;
    QPushButton stranger(&parent);
    QToolButton tool(&parent);
    QCOMPARE(box.drillButton(&stranger), TDrillButtonBox::NoDrillButton);
    QCOMPARE(box.drillButton(&tool), TDrillButtonBox::NoDrillButton);
    QCOMPARE(box.drillButton(other.button(TDrillButtonBox::Submit)),
             TDrillButtonBox::NoDrillButton);
    QCOMPARE(box.drillButton(nullptr), TDrillButtonBox::NoDrillButton);
}

void TestDrillButtonBox::clickReportsTheButton()
{
    qRegisterMetaType<QAbstractButton *>();
    TDrillButtonBox box;
    box.setDrillButtons(TDrillButtonBox::DrillButtons(15));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy clicks(&box, &QDialogButtonBox::clicked);
    QTest::mouseClick(box.button(TDrillButtonBox::PlayAnswer), Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    auto *clicked = clicks.at(0).at(0).value<QAbstractButton *>();
    QCOMPARE(box.drillButton(clicked), TDrillButtonBox::PlayAnswer);
}

QTEST_MAIN(TestDrillButtonBox)
#include "tst_drillbuttonbox.moc"
