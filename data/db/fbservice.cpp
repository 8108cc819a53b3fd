#include "data/db/fbservice.h"

#include "core/base/childsignal.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"

#include <QDebug>
#include <QFile>

#include <ibase.h>

static_assert(sizeof(isc_svc_handle) == sizeof(unsigned int), "client handles are 32-bit");

namespace {

const char serviceManagerName[] = "service_mgr";
// Items of the attach block carry one length byte, those of an action two.
constexpr int shortItemLimit = 255;
constexpr int longItemLimit = 65535;
// One line of the report at a time; a longer line comes in pieces.
constexpr int reportBufferSize = 4096;

void appendShortText(QByteArray &block, char tag, const QByteArray &text)
{
    if (text.size() > shortItemLimit)
        throw TFbError(QStringLiteral("Attaching to the service manager"),
                       QStringLiteral("A parameter is longer than 255 bytes."));
    block.append(tag);
    block.append(char(text.size()));
    block.append(text);
}

void appendLongText(QByteArray &block, char tag, const QByteArray &text)
{
    if (text.size() > longItemLimit)
        throw TFbError(QStringLiteral("Starting a service"),
                       QStringLiteral("A path is longer than 65535 bytes."));
    block.append(tag);
    block.append(char(text.size() & 0xff));
    block.append(char((text.size() >> 8) & 0xff));
    block.append(text);
}

void appendInt(QByteArray &block, char tag, quint32 value)
{
    block.append(tag);
    for (int shift = 0; shift < 32; shift += 8)
        block.append(char((value >> shift) & 0xff));
}

QByteArray enginePath(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

TFbService::TFbService(const QString &server, const QString &user, const QString &password)
    : m_server(server), m_user(user), m_password(password)
{
}

TFbService::~TFbService()
{
    try {
        detach();
    } catch (const TFbError &error) {
        qCWarning(lcIbaseClient).noquote() << error.text();
    }
}

void TFbService::attach()
{
    if (m_handle != 0)
        return;
    QByteArray block;
    block.append(char(isc_spb_version));
    block.append(char(isc_spb_current_version));
    appendShortText(block, isc_spb_user_name, m_user.toUtf8());
    if (!m_password.isEmpty())
        appendShortText(block, isc_spb_password, m_password.toUtf8());
    const QByteArray name = m_server.isEmpty()
                                ? QByteArray(serviceManagerName)
                                : m_server.toUtf8() + ':' + serviceManagerName;
    // The engine starts its threads from the thread that attaches.
    moveChildSignalOffThisThread();
    ISC_STATUS_ARRAY status = {};
    isc_service_attach(status, static_cast<unsigned short>(name.size()), name.constData(),
                       &m_handle, static_cast<unsigned short>(block.size()), block.constData());
    if (status[1] != 0)
        m_handle = 0;
    TFbError::check(QStringLiteral("Attaching to the service manager"), status);
}

void TFbService::detach()
{
    if (m_handle == 0)
        return;
    ISC_STATUS_ARRAY status = {};
    isc_service_detach(status, &m_handle);
    m_handle = 0;
    TFbError::check(QStringLiteral("Detaching from the service manager"), status);
}

void TFbService::backup(const QString &databasePath, const QString &backupPath)
{
    QByteArray request;
    request.append(char(isc_action_svc_backup));
    appendLongText(request, isc_spb_dbname, enginePath(databasePath));
    appendLongText(request, isc_spb_bkp_file, enginePath(backupPath));
    run(QStringLiteral("Backing up %1").arg(databasePath), request);
}

QStringList TFbService::restore(const QString &backupPath, const QString &databasePath)
{
    QByteArray request;
    request.append(char(isc_action_svc_restore));
    appendLongText(request, isc_spb_bkp_file, enginePath(backupPath));
    appendLongText(request, isc_spb_dbname, enginePath(databasePath));
    appendInt(request, isc_spb_options, isc_spb_res_create);
    request.append(char(isc_spb_verbose));
    return run(QStringLiteral("Restoring %1").arg(databasePath), request);
}

QStringList TFbService::run(const QString &operation, const QByteArray &request)
{
    attach();
    ISC_STATUS_ARRAY status = {};
    isc_service_start(status, &m_handle, nullptr, static_cast<unsigned short>(request.size()),
                      request.constData());
    TFbError::check(operation, status);

    // The report is read line by line until the service ends; the engine
    // hands the failure of the action to the query after its last line.
    QStringList lines;
    QByteArray pending;
    const char item = isc_info_svc_line;
    char buffer[reportBufferSize];
    for (;;) {
        isc_service_query(status, &m_handle, nullptr, 0, nullptr, 1, &item, sizeof buffer,
                          buffer);
        TFbError::check(operation, status);
        if (buffer[0] != isc_info_svc_line)
            throw TFbError(operation, QStringLiteral("The service manager's answer is not a "
                                                     "line of its report."));
        const int length = int(isc_portable_integer(
            reinterpret_cast<const ISC_UCHAR *>(buffer + 1), 2));
        if (length < 0 || length > int(sizeof buffer) - 4)
            throw TFbError(operation, QStringLiteral("A line of the service manager's report "
                                                     "is longer than its answer."));
        pending.append(buffer + 3, length);
        const bool truncated = buffer[3 + length] == isc_info_truncated;
        if (truncated)
            continue;
        if (length == 0 && pending.isEmpty())
            break;
        lines.append(QString::fromUtf8(pending));
        pending.clear();
    }
    detach();
    return lines;
}
