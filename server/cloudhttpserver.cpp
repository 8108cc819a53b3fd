#include "server/cloudhttpserver.h"

#include "cloud/cloudprotocol.h"
#include "server/deadlinehttpserver.h"
#include "server/mediaaddresses.h"
#include "server/mediarequesthandler.h"
#include "server/mediaupload.h"
#include "server/tlscontext.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <limits>

namespace {

const char *const loopbackAddress = "127.0.0.1";
const char *const localHostName = "localhost";
const char *const everyAddress = "0.0.0.0";
const int forbiddenStatus = 403;
const int notFoundStatus = 404;
const int wrongMethodStatus = 405;
const int tooLargeStatus = 413;
const int wrongTypeStatus = 415;
const int badRequestStatus = 400;
const char *const contentTypeHeader = "Content-Type";
const char *const contentLengthHeader = "Content-Length";
// The upload's own Content-Type, moved here before the body is read: the
// HTTP library parses a body of the multipart type itself, whole and
// without our bounds, and reads any other as plain bytes.
const char *const uploadFormTypeHeader = "X-Korvel-Form-Type";
const char *const entityTagHeader = "ETag";
const char *const ifNoneMatchHeader = "If-None-Match";
const char *const mediaContentType = "application/octet-stream";

const std::chrono::milliseconds startPoll(1);

std::string lowerCase(std::string text)
{
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The media type without its parameters.
std::string mediaType(const std::string &contentType)
{
    std::string type = contentType.substr(0, contentType.find(';'));
    const auto begin = type.find_first_not_of(" \t");
    const auto end = type.find_last_not_of(" \t");
    return begin == std::string::npos ? std::string() : lowerCase(type.substr(begin, end - begin + 1));
}

httplib::Server::HandlerResponse takeUploadFormType(const httplib::Request &request)
{
    // The request is the server's own, handed to this hook as const only:
    // renaming one header leaves the body to the upload's reader.
    auto &headers = const_cast<httplib::Headers &>(request.headers);
    const auto type = headers.find(contentTypeHeader);
    if (type != headers.end()) {
        const std::string value = type->second;
        headers.erase(type);
        headers.emplace(uploadFormTypeHeader, value);
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

httplib::Server::HandlerResponse refuse(httplib::Response &response, int status)
{
    response.status = status;
    return httplib::Server::HandlerResponse::Handled;
}

} // namespace

TCloudHttpServer::TCloudHttpServer(Handler handler, TMediaRequestHandler *media,
                                   const TTlsContext *tls, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_media(media)
    , m_tls(tls)
    , m_server(std::make_unique<TDeadlineHttpServer>(workerCount, tls))
{
    // Each route bounds its own body as it reads it: a media upload may be
    // larger than any service request.
    m_server->set_payload_max_length(std::numeric_limits<size_t>::max());
    // An answer goes out in more than one write; none waits for the
    // client's acknowledgement of the one before. (Clients write a request's
    // head and body separately, and the body waits for the acknowledgement
    // of the head, which a kept-alive connection delays by some 40 ms: a new
    // connection per request acknowledges at once.)
    m_server->set_tcp_nodelay(true);

    const std::string path = CloudProtocol::servicePath.toStdString();
    const std::string contentType = CloudProtocol::contentType.toStdString();
    m_server->readWholeBodies(path, bodyLimit);
    // Runs before the body is read.
    m_server->set_pre_routing_handler([this, path, contentType](const httplib::Request &request,
                                                                httplib::Response &response) {
        const bool upload = m_media && request.path == TMediaAddresses::uploadPath.toStdString();
        const bool download =
            m_media && !upload
            && request.path.rfind(TMediaAddresses::mediaPrefix.toStdString(), 0) == 0;
        if (!isServedHost(request.get_header_value("Host")))
            response.status = forbiddenStatus;
        else if (!upload && request.get_header_value<uint64_t>(contentLengthHeader) > bodyLimit)
            response.status = tooLargeStatus;
        else if (upload)
            return request.method == "POST" ? takeUploadFormType(request)
                                             : refuse(response, wrongMethodStatus);
        else if (download)
            return request.method == "GET" || request.method == "HEAD"
                       ? httplib::Server::HandlerResponse::Unhandled
                       : refuse(response, wrongMethodStatus);
        else if (request.path != path)
            response.status = notFoundStatus;
        else if (request.method != "POST")
            response.status = wrongMethodStatus;
        else if (mediaType(request.get_header_value(contentTypeHeader)) != contentType)
            response.status = wrongTypeStatus;
        else
            return httplib::Server::HandlerResponse::Unhandled;
        return httplib::Server::HandlerResponse::Handled;
    });
    m_server->Post(path, [this, contentType](const httplib::Request &, httplib::Response &response,
                                             const httplib::ContentReader &reader) {
        // A chunked body has no length to refuse it by beforehand.
        QByteArray body;
        bool tooLarge = false;
        const bool read = reader([&body, &tooLarge](const char *data, size_t size) {
            tooLarge = size_t(body.size()) + size > bodyLimit;
            if (!tooLarge)
                body.append(data, int(size));
            return !tooLarge;
        });
        if (!read) {
            response.status = tooLarge ? tooLargeStatus : badRequestStatus;
            return;
        }
        const TCloudAnswer answer = m_handler(body);
        response.set_content(answer.body.toStdString(), contentType.c_str());
    });
    if (!m_media)
        return;
    m_server->Get(TMediaAddresses::mediaPrefix.toStdString() + ".*",
                  [this](const httplib::Request &request, httplib::Response &response) {
                      serveMediaDownload(request, response);
                  });
    m_server->Post(TMediaAddresses::uploadPath.toStdString(),
                   [this](const httplib::Request &request, httplib::Response &response,
                          const httplib::ContentReader &reader) {
                       serveMediaUpload(request, response, reader);
                   });
}

TCloudHttpServer::~TCloudHttpServer()
{
    stop();
}

void TCloudHttpServer::setReadDeadlineSecs(int secs)
{
    m_server->setReadDeadlineSecs(secs);
}

int TCloudHttpServer::bind(const QString &address, int port)
{
    m_address = address.toStdString();
    if (port == 0)
        m_port = m_server->bind_to_any_port(m_address.c_str());
    else
        m_port = m_server->bind_to_port(m_address.c_str(), port) ? port : -1;
    if (m_port > 0 && !m_server->widenBacklog())
        m_port = -1;
    return m_port;
}

void TCloudHttpServer::start()
{
    m_thread = std::thread([this] {
        m_server->listen_after_bind();
        m_listenEnded = true;
    });
    // A stop before the loop runs would not reach it.
    while (!m_server->is_running() && !m_listenEnded)
        std::this_thread::sleep_for(startPoll);
}

void TCloudHttpServer::stop()
{
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

void TCloudHttpServer::serveMediaDownload(const httplib::Request &request,
                                          httplib::Response &response)
{
    // "/media/<key>/<item>": the item is all that follows the key, so that a
    // decoded "/" in it makes it malformed rather than another address.
    const QString rest = QString::fromStdString(request.path)
                             .mid(TMediaAddresses::mediaPrefix.size());
    const int slash = rest.indexOf(QLatin1Char('/'));
    const QString key = slash < 0 ? rest : rest.left(slash);
    const QString item = slash < 0 ? QString() : rest.mid(slash + 1);
    const QByteArray ifNoneMatch =
        QByteArray::fromStdString(request.get_header_value(ifNoneMatchHeader));
    const TMediaRequestHandler::Reply reply = m_media->download(key, item, ifNoneMatch);
    response.status = reply.status;
    if (!reply.entityTag.isEmpty())
        response.set_header(entityTagHeader, reply.entityTag.toStdString());
    if (reply.status == TMediaRequestHandler::Ok)
        response.set_content(reply.body.constData(), size_t(reply.body.size()), mediaContentType);
}

void TCloudHttpServer::serveMediaUpload(const httplib::Request &request,
                                        httplib::Response &response,
                                        const httplib::ContentReader &reader)
{
    const qint64 contentLength = request.has_header(contentLengthHeader)
                                     ? qint64(request.get_header_value<uint64_t>(contentLengthHeader))
                                     : -1;
    TMediaUpload upload(
        QByteArray::fromStdString(request.get_header_value(uploadFormTypeHeader)), contentLength,
        [this](const QByteArray &token, TMediaUploadTokens::Slot &slot) {
            const bool claimed = m_media->claimUpload(token, slot);
            // Only a client the school let upload gets the time a large
            // body takes.
            if (claimed)
                TDeadlineHttpServer::grantBodyAllowance();
            return claimed;
        },
        [this](const TMediaUploadTokens::Slot &slot, const QByteArray &bytes) {
            return m_media->storeUpload(slot, bytes);
        });
    const bool complete = reader([&upload](const char *data, size_t size) {
        return upload.read(data, qint64(size));
    });
    // The library sets its own status when reading stops.
    response.status = upload.finish(complete && upload.refusal() == 0).status;
    // A failure to store was logged where it happened.
    if (upload.refusal() != 0)
        m_media->logRefusedUpload(upload.refusal(), upload.refusalReason());
}

QString TCloudHttpServer::origin() const
{
    if (m_port <= 0)
        return QString();
    if (m_tls)
        return QStringLiteral("https://%1:%2").arg(m_tls->names().value(0)).arg(m_port);
    return QStringLiteral("http://%1:%2").arg(QLatin1String(loopbackAddress)).arg(m_port);
}

bool TCloudHttpServer::isServedHost(const std::string &host) const
{
    // A page of another site that a browser sends here names that site's
    // host (or an address the name was rebound to), never these.
    const std::string port = ":" + std::to_string(m_port);
    const std::string name = lowerCase(host);
    if (m_address == loopbackAddress && (name == loopbackAddress + port || name == localHostName + port))
        return true;
    if (!m_tls)
        return false;
    if (m_address != everyAddress && name == m_address + port)
        return true;
    for (const QString &certified : m_tls->names())
        if (name == certified.toStdString() + port)
            return true;
    return false;
}
