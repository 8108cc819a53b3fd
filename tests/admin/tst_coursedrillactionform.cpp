/*
 * Checks which buttons a modal question form offers, which of them is the default and which number
 * each one returns. The call that asks the question blocks until the form closes, so the tests
 * queue zero timers beforehand; these fire inside the form's own event loop, first to inspect it
 * and then to answer it. What the inspection found is compared after the call has returned. A
 * further test shows the form without blocking and looks at its labels.
 */
#include "admin/coursedrillactionform.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestCourseDrillActionForm : public QObject
{
    Q_OBJECT

private slots:
    void buttons_data();
    void buttons();
    void emptyHeadingIsHidden();
};

namespace {

// Clicks a button of the modal form once it shows; an empty name presses
// Return.
void answerWhenShown(const QString &buttonName)
{
    // The timer has to be started before the form opens, as the caller is then stuck in the modal
    // call. It fires once events are processed again, when the form is the active modal widget.
    QTimer::singleShot(0, [buttonName] {
        QWidget *form = QApplication::activeModalWidget();
        QVERIFY(form);
        if (buttonName.isEmpty()) {
            // Return goes to the form itself and not to a button, so it is the default button that
            // answers.
            QTest::keyClick(form, Qt::Key_Return);
            return;
        }
        auto *button = form->findChild<QPushButton *>(buttonName);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

} // namespace

// A button with an empty text is expected to be hidden. The choice is 0 for continue, 1 for repeat
// and 2 for review. In these rows the default is continue if it is offered, else review, else
// repeat.
void TestCourseDrillActionForm::buttons_data()
{
    QTest::addColumn<QString>("continueText");
    QTest::addColumn<QString>("repeatText");
    QTest::addColumn<QString>("lessonsText");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<int>("choice");

    QTest::newRow("only repeat, Return") << "" << "Repeat drill" << "" << ""
                                         << QStringList{"btnRepeat"} << "btnRepeat" << 1;
    QTest::newRow("continue and repeat, repeat pressed")
        << "Continue" << "Repeat drill" << "" << "btnRepeat"
        << QStringList{"btnRepeat", "btnContinue"} << "btnContinue" << 1;
    QTest::newRow("continue and repeat, continue pressed")
        << "Continue" << "Repeat drill" << "" << "btnContinue"
        << QStringList{"btnRepeat", "btnContinue"} << "btnContinue" << 0;
    QTest::newRow("all three, review pressed")
        << "Continue" << "Repeat drill" << "Review lessons" << "btnLessonsReview"
        << QStringList{"btnLessonsReview", "btnRepeat", "btnContinue"} << "btnContinue" << 2;
    // Without a continue button, review is the default, so Return gives 2 and not the 1 of repeat.
    QTest::newRow("review and repeat, Return")
        << "" << "Repeat test" << "Review lessons" << ""
        << QStringList{"btnLessonsReview", "btnRepeat"} << "btnLessonsReview" << 2;
}

void TestCourseDrillActionForm::buttons()
{
    QFETCH(QString, continueText);
    QFETCH(QString, repeatText);
    QFETCH(QString, lessonsText);
    QFETCH(QString, click);
    QFETCH(QStringList, visible);
    QFETCH(QString, defaultButton);
    QFETCH(int, choice);

    QStringList shown;
    QString shownDefault;
    // Queued ahead of the answer below, so the buttons are read while the form is still open. The
    // results go into locals of this function, which stays on the stack for as long as ask is
    // running.
    QTimer::singleShot(0, [&] {
        QWidget *form = QApplication::activeModalWidget();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QString("The Rarozizod!"));
        // Left to right as the row holds them.
        for (const char *name : {"btnLessonsReview", "btnRepeat", "btnContinue"}) {
            // The name list fixes the order of the result: with all three visible, shown becomes
            // btnLessonsReview, btnRepeat, btnContinue, as the data rows list them.
            auto *button = form->findChild<QPushButton *>(QLatin1String(name));
            if (button->isVisible())
                shown << button->objectName();
            if (button->isDefault())
                shownDefault = button->objectName();
        }
    });
    answerWhenShown(click);
    QWidget parent;
    const int answer = TCourseDrillActionForm::ask("Well done!", "You scored 80%", continueText,
                                                   repeatText, lessonsText, &parent);
    QCOMPARE(answer, choice);
    QCOMPARE(shown, visible);
    QCOMPARE(shownDefault, defaultButton);
}

void TestCourseDrillActionForm::emptyHeadingIsHidden()
{
    QWidget parent;
    // Built directly instead of through ask, so show() returns at once and the labels can be
    // checked without a timer.
    TCourseDrillActionForm form(QString(), "Keep going", "Continue", QString(), QString(), &parent);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // An empty heading must hide its label altogether, while the score message keeps its text and
    // stays visible.
    QVERIFY(!form.findChild<QLabel *>("heading")->isVisible());
    QCOMPARE(form.findChild<QLabel *>("scoreMessage")->text(), QString("Keep going"));
    QVERIFY(form.findChild<QLabel *>("scoreMessage")->isVisible());
    QVERIFY(!form.findChild<QLabel *>("instruction")->wordWrap());
}

QTEST_MAIN(TestCourseDrillActionForm)
#include "tst_coursedrillactionform.moc"
