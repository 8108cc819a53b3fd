/*
 * Runs the sound settings page inside its host dialog and on its own. One test follows the dialog
 * from adopting the page through a modal run to deletion, another checks its placement over the
 * parent, and the last clicks the page's check boxes and reads the flags in the shared program
 * settings. Those settings are saved once before the first test and restored once after the last,
 * so a test has to set the flags it depends on.
 */
#include "admin/adminformkorvel.h"
#include "admin/frmadminsoundpic.h"
#include "data/settings/programsettings.h"
#include "student/settingswaveoptions.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The sound settings page hosted on its own in the administration's page
// dialog, as a running drill opens it.
class TestAdminFormKorvel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void hostsThePageUntilClosed();
    void preferredSizeFitsOverTheParent();
    void soundBoxesSetTheFlags_data();
    void soundBoxesSetTheFlags();

private:
    TProgramSettings m_savedSettings;
};

void TestAdminFormKorvel::initTestCase()
{
    // Closing the sound page writes the settings file.
    static TemporaryHome home;
    // The home is static and so outlives this function; the tests that follow still need it when
    // the page writes its file.
    QVERIFY(home.isValid());
    m_savedSettings = *TProgramSettings::instance();
}

void TestAdminFormKorvel::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestAdminFormKorvel::hostsThePageUntilClosed()
{
    // The hosted sound form opens the devices again when it closes; a
    // machine without them is told so.
    TMessageBoxRecorder boxes;
    auto *page = new TfrmAdminSoundPic(0, 0, nullptr, nullptr);
    // Turns null when the page is destroyed, which shows at the end that the dialog took the page
    // with it.
    QPointer<TfrmAdminSoundPic> guard(page);
    QWidget parent;
    parent.resize(900, 700);
    parent.show();
    auto *form = new TAdminFormKorvel(page, &parent, Qt::Dialog | Qt::WindowCloseButtonHint);
    QCOMPARE(form->hosted(), page);
    QCOMPARE(page->parentWidget(), form);
    // The title is a single blank, not the hosted page's title.
    QCOMPARE(form->windowTitle(), QStringLiteral(" "));
    QCOMPARE(form->property("style").toString(), QStringLiteral("adminBase"));
    QCOMPARE(page->layout()->contentsMargins(), QMargins());
    // The title bar's close button is the only way out.
    QVERIFY(form->findChildren<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly)
                .isEmpty());
    // Watches the page, not the dialog, to see that the close is passed on inwards.
    QSignalSpy finished(page, &TAdminForm::finished);

    bool shownModal = false;
    bool closedByEscape = false;
    // Has to be arranged before exec(), which does not return until the dialog closes. The
    // findings go into variables and are checked afterwards, as a failing check inside the lambda
    // would leave only the lambda.
    onNextModal<TAdminFormKorvel>([&](TAdminFormKorvel *dialog) {
        shownModal = dialog->hosted()->isVisible();
        // Escape closes it as its close button does.
        QTest::keyClick(dialog, Qt::Key_Escape);
        closedByEscape = !dialog->isVisible();
        // If Escape did not work, this ends exec() anyway, so the test fails at its check and does
        // not hang.
        if (dialog->isVisible())
            dialog->close();
    });
    form->exec();
    QVERIFY(shownModal);
    QVERIFY(closedByEscape);
    QVERIFY(!form->isVisible());
    // The hosted form saw the close first.
    QCOMPARE(finished.count(), 1);
    delete form;
    QVERIFY(guard.isNull());
}

void TestAdminFormKorvel::preferredSizeFitsOverTheParent()
{
    QWidget parent;
    parent.setGeometry(100, 100, 800, 600);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    auto *hosted = new QWidget;
    // The minimum lies below the preferred 500 by 400, so it is the preferred size that decides
    // the width.
    hosted->setMinimumSize(200, 100);
    TAdminFormKorvel form(hosted, &parent, Qt::Dialog);
    form.setPreferredSize(500, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.width(), 500);
    const QPoint offset = form.geometry().center() - parent.geometry().center();
    // The allowance covers both axes together and leaves room for a window frame.
    QVERIFY2(offset.manhattanLength() <= 30,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void TestAdminFormKorvel::soundBoxesSetTheFlags_data()
{
    QTest::addColumn<int>("flag");
    QTest::newRow("start-up") << int(TProgramSettings::SoundStartup);
    QTest::newRow("closing") << int(TProgramSettings::SoundClosing);
    QTest::newRow("correct") << int(TProgramSettings::SoundCorrect);
    QTest::newRow("incorrect") << int(TProgramSettings::SoundIncorrect);
}

void TestAdminFormKorvel::soundBoxesSetTheFlags()
{
    QFETCH(int, flag);
    TProgramSettings *settings = TProgramSettings::instance();
    // Switched on before the page is built, so the box has to come up checked whatever the
    // previous row left behind.
    settings->setSoundFlag(flag, true);

    TfrmAdminSoundPic page(0, 0, nullptr, nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCheckBox *box = page.waveOptions()->soundBox(flag);
    QVERIFY(box);
    QVERIFY(!box->text().isEmpty());
    QVERIFY(box->isChecked());
    // A check box reacts only on its indicator and text. In a box stretched by the layout the
    // middle may lie outside both, so the click goes near the left edge.
    const QPoint onTheBox(5, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, onTheBox);
    // The flag follows the click at once, with the page still open.
    QVERIFY(!settings->soundFlag(flag));
    QTest::mouseClick(box, Qt::LeftButton, {}, onTheBox);
    QVERIFY(settings->soundFlag(flag));
}

KORVEL_TEST_MAIN(TestAdminFormKorvel)
#include "tst_adminformkorvel.moc"
