#include "admin/adminformkorvel.h"
#include "admin/frmadminsoundpic.h"
#include "data/settings/programsettings.h"
#include "student/settingswaveoptions.h"
#include "support/modalwidget.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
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
    void soundBoxesSetTheFlags_data();
    void soundBoxesSetTheFlags();

private:
    TProgramSettings m_savedSettings;
};

void TestAdminFormKorvel::initTestCase()
{
    // Closing the sound page writes the settings file.
    static TemporaryHome home;
    QVERIFY(home.isValid());
    m_savedSettings = *TProgramSettings::instance();
}

void TestAdminFormKorvel::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestAdminFormKorvel::hostsThePageUntilClosed()
{
    auto *page = new TfrmAdminSoundPic(0, 0, nullptr, nullptr);
    QPointer<TfrmAdminSoundPic> guard(page);
    auto *form = new TAdminFormKorvel(page, nullptr);
    QCOMPARE(form->page(), page);
    QCOMPARE(page->parentWidget(), form);
    QCOMPARE(form->windowTitle(), QStringLiteral(" "));
    QCOMPARE(page->layout()->contentsMargins(), QMargins());

    bool shownModal = false;
    onNextModal<TAdminFormKorvel>([&shownModal](TAdminFormKorvel *dialog) {
        shownModal = dialog->page()->isVisible();
        QPushButton *close =
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
        QTest::mouseClick(close, Qt::LeftButton);
    });
    form->exec();
    QVERIFY(shownModal);
    QVERIFY(!form->isVisible());
    delete form;
    QVERIFY(guard.isNull());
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
    settings->setSoundFlag(flag, true);

    TfrmAdminSoundPic page(0, 0, nullptr, nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCheckBox *box = page.waveOptions()->soundBox(flag);
    QVERIFY(box);
    QVERIFY(!box->text().isEmpty());
    QVERIFY(box->isChecked());
    const QPoint onTheBox(5, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, onTheBox);
    QVERIFY(!settings->soundFlag(flag));
    QTest::mouseClick(box, Qt::LeftButton, {}, onTheBox);
    QVERIFY(settings->soundFlag(flag));
}

KORVEL_TEST_MAIN(TestAdminFormKorvel)
#include "tst_adminformkorvel.moc"
