/*
 * Presses F12 with various modifiers on a sample drill form and compares the message boxes that
 * follow, then tests the password dialog by itself: how it is left, how its texts change with the
 * language and how it looks on a real screen. A modal dialog blocks the code that opens it, so the
 * tests register a handler with onNextModal() first and only then cause the dialog to open. The
 * tests share no members; each builds its own dialog or form.
 */
#include "admin/frmadminpassword.h"
#include "data/settings/programsettings.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/sampledrill.h"
#include "support/sampledrillform.h"
#include "support/sampletopic.h"
#include "support/testregistry.h"
#include "support/translationfile.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"

#include <QGuiApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The built-in drill-information password.
const QString builtInPassword = QStringLiteral("brasscorn2047");
// Given to the sample drill and expected back in the information box, which shows that the box
// reads the drill on the form.
const QString correctAnswer = QStringLiteral("A perfect fifth.");
// Also tells drillInformation() which boxes are warnings, since those are compared without their
// caption.
const QString incorrectText = QStringLiteral("The password was incorrect.");

// Finds the buttons by role and not by caption, so it does not depend on the language. The dialog
// must have a child named buttonBox.
QPushButton *dialogButton(TfrmAdminPassword *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
}

} // namespace

// The drill-information password: Shift+Ctrl+F12 on a drill form asks for
// it, and only the password of the settings, trimmed and in its letter
// case, shows the correct answer.
class TestFrmAdminPassword : public QObject
{
    Q_OBJECT

private slots:
    void drillInformation_data();
    void drillInformation();
    void onlyCancelAndCloseReject();
    void textsFollowTheLanguage();
    void pictureOnScreen();
};

// Each expected box is written as caption, bar and text, for example "Drill Information|A perfect
// fifth.", but a refusal as its text alone. An empty list means that the key must show nothing.
void TestFrmAdminPassword::drillInformation_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("boxes");

    const QString information = QStringLiteral("Drill Information|") + correctAnswer;
    // Stored as int to fit the column type and turned back into Qt::KeyboardModifiers when the key
    // is pressed.
    const int shiftControl = int(Qt::ShiftModifier | Qt::ControlModifier);
    QTest::newRow("password") << shiftControl << builtInPassword << QStringList{information};
    QTest::newRow("password among spaces") << shiftControl << "  " + builtInPassword + " "
                                           << QStringList{information};
    QTest::newRow("upper case") << shiftControl << builtInPassword.toUpper()
                                << QStringList{incorrectText};
    // Nothing is typed and Return is pressed in the empty field, which must be refused like any
    // wrong password.
    QTest::newRow("empty") << shiftControl << QString() << QStringList{incorrectText};
    // No password dialog is expected here or with Ctrl alone, so the typed text is not used.
    QTest::newRow("F12 alone") << int(Qt::NoModifier) << QString() << QStringList();
    QTest::newRow("Ctrl+F12") << int(Qt::ControlModifier) << QString() << QStringList();
}

