#include "app/korvelmain.h"
#include "core/base/quitsignals.h"
#include "data/db/database.h"
#include "data/settings/programsettings.h"
#include "support/childprocess.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/timelimits.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWizard>

#include <csignal>
#include <cstdio>
#include <memory>

// The program's main window in processes of its own, each run as the
// program's main function runs it, on a home of the test's making: what
// SIGTERM and SIGINT do while modal boxes are open, and what a second copy
// on the same database says. Each child reports the modal boxes it shows
// and its end on standard output.
class TestKorvelMainProcess : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void quitSignalEndsTheProgramUnderModalBoxes_data();
    void quitSignalEndsTheProgramUnderModalBoxes();
    void secondCopyIsToldTheFirstIsRunning();

private:
    std::unique_ptr<ChildProcess> startProgram(const QString &stage);
    // The next line the child writes; empty when it ends or falls silent.
    static QString nextLine(QProcess &child);
    // The next "modal" line, without its word.
    static QString nextModal(QProcess &child);
    // Ends the child with the signal; its last line, or why there is none.
    static QString endWith(QProcess &child, int signal);

    std::unique_ptr<TemporaryHome> m_home;
};

namespace {

const char programOption[] = "--run-program";
// A start-up under the sanitizers takes a while.
constexpr int programStartMs = 180000;
// The program ends within two seconds of a quit signal; the sanitizers
// multiply the cost of tearing the window down.
constexpr int quitLimitMs = timeLimitsHold ? 2000 : 30000;

void writeLine(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// What the program's main function does, with each modal widget reported
// once as it comes. At the stage "box" a question box is put over the
// set-up wizard.
int runProgram(int argc, char *argv[])
{
    TQuitSignals::blockQuitSignals();
    TDatabase::setFirebirdEnvironment(argv[0]);
    const QString stage = QString::fromLocal8Bit(argv[2]);
    QApplication application(argc, argv);
    TProgramSettings::instance()->setApplication(1);
    QPointer<QWidget> reported;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&reported, &stage] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == reported || !modal->isVisible())
            return;
        reported = modal;
        QString line = QStringLiteral("modal ") + modal->metaObject()->className();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            line += QLatin1Char(' ') + box->text();
        writeLine(line);
        if (stage == QLatin1String("box") && qobject_cast<QWizard *>(modal)) {
            QTimer::singleShot(0, modal, [modal] {
                QMessageBox::question(modal, QStringLiteral("Set-up"),
                                      QStringLiteral("Leave the set-up?"));
            });
        }
    });
    watch.start();
    int exitCode = 0;
    {
        TKorvelMain window(1);
        exitCode = QApplication::exec();
    }
    writeLine(QStringLiteral("ended %1").arg(exitCode));
    return exitCode;
}

} // namespace

void TestKorvelMainProcess::init()
{
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
    TProgramSettings::instance()->setApplication(1);
    // A settings file of the user's own: the start-up reads it, and the
    // first start runs the set-up wizard.
    QSettings ini(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("program/programRunOnce"), false);
    ini.sync();
    QCOMPARE(ini.status(), QSettings::NoError);
}

void TestKorvelMainProcess::cleanup()
{
    m_home.reset();
}

std::unique_ptr<ChildProcess> TestKorvelMainProcess::startProgram(const QString &stage)
{
    auto child = std::make_unique<ChildProcess>();
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(),
                 TTestRegistry::childArguments({QLatin1String(programOption), stage}));
    return child;
}

QString TestKorvelMainProcess::nextLine(QProcess &child)
{
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(programStartMs))
            return QString();
    }
    return QString::fromLocal8Bit(child.readLine()).trimmed();
}

QString TestKorvelMainProcess::nextModal(QProcess &child)
{
    const QString line = nextLine(child);
    return line.startsWith(QLatin1String("modal ")) ? line.mid(6) : QStringLiteral("(%1)").arg(line);
}

QString TestKorvelMainProcess::endWith(QProcess &child, int signal)
{
    ::kill(pid_t(child.processId()), signal);
    if (!child.waitForFinished(quitLimitMs)) {
        child.kill();
        child.waitForFinished();
        return QStringLiteral("still running %1 ms after the signal").arg(quitLimitMs);
    }
    if (child.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("ended by the signal");
    QString last;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (!line.trimmed().isEmpty())
            last = QString::fromLocal8Bit(line).trimmed();
    }
    return last;
}

void TestKorvelMainProcess::quitSignalEndsTheProgramUnderModalBoxes_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("modal");
    QTest::addColumn<int>("signal");
    QTest::newRow("wizard, SIGTERM") << "wizard" << "TSetupWizard" << int(SIGTERM);
    QTest::newRow("wizard, SIGINT") << "wizard" << "TSetupWizard" << int(SIGINT);
    QTest::newRow("question over the wizard, SIGTERM")
        << "box" << "QMessageBox Leave the set-up?" << int(SIGTERM);
}

// The modal boxes go as their Cancel would make them go, the window closes
// and the program ends as after a close, through its main function.
void TestKorvelMainProcess::quitSignalEndsTheProgramUnderModalBoxes()
{
    QFETCH(QString, stage);
    QFETCH(QString, modal);
    QFETCH(int, signal);
    const std::unique_ptr<ChildProcess> program = startProgram(stage);
    QCOMPARE(nextModal(*program), QStringLiteral("TSetupWizard"));
    if (stage == QLatin1String("box"))
        QCOMPARE(nextModal(*program), modal);
    QCOMPARE(endWith(*program, signal), QStringLiteral("ended 0"));
    QCOMPARE(program->exitCode(), 0);
}

// The first copy holds the local database while its wizard is open; the
// second is told in plain words and ends when the box goes.
void TestKorvelMainProcess::secondCopyIsToldTheFirstIsRunning()
{
    const std::unique_ptr<ChildProcess> first = startProgram(QStringLiteral("wizard"));
    QCOMPARE(nextModal(*first), QStringLiteral("TSetupWizard"));
    const std::unique_ptr<ChildProcess> second = startProgram(QStringLiteral("wizard"));
    QCOMPARE(nextModal(*second), QStringLiteral("TMessageBox Velmora is already running."));
    const QString secondEnd = endWith(*second, SIGTERM);
    QVERIFY2(secondEnd.startsWith(QLatin1String("ended ")), qPrintable(secondEnd));
    QCOMPARE(endWith(*first, SIGTERM), QStringLiteral("ended 0"));
}

static int runTest(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], programOption) == 0)
        return runProgram(argc, argv);
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestKorvelMainProcess test;
    return QTest::qExec(&test, argc, argv);
}

KORVEL_TEST_MAIN_FUNCTION(runTest)

#include "tst_korvelmainprocess.moc"
