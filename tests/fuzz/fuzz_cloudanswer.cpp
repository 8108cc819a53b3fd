// Answers of the cloud service as the driver's transport receives them:
// plain or scrambled bytes through the body checks, the parse and the
// root checks for every operation. An input that begins with "!" stands
// for the rest scrambled with the cloud key, so that text seeds reach the
// unscrambling too. Readers of an operation's content join through the
// table below.

#include "cloud/answercheck.h"
#include "cloud/cloudprotocol.h"
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "fuzzinput.h"

#include <QDomDocument>
#include <QDomElement>

namespace {

using AnswerReader = void (*)(const QDomDocument &answer);

struct OperationReader
{
    QString operation;
    // Reads the content of an answer that passed the root checks; null
    // for an operation whose answer carries nothing beyond the envelope.
    AnswerReader read;
};

const OperationReader answerReaders[] = {
    {CloudProtocol::startOperation, nullptr},
    {CloudProtocol::sqlOperation, nullptr},
    {CloudProtocol::transactionOperation, nullptr},
    {CloudProtocol::topicLevelsOperation, nullptr},
    {CloudProtocol::mediaUploadOperation, nullptr},
    {CloudProtocol::ltiResultOperation, nullptr},
    {CloudProtocol::changePasswordOperation, nullptr},
};

const char scrambledMark = '!';

bool isKnownFailure(int code)
{
    return code == TTaskResult::NetworkError || code == TTaskResult::MalformedCloudAnswer
           || (code > TTaskResult::NoError && code < THttpIBase::AnswerCheck::errorTypeCount);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    QByteArray received = input.bytes();
    if (received.startsWith(scrambledMark)) {
        received.remove(0, 1);
        scrambleBytes(received, cloudScrambleKey());
    }

    const QByteArray plain = THttpIBase::AnswerCheck::plainBody(received);
    TTaskResult result;
    const QString headers = QStringLiteral("HTTP headers:\n");
    if (!THttpIBase::AnswerCheck::checkBody(result, plain, headers)) {
        fuzzCheck(result.code() == TTaskResult::NetworkError, "a bad body is a network failure");
        fuzzCheck(result.detail().startsWith(headers), "the detail begins with the headers");
        fuzzCheck(result.detail().size() <= headers.size() + 7 + THttpIBase::AnswerCheck::bodyStartLimit,
                  "the detail keeps at most the body's start");
        return 0;
    }
    const TTaskResult watched;
    QDomDocument answer;
    if (!THttpIBase::AnswerCheck::parse(result, plain, answer, watched, QEventLoop::AllEvents)) {
        fuzzCheck(result.code() == TTaskResult::MalformedCloudAnswer, "a parse failure is code 7");
        return 0;
    }
    for (const OperationReader &reader : answerReaders) {
        TTaskResult checked;
        const bool ok = THttpIBase::AnswerCheck::checkRoot(checked, answer, reader.operation);
        fuzzCheck(ok == checked.isOk(), "the check's outcome is its result's");
        if (!ok) {
            fuzzCheck(isKnownFailure(checked.code()), "a refused answer has an error type");
            continue;
        }
        fuzzCheck(answer.documentElement().tagName()
                      == reader.operation + CloudProtocol::responseSuffix,
                  "an accepted answer is the operation's response");
        if (reader.read)
            reader.read(answer);
    }
    return 0;
}
