#include "http_front.h"

#include <httplib.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace wordserver {

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

std::int64_t ns(std::chrono::milliseconds d)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

void addressOf(const sockaddr_storage &a, std::string &ip, int &port)
{
    char buf[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        const auto &v4 = reinterpret_cast<const sockaddr_in &>(a);
        inet_ntop(AF_INET, &v4.sin_addr, buf, sizeof buf);
        port = ntohs(v4.sin_port);
    } else if (a.ss_family == AF_INET6) {
        const auto &v6 = reinterpret_cast<const sockaddr_in6 &>(a);
        inet_ntop(AF_INET6, &v6.sin6_addr, buf, sizeof buf);
        port = ntohs(v6.sin6_port);
    }
    ip = buf;
}

// What the header of a request says about its body, or the status that refuses it.
struct HeaderFacts {
    int refusal = 0;
    std::size_t bodyLength = 0;
    bool expectContinue = false;
};

HeaderFacts readHeaderFacts(std::string_view header, std::size_t maxBody)
{
    HeaderFacts f;
    bool haveLength = false;
    std::size_t pos = header.find("\r\n");  // skip the request line
    while (pos != std::string_view::npos && pos + 2 < header.size()) {
        const std::size_t start = pos + 2;
        const std::size_t end = header.find("\r\n", start);
        const std::string_view line = header.substr(start, end == std::string_view::npos ? end : end - start);
        pos = end;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = trim(line.substr(colon + 1));
        if (equalsNoCase(name, "Content-Length")) {
            if (value.empty() || value.size() > 18 ||
                !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                f.refusal = 400;
                return f;
            }
            const std::size_t n = std::stoull(std::string(value));
            if (haveLength && n != f.bodyLength) {
                f.refusal = 400;
                return f;
            }
            haveLength = true;
            f.bodyLength = n;
        } else if (equalsNoCase(name, "Transfer-Encoding")) {
            if (!equalsNoCase(value, "identity")) {
                f.refusal = 411;  // bodies come with their length
                return f;
            }
        } else if (equalsNoCase(name, "Expect")) {
            f.expectContinue = equalsNoCase(value, "100-continue");
        }
    }
    if (f.bodyLength > maxBody)
        f.refusal = 413;
    return f;
}

const char *reason(int status)
{
    switch (status) {
    case 400: return "Bad Request";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    default: return "Error";
    }
}

const char *refusalText(int status)
{
    switch (status) {
    case 400: return "bad request: malformed header\n";
    case 408: return "request timeout\n";
    case 411: return "length required\n";
    case 413: return "request body too large\n";
    case 431: return "request header too large\n";
    default: return "error\n";
    }
}

