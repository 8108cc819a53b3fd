#include "server/cloudhttpserver.h"

#include "cloud/cloudprotocol.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <future>

namespace {

const char *const loopbackAddress = "127.0.0.1";
const char *const localHostName = "localhost";
const int forbiddenStatus = 403;
const int notFoundStatus = 404;
const int wrongMethodStatus = 405;
const int tooLargeStatus = 413;
const int wrongTypeStatus = 415;
const int unavailableStatus = 503;
const std::chrono::milliseconds stopPoll(50);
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

} // namespace

TCloudHttpServer::TCloudHttpServer(Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_server(std::make_unique<httplib::Server>())
{
    m_server->new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    m_server->set_payload_max_length(bodyLimit);
    m_server->set_read_timeout(readTimeoutSecs, 0);
    // An answer goes out in more than one write; none waits for the
    // client's acknowledgement of the one before.
    m_server->set_tcp_nodelay(true);
    // Clients write a request's head and body separately, and the body waits
    // for the acknowledgement of the head, which a kept-alive connection
    // delays by some 40 ms; a new connection per request acknowledges at once.
    m_server->set_keep_alive_max_count(1);

    const std::string path = CloudProtocol::servicePath.toStdString();
    const std::string contentType = CloudProtocol::contentType.toStdString();
    // Runs before the body is read.
    m_server->set_pre_routing_handler(
        [this, path, contentType](const httplib::Request &request, httplib::Response &response) {
            if (!isServedHost(request.get_header_value("Host")))
                response.status = forbiddenStatus;
            else if (request.get_header_value<uint64_t>("Content-Length") > bodyLimit)
                response.status = tooLargeStatus;
            else if (request.path != path)
                response.status = notFoundStatus;
            else if (request.method != "POST")
                response.status = wrongMethodStatus;
            else if (mediaType(request.get_header_value("Content-Type")) != contentType)
                response.status = wrongTypeStatus;
            else
                return httplib::Server::HandlerResponse::Unhandled;
            return httplib::Server::HandlerResponse::Handled;
        });
    m_server->Post(path, [this, contentType](const httplib::Request &request,
                                             httplib::Response &response) {
        TCloudAnswer answer;
        if (!answerOnOwnThread(QByteArray::fromStdString(request.body), answer)) {
            response.status = unavailableStatus;
            return;
        }
        // A held answer keeps only this worker waiting.
        if (answer.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
        response.set_content(answer.body.toStdString(), contentType.c_str());
    });
}

TCloudHttpServer::~TCloudHttpServer()
{
    stop();
}

int TCloudHttpServer::bind(int port)
{
    if (port == 0)
        m_port = m_server->bind_to_any_port(loopbackAddress);
    else
        m_port = m_server->bind_to_port(loopbackAddress, port) ? port : -1;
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
    m_stopping = true;
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

bool TCloudHttpServer::answerOnOwnThread(const QByteArray &body, TCloudAnswer &answer)
{
    auto promise = std::make_shared<std::promise<TCloudAnswer>>();
    std::future<TCloudAnswer> future = promise->get_future();
    QMetaObject::invokeMethod(
        this, [this, promise, body] { promise->set_value(m_handler(body)); },
        Qt::QueuedConnection);
    while (future.wait_for(stopPoll) != std::future_status::ready) {
        if (m_stopping)
            return false;
    }
    answer = future.get();
    return true;
}

bool TCloudHttpServer::isServedHost(const std::string &host) const
{
    const std::string port = ":" + std::to_string(m_port);
    const std::string name = lowerCase(host);
    return name == loopbackAddress + port || name == localHostName + port;
}
