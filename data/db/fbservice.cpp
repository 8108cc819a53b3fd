#include "data/db/fbservice.h"

#include "core/base/childsignal.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/db/fbserviceanswer.h"

#include <QDebug>
#include <QFile>
#include <QIODevice>

#include <vector>

#include <ibase.h>

static_assert(sizeof(isc_svc_handle) == sizeof(unsigned int), "client handles are 32-bit");

namespace {

const char serviceManagerName[] = "service_mgr";
// Items of the attach block carry one length byte, those of an action two.
constexpr int shortItemLimit = 255;
constexpr int longItemLimit = 65535;
// One line of the report at a time; a longer line comes in pieces.
constexpr int reportBufferSize = 4096;
// A backup's bytes come and go in larger pieces; a query's blocks carry
// two length bytes.
constexpr int streamBufferSize = 32768;
constexpr qint64 maxInputChunk = 32000;

// The backup file names by which the engine streams through the service.
const char streamIn[] = "stdin";
const char streamOut[] = "stdout";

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

// The next piece of a restore's input as a query sends it.
QByteArray inputBlock(const QString &operation, QIODevice &in, qint64 wanted)
{
    const QByteArray chunk = in.read(qMin(wanted, maxInputChunk));
    if (chunk.isEmpty() && !in.atEnd())
        throw TFbError(operation, QStringLiteral("The backup cannot be read."));
    QByteArray block;
    block.append(char(isc_info_svc_line));
    block.append(char(chunk.size() & 0xff));
    block.append(char((chunk.size() >> 8) & 0xff));
    block.append(chunk);
    block.append(char(isc_info_end));
    return block;
}

} // namespace

TFbService::TFbService(const QString &server, const QString &user, const QString &password,
                       const QString &role)
    : m_server(server), m_user(user), m_password(password), m_role(role)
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
    if (!m_role.isEmpty())
        appendShortText(block, isc_spb_sql_role_name, m_role.toUtf8());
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

void TFbService::backup(const QString &databasePath, QIODevice &out)
{
    QByteArray request;
    request.append(char(isc_action_svc_backup));
    appendLongText(request, isc_spb_dbname, enginePath(databasePath));
    appendLongText(request, isc_spb_bkp_file, QByteArray(streamOut));
    run(QStringLiteral("Backing up %1").arg(databasePath), request, nullptr, &out);
}

QStringList TFbService::restore(QIODevice &in, const QString &databasePath)
{
    return restoreFrom(in, databasePath, isc_spb_res_create);
}

QStringList TFbService::restoreOver(QIODevice &in, const QString &databasePath)
{
    return restoreFrom(in, databasePath, isc_spb_res_replace);
}

QStringList TFbService::restoreFrom(QIODevice &in, const QString &databasePath,
                                    quint32 options)
{
    QByteArray request;
    request.append(char(isc_action_svc_restore));
    appendLongText(request, isc_spb_bkp_file, QByteArray(streamIn));
    appendLongText(request, isc_spb_dbname, enginePath(databasePath));
    appendInt(request, isc_spb_options, options);
    request.append(char(isc_spb_verbose));
    return run(QStringLiteral("Restoring %1").arg(databasePath), request, &in);
}

void TFbService::addUser(const QString &name, const QString &password)
{
    QByteArray request;
    request.append(char(isc_action_svc_add_user));
    appendLongText(request, isc_spb_sec_username, name.toUtf8());
    appendLongText(request, isc_spb_sec_password, password.toUtf8());
    run(QStringLiteral("Adding the user %1").arg(name), request);
}

void TFbService::deleteUser(const QString &name)
{
    QByteArray request;
    request.append(char(isc_action_svc_delete_user));
    appendLongText(request, isc_spb_sec_username, name.toUtf8());
    run(QStringLiteral("Deleting the user %1").arg(name), request);
}

QStringList TFbService::run(const QString &operation, const QByteArray &request, QIODevice *in,
                            QIODevice *out)
{
    attach();
    ISC_STATUS_ARRAY status = {};
    isc_service_start(status, &m_handle, nullptr, static_cast<unsigned short>(request.size()),
                      request.constData());
    TFbError::check(operation, status);

    // The report (or the backup's bytes) is read until the service ends;
    // the engine hands the failure of the action to the query after its
    // last line. A restore from this process asks for its input in the
    // same answers, and takes it with the next query.
    QByteArray items;
    items.append(out ? char(isc_info_svc_to_eof) : char(isc_info_svc_line));
    if (in)
        items.append(char(isc_info_svc_stdin));
    QStringList lines;
    QByteArray pending;
    QByteArray send;
    std::vector<char> buffer(out ? streamBufferSize : reportBufferSize);
    for (;;) {
        isc_service_query(status, &m_handle, nullptr, static_cast<unsigned short>(send.size()),
                          send.constData(), static_cast<unsigned short>(items.size()),
                          items.constData(), static_cast<unsigned short>(buffer.size()),
                          buffer.data());
        TFbError::check(operation, status);
        send.clear();
        const TFbServiceAnswer answer(operation, buffer.data(), int(buffer.size()));
        if (out) {
            if (!answer.text.isEmpty() && out->write(answer.text) != answer.text.size())
                throw TFbError(operation, QStringLiteral("The backup cannot be written."));
            if (answer.text.isEmpty() && !answer.truncated && !answer.notReady)
                break;
            continue;
        }
        pending.append(answer.text);
        const bool lineEnded = answer.hasText && !answer.truncated;
        if (lineEnded && !pending.isEmpty()) {
            lines.append(QString::fromUtf8(pending));
            pending.clear();
        }
        if (answer.inputWanted > 0) {
            send = inputBlock(operation, *in, answer.inputWanted);
            continue;
        }
        if (answer.notReady || answer.truncated || (answer.hasText && !answer.text.isEmpty()))
            continue;
        break;
    }
    detach();
    return lines;
}
