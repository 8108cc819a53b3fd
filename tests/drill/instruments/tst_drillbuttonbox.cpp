/*
 * Checks a TDrillButtonBox at two levels. The first tests build a bare box and compare the mapping
 * between flag values and buttons in both directions, through button() and drillButton(). The
 * later ones let the fixture's runner start a SampleDrillForm and use the box inside it, so the
 * topic's makesForms flag has to be set before the run. Results are read from the counters and
 * stored answers the form keeps, or from a picture of the box measured in pixels.
 */
#include "core/base/taskresult.h"
#include "drill/instruments/drillbuttonbox.h"
#include "support/drillformfixture.h"
#include "support/sampledrillform.h"
#include "support/sampletopic.h"
#include "support/stylesheetinforce.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

// The drill form's button box: which buttons each set gives, their names,
// texts and style tags, which value a clicked button stands for, which
// operation of a drill form a click runs, and how the buttons look under
// the program's style sheet.
class TestDrillButtonBox : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data slot by name and runs it once for each row.
    void buttonsOfASet_data();
    void buttonsOfASet();
    void sameSetRebuildsTheButtons();
    void foreignButtonsHaveNoValue();
    void clickReportsTheButton();
    void clickRunsTheFormsOperation_data();
    void clickRunsTheFormsOperation();
    void buttonsShowTheirTextsWhole();
};

namespace {

TTestGlobal<SampleTopic> boxTopic(__FILE__, 934, "V_SAMPLEBUTTONBOX");

} // namespace

void TestDrillButtonBox::buttonsOfASet_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QStringList>("shown");

    // Each string is object name, text, style tag and flag value, joined as the test joins them.
    // The flag values add up to the row's set: 7 is 1 + 2 + 4, so Clear My Answer is absent, and
    // 11 is 1 + 2 + 8, so Play My Answer is. The -1 row leaves the property alone to test the set
    // a new box starts with.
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
    // A box left alone has to report 3, which is Submit (1) plus Replay (2).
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

    // Walks all four values, not just those in the set, so button() is also checked for null on an
    // absent one: with set 11, PlayAnswer must give null and the other three a button that maps
    // back to its value.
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
    // QPointer turns null when its object is destroyed. No events are processed before the check
    // below, so it passes only if the old button is deleted within setDrillButtons(), not by a
    // deferred delete.
    QPointer<QPushButton> oldSubmit = box.button(TDrillButtonBox::Submit);
    // The changed text and disabled state mark the old button; a reused one would still carry
    // them.
    oldSubmit->setText(QStringLiteral("Start"));
    oldSubmit->setEnabled(false);
    box.setDrillButtons(box.drillButtons());
    QVERIFY(oldSubmit.isNull());
    QPushButton *submit = box.button(TDrillButtonBox::Submit);
    QVERIFY(submit);
    QCOMPARE(submit->text(), QStringLiteral("Submit"));
    QVERIFY(submit->isEnabled());
    // Two buttons, not four: the new ones replace the old ones instead of joining them.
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
    // This is a real Submit button, but of another box, so the value must depend on belonging to
    // this box and not on the button's name or text.
    QCOMPARE(box.drillButton(other.button(TDrillButtonBox::Submit)),
             TDrillButtonBox::NoDrillButton);
    QCOMPARE(box.drillButton(nullptr), TDrillButtonBox::NoDrillButton);
}

void TestDrillButtonBox::clickReportsTheButton()
{
    // QSignalSpy stores signal arguments as QVariant, which needs the pointer type registered
    // before the spy records it.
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

void TestDrillButtonBox::clickRunsTheFormsOperation_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("operation");

    QTest::newRow("Submit") << int(TDrillButtonBox::Submit) << "submitted";
    QTest::newRow("Replay") << int(TDrillButtonBox::Replay) << "replayed";
    QTest::newRow("Play My Answer") << int(TDrillButtonBox::PlayAnswer) << "answer played";
    QTest::newRow("Clear My Answer") << int(TDrillButtonBox::ClearAnswer) << "answer cleared";
}

