#ifndef CLOUD_ANSWERCHECK_H
#define CLOUD_ANSWERCHECK_H

#include <QByteArray>
#include <QDomDocument>
#include <QEventLoop>
#include <QString>

class QDomElement;
class TTaskResult;

namespace THttpIBase {

// The checks through which every answer of the cloud service passes, from
// the bytes received to a document whose root is the expected one. Each
// check fails with the code and message that the driver reports; the
// driver adds the toolkit's error type and the SSL report.
class AnswerCheck
{
public:
    // The error codes an error answer may carry; others read as code 7.
    static constexpr int errorTypeCount = 34;
    // The bytes of an unreadable body kept in the failure's detail.
    static constexpr int bodyStartLimit = 10240;

    // The body as document text: a body that does not begin with "<" is
    // unscrambled with the cloud key.
    static QByteArray plainBody(const QByteArray &body);
    // An empty body, or one that does not begin with "<?xml", fails with
    // code 4; the detail is headerText and, for a body that is not XML,
    // its first bytes.
    static bool checkBody(TTaskResult &result, const QByteArray &plain, const QString &headerText);
    // Parses the body into answer without namespace processing, through a
    // source that processes events with flags and stops once watched is no
    // longer ok. A malformed body fails with code 7 while watched is ok.
    static bool parse(TTaskResult &result, const QByteArray &plain, QDomDocument &answer,
                      const TTaskResult &watched, QEventLoop::ProcessEventsFlags flags);
    // Fails an error answer with its code and text, then an answer of
    // another protocol version or with a root other than the operation's
    // response, each with code 7.
    static bool checkRoot(TTaskResult &result, const QDomDocument &answer,
                          const QString &operation);
    // The code of an error answer: its type when that is an error type,
    // else 7.
    static int errorCode(const QDomElement &error);
};

} // namespace THttpIBase

#endif // CLOUD_ANSWERCHECK_H
