// A learning-platform result as a client may send it: either refused, or
// one line of JSON that names the session's user, last of all its user
// keys, where the count of a user's kept results looks.

#include "fuzzinput.h"
#include "server/ltiresultoperation.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    constexpr int fuzzUserNum = 34;
    const TFuzzInput input(data, size);
    const QByteArray line =
        TLtiResultOperation::resultLine(QString::fromUtf8(input.bytes()), fuzzUserNum,
                                        QStringLiteral("DEMO"), QDateTime::currentDateTimeUtc());
    if (line.isEmpty())
        return 0;
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (line.contains('\n') || !document.isObject()
        || document.object().value(QStringLiteral("user_num")).toInt() != fuzzUserNum)
        std::abort();
    const QByteArray ownKey = "\"user_num\":" + QByteArray::number(fuzzUserNum) + ',';
    const int lastUserKey = line.lastIndexOf("\"user_num\":");
    if (line.indexOf(ownKey, lastUserKey) != lastUserKey)
        std::abort();
    return 0;
}
