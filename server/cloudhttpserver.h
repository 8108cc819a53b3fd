#ifndef SERVER_CLOUDHTTPSERVER_H
#define SERVER_CLOUDHTTPSERVER_H

#include "server/cloudanswer.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// The service's HTTP side, on the loopback address only: bound first, then
// served on a thread of its own with four workers. Workers only move bytes:
// each request body goes to the handler on this object's thread, so the
// handler sees one request at a time. Only a Host of the loopback address or
// "localhost" with the bound port is served, and only POST to the service's
// path with the octet-stream content type (a body above 16 MiB is refused
// before it is read) and, with a media handler, GET of "/media/<key>/<item>"
// and POST of a multipart form to "/media/upload", whose body the media
// upload reads piece by piece. A client that stalls for 30 seconds is
// dropped. No answer carries cross-origin headers.
namespace httplib {
class ContentReader;
struct Request;
struct Response;
class Server;
}

class TMediaRequestHandler;

class TCloudHttpServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<TCloudAnswer(const QByteArray &body)>;

    static constexpr int workerCount = 4;
    static constexpr size_t bodyLimit = 16 * 1024 * 1024;
    static constexpr int readTimeoutSecs = 30;

    // media may be null: no media addresses are served then.
    explicit TCloudHttpServer(Handler handler, TMediaRequestHandler *media = nullptr,
                              QObject *parent = nullptr);
    // Stops serving and waits for the serving thread.
    ~TCloudHttpServer() override;

    // Binds 127.0.0.1 at the port (0: a free one); the bound port, or -1.
    int bind(int port);
    // Serves on the serving thread until stop or destruction; returns
    // once the serving loop runs.
    void start();
    void stop();

private:
    // Runs on a worker: hands the body to the handler's thread and waits
    // for the answer; false when the server stops first.
    bool answerOnOwnThread(const QByteArray &body, TCloudAnswer &answer);
    // Runs on a worker: runs the work on this object's thread and waits for
    // it; false, with the work not run, when the server stops first.
    bool runOnOwnThread(const std::function<void()> &work);
    bool isServedHost(const std::string &host) const;
    void serveMediaDownload(const httplib::Request &request, httplib::Response &response);
    void serveMediaUpload(const httplib::Request &request, httplib::Response &response,
                          const httplib::ContentReader &reader);

    Handler m_handler;
    TMediaRequestHandler *m_media;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_listenEnded{false};
    int m_port = -1;
};

#endif // SERVER_CLOUDHTTPSERVER_H
