/*
 * Drives the tuplet ratio dialog through its own widgets, found by object name, and checks what it
 * accepts, refuses and looks like. The closing test runs once per data row: it types a ratio,
 * reads it back, asks for the validation text, then closes the window and compares the outcome
 * with that text. The other tests cover the initial form, the limits of the two boxes, the Escape
 * key and a rendered picture. Each test builds its own dialog, so no values carry over from one to
 * the next.
 */
#include "notation/view/tupletdialog.h"
#include "support/messageboxrecorder.h"
#include "support/referenceimage.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTest>

namespace {

QSpinBox *box(const TfrmInputTuplet &dialog, const char *name)
{
    // The match is on the exact object name, and an unknown name gives null, so edtLeft and
    // edtRight must keep their names in the dialog.
    return dialog.findChild<QSpinBox *>(QLatin1String(name));
}

// Types the value over the box's text, as a user does.
void typeInto(QSpinBox *spinBox, int value)
{
    spinBox->setFocus();
    // Selecting everything makes the first digit replace the old text. Without it, typing 5 into a
    // box showing 3 would add a digit instead of giving 5.
    QTest::keyClick(spinBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spinBox, QString::number(value));
}

} // namespace

class TestTupletDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void closing_data();
    void closing();
    void valuesStayInRange();
    void escapeTakesTheRatio();
    void picture();
};

void TestTupletDialog::form()
{
    TfrmInputTuplet dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("frmInputTuplet"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Input tuplet"));
    auto *caption = dialog.findChild<QLabel *>(QStringLiteral("windowCaption"));
    QCOMPARE(caption->text(), QStringLiteral("Tuplet"));
    QCOMPARE(caption->property("style"), QVariant(QStringLiteral("heading1")));
    auto *separator = dialog.findChild<QLabel *>(QStringLiteral("LMDSimpleLabel1"));
    QCOMPARE(separator->text(), QStringLiteral(":"));
    QVERIFY(separator->font().bold());
    QCOMPARE(box(dialog, "edtLeft")->value(), 3);
    QCOMPARE(box(dialog, "edtRight")->value(), 2);
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    // The hint combines the minimize and maximize bits, so this fails if either one is set.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
    // Its one button closes it as the window's close button does.
    const QList<QAbstractButton *> buttons = dialog.findChildren<QAbstractButton *>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->text(), QStringLiteral("Close"));
    int left = 0;
    int right = 0;
    dialog.setValues(7, 4);
    dialog.values(left, right);
    QCOMPARE(left, 7);
    QCOMPARE(right, 4);
}

void TestTupletDialog::closing_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // An empty error marks a ratio that must be accepted; otherwise it is the exact warning
    // expected.
    QTest::addColumn<QString>("error");

    QTest::newRow("3:2") << 3 << 2 << QString();
    QTest::newRow("5:4") << 5 << 4 << QString();
    QTest::newRow("7:4") << 7 << 4 << QString();
    QTest::newRow("2:3") << 2 << 3 << QString();
    QTest::newRow("6:4") << 6 << 4 << QString();
    // Both limits are inclusive: 4 is exactly twice 2, and in the next row 2 is exactly half of 4.
    QTest::newRow("4:2 exactly twice") << 4 << 2 << QString();
    QTest::newRow("2:4 exactly half") << 2 << 4 << QString();
    QTest::newRow("5:2") << 5 << 2 << "Left cannot be higher than twice right.";
    // Half of 5 is 2.5, so 2 is too low. Halving in whole numbers would give 2 and let this row
    // through.
    QTest::newRow("2:5") << 2 << 5 << "Left cannot be lower than half right.";
    QTest::newRow("4:4") << 4 << 4 << "Left cannot be the same as right.";
    QTest::newRow("10:4") << 10 << 4 << "Left cannot be higher than twice right.";
}

void TestTupletDialog::closing()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QString, error);
    TMessageBoxRecorder boxes;
    TfrmInputTuplet dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeInto(box(dialog, "edtLeft"), left);
    typeInto(box(dialog, "edtRight"), right);
    int readLeft = 0;
    int readRight = 0;
    // No Enter is pressed first, so the typed digits must count as soon as they are in the box.
    dialog.values(readLeft, readRight);
    QCOMPARE(readLeft, left);
    QCOMPARE(readRight, right);
    QCOMPARE(dialog.validate(), error);

    const bool closed = dialog.close();
    if (error.isEmpty()) {
        QVERIFY(closed);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(boxes.count(), 0);
    } else {
        QVERIFY(!closed);
        QVERIFY(dialog.isVisible());
        // Rejected is also the result a new QDialog starts with, so a refused close must leave it
        // unchanged.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // validate() has already run on the same ratio, so a count of one also shows that it
        // reports by its return value alone.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, error);
        QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    }
}

void TestTupletDialog::valuesStayInRange()
{
    TfrmInputTuplet dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeInto(box(dialog, "edtLeft"), 11);
    QVERIFY(box(dialog, "edtLeft")->value() <= 10);
    // The right box starts at 2, its minimum, so neither press may lower it.
    QTest::keyClick(box(dialog, "edtRight"), Qt::Key_Down);
    QTest::keyClick(box(dialog, "edtRight"), Qt::Key_Down);
    QCOMPARE(box(dialog, "edtRight")->value(), 2);
    // Each value is clamped on its own, 1 up to 2 and 12 down to 10. The resulting 2:10 is below
    // half, so setting values does not apply the ratio rule.
    dialog.setValues(1, 12);
    int left = 0;
    int right = 0;
    dialog.values(left, right);
    QCOMPARE(left, 2);
    QCOMPARE(right, 10);
}

// Escape closes it as its close button does, which takes a valid ratio.
void TestTupletDialog::escapeTakesTheRatio()
{
    TfrmInputTuplet dialog(nullptr);
    // A plain QDialog rejects on Escape. The untouched 3:2 is valid, so exactly one accepted
    // signal is expected here.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(accepted.count(), 1);
}

void TestTupletDialog::picture()
{
    // Declared before the dialog, so it is destroyed after it and covers the dialog's whole life.
    StyleSheetInForce styleSheet;
    TfrmInputTuplet dialog(nullptr);
    dialog.setValues(5, 4);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const WidgetPicture picture(&dialog, QStringLiteral("tupletdialog"));
    // Saved ahead of the checks below, so the rendered image is there to look at when one of them
    // fails.
    QVERIFY(picture.image().save(QStringLiteral("tupletdialog.png")));
    // The heading shows, in dark letters.
    auto *caption = dialog.findChild<QLabel *>(QStringLiteral("windowCaption"));
    QVERIFY(WidgetPicture::darkest(picture.part(caption)) < 96);
    const QString error = TReferenceImage::check(
        picture.image(), QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/tupletdialog.pgm"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

KORVEL_TEST_MAIN(TestTupletDialog)
#include "tst_tupletdialog.moc"
