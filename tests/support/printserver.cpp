/*
 * Runs a private cupsd as a child process and manages its queues through lpadmin. start() has to
 * succeed first: it writes the configuration into the temporary folder, launches the scheduler,
 * waits until its socket accepts a connection and then points the environment at it. addPrinter(),
 * setDefaultPrinter() and removePrinters() then go through runAdmin(), which names that socket
 * explicitly. A failing step stores its reason through fail() and returns false, so errorText()
 * tells of the latest failure. The destructor stops the scheduler before the folder with its files
 * goes away.
 */
#include "support/printserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

// A scheduler under a loaded machine takes a while to come up.
constexpr int serverStartMs = 30000;
// Applies to terminate() and to kill() separately, so the destructor can wait up to 20 seconds.
constexpr int serverStopMs = 10000;
constexpr int adminMs = 30000;
// Used for two waits in each round of waitUntilAnswering(), so a round takes up to about 40 ms.
constexpr int pollMs = 20;
constexpr int reasonLength = 2000;

// Paper measures in points, 72 to the inch, portrait.
struct PaperSize
{
    const char *name;
    int widthPoints;
    int heightPoints;
};
constexpr PaperSize paperSizes[] = {{"A4", 595, 842}, {"A5", 420, 595}};
// The unprintable edge on all four sides, a quarter of an inch.
constexpr int marginPoints = 18;

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // A short write counts as a failure too. The file closes on return, so its content is on disk
    // before another program is told to read it.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// A PostScript printer description with the paper sizes above and, when
// asked, the two-sided modes.
QByteArray printerDescription(const QString &model, bool duplex)
{
    // Matches the ISOLatin1 encoding declared below; a character outside Latin-1 is replaced.
    const QByteArray name = model.toLatin1();
    QByteArray text = "*PPD-Adobe: \"4.3\"\n"
                      "*FormatVersion: \"4.3\"\n"
                      "*FileVersion: \"1.0\"\n"
                      "*LanguageVersion: English\n"
                      "*LanguageEncoding: ISOLatin1\n"
                      "*PCFileName: \"TEST.PPD\"\n"
                      "*Manufacturer: \"Test\"\n"
                      "*Product: \"(" + name + ")\"\n"
                      "*ModelName: \"" + name + "\"\n"
                      "*ShortNickName: \"" + name + "\"\n"
                      "*NickName: \"" + name + "\"\n"
                      "*PSVersion: \"(3010.000) 0\"\n"
                      "*LanguageLevel: \"3\"\n"
                      "*ColorDevice: True\n"
                      "*DefaultColorSpace: RGB\n"
                      "*FileSystem: False\n"
                      "*Throughput: \"1\"\n"
                      "*LandscapeOrientation: Plus90\n"
                      "*TTRasterizer: Type42\n";
    // Both options offer the same sizes, because a driver description names a paper under PageSize
    // and under PageRegion.
    for (const char *option : {"PageSize", "PageRegion"}) {
        text += QByteArray("*OpenUI *") + option + "/Media Size: PickOne\n"
                + "*OrderDependency: 10 AnySetup *" + option + "\n"
                + "*Default" + option + ": A4\n";
        for (const PaperSize &size : paperSizes) {
            text += QByteArray("*") + option + " " + size.name + "/" + size.name
                    + ": \"<</PageSize[" + QByteArray::number(size.widthPoints) + " "
                    + QByteArray::number(size.heightPoints) + "]>>setpagedevice\"\n";
        }
        text += QByteArray("*CloseUI: *") + option + "\n";
    }
    text += "*DefaultImageableArea: A4\n*DefaultPaperDimension: A4\n";
    for (const PaperSize &size : paperSizes) {
        // Lower left corner, then upper right: A4 gives 18 18 577 824, that is 595 - 18 and 842 -
        // 18.
        text += QByteArray("*ImageableArea ") + size.name + "/" + size.name + ": \""
                + QByteArray::number(marginPoints) + " " + QByteArray::number(marginPoints) + " "
                + QByteArray::number(size.widthPoints - marginPoints) + " "
                + QByteArray::number(size.heightPoints - marginPoints) + "\"\n";
        text += QByteArray("*PaperDimension ") + size.name + "/" + size.name + ": \""
                + QByteArray::number(size.widthPoints) + " "
                + QByteArray::number(size.heightPoints) + "\"\n";
    }
    // Without this block the description has no Duplex option at all, which leaves one-sided
    // printing as the only mode.
    if (duplex) {
        text += "*OpenUI *Duplex/Two-Sided Printing: PickOne\n"
                "*OrderDependency: 20 AnySetup *Duplex\n"
                "*DefaultDuplex: DuplexNoTumble\n"
                "*Duplex None/Off: \"<</Duplex false>>setpagedevice\"\n"
                "*Duplex DuplexNoTumble/Long Edge: \"<</Duplex true/Tumble false>>setpagedevice\"\n"
                "*Duplex DuplexTumble/Short Edge: \"<</Duplex true/Tumble true>>setpagedevice\"\n"
                "*CloseUI: *Duplex\n";
    }
    text += "*DefaultFont: Courier\n"
            "*Font Courier: Standard \"(002.004S)\" Standard ROM\n";
    return text;
}

} // namespace

