#ifndef SERVER_QUITSIGNALS_H
#define SERVER_QUITSIGNALS_H

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into the signal quitRequested on the thread
// that made the object: the signal handler only writes a byte into a pipe
// whose other end a socket notifier watches. One object per process.
class TQuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit TQuitSignals(QObject *parent = nullptr);
    // Puts the default handlers back and closes the pipe.
    ~TQuitSignals() override;

    bool isValid() const { return m_notifier != nullptr; }

signals:
    void quitRequested();

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};

#endif // SERVER_QUITSIGNALS_H
