#pragma once
// The connection side of the word server: a few event threads accept, read each request whole
// (header and body, each under its own deadline) and send the answers without blocking; a complete
// request is answered on the event thread when it is quick, or by a worker when it may wait on
// storage. A slow or idle client therefore holds a descriptor and a buffer, never a thread.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace httplib {
class Stream;
}
typedef struct ssl_ctx_st SSL_CTX;

namespace wordserver {

struct FrontLimits {
    std::chrono::milliseconds headerTimeout{10000};  // from the first byte to the end of the header
    std::chrono::milliseconds bodyTimeout{60000};  // from the end of the header to the end of the body
    std::chrono::milliseconds keepAliveTimeout{5000};  // idle wait for the next request
    std::chrono::milliseconds writeTimeout{5000};  // longest wait for the client to take more of an answer
    std::size_t maxHeader = 16 * 1024;
    std::size_t maxBody = 1 << 20;
    int maxPerAddress = 256;  // open connections of one client address; 0: no cap
    int maxRequestsPerConnection = 1000;
    int eventThreads = 4;
    int workers = 32;  // threads for requests that may wait (storage)
};

// Answers one request read whole into `stream`; false closes the connection.
using RequestHandler = std::function<bool(httplib::Stream &stream, bool closeConnection, bool &connectionClosed)>;
// Whether a request (given its request line) is answered at once, without waiting on anything, so
// its event thread answers it itself; the others go to a worker.
using QuickRequest = std::function<bool(std::string_view requestLine)>;

class HttpFront {
public:
    // `listenFd` is a bound, listening socket (kept open by its owner); `tls` may be null.
    HttpFront(int listenFd, SSL_CTX *tls, FrontLimits limits, RequestHandler handler, QuickRequest quick);
    ~HttpFront();
    HttpFront(const HttpFront &) = delete;
    HttpFront &operator=(const HttpFront &) = delete;

    // Serves until stop(); answers false when the event loop could not start.
    bool run();
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace wordserver
