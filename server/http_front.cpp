/*
 * Serves HTTP on a listening socket, with or without TLS, from a set of epoll loops and a pool of
 * workers. A loop accepts connections and spreads them in turn; the chosen loop then owns the
 * connection, cuts its buffered bytes into whole requests in advance, and sends the answers. serve
 * answers quick requests on the loop and queues the others for a worker, which fills the output
 * and posts the connection back through the loop's inbox. A periodic sweep enforces one deadline
 * per connection, set anew as its phase changes. run blocks until stop is called, then joins its
 * threads before it frees the loops.
 */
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
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace wordserver {

namespace {

using Clock = std::chrono::steady_clock;

// Deadlines are compared on the steady clock, so a change of the system time neither expires nor
// prolongs them.
std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

std::int64_t ns(std::chrono::milliseconds d) { return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count(); }

// std::equal reads as many characters from b as a has, so the size test must come first. The casts
// keep bytes above 127 from reaching tolower as negative numbers, which it does not accept.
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

// For a family other than IPv4 and IPv6, ip becomes empty and port keeps the value it had.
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

// What a TLS call that did not complete waits for; Failed for an error or the end of the stream.
enum class TlsWait { Read, Write, Failed };

// Must run right after the failed call and on the same thread, because SSL_get_error also looks at
// that thread's error queue.
TlsWait tlsWait(SSL *ssl, int result)
{
    const int err = SSL_get_error(ssl, result);
    if (err == SSL_ERROR_WANT_READ)
        return TlsWait::Read;
    if (err == SSL_ERROR_WANT_WRITE)
        return TlsWait::Write;
    // Errors left in the queue could make SSL_get_error misjudge the next call, even one for
    // another connection on this thread.
    ERR_clear_error();
    return TlsWait::Failed;
}

// What the header of a request says about its body, or the status that refuses it.
struct HeaderFacts {
    // 0 lets the request go on; any other value is the HTTP status to refuse it with.
    int refusal = 0;
    std::size_t bodyLength = 0;
    bool expectContinue = false;
};

// Walks the header line by line; pos is the line break before the next line. The caller passes the
// text up to and including the last line's break. For "GET / HTTP/1.1\r\nHost: a\r\n", 25 bytes,
// pos goes from 14 to 23, and the loop ends because 23 + 2 is not below 25.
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
            // At most 18 digits stay below 10^18, so stoull cannot overflow and throw, and adding
            // the header length later cannot wrap a 64-bit size. An empty value, a sign or an
            // inner space gives 400.
            if (value.empty() || value.size() > 18 ||
                !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                f.refusal = 400;
                return f;
            }
            const std::size_t n = std::stoull(std::string(value));
            // A repeated length is accepted when it agrees: 5 and 5 pass, while 5 and 6 give 400,
            // since the end of the body would be ambiguous.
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
    // Compared after the loop, so a malformed length or a transfer coding is reported first. A
    // body of exactly maxBody bytes passes.
    if (f.bodyLength > maxBody)
        f.refusal = 413;
    return f;
}

// The cases match the statuses that readHeaderFacts, advance and sweep refuse with. A new status
// needs a line here and in refusalText, or the client gets the default words.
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
    // Content-Length is taken from the text itself, for example 16 for the 411 text with its line
    // feed.
    const std::string body = refusalText(status);
    return "HTTP/1.1 " + std::to_string(status) + " " + reason(status) +
        "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

// One client connection and its place in the cycle. A request goes from Header through Body, if
// its body is not there yet, and through Working, if a worker answers it, to Writing; then the
// connection is Idle until the next byte makes it Header again. Draining follows a refusal and
// ends with the close. One thread at a time works on the buffers: the owning loop, or the worker
// while the phase is Working.
struct Connection {
    enum class Phase { Header, Body, Idle, Working, Writing, Draining };

    int fd = -1;
    SSL *ssl = nullptr;
    bool handshaken = false;
    std::string peer, local;
    int peerPort = 0, localPort = 0;

    std::string in;  // bytes read and not yet answered, from `consumed` on
    std::size_t consumed = 0;
    std::size_t requestEnd = 0;  // end of the complete request being answered
    std::string out;  // answer not yet taken by the client, from `sent` on
    std::size_t sent = 0;
    // Set by answer; flush closes the connection once the last byte is out.
    bool closeAfterWrite = false;
    // Mirrors the event mask registered with epoll, so watchOutput can skip calls that change
    // nothing.
    bool watchingOutput = false;
    std::size_t drained = 0;
    bool continueSent = false;
    // Reading met the end or an error; complete requests already buffered are still answered.
    bool peerClosed = false;
    int served = 0;
    Phase phase = Phase::Header;
    // INT64_MAX while a worker has the connection, which keeps sweep from closing it.
    std::int64_t deadline = 0;  // steady clock, ns
};

// The stream a request is answered on: reads come from the buffered request, the answer is
// collected whole and sent by the event loop.
class BufferedRequestStream final : public httplib::Stream {
public:
    // Starts at consumed without moving it; finishAnswer drops the request's bytes afterwards.
    explicit BufferedRequestStream(Connection &c) : c_(c), pos_(c.consumed) {}

    bool is_readable() const override { return pos_ < c_.requestEnd; }
    bool is_writable() const override { return true; }

    ssize_t read(char *ptr, size_t size) override
    {
        // Stops at requestEnd, so the handler gets 0 at the end of its request and no bytes of a
        // following one. With 10 bytes left and a size of 4096, n is 10.
        const size_t n = std::min(size, c_.requestEnd - pos_);
        std::memcpy(ptr, c_.in.data() + pos_, n);
        pos_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char *ptr, size_t size) override
    {
        // Appends without a socket call, so a slow client does not hold up the thread that makes
        // the answer.
        c_.out.append(ptr, size);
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

private:
    Connection &c_;
    std::size_t pos_;
};

// State shared by the loops and the workers. The listening descriptor and the TLS context are
// borrowed: nothing here closes or frees them. A null tls means plain connections.
struct HttpFront::Impl {
    Impl(int listenFd, SSL_CTX *tls, FrontLimits limits, RequestHandler handler, QuickRequest quick)
        : listenFd(listenFd), tls(tls), limits(limits), handler(std::move(handler)), quick(std::move(quick))
    {
    }

    int listenFd;
    SSL_CTX *tls;
    FrontLimits limits;
    RequestHandler handler;
    QuickRequest quick;
    std::atomic<bool> stopping{false};

    std::mutex addressMutex;
    // Open connections per client address, counted across all loops and therefore guarded by
    // addressMutex.
    std::unordered_map<std::string, int> perAddress;

    // One event loop: its own connections, served on its own thread from accept to close.
    struct Loop {
        Impl &front;
        int epollFd = -1;
        int wakeFd = -1;
        bool acceptPaused = false;
        // Owns the connections. Epoll, the worker queue and the inbox hold bare pointers to them,
        // so an entry must not be erased while a worker has its connection.
        std::unordered_map<Connection *, std::unique_ptr<Connection>> connections;

        explicit Loop(Impl &f) : front(f) {}
        // Runs after the threads are joined, or when open failed before they started, so it takes
        // no lock. Descriptors still in arrived belong to no Connection yet and are closed
        // separately.
        ~Loop()
        {
            for (auto &[c, owned] : connections)
                release(*c);
            for (auto &[fd, addr] : arrived)
                ::close(fd);
            if (epollFd >= 0)
                ::close(epollFd);
            if (wakeFd >= 0)
                ::close(wakeFd);
        }

        bool open()
        {
            epollFd = epoll_create1(EPOLL_CLOEXEC);
            wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
            if (epollFd < 0 || wakeFd < 0)
                return false;
            epoll_event ev{};
            ev.events = EPOLLIN;
            // The stored address tells run what an event is about: wakeFd, the listener, or
            // otherwise a Connection.
            ev.data.ptr = &wakeFd;
            epoll_ctl(epollFd, EPOLL_CTL_ADD, wakeFd, &ev);
            return watchListener();
        }

        bool watchListener()
        {
            epoll_event ev{};
            ev.events = EPOLLIN | EPOLLEXCLUSIVE;  // one loop wakes for a new connection
            ev.data.ptr = &front.listenFd;
            return epoll_ctl(epollFd, EPOLL_CTL_ADD, front.listenFd, &ev) == 0;
        }

        // Adds one to the eventfd counter, which makes epoll_wait return. The result can be
        // ignored: the write would block only on a full counter, and then the loop is due to wake
        // anyway.
        void wake()
        {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto n = ::write(wakeFd, &one, sizeof one);
        }

        // New connections from another loop's accept, and connections whose answer a worker made.
        std::mutex inboxMutex;
        std::vector<std::pair<int, sockaddr_storage>> arrived;
        std::vector<Connection *> answered;

        void post(int fd, const sockaddr_storage &addr)
        {
            {
                std::lock_guard lock(inboxMutex);
                arrived.emplace_back(fd, addr);
            }
            wake();
        }

        // Called by a worker once the answer is in the output. From the push on, the loop may use
        // or free the connection, so the worker must not touch it again.
        void post(Connection *c)
        {
            {
                std::lock_guard lock(inboxMutex);
                answered.push_back(c);
            }
            wake();
        }

        void takeInbox()
        {
            std::uint64_t count = 0;
            // The counter is read before the lists are taken: a post that comes after the swap
            // then leaves it above zero and wakes the loop again. In the other order that wake
            // could be swallowed. One read clears any number of wakes.
            [[maybe_unused]] const auto r = ::read(wakeFd, &count, sizeof count);
            std::vector<std::pair<int, sockaddr_storage>> fds;
            std::vector<Connection *> done;
            {
                // Held just for the swaps, so posting threads do not wait while connections are
                // set up or answers sent.
                std::lock_guard lock(inboxMutex);
                fds.swap(arrived);
                done.swap(answered);
            }
            for (auto &[fd, addr] : fds)
                adopt(fd, addr);
            for (Connection *c : done) {
                epoll_event ev{};
                ev.events = EPOLLIN | EPOLLRDHUP;
                ev.data.ptr = c;
                // finishAnswer may call watchOutput, so the flag must match the mask registered
                // here, and the descriptor must be back in epoll before that call.
                c->watchingOutput = false;
                if (epoll_ctl(epollFd, EPOLL_CTL_ADD, c->fd, &ev) != 0) {
                    closeConnection(c);
                    continue;
                }
                // advance has to run at once, as a further request may already sit in the buffer,
                // and epoll reports nothing for that.
                if (finishAnswer(c))
                    advance(c);
            }
        }

        void run()
        {
            std::vector<epoll_event> events(256);
            std::int64_t nextSweep = nowNs();
            while (!front.stopping.load(std::memory_order_relaxed)) {
                // The 100 ms limit lets the loop sweep and notice stopping even when no event
                // comes.
                const int n = epoll_wait(epollFd, events.data(), static_cast<int>(events.size()), 100);
                for (int i = 0; i < n; ++i) {
                    void *p = events[i].data.ptr;
                    if (p == &front.listenFd)
                        acceptSome();
                    else if (p == &wakeFd)
                        takeInbox();
                    else
                        onEvent(static_cast<Connection *>(p));
                }
                if (nowNs() >= nextSweep) {
                    sweep();
                    nextSweep = nowNs() + 100'000'000;
                }
            }
        }

        void acceptSome()
        {
            // Takes at most 32 in one go so that open connections get their turn; the listener is
            // level-triggered, so what is left is reported again.
            for (int k = 0; k < 32; ++k) {
                sockaddr_storage addr{};
                socklen_t len = sizeof addr;
                const int fd =
                    ::accept4(front.listenFd, reinterpret_cast<sockaddr *>(&addr), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0) {
                    if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                        // Out of descriptors: stop accepting until the next sweep instead of spinning.
                        epoll_ctl(epollFd, EPOLL_CTL_DEL, front.listenFd, nullptr);
                        acceptPaused = true;
                    }
                    return;
                }
                // Connections are spread over the loops in turn.
                Loop *target = front.nextLoop();
                // Another loop's map belongs to that loop's thread, so the descriptor has to go
                // through its inbox.
                if (target == this)
                    adopt(fd, addr);
                else
                    target->post(fd, addr);
            }
        }

        // Takes over fd and closes it when a step here refuses or fails. A successful admit must
        // be paired with one leave: done by hand until the connection is in the map, and by
        // closeConnection after that.
        void adopt(int fd, const sockaddr_storage &addr)
        {
            auto c = std::make_unique<Connection>();
            c->fd = fd;
            addressOf(addr, c->peer, c->peerPort);
            if (!front.admit(c->peer)) {
                ::close(fd);
                return;
            }
            sockaddr_storage self{};
            socklen_t selfLen = sizeof self;
            if (::getsockname(fd, reinterpret_cast<sockaddr *>(&self), &selfLen) == 0)
                addressOf(self, c->local, c->localPort);
            const int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            if (front.tls) {
                c->ssl = SSL_new(front.tls);
                if (!c->ssl) {
                    front.leave(c->peer);
                    ::close(fd);
                    return;
                }
                SSL_set_fd(c->ssl, fd);
                // Sets the server role only; the handshake itself runs in readAvailable, step by
                // step, as the client's bytes arrive.
                SSL_set_accept_state(c->ssl);
            }
            c->phase = Connection::Phase::Header;
            // With TLS, the handshake has to fit into this time too.
            c->deadline = nowNs() + ns(front.limits.headerTimeout);
            Connection *raw = c.get();
            connections.emplace(raw, std::move(c));
            epoll_event ev{};
            ev.events = EPOLLIN | EPOLLRDHUP;
            ev.data.ptr = raw;
            if (epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &ev) != 0)
                closeConnection(raw);
        }

        void watchOutput(Connection *c, bool on)
        {
            if (c->watchingOutput == on)
                return;
            c->watchingOutput = on;
            epoll_event ev{};
            // While an answer waits for the client, its further requests wait in the socket.
            ev.events = on ? EPOLLOUT : EPOLLIN | EPOLLRDHUP;
            ev.data.ptr = c;
            epoll_ctl(epollFd, EPOLL_CTL_MOD, c->fd, &ev);
        }

        // Reads what has arrived; false when the connection has to go.
        bool readAvailable(Connection &c, bool &wantWrite)
        {
            wantWrite = false;
            char buf[16384];
            // SSL_do_handshake goes on where it stopped, on each event, until it returns 1.
            // Reading then follows at once, as request bytes may have come along with its last
            // part.
            if (c.ssl && !c.handshaken) {
                const int r = SSL_do_handshake(c.ssl);
                if (r != 1) {
                    const TlsWait w = tlsWait(c.ssl, r);
                    wantWrite = w == TlsWait::Write;
                    return w != TlsWait::Failed;
                }
                c.handshaken = true;
            }
            // Room for the largest permitted header and body plus one read, so a request within
            // the limits can arrive whole while the buffer stays bounded.
            const std::size_t cap = front.limits.maxHeader + front.limits.maxBody + sizeof buf;
            while (c.in.size() - c.consumed < cap) {
                ssize_t n;
                if (c.ssl) {
                    const int r = SSL_read(c.ssl, buf, sizeof buf);
                    n = r;
                    if (r <= 0) {
                        const TlsWait w = tlsWait(c.ssl, r);
                        wantWrite = w == TlsWait::Write;
                        // Still returns true below, so that advance can answer what was received
                        // before the end.
                        c.peerClosed = w == TlsWait::Failed;
                        return true;
                    }
                } else {
                    n = ::recv(c.fd, buf, sizeof buf, 0);
                    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                        return true;
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n <= 0) {
                        c.peerClosed = true;
                        return true;
                    }
                }
                // Dropped bytes are counted instead of stored, so the buffer does not grow while
                // draining.
                if (c.phase == Connection::Phase::Draining)
                    c.drained += static_cast<std::size_t>(n);
                else
                    c.in.append(buf, static_cast<std::size_t>(n));
            }
            return true;
        }

        void onEvent(Connection *c)
        {
            // The pending answer goes out before anything is read. When flush returns false, c is
            // already freed; when the phase has become Idle, the code below reads and serves what
            // waited.
            if (c->phase == Connection::Phase::Writing) {
                if (!flush(c))
                    return;
                if (c->phase == Connection::Phase::Writing)
                    return;  // still waiting for the client to take the answer
            }
            bool wantWrite = false;
            if (!readAvailable(*c, wantWrite)) {
                closeConnection(c);
                return;
            }
            // A TLS read can need the socket to be writable first; waiting for output then brings
            // the loop back here to try the read again.
            watchOutput(c, wantWrite);
            if (c->phase == Connection::Phase::Draining) {
                // Draining ends when the client stops sending, when it has sent more than eight
                // times maxBody, or at the deadline in sweep. With a maxBody of 1000, the
                // connection closes once more than 8000 bytes were dropped.
                if (c->peerClosed || c->drained > 8 * front.limits.maxBody)
                    closeConnection(c);
                return;
            }
            advance(c);
        }

        // Looks at the buffered bytes: answers each complete request, refuses a bad one, or waits
        // for more.
        void advance(Connection *c)
        {
            // Each pass handles one request, so several sent together are answered in order. The
            // loop ends when bytes are missing, a request is refused, or serve reports that the
            // connection is closed or busy.
            for (;;) {
                // Empty lines between requests are allowed.
                while (c->consumed + 1 < c->in.size() && c->in[c->consumed] == '\r' && c->in[c->consumed + 1] == '\n')
                    c->consumed += 2;
                // A view into the input buffer, invalid once refuse, serve or closeConnection has
                // changed it, so each pass builds it anew.
                const std::string_view unread(c->in.data() + c->consumed, c->in.size() - c->consumed);
                if (unread.empty()) {
                    if (c->peerClosed)
                        closeConnection(c);
                    return;
                }
                // The first bytes of a new request replace the keep-alive time with the header
                // time. Later bytes do not extend it, so the header must be complete within
                // headerTimeout.
                if (c->phase == Connection::Phase::Idle) {
                    c->phase = Connection::Phase::Header;
                    c->deadline = nowNs() + ns(front.limits.headerTimeout);
                }
                const std::size_t headerEnd = unread.find("\r\n\r\n");
                if (headerEnd == std::string_view::npos) {
                    // The size so far is enough to refuse, even before the end is found: with a
                    // limit of 8192, 8193 unread bytes give 431. A complete header is held to the
                    // same limit below.
                    if (unread.size() > front.limits.maxHeader)
                        refuse(c, 431);
                    else if (c->peerClosed)
                        closeConnection(c);
                    return;
                }
                const std::size_t headerLength = headerEnd + 4;
                if (headerLength > front.limits.maxHeader) {
                    refuse(c, 431);
                    return;
                }
                // headerEnd + 2 keeps the last line's own line break and leaves out the blank
                // line.
                const HeaderFacts facts = readHeaderFacts(unread.substr(0, headerEnd + 2), front.limits.maxBody);
                if (facts.refusal) {
                    refuse(c, facts.refusal);
                    return;
                }
                if (unread.size() < headerLength + facts.bodyLength) {
                    // Entered once per request, so the body time starts when the header is
                    // complete, and later pieces of the body do not restart it.
                    if (c->phase == Connection::Phase::Header) {
                        c->phase = Connection::Phase::Body;
                        c->deadline = nowNs() + ns(front.limits.bodyTimeout);
                        // A client that sent Expect may hold its body back until this interim
                        // answer arrives.
                        if (facts.expectContinue && !c->continueSent) {
                            c->continueSent = true;
                            sendSmall(*c, "HTTP/1.1 100 Continue\r\n\r\n");
                        }
                    }
                    if (c->peerClosed)
                        closeConnection(c);
                    return;
                }
                c->requestEnd = c->consumed + headerLength + facts.bodyLength;
                if (!serve(c))
                    return;
            }
        }

        // Answers the complete request at `consumed`; false when the connection is closed or
        // waits for the client to take the answer.
        bool serve(Connection *c)
        {
            const std::string_view request(c->in.data() + c->consumed, c->requestEnd - c->consumed);
            // The choice rests on the request line alone. A quick request is answered right here
            // while this loop's other connections wait, so it must not block.
            if (!front.quick(request.substr(0, request.find("\r\n")))) {
                // Out of this loop until the worker hands it back.
                epoll_ctl(epollFd, EPOLL_CTL_DEL, c->fd, nullptr);
                // Set before submit, since after it the connection belongs to the worker. Until it
                // comes back, its loop looks at nothing but the deadline, which sweep does not
                // reach.
                c->phase = Connection::Phase::Working;
                c->deadline = INT64_MAX;
                front.submit(this, c);
                return false;
            }
            front.answer(*c);
            return finishAnswer(c);
        }

        // After the answer is made: sends it; true when the connection is ready for the next request.
        bool finishAnswer(Connection *c)
        {
            // Removes the answered request and keeps what follows it. If 120 bytes were answered
            // with 150 in the buffer, the 30 bytes of the next request move to the front.
            c->consumed = c->requestEnd;
            c->in.erase(0, c->consumed);
            c->consumed = c->requestEnd = 0;
            c->continueSent = false;
            c->phase = Connection::Phase::Writing;
            c->deadline = nowNs() + ns(front.limits.writeTimeout);
            c->sent = 0;
            // flush also returns true when the client has not taken everything; the phase is then
            // still Writing, and onEvent carries on later.
            return flush(c) && c->phase == Connection::Phase::Idle;
        }

        // Sends what the client takes now; false when the connection is gone.
        bool flush(Connection *c)
        {
            while (c->sent < c->out.size()) {
                if (c->ssl) {
                    // After a wait, OpenSSL expects the same data again. That holds because out
                    // and sent stay unchanged until the next try.
                    const int n = SSL_write(c->ssl, c->out.data() + c->sent, static_cast<int>(c->out.size() - c->sent));
                    if (n > 0) {
                        c->sent += static_cast<std::size_t>(n);
                        continue;
                    }
                    if (tlsWait(c->ssl, n) != TlsWait::Failed) {
                        watchOutput(c, true);
                        return true;
                    }
                } else {
                    const ssize_t n = ::send(c->fd, c->out.data() + c->sent, c->out.size() - c->sent, MSG_NOSIGNAL);
                    if (n > 0) {
                        c->sent += static_cast<std::size_t>(n);
                        continue;
                    }
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                        watchOutput(c, true);
                        return true;
                    }
                }
                closeConnection(c);
                return false;
            }
            watchOutput(c, false);
            c->out.clear();
            c->sent = 0;
            // An answer without bytes gets here as well, so a handler that failed before writing
            // still has its connection closed.
            if (c->closeAfterWrite || front.stopping.load(std::memory_order_relaxed)) {
                closeConnection(c);
                return false;
            }
            c->phase = Connection::Phase::Idle;
            c->deadline = nowNs() + ns(front.limits.keepAliveTimeout);
            return true;
        }

        // Makes one attempt and keeps no remainder, hence its use for short texts only: the
        // interim 100 and the refusals.
        void sendSmall(Connection &c, const std::string &text)
        {
            if (c.ssl)
                SSL_write(c.ssl, text.data(), static_cast<int>(text.size()));
            else
                ::send(c.fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }

        // Answers a request that is not going to be served, then reads and drops what the client
        // still sends for a moment, so the answer is not lost to a reset.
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
            // Two seconds in nanoseconds; after that, sweep closes the connection if nothing else
            // has.
            c->deadline = nowNs() + 2'000'000'000;
            // Closing just the sending side tells the client that the answer is complete, while
            // its bytes can still be read.
            if (!c->ssl)
                ::shutdown(c->fd, SHUT_WR);
        }

        // Closes connections past their deadline: 408 for a request that is still arriving.
        void sweep()
        {
            const std::int64_t now = nowNs();
            // Collected first and closed afterwards, because closeConnection erases from the map
            // and would invalidate the running iteration.
            std::vector<Connection *> late;
            for (auto &[c, owned] : connections)
                if (c->deadline <= now)
                    late.push_back(c);
            for (Connection *c : late) {
                // The other phases get no 408: an Idle connection has no open request, and a
                // Writing one would receive it in the middle of an answer.
                if (c->phase == Connection::Phase::Header || c->phase == Connection::Phase::Body)
                    sendSmall(*c, refusal(408));
                closeConnection(c);
            }
            // A failed try leaves acceptPaused set, so the next sweep tries again.
            if (acceptPaused && watchListener())
                acceptPaused = false;
        }

        static void release(Connection &c)
        {
            if (c.ssl) {
                // Sends the close notice without waiting for the client's. SSL_free does not close
                // a descriptor given through SSL_set_fd, so that is done below.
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
            // The lookup compares the pointer without following it. leave needs the peer address,
            // so it comes before the erase, which frees c; callers must not use c after this.
            const auto it = connections.find(c);
            if (it == connections.end())
                return;
            front.leave(c->peer);
            release(*c);
            connections.erase(it);
        }
    };

    std::vector<std::unique_ptr<Loop>> loops;
    std::atomic<std::size_t> acceptTurn{0};

    // With three loops, the turns 0, 1, 2, 3 pick loops 0, 1, 2, 0. The vector does not change
    // while the loops run, so no lock is needed.
    Loop *nextLoop() { return loops[acceptTurn.fetch_add(1, std::memory_order_relaxed) % loops.size()].get(); }

    // Makes the answer to the complete request of `c` into its output.
    void answer(Connection &c)
    {
        // With a limit of 100, the hundredth request is the last. The handler is told before it
        // makes the answer, and the connection closes after it.
        const bool lastRequest = ++c.served >= limits.maxRequestsPerConnection;
        bool closed = false;
        BufferedRequestStream stream(c);
        const bool ok = handler(stream, lastRequest, closed);
        c.closeAfterWrite = !ok || closed || lastRequest;
    }

    // Workers answer the requests that may wait, and hand each connection back to its loop.
    std::mutex queueMutex;
    std::condition_variable queueReady;
    std::deque<std::pair<Loop *, Connection *>> queue;
    std::vector<std::thread> workers;
    // Guarded by queueMutex, so that a worker cannot miss the change between its test and its
    // wait.
    bool workersStopping = false;

    void submit(Loop *loop, Connection *c)
    {
        std::lock_guard lock(queueMutex);
        queue.emplace_back(loop, c);
        queueReady.notify_one();
    }

    void work()
    {
        for (;;) {
            std::pair<Loop *, Connection *> job;
            {
                std::unique_lock lock(queueMutex);
                queueReady.wait(lock, [this] { return workersStopping || !queue.empty(); });
                // An empty queue after the wait means stopping. Jobs still queued are finished
                // first.
                if (queue.empty())
                    return;
                job = queue.front();
                queue.pop_front();
            }
            // Runs without the lock, so that workers can answer in parallel.
            answer(*job.second);
            job.first->post(job.second);
        }
    }

    bool admit(const std::string &peer)
    {
        std::lock_guard lock(addressMutex);
        // An unknown address starts at 0. With maxPerAddress at 2, the third open connection is
        // refused; 0 or less means no limit, though the count is still kept.
        int &count = perAddress[peer];
        if (limits.maxPerAddress > 0 && count >= limits.maxPerAddress)
            return false;
        ++count;
        return true;
    }

    void leave(const std::string &peer)
    {
        std::lock_guard lock(addressMutex);
        // Dropping the entry at zero keeps the map from growing with each address ever seen.
        if (auto a = perAddress.find(peer); a != perAddress.end() && --a->second <= 0)
            perAddress.erase(a);
    }

    // Blocks until stop: the first loop runs on the calling thread, the others on threads of their
    // own. At least one loop and one worker exist, even for limits of 0. Returns false when a loop
    // cannot be opened.
    bool run()
    {
        ::fcntl(listenFd, F_SETFL, ::fcntl(listenFd, F_GETFL) | O_NONBLOCK);
        {
            // stop walks the vector under the same lock, so it cannot meet a half-built list.
            std::lock_guard lock(loopsMutex);
            for (int i = 0; i < std::max(1, limits.eventThreads); ++i) {
                loops.push_back(std::make_unique<Loop>(*this));
                if (!loops.back()->open()) {
                    // No thread has started yet, so clearing the loops is all the cleanup needed.
                    loops.clear();
                    return false;
                }
            }
        }
        for (int i = 0; i < std::max(1, limits.workers); ++i)
            workers.emplace_back([this] { work(); });
        std::vector<std::thread> threads;
        for (size_t i = 1; i < loops.size(); ++i)
            threads.emplace_back([loop = loops[i].get()] { loop->run(); });
        loops[0]->run();
        for (auto &t : threads)
            t.join();
        {
            // Workers stop after the loops, which submit to them, and are joined before the loops
            // are cleared, since they still post into them. Answers made this late are not sent.
            std::lock_guard lock(queueMutex);
            workersStopping = true;
            queueReady.notify_all();
        }
        for (auto &t : workers)
            t.join();
        workers.clear();
        std::lock_guard lock(loopsMutex);
        loops.clear();
        return true;
    }

    void stop()
    {
        // Set before the wakes, so that a woken loop finds it. The lock keeps run from freeing the
        // loops meanwhile. Nothing resets the flag, so a later run ends at once.
        stopping = true;
        std::lock_guard lock(loopsMutex);
        for (auto &l : loops)
            l->wake();
    }

    std::mutex loopsMutex;
};

// Opens nothing yet; the loops, their descriptors and the threads are made in run.
HttpFront::HttpFront(int listenFd, SSL_CTX *tls, FrontLimits limits, RequestHandler handler, QuickRequest quick)
    : impl_(std::make_unique<Impl>(listenFd, tls, limits, std::move(handler), std::move(quick)))
{
}

// run must have returned before the object is destroyed, because its threads use Impl.
HttpFront::~HttpFront() = default;

bool HttpFront::run() { return impl_->run(); }

void HttpFront::stop() { impl_->stop(); }

}  // namespace wordserver
