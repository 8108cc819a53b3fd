#ifndef SERVER_CLOUDANSWER_H
#define SERVER_CLOUDANSWER_H

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// The service's answer to one request: the document's bytes.
class TCloudAnswer
{
public:
    // A new answer document of the operation: the XML declaration and the
    // root "<operation>Response" with the protocol version.
    static QDomDocument newResponse(const QString &operation);
    static TCloudAnswer fromDocument(const QDomDocument &document);
    // The error document: the code as its type, the text without file
    // paths and without the engine's routine locations ("At trigger ...
    // line: 59, col: 5") as its content; errorText keeps those.
    static TCloudAnswer error(int code, const QString &text);
    // An error's text as a client reads it.
    static QString clientText(const QString &text);

    QByteArray body;
    // An error answer's type and text, kept for the service's log; the
    // type is 0 for every other answer.
    int errorType = 0;
    QString errorText;

private:
    static QDomDocument newDocument(const QString &rootName);
};

#endif // SERVER_CLOUDANSWER_H
