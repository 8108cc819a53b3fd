// A request body as any client may post it to the cloud service: plain or
// scrambled, well-formed or not. Every body gets a document back, scrambled
// exactly when the body was.

#include "cloud/cloudprotocol.h"
#include "core/base/scrambler.h"
#include "fuzzinput.h"
#include "server/cloudsessionstore.h"
#include "server/requesthandler.h"
#include "server/schoolregistry.h"
#include "support/temporaryhome.h"

#include <QCoreApplication>
#include <QDomDocument>

namespace {

// The service's own start-up in an empty home: no school exists, so every
// login ends at the school check and every other operation at the session.
TCloudRequestHandler &handler()
{
    static int argc = 1;
    static char name[] = "fuzz_cloudrequest";
    static char *argv[] = {name, nullptr};
    static TemporaryHome home;
    static QCoreApplication application(argc, argv);
    static TSchoolRegistry schools(QByteArrayLiteral("0"));
    static TCloudSessionStore sessions;
    static TCloudRequestHandler requestHandler(schools, sessions, nullptr);
    return requestHandler;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const TCloudAnswer answer = handler().handle(input.bytes());
    QByteArray document = answer.body;
    const bool scrambled = !input.bytes().startsWith('<');
    if (scrambled)
        scrambleBytes(document, cloudScrambleKey());
    fuzzCheck(document.startsWith("<?xml"), "an answer is an XML document");
    QDomDocument parsed;
    fuzzCheck(parsed.setContent(document), "an answer is well-formed");
    const QDomElement root = parsed.documentElement();
    fuzzCheck(root.attribute(CloudProtocol::versionAttribute) == CloudProtocol::version,
              "an answer carries the protocol version");
    fuzzCheck(root.tagName() == CloudProtocol::errorRoot, "without a school every answer is an error");
    return 0;
}
