#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/pages/mainpagesettingsmenu.h"
#include "student/pages/programinfohook.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QAction>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The Settings menu with the session's user and the cloud mode set as each
// case needs; the About box and the update check run through routines this
// test installs in the program information hook.
class TestMainPageSettingsMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyEntryShowsBeforeTheFirstUpdate();
    void entriesFollowAccessAndCloud_data();
    void entriesFollowAccessAndCloud();
    void entriesOpenTheirForms_data();
    void entriesOpenTheirForms();
    void updateCheck_data();
    void updateCheck();
    void aboutBoxIsShownAndReleased();
    void textsFollowTheLanguage();
};

namespace {

using Entries = QStringList;

// In menu order without the separators. The order counts: mid(1) in the data table drops exactly
// "Network", and the separator positions checked below follow from seven entries standing before
// "Check for update".
const Entries allEntries = {"Network", "Security", "Users and Passwords", "Scoring", "Sound",
                            "Microphone", "Language", "Check for update", "Change your details",
                            "About"};

// Reads each action's own visible flag, so the menu need not be on screen. The texts keep the
// menu's order, which makes a comparison fail for a misplaced entry as well as for a missing one.
Entries visibleEntries(const QMenu &menu)
{
    Entries texts;
    for (QAction *action : menu.actions()) {
        if (!action->isSeparator() && action->isVisible())
            texts << action->text();
    }
    return texts;
}

// Searches by the text in force, so after a retranslation a translated entry is found only under
// its new text. The result is null when nothing matches; runAction() ignores null, so a wrong text
// shows up as a missing signal or call.
QAction *entry(const QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void setUser(TAppSession &session, int userNum, int access)
{
    TUser user;
    user.USER_NUM = userNum;
    user.USER_ACCESS = access;
    session.setCurrentUser(user, false, false);
}

// What the installed routines saw.
struct ProgramInfoCalls
{
    // Set by a case before it runs the entry: any code other than NoError makes programInfoFetch()
    // report a failure with that code.
    int fetchResultCode = TTaskResult::NoError;
    QString caption;
    QWidget *fetchParent = nullptr;
    int dialogs = 0;
    // Stays at -1 until programInfoUpdateDialog() has run.
    int dialogResultCode = -1;
    bool askForContentUpdate = false;
    int aboutBoxes = 0;
    // Becomes null by itself when the dialog is deleted, which is how the cases see that a closed
    // dialog was released.
    QPointer<QDialog> lastDialog;
};

// Global because the hook's routines take no argument through which a case could hand in a record
// of its own. init() replaces the whole record, so counts start at zero for each data row too.
ProgramInfoCalls programInfoCalls;

bool programInfoFetch(TTaskResult &result, QWidget *parent, const QString &caption)
{
    programInfoCalls.caption = caption;
    programInfoCalls.fetchParent = parent;
    if (programInfoCalls.fetchResultCode != TTaskResult::NoError)
        result.setError(QStringLiteral("fetch failed"), programInfoCalls.fetchResultCode, QString());
    // The return value and the error in the result agree: false goes with a set error, and
    // Cancelled is reported in the same way as a network error.
    return programInfoCalls.fetchResultCode == TTaskResult::NoError;
}

// A dialog that closes itself once shown, asking for the content update
// first when the case wants it.
QDialog *programInfoSelfClosing(QWidget *parent, const std::function<void()> &beforeClosing)
{
    auto *dialog = new QDialog(parent);
    // The zero timer fires only once an event loop runs, after the caller has received the dialog.
    // With the dialog as context object, deleting it earlier drops the pending call. beforeClosing
    // is captured by value because the reference parameter is gone by then.
    QTimer::singleShot(0, dialog, [dialog, beforeClosing] {
        // An empty std::function tests false here; calling it would throw.
        if (beforeClosing)
            beforeClosing();
        dialog->accept();
    });
    programInfoCalls.lastDialog = dialog;
    return dialog;
}

QDialog *programInfoUpdateDialog(QWidget *parent, const TTaskResult &result,
                                 const std::function<void()> &updateContent)
{
    ++programInfoCalls.dialogs;
    programInfoCalls.dialogResultCode = result.code();
    // The menu's own callback is passed on only when the case asks for it. Otherwise the dialog
    // gets an empty function and closes without requesting the content update.
    return programInfoSelfClosing(parent, programInfoCalls.askForContentUpdate
                                              ? updateContent
                                              : std::function<void()>());
}

QDialog *programInfoAbout(QWidget *parent)
{
    ++programInfoCalls.aboutBoxes;
    return programInfoSelfClosing(parent, {});
}

} // namespace

void TestMainPageSettingsMenu::init()
{
    // The settings are one shared instance that cases write to, so each case gets a fresh one; a
    // security level or cloud flag from an earlier row would otherwise change which entries show.
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings::instance()->setApplication(1);
    programInfoCalls = ProgramInfoCalls();
    TProgramInfoHook::Routines routines;
    routines.fetch = programInfoFetch;
    routines.updateDialog = programInfoUpdateDialog;
    routines.about = programInfoAbout;
    TProgramInfoHook::install(routines);
}

void TestMainPageSettingsMenu::cleanup()
{
    TProgramInfoHook::install(TProgramInfoHook::Routines());
}

void TestMainPageSettingsMenu::everyEntryShowsBeforeTheFirstUpdate()
{
    TAppSession session(true);
    TProgramSettings::instance()->SECURITY_LEVEL = 2;
    setUser(session, 5, TUser::Student);
    // A student at security level 2 is left with three entries once updateVisibility() has run, as
    // the "login, student" row shows. It is not called here, so all ten must still be visible.
    TMainPageSettingsMenu menu(&session, nullptr);
    QCOMPARE(visibleEntries(menu), allEntries);
    // Two separators: above the update check and above About.
    QCOMPARE(menu.actions().size(), allEntries.size() + 2);
    // "Network" to "Language" take positions 0 to 6, which puts the first separator at 7. The
    // update check and the own details follow at 8 and 9, the second separator at 10 and "About"
    // at 11.
    QVERIFY(menu.actions().at(7)->isSeparator());
    QVERIFY(menu.actions().at(10)->isSeparator());
}

void TestMainPageSettingsMenu::entriesFollowAccessAndCloud_data()
{
    QTest::addColumn<int>("securityLevel");
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<Entries>("shown");
    const Entries allButNetwork = allEntries.mid(1);
    const Entries everyone = {"Microphone", "Change your details", "About"};
    // In these rows levels 0, 1 and 3 leave nine entries even to a student; at level 2 the access
    // and the cloud mode decide. No row expects "Network".
    QTest::newRow("no login") << 0 << int(TUser::Student) << false << allButNetwork;
    QTest::newRow("no login, cloud") << 1 << int(TUser::Student) << true << allButNetwork;
    QTest::newRow("automatic login, student") << 3 << int(TUser::Student) << false
                                              << allButNetwork;
    QTest::newRow("login, administrator") << 2 << int(TUser::Administrator) << false
                                          << allButNetwork;
    // For a teacher at level 2 the cloud adds "Sound" and "Check for update": five entries here
    // against three in the next row.
    QTest::newRow("login, teacher, cloud")
        << 2 << int(TUser::Teacher) << true
        << Entries({"Sound", "Microphone", "Check for update", "Change your details", "About"});
    QTest::newRow("login, teacher") << 2 << int(TUser::Teacher) << false << everyone;
    QTest::newRow("login, student") << 2 << int(TUser::Student) << false << everyone;
}

void TestMainPageSettingsMenu::entriesFollowAccessAndCloud()
{
    QFETCH(int, securityLevel);
    QFETCH(int, access);
    QFETCH(bool, cloud);
    QFETCH(Entries, shown);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->SECURITY_LEVEL = securityLevel;
    settings->databaseCloud = cloud;
    TAppSession session(true);
    setUser(session, 5, access);
    TMainPageSettingsMenu menu(&session, nullptr);
    // Needed because a newly built menu still shows all its entries.
    menu.updateVisibility();
    QCOMPARE(visibleEntries(menu), shown);
}

void TestMainPageSettingsMenu::entriesOpenTheirForms_data()
{
    // adminKey and subMode are the first two arguments expected from showAdmin; the third is 0 for
    // all rows. "Check for update" and "About" have no row because they run through the hook's
    // routines.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("adminKey");
    QTest::addColumn<qulonglong>("subMode");
    QTest::newRow("network") << "Network" << 12 << 0ULL;
    QTest::newRow("security") << "Security" << 11 << 0ULL;
    QTest::newRow("users") << "Users and Passwords" << 10 << 1ULL;
    QTest::newRow("scoring") << "Scoring" << 14 << 1ULL;
    QTest::newRow("sound") << "Sound" << 21 << 0ULL;
    QTest::newRow("microphone") << "Microphone" << 75 << 0ULL;
    QTest::newRow("language") << "Language" << 16 << 0ULL;
    QTest::newRow("own details") << "Change your details" << 70 << 0ULL;
}

void TestMainPageSettingsMenu::entriesOpenTheirForms()
{
    QFETCH(QString, text);
    QFETCH(int, adminKey);
    QFETCH(qulonglong, subMode);
    TAppSession session(true);
    TMainPageSettingsMenu menu(&session, nullptr);
    QSignalSpy forms(&menu, &TMainPageSettingsMenu::showAdmin);
    menu.runAction(entry(menu, text));
    QCOMPARE(forms.count(), 1);
    QCOMPARE(forms.at(0).at(0).toInt(), adminKey);
    QCOMPARE(forms.at(0).at(1).toULongLong(), subMode);
    QCOMPARE(forms.at(0).at(2).toInt(), 0);
    // An action of another menu does nothing.
    QAction stranger(QStringLiteral("Security"));
    // The stranger carries the text of a real entry, so this also shows that runAction() does not
    // go by the text alone.
    menu.runAction(&stranger);
    menu.runAction(nullptr);
    QCOMPARE(forms.count(), 1);
    // Neither count can be negative, so a sum of 0 means that no routine made a dialog.
    QCOMPARE(programInfoCalls.dialogs + programInfoCalls.aboutBoxes, 0);
}

void TestMainPageSettingsMenu::updateCheck_data()
{
    QTest::addColumn<int>("fetchCode");
    QTest::addColumn<bool>("askForContentUpdate");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<int>("contentUpdates");
    // Only a cancelled fetch ends without a dialog. Any other outcome, failure included, opens one
    // that receives the fetch's code.
    QTest::newRow("cancelled") << int(TTaskResult::Cancelled) << false << 0 << 0;
    QTest::newRow("fetched") << int(TTaskResult::NoError) << false << 1 << 0;
    QTest::newRow("fetched, content update asked") << int(TTaskResult::NoError) << true << 1 << 1;
    QTest::newRow("network failure still shows the dialog")
        << int(TTaskResult::NetworkError) << false << 1 << 0;
}

void TestMainPageSettingsMenu::updateCheck()
{
    QFETCH(int, fetchCode);
    QFETCH(bool, askForContentUpdate);
    QFETCH(int, dialogs);
    QFETCH(int, contentUpdates);
    // Both values must be in place before runAction(), because the routines read them while the
    // entry runs.
    programInfoCalls.fetchResultCode = fetchCode;
    programInfoCalls.askForContentUpdate = askForContentUpdate;
    QWidget window;
    // The extra level tells the menu's parent from its window: the menu gets the holder, yet the
    // fetch must receive the window. The menu is declared after the window, so it is destroyed
    // first.
    auto *holder = new QWidget(&window);
    TAppSession session(true);
    TMainPageSettingsMenu menu(&session, holder);
    QSignalSpy forms(&menu, &TMainPageSettingsMenu::showAdmin);
    menu.runAction(entry(menu, QStringLiteral("Check for update")));
    QCOMPARE(programInfoCalls.caption, QStringLiteral("Checking for updates"));
    // The dialogs stand over the window of the menu's parent.
    QCOMPARE(programInfoCalls.fetchParent, &window);
    QCOMPARE(programInfoCalls.dialogs, dialogs);
    // Without a dialog the recorded code is still -1 and has nothing to say about the fetch.
    if (dialogs > 0)
        QCOMPARE(programInfoCalls.dialogResultCode, fetchCode);
    // Compared without waiting, so the dialog must have run and asked for the update by the time
    // runAction() returns.
    QCOMPARE(forms.count(), contentUpdates);
    if (contentUpdates > 0)
        QCOMPARE(forms.at(0).at(0).toInt(), 78);
    // The dialog is released once closed.
    QTRY_VERIFY(!programInfoCalls.lastDialog);
}

void TestMainPageSettingsMenu::aboutBoxIsShownAndReleased()
{
    TAppSession session(true);
    TMainPageSettingsMenu menu(&session, nullptr);
    menu.runAction(entry(menu, QStringLiteral("About")));
    QCOMPARE(programInfoCalls.aboutBoxes, 1);
    // The pointer is null before any dialog exists too, but the count of 1 just checked proves
    // that one was made. The retry leaves the event loop time for a deferred deletion.
    QTRY_VERIFY(!programInfoCalls.lastDialog);
    // Without installed routines the entries do nothing.
    TProgramInfoHook::install(TProgramInfoHook::Routines());
    menu.runAction(entry(menu, QStringLiteral("About")));
    menu.runAction(entry(menu, QStringLiteral("Check for update")));
    QCOMPARE(programInfoCalls.aboutBoxes, 1);
    QCOMPARE(programInfoCalls.dialogs, 0);
}

void TestMainPageSettingsMenu::textsFollowTheLanguage()
{
    TAppSession session(true);
    TMainPageSettingsMenu menu(&session, nullptr);
    // The menu already exists with its English texts at this point, so the German ones can only
    // come from retranslate(). The context name has to be the class name under which the menu
    // looks its texts up.
    const QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="de_DE"><context><name>TMainPageSettingsMenu</name>
<message><source>About</source><translation>Über</translation></message>
<message><source>Sound</source><translation>Klang</translation></message>
</context></TS>)";
    InstalledTranslation translation(ts);
    QVERIFY2(translation.errorText().isEmpty(), qPrintable(translation.errorText()));
    menu.retranslate();
    QVERIFY(entry(menu, QStringLiteral("Über")));
    QVERIFY(entry(menu, QStringLiteral("Klang")));
    // "Security" has no message in the translation, so Qt falls back to the source text and the
    // English lookup still succeeds.
    QVERIFY(entry(menu, QStringLiteral("Security")));
    // The separators stay without text.
    QVERIFY(menu.actions().at(7)->text().isEmpty());
}

KORVEL_TEST_MAIN(TestMainPageSettingsMenu)
#include "tst_mainpagesettingsmenu.moc"
