#include "admin/adminpagefactory.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/pages/mainpagesettings.h"
#include "student/pages/programinfohook.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

// The settings page as its registration makes it, over a session whose
// user and cloud mode each case sets; its buttons are pressed with real
// clicks.
class TestMainPageSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void registeredUnderTheSettingsKey();
    void buttonsFollowTheUser_data();
    void buttonsFollowTheUser();
    void buttonsOpenTheirForms_data();
    void buttonsOpenTheirForms();
    void aboutAndUpdateCheckStandOverThePage_data();
    void aboutAndUpdateCheckStandOverThePage();
    void textsFollowTheLanguage();
    void pictureOnScreen();
};

namespace {

constexpr int settingsKey = 43;

const QStringList allButtons = {"btnNetwork",   "btnSecurity", "btnUserSettings",
                                "btnSound",     "btnMicSetup", "btnLanguage",
                                "btnAbout",     "btnCheckUpdate", "btnChangeDetails"};

struct PageCalls
{
    int fetchCode = TTaskResult::NoError;
    QWidget *parent = nullptr;
    int dialogs = 0;
    int aboutBoxes = 0;
    bool askForContentUpdate = false;
};

PageCalls pageCalls;

QDialog *pageSelfClosing(QWidget *parent, const std::function<void()> &beforeClosing)
{
    pageCalls.parent = parent;
    auto *dialog = new QDialog(parent);
    QTimer::singleShot(0, dialog, [dialog, beforeClosing] {
        if (beforeClosing)
            beforeClosing();
        dialog->accept();
    });
    return dialog;
}

std::unique_ptr<TAdminPage> makePage(TAppSession &session)
{
    TAdminPageFactory *factory = TAdminPageFactory::find(settingsKey);
    return std::unique_ptr<TAdminPage>(factory ? factory->create(&session, nullptr) : nullptr);
}

QStringList visibleButtons(const QWidget &page)
{
    QStringList names;
    for (const QString &name : allButtons) {
        if (page.findChild<QPushButton *>(name)->isVisibleTo(&page))
            names << name;
    }
    return names;
}

void setUser(TAppSession &session, int access)
{
    TUser user;
    user.USER_NUM = 7;
    user.USER_ACCESS = access;
    session.setCurrentUser(user, false, false);
}

} // namespace

void TestMainPageSettings::init()
{
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings::instance()->setApplication(1);
    pageCalls = PageCalls();
    TProgramInfoHook::Routines routines;
    routines.fetch = [](TTaskResult &result, QWidget *, const QString &) {
        if (pageCalls.fetchCode != TTaskResult::NoError)
            result.setError(QStringLiteral("fetch failed"), pageCalls.fetchCode, QString());
        return pageCalls.fetchCode == TTaskResult::NoError;
    };
    routines.updateDialog = [](QWidget *parent, const TTaskResult &,
                               const std::function<void()> &updateContent) {
        ++pageCalls.dialogs;
        return pageSelfClosing(parent, pageCalls.askForContentUpdate ? updateContent
                                                                     : std::function<void()>());
    };
    routines.about = [](QWidget *parent) {
        ++pageCalls.aboutBoxes;
        return pageSelfClosing(parent, {});
    };
    TProgramInfoHook::install(routines);
}

void TestMainPageSettings::cleanup()
{
    TProgramInfoHook::install(TProgramInfoHook::Routines());
}

void TestMainPageSettings::registeredUnderTheSettingsKey()
{
    const TAdminPageFactory *factory = TAdminPageFactory::find(settingsKey);
    QVERIFY(factory);
    QCOMPARE(factory->id, QStringLiteral("settings"));
    QCOMPARE(QString::fromLatin1(factory->title), QStringLiteral("Settings"));
    TAppSession session(true);
    const std::unique_ptr<TAdminPage> page = makePage(session);
    QVERIFY(qobject_cast<TMainPageSettings *>(page.get()));
    QCOMPARE(page->adminKey(), settingsKey);
    // Shown boxed by the page stack, and never in the way of leaving.
    QVERIFY(!page->isExpandable());
    QVERIFY(page->saveBeforeLeaving());
    QCOMPARE(page->findChild<QPushButton *>("btnAbout")->property("style").toString(),
             QStringLiteral("btnBlank"));
    QVERIFY(!page->findChild<QPushButton *>("btnSound")->property("style").isValid());
}

void TestMainPageSettings::buttonsFollowTheUser_data()
{
    QTest::addColumn<int>("securityLevel");
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no login") << 0 << int(TUser::Student) << false << allButtons;
    QTest::newRow("login, teacher") << 2 << int(TUser::Teacher) << false << allButtons;
    QTest::newRow("automatic login, student") << 3 << int(TUser::Student) << false << allButtons;
    QTest::newRow("login, student") << 2 << int(TUser::Student) << false
                                    << QStringList({"btnAbout", "btnChangeDetails"});
    QTest::newRow("login, student, cloud")
        << 2 << int(TUser::Student) << true
        << QStringList({"btnSound", "btnMicSetup", "btnLanguage", "btnAbout", "btnCheckUpdate",
                        "btnChangeDetails"});
}