// The whole answer to a request that is refused before it reaches a worker.
std::string refusal(int status)
{
    const std::string body = refusalText(status);
    return "HTTP/1.1 " + std::to_string(status) + " " + reason(status) +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

struct Connection {
    enum class Phase { Header, Body, Idle, Draining };

    int fd = -1;
    SSL *ssl = nullptr;
    bool handshaken = false;
    std::string peer, local;
    int peerPort = 0, localPort = 0;

    std::string in;              // bytes read and not yet answered, from `consumed` on
    std::size_t consumed = 0;
    std::size_t requestEnd = 0;  // end of the complete request handed to a worker
    std::size_t drained = 0;
    bool continueSent = false;
    bool peerClosed = false;
    int served = 0;
    Phase phase = Phase::Header;
    std::int64_t deadline = 0;   // steady clock, ns
    bool busy = false;           // held by a worker; guarded by the registry lock
};

// The stream a worker answers one request on: reads come from the buffered request, writes are
// collected and sent in large pieces, each wait for the client bounded by the write timeout.
class BufferedRequestStream final : public httplib::Stream {
public:
    BufferedRequestStream(Connection &c, std::int64_t writeTimeoutNs) : c_(c), writeTimeoutNs_(writeTimeoutNs)
    {
        pos_ = c.consumed;
    }

    bool is_readable() const override { return pos_ < c_.requestEnd; }
    bool is_writable() const override { return !failed_; }

    ssize_t read(char *ptr, size_t size) override
    {
        const size_t n = std::min(size, c_.requestEnd - pos_);
        std::memcpy(ptr, c_.in.data() + pos_, n);
        pos_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char *ptr, size_t size) override
    {
        if (failed_)
            return -1;
        out_.append(ptr, size);
        if (out_.size() >= kFlushAt && !flush())
            return -1;
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        ip = c_.peer;
        port = c_.peerPort;
    }
    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        ip = c_.local;
        port = c_.localPort;
    }
    socket_t socket() const override { return c_.fd; }

    // Sends what is collected; false when the client does not take it in time.
    bool flush()
    {
        std::size_t sent = 0;
        const std::int64_t deadline = nowNs() + writeTimeoutNs_;
        while (!failed_ && sent < out_.size()) {
            short waitFor = 0;
            if (c_.ssl) {
                const int n = SSL_write(c_.ssl, out_.data() + sent, static_cast<int>(out_.size() - sent));
                if (n > 0) {
                    sent += static_cast<std::size_t>(n);
                    continue;
                }
                const int err = SSL_get_error(c_.ssl, n);
                if (err == SSL_ERROR_WANT_WRITE)
                    waitFor = POLLOUT;
                else if (err == SSL_ERROR_WANT_READ)
                    waitFor = POLLIN;
                else
                    failed_ = true;
            } else {
                const ssize_t n = ::send(c_.fd, out_.data() + sent, out_.size() - sent, MSG_NOSIGNAL);
                if (n > 0) {
                    sent += static_cast<std::size_t>(n);
                    continue;
                }
                if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                    waitFor = POLLOUT;
                else if (!(n < 0 && errno == EINTR))
                    failed_ = true;
            }
            if (waitFor) {
                const std::int64_t left = deadline - nowNs();
                pollfd p{c_.fd, waitFor, 0};
                if (left <= 0 || ::poll(&p, 1, static_cast<int>(left / 1000000 + 1)) <= 0)
                    failed_ = true;
            }
        }
        out_.clear();
        return !failed_;
    }

    bool failed() const { return failed_; }

private:
    static constexpr std::size_t kFlushAt = 64 * 1024;
    Connection &c_;
    std::int64_t writeTimeoutNs_;
    std::size_t pos_ = 0;
    std::string out_;
    bool failed_ = false;
};

struct HttpFront::Impl {
    Impl(int listenFd, SSL_CTX *tls, FrontLimits limits, RequestHandler handler)
        : listenFd(listenFd), tls(tls), limits(limits), handler(std::move(handler))
    {
    }

    int listenFd;
    SSL_CTX *tls;
    FrontLimits limits;
    RequestHandler handler;

    int epollFd = -1;
    int wakeFd = -1;
    std::atomic<bool> stopping{false};
    bool acceptPaused = false;

    std::mutex registryMutex;  // connections, per-address counts, `busy`, re-arming
    std::unordered_map<Connection *, std::unique_ptr<Connection>> connections;
    std::unordered_map<std::string, int> perAddress;

    std::mutex queueMutex;
    std::condition_variable queueReady;
    std::deque<Connection *> queue;
    std::vector<std::thread> workers;

    // --- event thread ---

