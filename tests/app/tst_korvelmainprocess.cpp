#include "app/korvelmain.h"
#include "core/base/quitsignals.h"
#include "data/db/database.h"
#include "data/settings/programsettings.h"
#include "support/childprocess.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/timelimits.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSysInfo>
#include <QTest>
#include <QTimer>
#include <QWizard>

#include <csignal>
#include <cstdio>
#include <memory>

#include <unistd.h>

// The program's main window in processes of its own, each run as the
// program's main function runs it, on a home of the test's making: what
// SIGTERM and SIGINT do while modal boxes are open or the start-up steps
// run, and what a second copy on the same database says. Each child reports
// the modal boxes it shows, the start-up steps it ends and its own end on
// standard output.
class TestKorvelMainProcess : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void quitSignalEndsTheProgramUnderModalBoxes_data();
    void quitSignalEndsTheProgramUnderModalBoxes();
    void quitSignalDuringStartupEndsAfterTheStep_data();
    void quitSignalDuringStartupEndsAfterTheStep();
    void secondCopyIsToldTheFirstIsRunning_data();
    void secondCopyIsToldTheFirstIsRunning();
    void lockOfACopyThatDiedDoesNotBlock();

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
// The stage of a child that raises a quit signal at the end of a start-up
// step: "signal:<number>:<step>".
const QString signalStage = QStringLiteral("signal:");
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
// The end of each start-up step, from its "Time:" line, as a "step" line;
// at the stage's step the child sends itself the stage's signal, which
// comes as one from outside would while the next step runs.
QString signalledStep;
int stepSignal = 0;
QtMessageHandler formerHandler = nullptr;

void reportStep(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString separator = QStringLiteral(" - ");
    const int at = message.indexOf(separator);
    if (qstrcmp(context.category, "program_startup") != 0
        || !message.startsWith(QLatin1String("Time:")) || at < 0) {
        formerHandler(type, context, message);
        return;
    }
    const QString step = message.mid(at + separator.size());
    writeLine(QStringLiteral("step ") + step);
    if (step == signalledStep)
        ::kill(::getpid(), stepSignal);
}

int runProgram(int argc, char *argv[])
{
    TQuitSignals::blockQuitSignals();
    TDatabase::setFirebirdEnvironment(argv[0]);
    const QString stage = QString::fromLocal8Bit(argv[2]);
    if (stage.startsWith(signalStage)) {
        const QStringList parts = stage.mid(signalStage.size()).split(QLatin1Char(':'));
        stepSignal = parts.value(0).toInt();
        signalledStep = parts.value(1);
        QLoggingCategory::setFilterRules(QStringLiteral("program_startup.debug=true"));
        formerHandler = qInstallMessageHandler(reportStep);
    }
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

void TestKorvelMainProcess::quitSignalDuringStartupEndsAfterTheStep_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("signal");
    QTest::newRow("fonts, SIGTERM") << "Loading Fonts" << int(SIGTERM);
    QTest::newRow("settings, SIGINT") << "Loading Settings" << int(SIGINT);
    QTest::newRow("within the database step, after the extraction")
        << "Extracting database" << int(SIGTERM);
    QTest::newRow("local database, SIGINT") << "Connecting to local database" << int(SIGINT);
    QTest::newRow("countries, SIGTERM") << "Loading Countries" << int(SIGTERM);
}

// A signal that comes while a step runs ends the program once that step is
// over: no further step starts, no box is shown, and the end is a close's.
void TestKorvelMainProcess::quitSignalDuringStartupEndsAfterTheStep()
{
    QFETCH(QString, step);
    QFETCH(int, signal);
    const std::unique_ptr<ChildProcess> program =
        startProgram(signalStage + QString::number(signal) + QLatin1Char(':') + step);
    QString line = nextLine(*program);
    while (line.startsWith(QLatin1String("step ")) && line != QLatin1String("step ") + step)
        line = nextLine(*program);
    QCOMPARE(line, QStringLiteral("step ") + step);
    // A step cut short within the database step is timed once more as it ends.
    line = nextLine(*program);
    if (line == QLatin1String("step ") + step)
        line = nextLine(*program);
    QCOMPARE(line, QStringLiteral("ended 0"));
    QVERIFY(program->waitForFinished(quitLimitMs));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
}

void TestKorvelMainProcess::secondCopyIsToldTheFirstIsRunning_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QString>("firstModal");
    QTest::newRow("local database, first in its set-up") << false << "TSetupWizard";
    QTest::newRow("cloud, first in its set-up") << true << "TSetupWizard";
}

// The first copy is at its first box: the second is told in plain words
// and ends when the box goes.
void TestKorvelMainProcess::secondCopyIsToldTheFirstIsRunning()
{
    QFETCH(bool, cloud);
    QFETCH(QString, firstModal);
    if (cloud) {
        // A first start in cloud mode, as every start of the program is.
        QSettings ini(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("program/programRunOnce"), true);
        ini.setValue(QStringLiteral("database/databaseCloud"), true);
        ini.sync();
        QCOMPARE(ini.status(), QSettings::NoError);
    }
    const std::unique_ptr<ChildProcess> first = startProgram(QStringLiteral("wizard"));
    QCOMPARE(nextModal(*first), firstModal);
    const std::unique_ptr<ChildProcess> second = startProgram(QStringLiteral("wizard"));
    QCOMPARE(nextModal(*second), QStringLiteral("TMessageBox Velmora is already running."));
    const QString secondEnd = endWith(*second, SIGTERM);
    QVERIFY2(secondEnd.startsWith(QLatin1String("ended ")), qPrintable(secondEnd));
    QCOMPARE(endWith(*first, SIGTERM), QStringLiteral("ended 0"));
}

// A copy that died left its lock file behind: the next start goes on.
void TestKorvelMainProcess::lockOfACopyThatDiedDoesNotBlock()
{
    QProcess gone;
    gone.start(QStringLiteral("true"), QStringList());
    QVERIFY(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    QVERIFY(gone.waitForFinished());
    bool perUser = false;
    const QString folder = TProgramSettings::localDatabaseDir(perUser);
    QVERIFY(QDir().mkpath(folder));
    QFile lock(QDir(folder).filePath(QStringLiteral("running.lock")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QStringLiteral("%1\nVelmora\n%2\n")
                   .arg(deadPid)
                   .arg(QSysInfo::machineHostName())
                   .toUtf8());
    lock.close();
    const std::unique_ptr<ChildProcess> program = startProgram(QStringLiteral("wizard"));
    QCOMPARE(nextModal(*program), QStringLiteral("TSetupWizard"));
    QCOMPARE(endWith(*program, SIGTERM), QStringLiteral("ended 0"));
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
