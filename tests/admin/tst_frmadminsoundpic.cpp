#include "admin/adminformkorvel.h"
#include "admin/frmadminsoundpic.h"
#include "admin/registeredadmin.h"
#include "core/base/taskresult.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "drill/form/soundsettingshook.h"
#include "student/settingsmidiin.h"
#include "student/settingsmidiout.h"
#include "student/settingspictures.h"
#include "student/settingstappingdelay.h"
#include "student/settingswaveoptions.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/seededsession.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

// The "Sound and Pictures" form on a copy of the seed, in the dialog that
// hosts it: it fills its pages on opening without writing, stops the
// tapping metronome when the tab changes and writes the settings file and
// row when it closes.
class TestFrmAdminSoundPic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingFillsThePagesWithoutWriting();
    void registryOpensTheSubModesTab_data();
    void registryOpensTheSubModesTab();
    void changingTabStopsTheMetronome();
    void closingWritesTheFileAndTheRow();
    void aFailedRowWriteIsShown();
    void pagesShowByRole_data();
    void pagesShowByRole();
    void drillFormsOpenTheFormInADialog();
    void pictureOnScreen();

private:
    // Opens the form in its dialog, runs during on it, then closes the
    // dialog with its Close button.
    void runInDialog(TfrmAdminSoundPic *form, const std::function<void()> &during);
    static void clickTab(TfrmAdminSoundPic &form, int tab);

    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
};

namespace {
TemporaryHome &soundPicHome()
{
    static TemporaryHome home;
    return home;
}

const QString storedPicture =
    QStringLiteral("select RESULTPICTURE from G_SETTINGS where APP_NUM = 1");

void clickButton(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}
} // namespace

void TestFrmAdminSoundPic::initTestCase()
{
    QVERIFY(soundPicHome().isValid());
    TProgramSettings::instance()->setApplication(1);
    m_savedSettings = *TProgramSettings::instance();
}

void TestFrmAdminSoundPic::init()
{
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TProgramSettings::setInstance(m_savedSettings);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->RESULTPICTURE = 1;
    settings->midi_gm_reset = false;
    TTaskResult result;
    QVERIFY(settings->writeDatabaseSettings(result, m_seed->main().database()));
    settings->settingsModified = false;
}