void TestFrmAdminPassword::drillInformation()
{
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    QFETCH(QStringList, boxes);

    // Topic, drill and form each use the one before, so this order also destroys the form first
    // and the topic last.
    SampleTopic topic(900, nullptr);
    SampleDrill drill(&topic, nullptr);
    drill.correctAnswer = correctAnswer;
    SampleDrillForm form(&drill, nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    TMessageBoxRecorder recorder;
    // Set by the handler, so that a missing dialog fails as such and not just through missing
    // boxes.
    bool asked = false;
    QString keptEntry;
    const bool withPassword = modifiers == int(Qt::ShiftModifier | Qt::ControlModifier);
    if (withPassword) {
        // Registered before the key press, because the press does not return until the dialog has
        // closed. The handler writes to local variables of this function, which are still alive at
        // that point.
        onNextModal<TfrmAdminPassword>([&asked, &keptEntry, typed](TfrmAdminPassword *dialog) {
            asked = true;
            QTest::keyClicks(dialog->passwordEdit(), typed);
            QTest::keyClick(dialog->passwordEdit(), Qt::Key_Return);
            // A wrong password leaves the dialog open with the entry.
            if (dialog->isVisible()) {
                // Read before Cancel closes the dialog. Without the Cancel the dialog would stay
                // open and the key press below would not return.
                keptEntry = dialog->passwordEdit()->text();
                QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
            }
        });
    }
    QTest::keyClick(&form, Qt::Key_F12, Qt::KeyboardModifiers(modifiers));
    // The handler must already have run when the key press returns; there is no waiting here.
    QCOMPARE(asked, withPassword);
    QStringList shown;
    for (const TMessageBoxRecorder::Box &box : recorder.boxes()) {
        // The warning's caption is the application's; only its text matters.
        shown << (box.text == incorrectText ? box.text : box.caption + QLatin1Char('|') + box.text);
        if (box.text == incorrectText)
            QCOMPARE(box.icon, QMessageBox::Warning);
    }
    QCOMPARE(shown, boxes);
    // Refused rows only: the entry must be kept exactly as typed, in capitals for the upper case
    // row. In the empty row a null string is compared with an empty one, which QString treats as
    // equal.
    if (boxes == QStringList{incorrectText})
        QCOMPARE(keptEntry, typed);
}

void TestFrmAdminPassword::onlyCancelAndCloseReject()
{
    // Escape, the window's close button and Cancel.
    for (const int way : {0, 1, 2}) {
        // A new dialog for each way, so that no result or entry is left over from the way before.
        TfrmAdminPassword dialog(nullptr);
        for (const Qt::WindowType flag :
             {Qt::Dialog, Qt::MSWindowsFixedSizeDialogHint, Qt::WindowTitleHint,
              Qt::CustomizeWindowHint, Qt::WindowCloseButtonHint})
            QVERIFY(dialog.windowFlags().testFlag(flag));
        QCOMPARE(dialog.passwordEdit()->echoMode(), QLineEdit::Password);
        // Has to come before exec(), which returns only once the handler has closed the dialog.
        onNextModal<TfrmAdminPassword>([&](TfrmAdminPassword *shown) {
            if (way == 0)
                QTest::keyClick(shown->passwordEdit(), Qt::Key_Escape);
            else if (way == 1)
                shown->close();
            else
                QTest::mouseClick(dialogButton(shown, QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        // All three ways must give the same result, so the caller need not tell them apart.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
}

void TestFrmAdminPassword::textsFollowTheLanguage()
{
    TfrmAdminPassword dialog(nullptr);
    // Shown before the translation is installed, so the texts have to change in a dialog that is
    // already open.
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Administration password"));
    // Both labels are looked up once and read again after the change, so the dialog must give them
    // new texts and not replace them.
    const auto *heading = dialog.findChild<QLabel *>(QStringLiteral("windowCaption"));
    const auto *prompt = dialog.findChild<QLabel *>(QStringLiteral("Panel1"));
    QCOMPARE(heading->text(), QStringLiteral("Login"));
    QCOMPARE(heading->property("style").toString(), QStringLiteral("heading1"));
    QCOMPARE(prompt->text(), QStringLiteral("Please enter the drill information password."));

    // The texts come from two contexts: title and heading from frmAdminPassword, the prompt from
    // TfrmAdminPassword. A text looked up in the wrong context finds no translation and stays
    // English.
    const InstalledTranslation german(QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"de\">"
        "<context><name>frmAdminPassword</name>"
        "<message><source>Administration password</source><translation>Verwaltungskennwort</translation></message>"
        "<message><source>Login</source><translation>Anmeldung</translation></message></context>"
        "<context><name>TfrmAdminPassword</name>"
        "<message><source>Please enter the drill information password.</source>"
        "<translation>Bitte das Kennwort der Übungsinformation eingeben.</translation></message>"
        "</context></TS>"));
    QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
    // The language change reaches the dialog through the event loop.
    QTRY_COMPARE(dialog.windowTitle(), QStringLiteral("Verwaltungskennwort"));
    // Read without waiting: once the title has changed, heading and prompt must have changed with
    // it.
    QCOMPARE(heading->text(), QStringLiteral("Anmeldung"));
    QCOMPARE(prompt->text(), QStringLiteral("Bitte das Kennwort der Übungsinformation eingeben."));
}

void TestFrmAdminPassword::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the dialog, so the style sheet applies while the dialog is built, measured
    // and pictured.
    const StyleSheetInForce style;
    TfrmAdminPassword dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Gives the field something to mask; with an empty field the check of the displayed text below
    // would prove nothing.
    QTest::keyClicks(dialog.passwordEdit(), "secret");
    QCOMPARE(widgetNotShownWhole({dialog.findChild<QLabel *>("windowCaption"),
                                  dialog.findChild<QLabel *>("Panel1"), dialog.passwordEdit(),
                                  dialog.findChild<QDialogButtonBox *>("buttonBox")}),
             QString());
    QVERIFY(!dialog.passwordEdit()->displayText().contains("secret"));
    QVERIFY(saveScreenshot(&dialog, "frmadminpassword"));
}

KORVEL_TEST_MAIN(TestFrmAdminPassword)
#include "tst_frmadminpassword.moc"
