#ifndef SERVER_CLOUDHTTPSERVER_H
#define SERVER_CLOUDHTTPSERVER_H

#include "server/cloudanswer.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// The service's HTTP side, plain on the loopback address or under TLS on
// any: bound first, then served on a thread of its own with 32 workers, each
// of which calls the handler (and the media handler) on its own thread and
// waits for the answer. Only a Host with the bound port is served: on the
// loopback address "127.0.0.1" or "localhost", under TLS a name of the
// certificate or the bound address. Only POST to the service's
// path with the octet-stream content type (a body above 16 MiB is refused
// before it is read) and, with a media handler, GET of "/media/<key>/<item>"
// and POST of a multipart form to "/media/upload", whose body the media
// upload reads piece by piece. A connection carries one request. Its head
// must arrive within 2 seconds, read apart from the workers, and only a
// complete head waits for a worker; a service request waits there until its
// body has come too, within the read deadline from the accept (10 seconds
// unless set, a second more for each 256 KiB its length declares). An
// upload's body must arrive within the read deadline from the moment a
// worker takes it, a second more for each 256 KiB received once its token
// is checked. A client past its deadline is dropped. At most 512 connections are held,
// the oldest still sending its head giving way to a new one. No answer
// carries cross-origin headers.
namespace httplib {
class ContentReader;
struct Request;
struct Response;
}

class TDeadlineHttpServer;
class TMediaRequestHandler;
class TTlsContext;

class TCloudHttpServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<TCloudAnswer(const QByteArray &body)>;

    // The requests served at once.
    static constexpr int workerCount = 32;
    static constexpr size_t bodyLimit = 16 * 1024 * 1024;

    // media may be null: no media addresses are served then. tls, a loaded
    // context that outlives the server, makes every connection speak TLS.
    explicit TCloudHttpServer(Handler handler, TMediaRequestHandler *media = nullptr,
                              const TTlsContext *tls = nullptr, QObject *parent = nullptr);
    // Stops serving and waits for the serving thread.
    ~TCloudHttpServer() override;

    // Set before start.
    void setReadDeadlineSecs(int secs);
    // Binds the IPv4 address ("0.0.0.0": every one) at the port (0: a free
    // one); the bound port, or -1.
    int bind(const QString &address, int port);
    // Where clients reach the bound server, "https://name:port" with the
    // certificate's first name under TLS, else "http://127.0.0.1:port".
    QString origin() const;
    // Serves on the serving thread until stop or destruction; returns
    // once the serving loop runs.
    void start();
    void stop();

private:
    bool isServedHost(const std::string &host) const;
    void serveMediaDownload(const httplib::Request &request, httplib::Response &response);
    void serveMediaUpload(const httplib::Request &request, httplib::Response &response,
                          const httplib::ContentReader &reader);

    Handler m_handler;
    TMediaRequestHandler *m_media;
    const TTlsContext *m_tls;
    std::string m_address;
    std::unique_ptr<TDeadlineHttpServer> m_server;
    std::thread m_thread;
    std::atomic<bool> m_listenEnded{false};
    int m_port = -1;
};

#endif // SERVER_CLOUDHTTPSERVER_H
