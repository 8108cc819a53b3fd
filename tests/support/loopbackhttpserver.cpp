/*
 * Runs an HTTP server on the loopback address in a thread of its own and lets a test decide each
 * answer. GET and POST requests on any path go through serve, which records the request, asks the
 * handler and then sends, delays, stalls or breaks off the response. The handler, the request list
 * and the stopping flag are shared between the test and the server's threads under one mutex. The
 * constructor returns once the server is running or has failed to start, and the destructor wakes
 * waiting requests before it stops the server and joins the thread.
 */
#include "support/loopbackhttpserver.h"

#include "core/base/scrambler.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

const char *const loopbackHost = "127.0.0.1";
// The longest a stalled request waits for the server to stop.
constexpr std::chrono::seconds longestStall(60);

QByteArray bytesOf(const std::string &text)
{
    // The length is passed along, so zero bytes inside a body survive the conversion, here and in
    // textOf.
    return QByteArray(text.data(), int(text.size()));
}

std::string textOf(const QByteArray &bytes)
{
    return std::string(bytes.constData(), size_t(bytes.size()));
}

const int loopbackRedirectStatus = 302;
constexpr std::chrono::milliseconds loopbackStartPoll(1);

} // namespace

QByteArray LoopbackRequest::plainBody() const
{
    QByteArray plain = body;
    // A body that starts with '<' is taken as plain XML; anything else goes through the same
    // scrambling call that document uses. The change is made to a copy, so body keeps what was
    // received.
    if (!plain.startsWith('<'))
        scrambleBytes(plain, cloudScrambleKey());
    return plain;
}

LoopbackResponse LoopbackResponse::document(const QByteArray &text, bool scrambled)
{
    LoopbackResponse response;
    response.body = text;
    if (scrambled)
        scrambleBytes(response.body, cloudScrambleKey());
    return response;
}

LoopbackResponse LoopbackResponse::redirect(const QByteArray &address)
{
    LoopbackResponse response;
    response.status = loopbackRedirectStatus;
    response.headers.insert(QByteArrayLiteral("Location"), address);
    return response;
}

struct LoopbackHttpServer::Private
{
    httplib::Server server;
    std::thread thread;
    int port = -1;
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    // Written by the server thread and polled by the constructor without the mutex, hence atomic.
    std::atomic<bool> listenEnded{false};
    Handler handler;
    QList<LoopbackRequest> requests;

    void serve(const httplib::Request &in, httplib::Response &out,
               const httplib::ContentReader *reader);
    void record(const httplib::Request &in, LoopbackRequest &request,
                const httplib::ContentReader *reader) const;
};

void LoopbackHttpServer::Private::record(const httplib::Request &in, LoopbackRequest &request,
                                         const httplib::ContentReader *reader) const
{
    request.method = bytesOf(in.method);
    request.path = bytesOf(in.path);
    // Header names are stored in lower case, so a lookup must use lower case whatever the client
    // sent.
    for (const auto &header : in.headers)
        request.headers.insert(bytesOf(header.first).toLower(), bytesOf(header.second));
    // GET requests come without a reader and so have no body to fetch.
    if (!reader)
        return;
    // In a multipart body the first callback opens a part and the second appends data to the last
    // part opened. A part's data may arrive in several pieces, so the pieces are added up.
    if (in.is_multipart_form_data()) {
        (*reader)(
            [&request](const httplib::MultipartFormData &part) {
                request.parts.append({bytesOf(part.name), bytesOf(part.filename), QByteArray()});
                return true;
            },
            [&request](const char *data, size_t length) {
                request.parts.last().body.append(data, int(length));
                return true;
            });
    } else {
        (*reader)([&request](const char *data, size_t length) {
            request.body.append(data, int(length));
            return true;
        });
    }
}