void TestDrillButtonBox::clickRunsTheFormsOperation()
{
    QFETCH(int, button);
    QFETCH(QString, operation);

    boxTopic->makesForms = true;
    DrillFormFixture fixture(boxTopic);
    TTaskResult result;
    QVERIFY2(fixture.runner.run(result), qPrintable(result.fullText()));
    SampleDrillForm *form = fixture.form();
    // Waits for the form's first play, which happens without a click. From here 1 is the baseline,
    // so a late first play cannot be mistaken for a replay.
    QTRY_COMPARE(form->played, 1);
    form->answerEdit()->setText(QStringLiteral("fifth"));

    QTest::mouseClick(form->drillButtonBox()->button(TDrillButtonBox::DrillButton(button)),
                      Qt::LeftButton);
    // Collects every operation that left a trace, not just the expected one, so a click that runs
    // two fails as well. For the Replay row, played goes from 1 to 2 and the list holds only
    // "replayed".
    QStringList done;
    if (!form->storedAnswers.isEmpty())
        done << QStringLiteral("submitted");
    if (form->played > 1)
        done << QStringLiteral("replayed");
    if (form->myAnswerPlays > 0)
        done << QStringLiteral("answer played");
    if (form->myAnswerClears > 0)
        done << QStringLiteral("answer cleared");
    QCOMPARE(done, QStringList{operation});
}

void TestDrillButtonBox::buttonsShowTheirTextsWhole()
{
    // The box as the student meets it: in a drill form that the question
    // runner places and shows, under the program's style sheet.
    StyleSheetInForce styleSheet;
    boxTopic->makesForms = true;
    DrillFormFixture fixture(boxTopic);
    TTaskResult result;
    QVERIFY2(fixture.runner.run(result), qPrintable(result.fullText()));
    SampleDrillForm *form = fixture.form();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    TDrillButtonBox &box = *form->drillButtonBox();
    const WidgetPicture picture(&box, QStringLiteral("drillbuttonbox"));

    QRect previous;
    for (QAbstractButton *button : box.buttons()) {
        const QString name = button->objectName();
        // Side by side in the box's order, none over another.
        QVERIFY2(box.rect().contains(button->geometry()), qPrintable(name));
        // QRect::right() is left + width - 1: after a button at x 0 that is 80 wide, right() is 79
        // and a neighbour starting at 80 passes. The null rectangle lets the first button through.
        QVERIFY2(previous.isNull() || button->geometry().left() >= previous.right(),
                 qPrintable(name));
        previous = button->geometry();

        // The style sheet's room for the text takes the whole text.
        QStyleOptionButton option;
        // initFrom() fills in the general widget state such as rectangle, palette and font
        // metrics, but not the text, which is set by hand.
        option.initFrom(button);
        option.text = button->text();
        const QRect contents
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(textWidth <= contents.width(),
                 qPrintable(QStringLiteral("%1: text %2 px, room %3 px")
                                .arg(name)
                                .arg(textWidth)
                                .arg(contents.width())));

        // The text is drawn, as wide as it is, inside the button: the ink
        // that differs from the button's face at the text's own height.
        const QImage part = picture.part(button);
        // Reference colour for the ink measurement, taken just inside the left edge of the
        // contents near mid-height. That pixel has to be free of text, or the face would be
        // counted as ink.
        const QColor face = part.pixelColor(contents.left() + 1, part.height() / 2 - 1);
        const int textHeight = button->fontMetrics().height();
        // Keeps the button's borders above and below the text out of the measurement. In a button
        // 40 px high with a text height of 16, the band starts at row 12 and ends at row 27.
        const QRect textBand(contents.left(), (part.height() - textHeight) / 2, contents.width(),
                             textHeight);
        const QRect ink = WidgetPicture::inkBounds(part.copy(textBand), face, 80);
        QVERIFY2(!ink.isNull(), qPrintable(name));
        // Ink is normally a little narrower than the advance width, which includes the space
        // around the glyphs, so three quarters is enough: a text 100 px wide needs at least 75 px
        // of ink.
        QVERIFY2(ink.width() >= textWidth * 3 / 4,
                 qPrintable(QStringLiteral("%1: ink %2 px of text %3 px")
                                .arg(name)
                                .arg(ink.width())
                                .arg(textWidth)));
    }
}

KORVEL_TEST_MAIN(TestDrillButtonBox)
#include "tst_drillbuttonbox.moc"
