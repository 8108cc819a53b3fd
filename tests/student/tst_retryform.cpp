/*
 * Drives the modal retry question and its sound through a real event loop. A static call that
 * blocks until the dialog closes is answered by a click queued beforehand; the other tests build
 * the form directly and inspect its event filter, child widgets, fonts and rendered picture.
 * Children are found by object name, so renaming one in the form breaks these tests. The sound
 * test swaps in a scripted wave device and puts the program settings back before it ends.
 */
#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "student/retryform.h"
#include "support/scriptedwaveoutput.h"
#include "support/shownwhole.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/labelwidget.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The retry question after a wrong answer, answered by real clicks.
class TestRetryForm : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void spaceIsKeptFromTheButtonsWhileReserved();
    void crossAndHeadingOverTheQuestion();
    void wrongAnswerSoundUntilAnswered_data();
    void wrongAnswerSoundUntilAnswered();
    void pictureOnScreen();
};

namespace {
// Clicks the button of the retry form that opens next; without a button,
// presses Return where the focus is.
void clickWhenShown(QDialogButtonBox::StandardButton which)
{
    // Queued before askRetry blocks, the zero timer fires inside the dialog's own event loop, once
    // the form is the active modal widget. Called after askRetry, it would come too late, as
    // nothing would close the dialog.
    QTimer::singleShot(0, [which]() {
        auto *form = qobject_cast<TRetryForm *>(QApplication::activeModalWidget());
        QVERIFY(form);
        if (which == QDialogButtonBox::NoButton) {
            QWidget *focus = form->focusWidget();
            // The form must open with the focus on Yes, so Return pressed straight away means
            // trying again.
            QCOMPARE(focus, form->buttons()->button(QDialogButtonBox::Yes));
            QTest::keyClick(focus, Qt::Key_Return);
        } else {
            QTest::mouseClick(form->buttons()->button(which), Qt::LeftButton);
        }
    });
}
} // namespace

void TestRetryForm::answers_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("retry");

    QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << true;
    QTest::newRow("No") << int(QDialogButtonBox::No) << false;
    // NoButton names no real button; clickWhenShown takes it as the sign to use the keyboard
    // instead of the mouse.
    QTest::newRow("Return on the focused Yes") << int(QDialogButtonBox::NoButton) << true;
}

void TestRetryForm::answers()
{
    QFETCH(int, button);
    QFETCH(bool, retry);

    QWidget parent;
    clickWhenShown(QDialogButtonBox::StandardButton(button));
    QCOMPARE(TRetryForm::askRetry(nullptr, 0, &parent), retry);
}

void TestRetryForm::spaceIsKeptFromTheButtonsWhileReserved()
{
    for (int reserved : {0, 1}) {
        TRetryForm form(nullptr, reserved, nullptr);
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        // The filter is called directly with a space press. A true result makes Qt drop the event,
        // so the buttons get the space when reserved is 0 and lose it when reserved is 1.
        QCOMPARE(form.eventFilter(form.buttons(), &space), reserved != 0);
        // Yes stays the default button in both cases, so reserving the space bar does not take
        // Return away.
        QVERIFY(form.buttons()->button(QDialogButtonBox::Yes)->isDefault());
    }
}