PrintServer::PrintServer() = default;

PrintServer::~PrintServer()
{
    // Covers a start() that was never called or failed early, and a scheduler that has already
    // ended.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(serverStopMs)) {
        m_process.kill();
        m_process.waitForFinished(serverStopMs);
    }
}

bool PrintServer::fail(const QString &reason)
{
    // Returns false so that a caller can store the reason and leave in one statement.
    m_errorText = reason;
    return false;
}

bool PrintServer::start()
{
    // With a path list given, findExecutable() looks only there and not in PATH, which often lacks
    // /usr/sbin for ordinary users.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                                           {QStringLiteral("/usr/sbin")});
    if (program.isEmpty())
        return fail(QStringLiteral("cupsd is not installed (scripts/install-deps.sh installs it)."));
    if (!m_folder.isValid())
        return fail(QStringLiteral("No temporary folder for the print server."));
    const QDir folder(m_folder.path());
    for (const char *name : {"conf", "spool", "cache", "state", "temp", "log"}) {
        if (!folder.mkpath(QLatin1String(name)))
            return fail(QStringLiteral("The print server's folders cannot be made in %1.")
                            .arg(folder.path()));
    }
    m_socketPath = folder.filePath(QStringLiteral("cups.sock"));
    // Listens on the socket alone, with no network port. No authentication is asked for, so
    // lpadmin can change queues without a password prompt.
    const QByteArray server = "Listen " + QFile::encodeName(m_socketPath) + "\n"
                              "LogLevel warn\n"
                              "Browsing No\n"
                              "WebInterface No\n"
                              "DefaultAuthType None\n"
                              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                              "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                              "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                              "  </Limit>\n</Policy>\n";
    // Gives absolute paths in the file system's encoding, so the scheduler keeps its files inside
    // the temporary folder and away from the system's own.
    const auto path = [&folder](const char *name) {
        return QFile::encodeName(folder.filePath(QLatin1String(name)));
    };
    // The queues write to file: device URIs, which the scheduler refuses
    // unless told otherwise.
    const QByteArray files = "ServerRoot " + path("conf") + "\n"
                             "RequestRoot " + path("spool") + "\n"
                             "CacheDir " + path("cache") + "\n"
                             "StateDir " + path("state") + "\n"
                             "TempDir " + path("temp") + "\n"
                             "ErrorLog " + path("log/error_log") + "\n"
                             "AccessLog " + path("log/access_log") + "\n"
                             "PageLog " + path("log/page_log") + "\n"
                             "FileDevice Yes\n"
                             "SystemGroup root\n";
    const QString serverConfiguration = folder.filePath(QStringLiteral("conf/cupsd.conf"));
    const QString filesConfiguration = folder.filePath(QStringLiteral("conf/cups-files.conf"));
    if (!writeFile(serverConfiguration, server) || !writeFile(filesConfiguration, files))
        return fail(QStringLiteral("The print server's configuration cannot be written."));

    // Puts the scheduler's error output into the same stream, where waitUntilAnswering() reads it
    // for the failure text.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground. If it went into the background, m_process would see its
    // child end and could neither watch nor stop the scheduler.
    m_process.start(program, {QStringLiteral("-f"), QStringLiteral("-c"), serverConfiguration,
                              QStringLiteral("-s"), filesConfiguration});
    // Tells only that the program was launched; the socket appears later, hence the separate wait
    // below.
    if (!m_process.waitForStarted(serverStartMs))
        return fail(QStringLiteral("cupsd did not start: ") + m_process.errorString());
    if (!waitUntilAnswering())
        return false;
    // Set only after the server answers, so a failed start leaves the environment as it was.
    qputenv("CUPS_SERVER", QFile::encodeName(m_socketPath));
    // A default queue named by the environment would win over the server's.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    return true;
}

