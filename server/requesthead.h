#ifndef SERVER_REQUESTHEAD_H
#define SERVER_REQUESTHEAD_H

#include <string>

// The little the connection front reads of a request's head, as a client
// sent it: whether it is a request of one method and path, and the length
// its body declares.
class TRequestHead
{
public:
    TRequestHead() = delete;

    // For a head (its request line and header lines, each ended by CR LF)
    // of the method and the path (the target up to its query): the body's
    // Content-Length; 0 for a body without one, or chunked, or with a
    // length that is no number of at most 18 digits, which the server's
    // reader then refuses. -1 for another request.
    static long long bodyLength(const std::string &head, const std::string &method,
                                const std::string &path);
};

#endif // SERVER_REQUESTHEAD_H