void TestRetryForm::crossAndHeadingOverTheQuestion()
{
    TRetryForm form(nullptr, 0, nullptr);
    form.show();
    // The geometry compared below is settled by the layout once the window is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Incorrect Answer"));

    auto *frame = form.findChild<QFrame *>(QStringLiteral("retryFrame"));
    auto *title = form.findChild<QFrame *>(QStringLiteral("titleFrame"));
    auto *image = form.findChild<TLabelWidget *>(QStringLiteral("image"));
    auto *heading = form.findChild<QLabel *>(QStringLiteral("correctText"));
    auto *divider = form.findChild<QLabel *>(QStringLiteral("divider"));
    auto *question = form.findChild<QLabel *>(QStringLiteral("continueText"));
    // Stops here when a child is missing, before the pointers are dereferenced.
    QVERIFY(frame && title && image && heading && divider && question);
    QCOMPARE(image->imageName(), QStringLiteral(":/images/incorrectcross.png"));
    QCOMPARE(image->parentWidget(), title);
    QCOMPARE(heading->parentWidget(), title);
    QCOMPARE(heading->text(), QStringLiteral("Incorrect Answer"));
    QCOMPARE(question->text(), QStringLiteral("Do you wish to try again?"));
    // The heading stands beside the cross, not pushed off to the right.
    QVERIFY(image->geometry().right() < heading->geometry().left());
    // The gap has to be positive but under 40 pixels: a cross ending at 70 allows a heading
    // starting from 71 to 109.
    QVERIFY(heading->geometry().left() - image->geometry().right() < 40);

    // Top to bottom: the title row, the divider, the question, the buttons.
    auto *rows = qobject_cast<QBoxLayout *>(frame->layout());
    QVERIFY(rows);
    const QList<QWidget *> order{title, divider, question, form.buttons()};
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(rows->itemAt(i)->widget(), order.at(i));
    // Row 2 is the question, the third entry of the order above, and it carries the stretch
    // factor.
    QCOMPARE(rows->stretch(2), 2);

    // The dialog's own style sheet is in force.
    QCOMPARE(heading->font().pixelSize(), 36);
    QVERIFY(heading->font().bold());
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(question->font().pixelSize(), 30);
    QCOMPARE(question->palette().color(QPalette::WindowText), QColor(0x75, 0x75, 0x75));
    QCOMPARE(divider->height(), 13);
    QVERIFY(divider->width() >= 467);
    QVERIFY(image->width() >= 64 && image->height() >= 64);
    QVERIFY(frame->width() >= 500 && frame->height() >= 280);
    for (QAbstractButton *button : form.buttons()->buttons())
        QVERIFY(button->width() >= 160);
    QCOMPARE(form.buttons()->property("style").toString(), QStringLiteral("btnBlankDark"));
}

void TestRetryForm::wrongAnswerSoundUntilAnswered_data()
{
    QTest::addColumn<bool>("soundOn");

    QTest::newRow("wrong-answer sounds on") << true;
    QTest::newRow("wrong-answer sounds off") << false;
}

void TestRetryForm::wrongAnswerSoundUntilAnswered()
{
    QFETCH(bool, soundOn);

    TProgramSettings *settings = TProgramSettings::instance();
    // A full copy of the shared settings, handed back at the end so that later tests do not
    // inherit this device and sound flag.
    const TProgramSettings saved(*settings);
    SoundDeviceLists devices;
    ScriptedWaveOutput *wave = devices.addWaveOutput(QStringLiteral("Speakers"));
    // The scripted output is chosen by name before the form is built, because the constructor
    // already starts the sound.
    settings->waveOutputDeviceInUse = wave->name;
    settings->setApplication(1);
    settings->setSoundFlag(TProgramSettings::SoundIncorrect, soundOn);
    {
        // Played and playing are checked before show(): with the flag on there is one sound, with
        // it off none. The inner block destroys the form while the device and the changed settings
        // are still in place.
        TRetryForm form(nullptr, 0, nullptr);
        QCOMPARE(wave->played.size(), soundOn ? 1 : 0);
        QCOMPARE(wave->isPlaying.load(), soundOn);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.buttons()->button(QDialogButtonBox::No), Qt::LeftButton);
        QCOMPARE(form.result(), 0);
        // The sound has to stop with the answer, while the form object still exists, not just when
        // it is destroyed.
        QVERIFY(!wave->isPlaying);
    }
    // Playback is stopped before the local device list goes out of scope on return.
    TAudioSystem::instance()->stopAll();
    TProgramSettings::setInstance(saved);
}

void TestRetryForm::pictureOnScreen()
{
    // Declared before the form, so it is destroyed after it and covers the form's whole life.
    StyleSheetInForce style;
    TRetryForm form(nullptr, 0, nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const WidgetPicture picture(&form, QStringLiteral("retryform"));

    auto *heading = form.findChild<QLabel *>(QStringLiteral("correctText"));
    auto *question = form.findChild<QLabel *>(QStringLiteral("continueText"));
    QList<const QWidget *> whole{heading, question,
                                form.findChild<QWidget *>(QStringLiteral("image"))};
    for (QAbstractButton *button : form.buttons()->buttons())
        whole << button;
    const QString cut = widgetNotShownWhole(whole);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // The heading in red on white, the question in grey.
    QVERIFY(WidgetPicture::shows(picture.part(heading), Qt::red, 40));
    // A point just inside the corner, clear of the text, shows the form's background.
    QCOMPARE(picture.colourAt(&form, QPoint(2, 2)), QColor(Qt::white));
    QVERIFY(!WidgetPicture::inkBounds(picture.part(question), Qt::white).isNull());
}

// The moc output is included at the end because the Q_OBJECT class is declared in this source file
// and not in a header.
KORVEL_TEST_MAIN(TestRetryForm)
#include "tst_retryform.moc"