bool PrintServer::waitUntilAnswering()
{
    // One deadline for the whole wait, however many rounds it takes.
    const QDeadlineTimer deadline(serverStartMs);
    while (!deadline.hasExpired()) {
        // Looked at first in each round, so a scheduler that rejects its configuration is reported
        // at once with its output, not after the full 30 seconds. The text keeps the last 2000
        // characters, where the final message stands.
        if (m_process.state() == QProcess::NotRunning) {
            const QString said = QString::fromLocal8Bit(m_process.readAll()).trimmed();
            return fail(QStringLiteral("The print server stopped at its start (exit code %1): %2")
                            .arg(m_process.exitCode())
                            .arg(said.right(reasonLength)));
        }
        // A new socket for each try; leaving the scope drops the connection, which served only as
        // a probe.
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(pollMs))
            return true;
        // Doubles as the pause between tries: a connection to a socket that does not exist yet
        // fails at once, and the loop would otherwise spin. It returns early when the scheduler
        // ends.
        m_process.waitForFinished(pollMs);
    }
    return fail(QStringLiteral("The print server did not answer on %1 within %2 ms.")
                    .arg(m_socketPath)
                    .arg(serverStartMs));
}

bool PrintServer::runAdmin(const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("lpadmin"),
                                                           {QStringLiteral("/usr/sbin")});
    if (program.isEmpty())
        return fail(QStringLiteral("lpadmin is not installed (scripts/install-deps.sh installs it)."));
    QProcess admin;
    admin.setProcessChannelMode(QProcess::MergedChannels);
    // -h aims lpadmin at this server's socket, whatever CUPS_SERVER says.
    admin.start(program, QStringList{QStringLiteral("-h"), m_socketPath} + arguments);
    // A program that cannot start, takes longer than 30 seconds, crashes or exits with a code
    // other than 0 all count as failures.
    if (!admin.waitForFinished(adminMs) || admin.exitStatus() != QProcess::NormalExit
        || admin.exitCode() != 0) {
        // Both texts go into one arg() call, so a percent sign and digit inside the arguments is
        // not taken for a marker.
        return fail(QStringLiteral("lpadmin %1 failed: %2")
                        .arg(arguments.join(QLatin1Char(' ')),
                             QString::fromLocal8Bit(admin.readAll()).trimmed()));
    }
    return true;
}

bool PrintServer::addPrinter(const QString &name, const QString &location, bool duplex)
{
    // The queue's name is also the file's name, so it has to be usable as one; a second call with
    // the same name overwrites the description.
    const QString description = m_folder.filePath(name + QStringLiteral(".ppd"));
    if (!writeFile(description, printerDescription(QStringLiteral("Test %1 model").arg(name), duplex)))
        return fail(QStringLiteral("The printer description cannot be written."));
    // -E has to follow -p: there it enables the queue and lets it accept jobs, while before -p it
    // would ask for encryption.
    if (!runAdmin({QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                   QStringLiteral("file:///dev/null"), QStringLiteral("-P"), description,
                   QStringLiteral("-L"), location}))
        return false;
    // Noted only once lpadmin has succeeded, so removePrinters() does not try to remove a queue
    // that was never made.
    m_printers.append(name);
    return true;
}

bool PrintServer::setDefaultPrinter(const QString &name)
{
    return runAdmin({QStringLiteral("-d"), name});
}

bool PrintServer::removePrinters()
{
    bool removed = true;
    // runAdmin() stands left of the &&, so the remaining queues are still removed after one
    // failure. Each name leaves the list before its attempt, so a failed one is not tried again
    // and a second call returns true.
    while (!m_printers.isEmpty())
        removed = runAdmin({QStringLiteral("-x"), m_printers.takeLast()}) && removed;
    return removed;
}
