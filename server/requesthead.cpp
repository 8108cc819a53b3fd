/*
 * Decides from a request's raw head whether it is for the wanted method and path, and how long a
 * body it declares. bodyLength matches the request line first and gives up with -1 when that
 * differs, then walks the header lines for the length. No state is kept between calls.
 */
#include "server/requesthead.h"

#include <cctype>

namespace {

const char lineEnd[] = "\r\n";
const size_t lineEndLength = sizeof(lineEnd) - 1;
// Eighteen nines still fit in a long long, so std::stoll below cannot overflow and throw.
const size_t maxLengthDigits = 18;

std::string lowerCase(std::string text)
{
    // std::tolower is undefined for a negative char, hence the cast.
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string &text)
{
    const auto begin = text.find_first_not_of(" \t");
    const auto end = text.find_last_not_of(" \t");
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

} // namespace

long long TRequestHead::bodyLength(const std::string &head, const std::string &method,
                                   const std::string &path)
{
    const size_t firstLineEnd = head.find(lineEnd, 0, lineEndLength);
    const std::string requestLine = head.substr(0, firstLineEnd);
    const size_t methodEnd = requestLine.find(' ');
    if (methodEnd == std::string::npos || requestLine.substr(0, methodEnd) != method)
        return -1;
    const size_t targetEnd = requestLine.find(' ', methodEnd + 1);
    if (targetEnd == std::string::npos)
        return -1;
    // For "GET /a?b=1 HTTP/1.1" the target is "/a?b=1" and is compared as "/a".
    const std::string target = requestLine.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    if (target.substr(0, target.find('?')) != path)
        return -1;
    long long length = 0;
    size_t lineStart =
        firstLineEnd == std::string::npos ? head.size() : firstLineEnd + lineEndLength;
    while (lineStart < head.size()) {
        const size_t end = head.find(lineEnd, lineStart, lineEndLength);
        // On a last line without CR LF, end is npos and substr takes all that is left.
        const std::string line = head.substr(lineStart, end - lineStart);
        lineStart = end == std::string::npos ? head.size() : end + lineEndLength;
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = lowerCase(trimmed(line.substr(0, colon)));
        const std::string value = trimmed(line.substr(colon + 1));
        // Ends the walk even when a Content-Length came before, so the two together give 0.
        if (name == "transfer-encoding")
            return 0;
        if (name != "content-length")
            continue;
        if (value.empty() || value.size() > maxLengthDigits
            || value.find_first_not_of("0123456789") != std::string::npos)
            return 0;
        length = std::stoll(value);
    }
    return length;
}