    bool loop()
    {
        epollFd = epoll_create1(EPOLL_CLOEXEC);
        wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (epollFd < 0 || wakeFd < 0)
            return false;
        ::fcntl(listenFd, F_SETFL, ::fcntl(listenFd, F_GETFL) | O_NONBLOCK);
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.ptr = &listenFd;
        epoll_ctl(epollFd, EPOLL_CTL_ADD, listenFd, &ev);
        ev.data.ptr = &wakeFd;
        epoll_ctl(epollFd, EPOLL_CTL_ADD, wakeFd, &ev);

        for (int i = 0; i < std::max(1, limits.threads); ++i)
            workers.emplace_back([this] { work(); });

        std::vector<epoll_event> events(256);
        std::int64_t nextSweep = nowNs();
        while (!stopping.load()) {
            const int n = epoll_wait(epollFd, events.data(), static_cast<int>(events.size()), 100);
            for (int i = 0; i < n; ++i) {
                void *p = events[i].data.ptr;
                if (p == &listenFd)
                    acceptAll();
                else if (p != &wakeFd)
                    onEvent(static_cast<Connection *>(p));
            }
            if (nowNs() >= nextSweep) {
                sweep();
                nextSweep = nowNs() + 100'000'000;
            }
        }

        {
            std::lock_guard lock(queueMutex);
            queueReady.notify_all();
        }
        for (auto &t : workers)
            t.join();
        workers.clear();
        std::lock_guard lock(registryMutex);
        for (auto &[c, owned] : connections)
            release(*c);
        connections.clear();
        perAddress.clear();
        ::close(epollFd);
        ::close(wakeFd);
        epollFd = wakeFd = -1;
        return true;
    }

