/*
 * Checks the shared TResultForm page and the modal TResultDesktopForm that borrows it. The page
 * handed out by TResultForm::instance lives on from one slot to the next, so each use names the
 * drill it is to show. The outcome slot builds a TResultPageMobile of its own and leaves the
 * shared one alone. The dialog slot acts through a callback that it arms before showResult,
 * because that call returns only when the dialog has ended.
 */
#include "student/resultdesktopform.h"
#include "student/resultform.h"
#include "student/resultpagemobile.h"
#include "support/modalwidget.h"
#include "support/sampledrill.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The one result page of the run and the dialog that shows it after an
// answer: the page is reset for each drill and never re-parented, presents
// the drill's outcome, and outlives every dialog it is lent to.
class TestResultDesktopForm : public QObject
{
    Q_OBJECT

private slots:
    void instanceIsOnePageWithoutParent();
    void presentShowsTheOutcome_data();
    void presentShowsTheOutcome();
    void dialogEnds_data();
    void dialogEnds();
};

void TestResultDesktopForm::instanceIsOnePageWithoutParent()
{
    SampleDrill first(nullptr, nullptr);
    SampleDrill second(nullptr, nullptr);
    QWidget firstParent;
    QWidget secondParent;
    // The parent widgets here are locals. The page must not become their child, or it would be
    // deleted with them at the end of this slot.
    TResultForm *page = TResultForm::instance(&first, &firstParent);
    QVERIFY(page);
    QVERIFY(!page->parentWidget());
    QCOMPARE(page->drill(), &first);
    // Both values differ from what a reset leaves, sound on and a size of -1 by -1, so the checks
    // below show that the second call to instance did reset the page.
    page->setPlayFeedbackSound(false);
    page->setPreferredDialogSize(QSize(300, 200));

    QCOMPARE(TResultForm::instance(&second, &secondParent), page);
    QVERIFY(!page->parentWidget());
    QCOMPARE(page->drill(), &second);
    // Reset for the new question.
    QVERIFY(page->playFeedbackSound());
    QCOMPARE(page->preferredDialogSize(), QSize(-1, -1));
    QVERIFY(page->inherits("TResultPageMobile"));

    // Another page put in its place is the one handed out.
    TResultForm replacement;
    // The replacement lives on the stack, so the first page has to be put back before this slot
    // ends. Otherwise instance would go on handing out a destroyed object.
    TResultForm::setInstance(&replacement);
    QCOMPARE(TResultForm::instance(&first, nullptr), &replacement);
    TResultForm::setInstance(page);
    QCOMPARE(TResultForm::instance(&first, nullptr), page);
}

void TestResultDesktopForm::presentShowsTheOutcome_data()
{
    QTest::addColumn<bool>("correct");
    QTest::addColumn<bool>("teacherEvaluates");
    QTest::addColumn<QString>("caption");

    QTest::newRow("correct") << true << false << "Correct!";
    // The answer is not correct here, yet the teacher's flag decides the caption.
    QTest::newRow("teacher evaluates") << false << true << "Teacher will evaluate";
    QTest::newRow("incorrect") << false << false << "Incorrect Answer";
}

void TestResultDesktopForm::presentShowsTheOutcome()
{
    QFETCH(bool, correct);
    QFETCH(bool, teacherEvaluates);
    QFETCH(QString, caption);

    SampleDrill drill(nullptr, nullptr);
    drill.answerCorrect = correct;
    drill.evaluateAnswerLater = teacherEvaluates;
    TResultPageMobile page(nullptr);
    // The reset goes first, because it turns the feedback sound back on and would undo a setting
    // made earlier.
    page.reset(&drill);
    // No sound device in the tests: the page goes on without the sound.
    page.setPlayFeedbackSound(false);
    page.setContinueText(QStringLiteral("Continue course"));
    // The spy has to exist before present, which sends the signal.
    QSignalSpy active(&page, &TResultPageMobile::active);
    page.present();
    QCOMPARE(active.count(), 1);
    QCOMPARE(page.correctText()->text(), caption);
    // The property is true for an answer still to be evaluated as well: the second row has correct
    // false and teacherEvaluates true, and expects true.
    QCOMPARE(page.property("correct").toBool(), correct || teacherEvaluates);
    QCOMPARE(page.continueButton()->text(), QStringLiteral("Continue course"));
    QVERIFY(page.continueButton()->isDefault());
}

void TestResultDesktopForm::dialogEnds_data()
{
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<bool>("pressContinue");

    QTest::newRow("continue") << false << true;
    QTest::newRow("closed with its close button") << true << false;
}

void TestResultDesktopForm::dialogEnds()
{
    QFETCH(bool, closeButton);
    QFETCH(bool, pressContinue);

    SampleDrill drill(nullptr, nullptr);
    drill.answerCorrect = true;
    QWidget owner;
    owner.show();
    TResultForm *page = TResultForm::instance(&drill, &owner);
    page->setPlayFeedbackSound(false);
    page->setContinueText(QStringLiteral("Run again"));
    // The page is filled before the dialog exists; the dialog only shows what is already there.
    page->present();

    // Filled in by the callback while the dialog is open, because showResult gives back nothing
    // but whether it was accepted.
    Qt::WindowFlags flags;
    QString title;
    QWidget *focus = nullptr;
    bool escapeClosed = false;
    // Armed before showResult, which blocks until the dialog closes. The callback is what ends it,
    // by a click on Continue or by Escape, so without it the test would wait.
    onNextModal<TResultDesktopForm>([&](TResultDesktopForm *dialog) {
        flags = dialog->windowFlags();
        title = dialog->windowTitle();
        focus = dialog->focusWidget();
        if (pressContinue) {
            QTest::mouseClick(page->continueButton(), Qt::LeftButton);
        } else {
            // Escape closes it as its close button does.
            QTest::keyClick(dialog, Qt::Key_Escape);
            escapeClosed = !dialog->isVisible();
        }
    });
    const bool accepted
        = TResultDesktopForm::showResult(QStringLiteral(" "), page, closeButton, &owner);
    QCOMPARE(accepted, pressContinue);
    QCOMPARE(title, QStringLiteral(" "));
    QCOMPARE(escapeClosed, !pressContinue);
    // The mask yields window flags and not a bool, and QCOMPARE needs the same type on both sides.
    QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), closeButton);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QCOMPARE(focus, page->continueButton());
    // The page is only lent: it survives, on its own and hidden, with its
    // content.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Pending deleteLater calls have just been carried out, so a page that was to go with its
    // dialog would be gone by now.
    QCOMPARE(TResultForm::instance(&drill, nullptr), page);
    QVERIFY(!page->parentWidget());
    QVERIFY(!page->isVisible());
    QCOMPARE(page->correctText()->text(), QStringLiteral("Correct!"));
}

KORVEL_TEST_MAIN(TestResultDesktopForm)
#include "tst_resultdesktopform.moc"