void LoopbackHttpServer::Private::serve(const httplib::Request &in, httplib::Response &out,
                                        const httplib::ContentReader *reader)
{
    LoopbackRequest request;
    record(in, request, reader);
    Handler answer;
    {
        // The handler is copied under the lock and called outside it, so it may use the server's
        // own methods, and a slow one does not block other requests.
        std::lock_guard<std::mutex> lock(mutex);
        requests.append(request);
        answer = handler;
    }
    // With no handler set, the client gets the default response.
    const LoopbackResponse response = answer ? answer(request) : LoopbackResponse();
    if (response.behaviour == LoopbackResponse::Stall || response.delayMs > 0) {
        const auto wait = response.behaviour == LoopbackResponse::Stall
                              ? std::chrono::milliseconds(longestStall)
                              : std::chrono::milliseconds(response.delayMs);
        std::unique_lock<std::mutex> lock(mutex);
        // Waiting releases the mutex, so other requests carry on meanwhile. A delayed response
        // goes out after its delay unless the server stops first; a stalled one returns here in
        // either case, whether the server stops or the 60 seconds run out.
        if (stopped.wait_for(lock, wait, [this] { return stopping; })
            || response.behaviour == LoopbackResponse::Stall)
            return;
    }
    out.status = response.status;
    for (auto header = response.headers.cbegin(); header != response.headers.cend(); ++header)
        out.set_header(textOf(header.key()).c_str(), textOf(header.value()));
    if (response.behaviour == LoopbackResponse::Drop) {
        // One byte more than the body is announced and the provider then fails without writing
        // any: a body of 10 bytes announces 11. The extra byte keeps the announced length above
        // zero even for an empty body.
        out.set_content_provider(size_t(response.body.size() + 1), "application/octet-stream",
                                 [](size_t, size_t, httplib::DataSink &) { return false; });
        return;
    }
    out.set_content(textOf(response.body), "application/octet-stream");
}

LoopbackHttpServer::LoopbackHttpServer() : d(std::make_unique<Private>())
{
    Private *p = d.get();
    p->server.Get(".*", [p](const httplib::Request &in, httplib::Response &out) {
        p->serve(in, out, nullptr);
    });
    // The reader overload leaves the body unread until record fetches it, which lets record treat
    // multipart and plain bodies differently.
    p->server.Post(".*", [p](const httplib::Request &in, httplib::Response &out,
                             const httplib::ContentReader &reader) {
        p->serve(in, out, &reader);
    });
    // An answer goes out in more than one write; none waits for the
    // client's acknowledgement of the one before.
    p->server.set_tcp_nodelay(true);
    // The network layer writes a request's head and body separately, and
    // the body waits for the acknowledgement of the head, which a kept-alive
    // connection delays by some 40 ms; a new connection acknowledges at once.
    p->server.set_keep_alive_max_count(1);
    // Binding happens before the thread starts, so the port is known to url when the constructor
    // returns. If it fails, no thread is started and isListening gives false.
    p->port = p->server.bind_to_any_port(loopbackHost);
    if (p->port <= 0)
        return;
    // The thread uses the raw pointer p, which stays valid because the destructor joins the thread
    // before d is freed.
    p->thread = std::thread([p] {
        p->server.listen_after_bind();
        // Lets the waiting loop below end when listening stops or fails before is_running was seen
        // as true.
        p->listenEnded = true;
    });
    // A stop before the serving loop runs would not reach it.
    while (!p->server.is_running() && !p->listenEnded)
        std::this_thread::sleep_for(loopbackStartPoll);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    {
        // Setting the flag under the mutex ensures that a request about to wait either sees it or
        // gets the notification.
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stopping = true;
    }
    // Waiting requests are woken before the server stops; otherwise shutting down could last as
    // long as a stalled request, up to 60 seconds.
    d->stopped.notify_all();
    d->server.stop();
    // There is no thread to join when binding failed.
    if (d->thread.joinable())
        d->thread.join();
}

bool LoopbackHttpServer::isListening() const
{
    return d->port > 0;
}

QString LoopbackHttpServer::url(const QString &path) const
{
    return QStringLiteral("http://%1:%2%3").arg(QLatin1String(loopbackHost)).arg(d->port).arg(path);
}

void LoopbackHttpServer::setHandler(Handler handler)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // A request that has already copied the previous handler is still answered by it.
    d->handler = std::move(handler);
}

QList<LoopbackRequest> LoopbackHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // The caller gets a copy taken under the lock, which later requests do not change.
    return d->requests;
}

void LoopbackHttpServer::clearRequests()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->requests.clear();
}
