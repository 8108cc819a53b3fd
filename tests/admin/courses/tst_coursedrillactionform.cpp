/*
 * Checks the dialog that closes a course drill and offers up to three buttons: continue, repeat
 * and review lessons. Some tests open it through ask(), which blocks until the dialog is answered,
 * so whatever inspects or clicks it has to be queued as a timer beforehand. Others build the form
 * directly, show it and measure its labels and buttons. Two tests go through the hook that the
 * course runners use, once with the form installed and once without it.
 */
#include "admin/courses/coursedrillactionform.h"
#include "drill/runners/coursedrillactionhook.h"
#include "drill/runners/courserunnerentry.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

class TestCourseDrillActionForm : public QObject
{
    Q_OBJECT

private slots:
    void buttons_data();
    void buttons();
    void emptyHeadingIsHidden();
    void courseRunnersAskHere();
    void withoutTheFormTheCourseGoesOn();
    void pictureOnScreen();
};

namespace {

// Clicks a button of the modal form once it shows; an empty name presses
// Return.
void answerWhenShown(const QString &buttonName)
{
    // The timer has to be set before the modal form opens. It fires inside the form's own event
    // loop, at a time when the caller is still waiting in ask() and can do nothing itself.
    QTimer::singleShot(0, [buttonName] {
        QWidget *form = QApplication::activeModalWidget();
        QVERIFY(form);
        if (buttonName.isEmpty()) {
            QTest::keyClick(form, Qt::Key_Return);
            return;
        }
        auto *button = form->findChild<QPushButton *>(buttonName);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

} // namespace

void TestCourseDrillActionForm::buttons_data()
{
    QTest::addColumn<QString>("continueText");
    QTest::addColumn<QString>("repeatText");
    QTest::addColumn<QString>("lessonsText");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<int>("choice");

    // The answer is a number: 0 for continue, 1 for repeat, 2 for review lessons. An empty text
    // leaves its button out, and an empty click means Return, so this row also proves that Return
    // takes the default button.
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
    // Without a continue button the review button becomes the default ahead of repeat, so Return
    // gives 2 here. In the rows that have a continue button, that one is the default.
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
    // This timer is queued ahead of the one in answerWhenShown, so it reads the buttons while the
    // form is still open. It writes to the locals by reference, which works because it runs inside
    // ask() while they are alive.
    QTimer::singleShot(0, [&] {
        QWidget *form = QApplication::activeModalWidget();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QString("The Rarozizod!"));
        // Left to right as the row holds them.
        for (const char *name : {"btnLessonsReview", "btnRepeat", "btnContinue"}) {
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
    TCourseDrillActionForm form(QString(), "Keep going", "Continue", QString(), QString(), &parent);
    form.show();
    // isVisible() is true only in a window that is shown, so the checks wait until the form is on
    // the screen. Otherwise the hidden heading would pass for the wrong reason.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.findChild<QLabel *>("heading")->isVisible());
    QCOMPARE(form.findChild<QLabel *>("scoreMessage")->text(), QString("Keep going"));
    QVERIFY(form.findChild<QLabel *>("scoreMessage")->isVisible());
    QVERIFY(!form.findChild<QLabel *>("instruction")->wordWrap());
}

// The course runners ask through the hook installed at start-up: this form
// shows their message and the student's choice comes back.
void TestCourseDrillActionForm::courseRunnersAskHere()
{
    QString shownMessage;
    QTimer::singleShot(0, [&shownMessage] {
        // The cast fails for any other modal window, so it proves that the hook opened this very
        // form. The text is read here, before the click queued next closes it.
        auto *form = qobject_cast<TCourseDrillActionForm *>(QApplication::activeModalWidget());
        QVERIFY(form);
        shownMessage = form->findChild<QLabel *>("scoreMessage")->text();
    });
    answerWhenShown("btnLessonsReview");
    QWidget parent;
    QCOMPARE(TCourseDrillActionHook::ask("Well done!", "You scored 80%", "Continue", QString(),
                                         "Review lessons", &parent),
             int(TCourseDrillActionForm::LessonsReview));
    QCOMPARE(shownMessage, QString("You scored 80%"));
}

// While no form is installed nothing is asked and the course goes on.
void TestCourseDrillActionForm::withoutTheFormTheCourseGoesOn()
{
    const TCourseDrillActionHook::Ask installed = TCourseDrillActionHook::install(nullptr);
    // The guard puts the form back even when a check below returns early. Without it the hook
    // would stay empty for the tests that run later.
    const auto restore = qScopeGuard([installed] { TCourseDrillActionHook::install(installed); });
    QVERIFY(installed);
    QWidget parent;
    // No answer is queued, because no dialog may open. The hook returns by itself, with the value
    // for going on, although only the repeat button has a text.
    QCOMPARE(TCourseDrillActionHook::ask("Keep trying!", "You scored 20%", QString(),
                                         "Repeat drill", QString(), &parent),
             int(TCourseRunnerEntry::ContinueCourse));
}

// Under a real display server (the Xvfb run of CTest) the fonts are real:
// the heading stands 4 points above the dialog's text and nothing is cut.
void TestCourseDrillActionForm::pictureOnScreen()
{
    QWidget parent;
    TCourseDrillActionForm form(
        "Keep trying!",
        "You scored 79.60% (796 out of 1000) but you needed to score at least 80% to move on!  "
        "You may also review the lessons.",
        "Continue", "Repeat drill", "Review lessons", &parent);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage picture = form.grab().toImage();
    QVERIFY(!picture.isNull());
    QVERIFY(picture.save(QDir::temp().filePath("coursedrillactionform.png")));

    auto *heading = form.findChild<QLabel *>("heading");
    auto *message = form.findChild<QLabel *>("scoreMessage");
    auto *instruction = form.findChild<QLabel *>("instruction");
    // QFontInfo tells the size of the font really in use, not the size asked for. The half point
    // of tolerance allows for font matching, so a difference of 4.3 passes and 4.6 fails.
    const qreal larger = QFontInfo(heading->font()).pointSizeF()
                         - QFontInfo(instruction->font()).pointSizeF();
    QVERIFY2(qAbs(larger - 4) < 0.5, qPrintable(QString::number(larger)));
    auto *professor = form.findChild<QLabel *>("label");
    QCOMPARE(professor->pixmap(Qt::ReturnByValue).size(), QSize(250, 300));
    QVERIFY(professor->width() >= 250 && professor->height() >= 300);
    for (QLabel *label : {heading, instruction}) {
        // Size 0 as flags measures the text without wrapping, which suits these two labels. The
        // score message is wrapped, so below it is judged by the height it needs at its present
        // width.
        const QSize text = label->fontMetrics().size(0, label->text());
        QVERIFY2(text.width() <= label->contentsRect().width()
                     && text.height() <= label->contentsRect().height(),
                 qPrintable(label->objectName()));
    }
    QVERIFY(message->heightForWidth(message->contentsRect().width())
            <= message->contentsRect().height());
    for (const char *name : {"btnLessonsReview", "btnRepeat", "btnContinue"}) {
        auto *button = form.findChild<QPushButton *>(name);
        QVERIFY2(button->isVisible() && button->width() >= button->sizeHint().width(), name);
        // The button's corner is mapped to the form's coordinates first, as its own position is
        // relative to its parent widget.
        QVERIFY(form.rect().contains(QRect(button->mapTo(&form, QPoint()), button->size())));
    }
    // The heading's text is drawn: its area holds more than one colour.
    const QRect area(heading->mapTo(&form, QPoint()), heading->size());
    // The top left pixel stands for the background. The search ends at the first pixel that
    // differs, and a heading without visible text would leave one colour throughout.
    const QColor first = picture.pixelColor(area.topLeft());
    bool drawn = false;
    for (int y = area.top(); y <= area.bottom() && !drawn; ++y) {
        for (int x = area.left(); x <= area.right() && !drawn; ++x)
            drawn = picture.pixelColor(x, y) != first;
    }
    QVERIFY(drawn);
}

KORVEL_TEST_MAIN(TestCourseDrillActionForm)
#include "tst_coursedrillactionform.moc"