void TestFrmAdminSoundPic::cleanup()
{
    m_seed.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

void TestFrmAdminSoundPic::runInDialog(TfrmAdminSoundPic *form,
                                       const std::function<void()> &during)
{
    TAdminFormKorvel dialog(form, nullptr);
    bool ran = false;
    onNextModal<TAdminFormKorvel>([&](TAdminFormKorvel *shown) {
        ran = true;
        during();
        // As the title bar's close button closes it.
        shown->close();
    });
    dialog.exec();
    QVERIFY(ran);
}

void TestFrmAdminSoundPic::clickTab(TfrmAdminSoundPic &form, int tab)
{
    QTabBar *bar = form.tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

void TestFrmAdminSoundPic::openingFillsThePagesWithoutWriting()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->RESULTPICTURE = 2;
    settings->midi_output_for_tapping = true;
    settings->setSoundFlag(TProgramSettings::SoundClosing, true);
    settings->settingsModified = false;
    TfrmAdminSoundPic form(21, 0, &m_seed->session(), nullptr);
    QCOMPARE(form.tabs()->count(), 3);
    QCOMPARE(form.tabs()->tabText(TfrmAdminSoundPic::PlaybackTab), QStringLiteral("Playback"));
    QCOMPARE(form.tabs()->tabText(TfrmAdminSoundPic::InputTab), QStringLiteral("Input"));
    QCOMPARE(form.tabs()->tabText(TfrmAdminSoundPic::PicturesTab), QStringLiteral("Pictures"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Sound and Pictures"));
    const QStringList pageNames{"settingsWaveOptions", "settingsMIDIOut", "settingsMIDIIn",
                                "settingsTappingDelay", "settingsPictures"};
    for (const QString &name : pageNames)
        QVERIFY2(form.findChild<QWidget *>(name), qPrintable(name));
    QCOMPARE(form.findChild<QWidget *>("settingsMIDIIn")->parentWidget(),
             form.tabs()->widget(TfrmAdminSoundPic::InputTab));
    QVERIFY(form.pictures()->allButton()->isChecked());
    QVERIFY(form.tappingDelay()->useMIDITappingBox()->isChecked());
    QVERIFY(form.waveOptions()->soundBox(TProgramSettings::SoundClosing)->isChecked());
    QVERIFY(!settings->settingsModified);
    QCOMPARE(settings->RESULTPICTURE, 2);
    QCOMPARE(m_seed->value(storedPicture).toInt(), 1);
}

void TestFrmAdminSoundPic::registryOpensTheSubModesTab_data()
{
    QTest::addColumn<int>("subMode");
    QTest::addColumn<int>("tab");
    QTest::newRow("playback") << 0 << int(TfrmAdminSoundPic::PlaybackTab);
    QTest::newRow("input") << 1 << int(TfrmAdminSoundPic::InputTab);
    QTest::newRow("unknown") << 7 << int(TfrmAdminSoundPic::PlaybackTab);
}

void TestFrmAdminSoundPic::registryOpensTheSubModesTab()
{
    QFETCH(int, subMode);
    QFETCH(int, tab);
    std::unique_ptr<TAdminForm> form(createAdminForm(TfrmAdminSoundPic::adminKeySoundPic, subMode,
                                                     0, &m_seed->session(), nullptr));
    auto *soundPic = qobject_cast<TfrmAdminSoundPic *>(form.get());
    QVERIFY(soundPic);
    QCOMPARE(soundPic->adminKey(), TfrmAdminSoundPic::adminKeySoundPic);
    QCOMPARE(soundPic->owner(), &m_seed->session());
    QCOMPARE(soundPic->tabs()->currentIndex(), tab);
    TProgramSettings::instance()->settingsModified = false;
}

void TestFrmAdminSoundPic::changingTabStopsTheMetronome()
{
    TfrmAdminSoundPic form(21, 0, &m_seed->session(), nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    clickTab(form, TfrmAdminSoundPic::InputTab);
    QCOMPARE(form.tabs()->currentIndex(), int(TfrmAdminSoundPic::InputTab));
    QPushButton *startStop = form.tappingDelay()->startStopButton();
    // Without a MIDI device the player says so in a box of its own.
    TMessageBoxRecorder boxes;
    QTest::mouseClick(startStop, Qt::LeftButton);
    QCOMPARE(startStop->text(), QStringLiteral("&Stop"));
    clickTab(form, TfrmAdminSoundPic::PicturesTab);
    QCOMPARE(startStop->text(), QStringLiteral("&Start"));
    QVERIFY(!form.tappingDelay()->isMetronomeRunning());
    form.hide();
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        QCOMPARE(box.caption, QStringLiteral("MIDI Player"));
}

void TestFrmAdminSoundPic::closingWritesTheFileAndTheRow()
{
    TProgramSettings *settings = TProgramSettings::instance();
    auto *form = new TfrmAdminSoundPic(21, 0, &m_seed->session(), nullptr);
    TMessageBoxRecorder boxes;
    runInDialog(form, [form] {
        clickTab(*form, TfrmAdminSoundPic::PicturesTab);
        clickButton(form->pictures()->allButton());
        clickTab(*form, TfrmAdminSoundPic::InputTab);
        clickButton(form->tappingDelay()->useMIDITappingBox());
    });
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(settings->RESULTPICTURE, 2);
    QCOMPARE(m_seed->value(storedPicture).toInt(), 2);
    QSettings ini(settings->userIniFilePath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("program/midi_output_for_tapping")).toBool(), true);
}

void TestFrmAdminSoundPic::aFailedRowWriteIsShown()
{
    auto *form = new TfrmAdminSoundPic(21, 0, &m_seed->session(), nullptr);
    TMessageBoxRecorder boxes;
    runInDialog(form, [this] { m_seed->session().database().close(); });
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Save changes"));
    QCOMPARE(boxes.last().text, QStringLiteral("Unable to save sound details."));
}

void TestFrmAdminSoundPic::pagesShowByRole_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("studentsMayChange");
    QTest::addColumn<bool>("soundEffects");
    QTest::addColumn<bool>("override");
    QTest::addColumn<bool>("midiThrough");
    QTest::newRow("local: effects, no override") << false << 1 << 0 << false << true << false << true;
    QTest::newRow("cloud teacher: both") << true << 2 << int(TUser::Teacher) << false << true << true
                                         << true;
    QTest::newRow("cloud student, not allowed")
        << true << 3 << int(TUser::Student) << false << false << false << false;
    QTest::newRow("cloud student, allowed")
        << true << 3 << int(TUser::Student) << true << true << false << false;
    QTest::newRow("cloud, nobody known, allowed")
        << true << 0 << int(TUser::Administrator) << true << true << false << false;
}

void TestFrmAdminSoundPic::pagesShowByRole()
{
    QFETCH(bool, cloud);
    QFETCH(int, userNum);
    QFETCH(int, access);
    QFETCH(bool, studentsMayChange);
    QFETCH(bool, soundEffects);
    QFETCH(bool, override);
    QFETCH(bool, midiThrough);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->databaseCloud = cloud;
    settings->CLOUD_CAN_CHANGE_SOUNDS = studentsMayChange;
    const QSharedPointer<TUser> user = m_seed->session().currentUser();
    user->USER_NUM = userNum;
    user->USER_ACCESS = access;
    TfrmAdminSoundPic form(21, 0, &m_seed->session(), nullptr);
    QCOMPARE(!form.waveOptions()->soundsGroup()->isHidden(), soundEffects);
    QCOMPARE(!form.waveOptions()->findChild<QCheckBox *>("cloudCanChangeSounds")->isHidden(),
             override);
    QCOMPARE(form.midiIn()->midiThroughVisible(), midiThrough);
}

// The sound settings of a drill form, through the hook installed at
// start-up: the form without a session, in a fixed-size dialog over the
// form's anchor, released once it is closed.
void TestFrmAdminSoundPic::drillFormsOpenTheFormInADialog()
{
    QWidget anchor;
    anchor.show();
    QWidget *dialogParent = nullptr;
    bool hostsTheForm = false;
    bool fixedSize = false;
    onNextModal<TAdminFormKorvel>([&](TAdminFormKorvel *dialog) {
        dialogParent = dialog->parentWidget();
        const auto *form = qobject_cast<TfrmAdminSoundPic *>(dialog->hosted());
        hostsTheForm = form && !form->owner();
        fixedSize = dialog->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
        dialog->close();
    });
    TSoundSettingsHook::open(&anchor);
    QCOMPARE(dialogParent, &anchor);
    QVERIFY(hostsTheForm);
    QVERIFY(fixedSize);
    QTRY_VERIFY(anchor.findChildren<TAdminFormKorvel *>().isEmpty());
}

void TestFrmAdminSoundPic::pictureOnScreen()
{
    const StyleSheetInForce style;
    TProgramSettings::instance()->midi_output_latency_adjust = 20;
    TfrmAdminSoundPic form(21, 0, &m_seed->session(), nullptr);
    form.resize(640, 600);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QString folder = QCoreApplication::applicationDirPath() + "/../screenshots";
    QVERIFY(QDir().mkpath(folder));
    const QStringList names{"playback", "input", "pictures"};
    const QList<QList<QWidget *>> shownPages{{form.waveOptions(), form.midiOut()},
                                             {form.midiIn(), form.tappingDelay()},
                                             {form.pictures()}};
    for (int tab = 0; tab < names.size(); ++tab) {
        clickTab(form, tab);
        QCOMPARE(form.tabs()->currentIndex(), tab);
        QTest::qWait(50);
        for (QWidget *shown : shownPages.at(tab))
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        QWidget *page = form.tabs()->currentWidget();
        // Every page of the tab fits inside it, nothing cut off.
        for (QWidget *child : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                QVERIFY2(page->rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
        const QImage picture = form.grab().toImage();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save(folder + "/frmadminsoundpic-" + names.at(tab) + ".png"));
    }
    QVERIFY(!form.waveOptions()->soundsGroup()->isHidden());
}

KORVEL_TEST_MAIN(TestFrmAdminSoundPic)
#include "tst_frmadminsoundpic.moc"
