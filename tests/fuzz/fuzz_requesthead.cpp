// A request head as any client may send it to the cloud service, with its
// lines ended as given and by CR LF: the front reads a body length only for
// a POST to the service's path, never a negative one, and only one the
// head spells out in digits.

#include "cloud/cloudprotocol.h"
#include "fuzzinput.h"
#include "server/requesthead.h"

#include <QByteArray>

namespace {

void check(const std::string &head, const std::string &path)
{
    const long long length = TRequestHead::bodyLength(head, "POST", path);
    // A request line is the method, the target and the version: a target
    // with a query ends at the next space of the first line.
    const std::string line = head.substr(0, head.find("\r\n"));
    const std::string start = "POST " + path;
    const bool ours = line.rfind(start + " ", 0) == 0
                      || (line.rfind(start + "?", 0) == 0
                          && line.find(' ', start.size()) != std::string::npos);
    fuzzCheck((length >= 0) == ours, "a length is read for a POST to the path alone");
    if (length > 0)
        fuzzCheck(head.find(std::to_string(length)) != std::string::npos,
                  "a length is one the head spells out");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const std::string path = CloudProtocol::servicePath.toStdString();
    check(input.bytes().toStdString(), path);
    check(QByteArray(input.bytes()).replace("\n", "\r\n").toStdString(), path);
    return 0;
}
