#ifndef CLOUD_XMLINPUTSOURCE_H
#define CLOUD_XMLINPUTSOURCE_H

#include <QByteArray>
#include <QEventLoop>
#include <QIODevice>

class TTaskResult;

// The answer body as the XML parser reads it. A long answer is parsed on
// the GUI thread, so the source hands out the body in small pieces and
// processes pending events before each one: the window keeps painting and
// a Cancel can be pressed. Once the watched result is no longer ok (the
// user cancelled) the source reports the end of data, which ends the parse.
class TXmlInputSource : public QIODevice
{
    Q_OBJECT

public:
    // The characters handed out between two passes of the event loop.
    static constexpr qint64 charsPerEventPass = 1000;

    TXmlInputSource(const QByteArray &body, const TTaskResult &watched,
                    QEventLoop::ProcessEventsFlags flags, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

    // How many pieces were asked for.
    int calls() const { return m_calls; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    bool isStopped() const;

    QByteArray m_body;
    const TTaskResult &m_watched;
    QEventLoop::ProcessEventsFlags m_flags;
    qint64 m_position = 0;
    int m_calls = 0;
};

#endif // CLOUD_XMLINPUTSOURCE_H