void TestMainPageSettings::buttonsFollowTheUser()
{
    QFETCH(int, securityLevel);
    QFETCH(int, access);
    QFETCH(bool, cloud);
    QFETCH(QStringList, shown);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->SECURITY_LEVEL = securityLevel;
    settings->databaseCloud = cloud;
    TAppSession session(true);
    setUser(session, access);
    const std::unique_ptr<TAdminPage> page = makePage(session);
    QCOMPARE(visibleButtons(*page), shown);
}

void TestMainPageSettings::buttonsOpenTheirForms_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("adminKey");
    QTest::addColumn<qulonglong>("subMode");
    QTest::newRow("network") << "btnNetwork" << 12 << 0ULL;
    QTest::newRow("security") << "btnSecurity" << 11 << 0ULL;
    QTest::newRow("scoring and users") << "btnUserSettings" << 10 << 1ULL;
    QTest::newRow("sound") << "btnSound" << 21 << 0ULL;
    QTest::newRow("microphone") << "btnMicSetup" << 75 << 0ULL;
    QTest::newRow("language") << "btnLanguage" << 16 << 0ULL;
    QTest::newRow("own details") << "btnChangeDetails" << 70 << 0ULL;
}

void TestMainPageSettings::buttonsOpenTheirForms()
{
    QFETCH(QString, button);
    QFETCH(int, adminKey);
    QFETCH(qulonglong, subMode);
    TAppSession session(true);
    const std::unique_ptr<TAdminPage> page = makePage(session);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QSignalSpy forms(page.get(), &TAdminPage::showAdmin);
    QTest::mouseClick(page->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(forms.count(), 1);
    QCOMPARE(forms.at(0).at(0).toInt(), adminKey);
    QCOMPARE(forms.at(0).at(1).toULongLong(), subMode);
    QCOMPARE(forms.at(0).at(2).toInt(), 0);
}

void TestMainPageSettings::aboutAndUpdateCheckStandOverThePage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("fetchCode");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<int>("aboutBoxes");
    QTest::newRow("about") << "btnAbout" << int(TTaskResult::NoError) << 0 << 1;
    QTest::newRow("update check") << "btnCheckUpdate" << int(TTaskResult::NoError) << 1 << 0;
    QTest::newRow("update check cancelled") << "btnCheckUpdate" << int(TTaskResult::Cancelled)
                                            << 0 << 0;
}

void TestMainPageSettings::aboutAndUpdateCheckStandOverThePage()
{
    QFETCH(QString, button);
    QFETCH(int, fetchCode);
    QFETCH(int, dialogs);
    QFETCH(int, aboutBoxes);
    pageCalls.fetchCode = fetchCode;
    pageCalls.askForContentUpdate = true;
    TAppSession session(true);
    const std::unique_ptr<TAdminPage> page = makePage(session);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QSignalSpy forms(page.get(), &TAdminPage::showAdmin);
    QTest::mouseClick(page->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(pageCalls.dialogs, dialogs);
    QCOMPARE(pageCalls.aboutBoxes, aboutBoxes);
    if (dialogs + aboutBoxes > 0)
        QCOMPARE(pageCalls.parent, page.get());
    // The update dialog's content update asks for the content update form.
    QCOMPARE(forms.count(), dialogs);
    if (dialogs > 0)
        QCOMPARE(forms.at(0).at(0).toInt(), 78);
}

void TestMainPageSettings::textsFollowTheLanguage()
{
    TAppSession session(true);
    const std::unique_ptr<TAdminPage> page = makePage(session);
    const QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="de_DE"><context><name>MainPageSettings</name>
<message><source>&amp;About</source><translation>Ü&amp;ber</translation></message>
</context></TS>)";
    InstalledTranslation translation(ts);
    QVERIFY2(translation.errorText().isEmpty(), qPrintable(translation.errorText()));
    page->retranslate();
    QCOMPARE(page->findChild<QPushButton *>("btnAbout")->text(), QStringLiteral("Ü&ber"));
    QCOMPARE(page->findChild<QPushButton *>("btnSound")->text(), QStringLiteral("S&ound"));
}

void TestMainPageSettings::pictureOnScreen()
{
    const StyleSheetInForce styleSheet;
    TAppSession session(true);
    const std::unique_ptr<TAdminPage> page = makePage(session);
    page->setFrameShape(QFrame::Box);
    // At its natural size, as the page stack's box gives it.
    page->ensurePolished();
    page->adjustSize();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QTest::qWait(50);
    // No button text is cut.
    for (const QString &name : allButtons) {
        const QPushButton *button = page->findChild<QPushButton *>(name);
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(name));
        QVERIFY2(button->height() >= button->sizeHint().height(), qPrintable(name));
    }
    // Two columns: every left button left of every right one.
    const int leftEdge = page->findChild<QPushButton *>("btnAbout")->geometry().left();
    for (const char *name : {"btnNetwork", "btnSound", "btnLanguage"})
        QVERIFY(page->findChild<QPushButton *>(name)->geometry().right() < leftEdge);
    QVERIFY(page->findChild<QPushButton *>("btnNetwork")->geometry().top()
            < page->findChild<QPushButton *>("btnLanguage")->geometry().top());
    const QString folder = QCoreApplication::applicationDirPath() + "/../screenshots";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(page->grab().toImage().save(folder + "/mainpagesettings-"
                                        + QGuiApplication::platformName() + ".png"));
}

KORVEL_TEST_MAIN(TestMainPageSettings)
#include "tst_mainpagesettings.moc"