    void acceptAll()
    {
        for (;;) {
            sockaddr_storage addr{};
            socklen_t len = sizeof addr;
            const int fd = ::accept4(listenFd, reinterpret_cast<sockaddr *>(&addr), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    // Out of descriptors: stop accepting until the next sweep instead of spinning.
                    epoll_ctl(epollFd, EPOLL_CTL_DEL, listenFd, nullptr);
                    acceptPaused = true;
                }
                return;
            }
            auto c = std::make_unique<Connection>();
            c->fd = fd;
            addressOf(addr, c->peer, c->peerPort);
            sockaddr_storage self{};
            socklen_t selfLen = sizeof self;
            if (::getsockname(fd, reinterpret_cast<sockaddr *>(&self), &selfLen) == 0)
                addressOf(self, c->local, c->localPort);
            {
                std::lock_guard lock(registryMutex);
                int &count = perAddress[c->peer];
                if (limits.maxPerAddress > 0 && count >= limits.maxPerAddress) {
                    ::close(fd);
                    continue;
                }
                ++count;
            }
            const int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            if (tls) {
                c->ssl = SSL_new(tls);
                if (!c->ssl) {
                    std::lock_guard lock(registryMutex);
                    --perAddress[c->peer];
                    ::close(fd);
                    continue;
                }
                SSL_set_fd(c->ssl, fd);
                SSL_set_accept_state(c->ssl);
            }
            c->phase = Connection::Phase::Header;
            c->deadline = nowNs() + ns(limits.headerTimeout);
            Connection *raw = c.get();
            {
                std::lock_guard lock(registryMutex);
                connections.emplace(raw, std::move(c));
            }
            epoll_event ev{};
            ev.events = EPOLLIN | EPOLLONESHOT;
            ev.data.ptr = raw;
            if (epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &ev) != 0)
                closeConnection(raw);
        }
    }

    // Reads what has arrived; false when the connection has to go.
    bool readAvailable(Connection &c, bool &wantWrite)
    {
        wantWrite = false;
        char buf[16384];
        if (c.ssl && !c.handshaken) {
            const int r = SSL_do_handshake(c.ssl);
            if (r != 1) {
                const int err = SSL_get_error(c.ssl, r);
                if (err == SSL_ERROR_WANT_READ)
                    return true;
                if (err == SSL_ERROR_WANT_WRITE) {
                    wantWrite = true;
                    return true;
                }
                ERR_clear_error();
                return false;
            }
            c.handshaken = true;
        }
        const std::size_t cap = limits.maxHeader + limits.maxBody + sizeof buf;
        while (c.in.size() - c.consumed < cap) {
            if (c.ssl) {
                const int n = SSL_read(c.ssl, buf, sizeof buf);
                if (n > 0) {
                    if (c.phase == Connection::Phase::Draining)
                        c.drained += static_cast<std::size_t>(n);
                    else
                        c.in.append(buf, static_cast<std::size_t>(n));
                    continue;
                }
                const int err = SSL_get_error(c.ssl, n);
                if (err == SSL_ERROR_WANT_READ)
                    return true;
                if (err == SSL_ERROR_WANT_WRITE) {
                    wantWrite = true;
                    return true;
                }
                ERR_clear_error();
                c.peerClosed = true;
                return true;
            }
            const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
            if (n > 0) {
                if (c.phase == Connection::Phase::Draining)
                    c.drained += static_cast<std::size_t>(n);
                else
                    c.in.append(buf, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return true;
            if (n < 0 && errno == EINTR)
                continue;
            c.peerClosed = true;
            return true;
        }
        return true;
    }

    void onEvent(Connection *c)
    {
        bool wantWrite = false;
        if (!readAvailable(*c, wantWrite)) {
            closeConnection(c);
            return;
        }
        if (c->phase == Connection::Phase::Draining) {
            if (c->peerClosed || c->drained > 8 * limits.maxBody)
                closeConnection(c);
            else
                arm(c, false);
            return;
        }
        advance(c, wantWrite);
    }

    // Looks at the buffered bytes: hands a complete request to a worker, refuses a bad one, or waits
    // for more. Called by whichever thread holds the connection.
    void advance(Connection *c, bool wantWrite = false)
    {
        // Empty lines between requests are allowed.
        while (c->consumed + 1 < c->in.size() && c->in[c->consumed] == '\r' && c->in[c->consumed + 1] == '\n')
            c->consumed += 2;
        const std::string_view unread(c->in.data() + c->consumed, c->in.size() - c->consumed);
        if (unread.empty()) {
            if (c->peerClosed) {
                closeConnection(c);
                return;
            }
            arm(c, wantWrite);
            return;
        }
        if (c->phase == Connection::Phase::Idle) {
            c->phase = Connection::Phase::Header;
            c->deadline = nowNs() + ns(limits.headerTimeout);
        }
        const std::size_t headerEnd = unread.find("\r\n\r\n");
        if (headerEnd == std::string_view::npos) {
            if (unread.size() > limits.maxHeader) {
                refuse(c, 431);
                return;
            }
            if (c->peerClosed) {
                closeConnection(c);
                return;
            }
            arm(c, wantWrite);
            return;
        }
        const std::size_t headerLength = headerEnd + 4;
        if (headerLength > limits.maxHeader) {
            refuse(c, 431);
            return;
        }
        const HeaderFacts facts = readHeaderFacts(unread.substr(0, headerEnd + 2), limits.maxBody);
        if (facts.refusal) {
            refuse(c, facts.refusal);
            return;
        }
        if (unread.size() >= headerLength + facts.bodyLength) {
            c->requestEnd = c->consumed + headerLength + facts.bodyLength;
            dispatch(c);
            return;
        }
        if (c->phase == Connection::Phase::Header) {
            c->phase = Connection::Phase::Body;
            c->deadline = nowNs() + ns(limits.bodyTimeout);
            if (facts.expectContinue && !c->continueSent) {
                c->continueSent = true;
                sendSmall(*c, "HTTP/1.1 100 Continue\r\n\r\n");
            }
        }
        if (c->peerClosed) {
            closeConnection(c);
            return;
        }
        arm(c, wantWrite);
    }

    void sendSmall(Connection &c, const std::string &text)
    {
        if (c.ssl)
            SSL_write(c.ssl, text.data(), static_cast<int>(text.size()));
        else
            ::send(c.fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    // Answers a request that is not going to be served, then reads and drops what the client still
    // sends for a moment, so the answer is not lost to a reset.
    void refuse(Connection *c, int status)
    {
        sendSmall(*c, refusal(status));
        if (status == 408) {
            closeConnection(c);
            return;
        }
        c->phase = Connection::Phase::Draining;
        c->in.clear();
        c->consumed = 0;
        c->deadline = nowNs() + 2'000'000'000;
        if (!c->ssl)
            ::shutdown(c->fd, SHUT_WR);
        arm(c, false);
    }

    void arm(Connection *c, bool wantWrite)
    {
        std::lock_guard lock(registryMutex);
        c->busy = false;
        epoll_event ev{};
        ev.events = (wantWrite ? EPOLLOUT : EPOLLIN) | EPOLLONESHOT;
        ev.data.ptr = c;
        epoll_ctl(epollFd, EPOLL_CTL_MOD, c->fd, &ev);
    }

    void dispatch(Connection *c)
    {
        {
            std::lock_guard lock(registryMutex);
            c->busy = true;
        }
        std::lock_guard lock(queueMutex);
        queue.push_back(c);
        queueReady.notify_one();
    }

    // Closes connections past their deadline: 408 for a request that is still arriving.
    void sweep()
    {
        const std::int64_t now = nowNs();
        std::vector<Connection *> late;
        {
            std::lock_guard lock(registryMutex);
            for (auto &[c, owned] : connections)
                if (!c->busy && c->deadline <= now)
                    late.push_back(c);
        }
        for (Connection *c : late) {
            if (c->phase == Connection::Phase::Header || c->phase == Connection::Phase::Body)
                sendSmall(*c, refusal(408));
            closeConnection(c);
        }
        if (acceptPaused) {
            epoll_event ev{};
            ev.events = EPOLLIN;
            ev.data.ptr = &listenFd;
            if (epoll_ctl(epollFd, EPOLL_CTL_ADD, listenFd, &ev) == 0)
                acceptPaused = false;
        }
    }

    void release(Connection &c)
    {
        if (c.ssl) {
            SSL_shutdown(c.ssl);
            SSL_free(c.ssl);
            c.ssl = nullptr;
        }
        if (c.fd >= 0)
            ::close(c.fd);
        c.fd = -1;
    }

    void closeConnection(Connection *c)
    {
        std::unique_ptr<Connection> owned;
        std::lock_guard lock(registryMutex);
        const auto it = connections.find(c);
        if (it == connections.end())
            return;
        owned = std::move(it->second);
        connections.erase(it);
        if (auto a = perAddress.find(c->peer); a != perAddress.end() && --a->second <= 0)
            perAddress.erase(a);
        release(*c);
    }

    // --- workers ---

    void work()
    {
        for (;;) {
            Connection *c = nullptr;
            {
                std::unique_lock lock(queueMutex);
                queueReady.wait(lock, [this] { return stopping.load() || !queue.empty(); });
                if (queue.empty())
                    return;
                c = queue.front();
                queue.pop_front();
            }
            if (stopping.load()) {
                closeConnection(c);
                continue;
            }
            serve(c);
        }
    }

    void serve(Connection *c)
    {
        const bool lastRequest = ++c->served >= limits.maxRequestsPerConnection;
        bool closed = false;
        BufferedRequestStream stream(*c, ns(limits.writeTimeout));
        const bool ok = handler(stream, lastRequest, closed);
        const bool sent = stream.flush();
        if (!ok || !sent || closed || lastRequest || stopping.load()) {
            closeConnection(c);
            return;
        }
        c->consumed = c->requestEnd;
        c->in.erase(0, c->consumed);
        c->consumed = c->requestEnd = 0;
        c->continueSent = false;
        c->phase = Connection::Phase::Idle;
        c->deadline = nowNs() + ns(limits.keepAliveTimeout);
        advance(c);
    }
};

HttpFront::HttpFront(int listenFd, SSL_CTX *tls, FrontLimits limits, RequestHandler handler)
    : impl_(std::make_unique<Impl>(listenFd, tls, limits, std::move(handler)))
{
}

HttpFront::~HttpFront() = default;

bool HttpFront::run()
{
    return impl_->loop();
}

void HttpFront::stop()
{
    impl_->stopping = true;
    if (impl_->wakeFd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto n = ::write(impl_->wakeFd, &one, sizeof one);
    }
}

}  // namespace wordserver
