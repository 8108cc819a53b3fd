#include "admin/frmadminpassword.h"
#include "data/settings/programsettings.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/sampledrill.h"
#include "support/sampledrillform.h"
#include "support/sampletopic.h"
#include "support/testregistry.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The drill-information password: Shift+Ctrl+F12 on a drill form asks for
// it, and only the administration password shows the correct answer.
class TestFrmAdminPassword : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void drillInformation_data();
    void drillInformation();

private:
    TProgramSettings m_savedSettings;
};

namespace {

const QString adminPassword = QStringLiteral("Fifth-Circle-7");
const QString correctAnswer = QStringLiteral("A perfect fifth.");

} // namespace

void TestFrmAdminPassword::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY(TProgramSettings::instance()->setAdminPassword(adminPassword));
}

void TestFrmAdminPassword::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestFrmAdminPassword::drillInformation_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("boxes");

    const QString information = QStringLiteral("Drill Information|") + correctAnswer;
    const QString incorrect = QStringLiteral("|The password was incorrect.");
    const int shiftControl = int(Qt::ShiftModifier | Qt::ControlModifier);
    QTest::newRow("right password") << shiftControl << adminPassword << QStringList{information};
    QTest::newRow("wrong password") << shiftControl << "fifth-circle-7" << QStringList{incorrect};
    QTest::newRow("empty") << shiftControl << QString() << QStringList{incorrect};
    QTest::newRow("F12 alone") << int(Qt::NoModifier) << QString() << QStringList();
    QTest::newRow("Ctrl+F12") << int(Qt::ControlModifier) << QString() << QStringList();
}

void TestFrmAdminPassword::drillInformation()
{
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    QFETCH(QStringList, boxes);

    SampleTopic topic(900, nullptr);
    SampleDrill drill(&topic, nullptr);
    drill.correctAnswer = correctAnswer;
    SampleDrillForm form(&drill, nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    TMessageBoxRecorder recorder;
    bool asked = false;
    const bool withPassword = modifiers == int(Qt::ShiftModifier | Qt::ControlModifier);
    if (withPassword) {
        onNextModal<TfrmAdminPassword>([&asked, typed](TfrmAdminPassword *dialog) {
            asked = true;
            QTest::keyClicks(dialog->passwordEdit(), typed);
            QTest::keyClick(dialog->passwordEdit(), Qt::Key_Return);
            // A wrong password leaves the dialog open.
            if (dialog->isVisible()) {
                QPushButton *cancel =
                    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel);
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
        });
    }
    QTest::keyClick(&form, Qt::Key_F12, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(asked, withPassword);
    QStringList shown;
    for (const TMessageBoxRecorder::Box &box : recorder.boxes())
        shown << box.caption + QLatin1Char('|') + box.text;
    // The warning's caption is the application's; only its text matters.
    for (QString &box : shown) {
        if (box.endsWith(QStringLiteral("The password was incorrect.")))
            box = QStringLiteral("|The password was incorrect.");
    }
    QCOMPARE(shown, boxes);
}

KORVEL_TEST_MAIN(TestFrmAdminPassword)
#include "tst_frmadminpassword.moc"
