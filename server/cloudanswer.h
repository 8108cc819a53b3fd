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
    // paths as its content.
    static TCloudAnswer error(int code, const QString &text);

    QByteArray body;
    // An error answer's type and text, kept for the service's log; the
    // type is 0 for every other answer.
    int errorType = 0;
    QString errorText;

private:
    static QDomDocument newDocument(const QString &rootName);
};

#endif // SERVER_CLOUDANSWER_H
