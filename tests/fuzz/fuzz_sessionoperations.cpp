// A request of a logged-in client as any client may post it to the cloud
// service: every operation behind a live teacher's session on a school made
// from the seed (statements, pages, transactions and their replays, read
// batches, topic levels, password changes, media announcements,
// learning-platform results, a second start). "{session}", "{user}" and
// "{password}" in the input stand for the live session's identifier, its
// user's number and password; the target logs in again once an input ended
// the session. An input that holds "{launched}" (which is dropped) is sent
// in the teacher's session launched from a learning platform for the link
// "L1". Every body gets a document of the protocol's version back,
// and the service still answers the session afterwards.

#include "cloud/cloudprotocol.h"
#include "core/base/scrambler.h"
#include "fuzzinput.h"
#include "liveschool.h"
#include "server/requesthandler.h"

#include <QDomDocument>

namespace {

void checkAnswer(const QByteArray &body, const char *promise)
{
    QDomDocument document;
    fuzzCheck(body.startsWith("<?xml") && document.setContent(body)
                  && document.documentElement().attribute(CloudProtocol::versionAttribute)
                         == CloudProtocol::version,
              promise);
}

QByteArray probe(const TCloudSession &session)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sql version=\"%1\" "
                          "school=\"%2\" programid=\"%3\" userNum=\"%4\" sessionId=\"%5\" "
                          "bindcount=\"0\">\n <query>SELECT 1 FROM RDB$DATABASE</query>\n</sql>\n")
        .arg(CloudProtocol::version, TFuzzLiveSchool::schoolCode())
        .arg(TFuzzLiveSchool::programId)
        .arg(session.userNum)
        .arg(session.id)
        .toUtf8();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzLiveSchool &school = TFuzzLiveSchool::instance();
    QByteArray request = TFuzzInput(data, size).bytes();
    const bool launched = request.contains("{launched}");
    request.replace("{launched}", QByteArray());
    const TCloudSession *session = launched ? school.launchedSession() : school.session();
    fuzzCheck(session != nullptr || !launched, "a launch from the learning platform logs in");
    if (!session)
        return 0;
    request.replace("{session}", session->id.toUtf8());
    request.replace("{user}", QByteArray::number(session->userNum));
    request.replace("{password}", TFuzzLiveSchool::password().toUtf8());

    // A body that does not begin with "<" is scrambled, and so is its answer.
    QByteArray answer = school.handler().handle(request).body;
    if (!request.startsWith('<'))
        scrambleBytes(answer, cloudScrambleKey());
    checkAnswer(answer, "every request gets a document back");
    if (const TCloudSession *after = school.session())
        checkAnswer(school.handler().handle(probe(*after)).body,
                    "the service still answers the session");
    return 0;
}
