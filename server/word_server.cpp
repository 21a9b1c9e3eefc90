/*
 * Turns command line and config text into a ServerConfig, then runs an HTTP or HTTPS server for
 * the word service and its media. The httplib server parses, routes and writes, while HttpFront
 * works on the listening socket and hands each request back through HttpEngine::process. Requests
 * for "/words.php" go to WordService as raw text; media requests pass mediaPath and then the
 * MediaCache. Calls must come in the order constructor, bind(), run(), because bind() creates the
 * front that run() and stop() use.
 */
#include "word_server.h"

#include "http_front.h"
#include "pg_store.h"

#include <httplib.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>
#include <type_traits>

namespace wordserver {

namespace fs = std::filesystem;

namespace {

// One mutex serves all callers, here the word service and the access logger, so their lines come
// out one after another.
void logLine(const std::string &line)
{
    static std::mutex m;
    std::lock_guard lock(m);
    std::fprintf(stderr, "wordserver: %s\n", line.c_str());
}

// Accepts one spelling per number: "0" and "12" pass, while "", "012", "-1" and "+1" do not. Nine
// digits at most keeps the value within a 32-bit int.
bool isDecimalId(const std::string &s)
{
    if (s.empty() || s.size() > 9)
        return false;
    if (s.size() > 1 && s[0] == '0')
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isSoundName(const std::string &s)
{
    // A sound name is an id, optionally followed by "-0" or "-1". For "12-1" the last two
    // characters are cut and "12" is checked. "12-2" skips this branch and fails below on its
    // dash, as does "-1", which is too short to have an id before the dash.
    if (s.size() > 2 && s[s.size() - 2] == '-' && (s.back() == '0' || s.back() == '1'))
        return isDecimalId(s.substr(0, s.size() - 2));
    return isDecimalId(s);
}

// Two or three lower-case letters. The value becomes a folder name in mediaPath, so dots and
// slashes must stay excluded.
bool isLanguage(const std::string &s)
{
    return s.size() >= 2 && s.size() <= 3 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A base is "/segment/segment..." of plain characters, so it can stand inside a route pattern.
bool isPlainBase(const std::string &s)
{
    if (s.empty())
        return true;
    // The base is joined with texts such as "/words.php", so a trailing slash would double up
    // there. This also refuses "/" alone; a server at the root uses an empty base instead.
    if (s[0] != '/' || s.back() == '/')
        return false;
    // The base goes unescaped into the regular expressions of routes(). Allowing a character with
    // a meaning there, such as a dot, would make the routes match other paths too.
    return std::all_of(s.begin(), s.end(), [](char c) {
        return c == '/' || c == '_' || c == '-' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               (c >= '0' && c <= '9');
    });
}

std::string readSecret(const std::string &file)
{
    // Naming no file is allowed and gives an empty result. A file that is named but unreadable, or
    // holds nothing but line ends, throws instead, which makes the WordServer constructor fail
    // rather than run without the key.
    if (file.empty())
        return {};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read the identity secret file");
    std::string s((std::istreambuf_iterator<char>(in)), {});
    // Line ends at the end of the file are dropped, so a key saved with or without a final newline
    // is the same key. Spaces are kept and count as part of it.
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    if (s.empty())
        throw std::runtime_error("the identity secret file is empty");
    return s;
}

// Gives the access log a fixed word in place of the path, so ids and names from the request do not
// reach the log. rfind with position 0 is a prefix test; "/audio/" is searched for anywhere,
// because the language segment stands before it.
const char *routeLabel(const std::string &path, const std::string &base)
{
    if (path.rfind(base + "/pics/", 0) == 0)
        return "picture";
    if (path.rfind(base + "/thumbs/", 0) == 0)
        return "thumbnail";
    if (path == base + "/words.php")
        return "words";
    if (path.find("/audio/") != std::string::npos)
        return "sound";
    return "other";
}

}  // namespace

// Serves as the allow list for the folder part in mediaPath, where the match is exact and
// case-sensitive. The static vector is built once, on first use, so the returned reference stays
// valid between calls.
const std::vector<std::string> &voiceFolders()
{
    static const std::vector<std::string> folders{"GB_MALE",    "GB_FEMALE",    "US_MALE",
                                                  "US_FEMALE",  "MIXED_MALE",   "MIXED_FEMALE"};
    return folders;
}

std::optional<fs::path> mediaPath(const fs::path &root, MediaKind kind, const std::string &name,
                                  const std::string &language, const std::string &folder)
{
    // Each part is checked before it is joined to the root, and nothing here touches the disk, so
    // a returned path may still name a file that does not exist.
    switch (kind) {
    case MediaKind::Picture:
        if (!isDecimalId(name))
            return std::nullopt;
        return root / "pics" / (name + ".jpg");
    case MediaKind::Thumbnail:
        if (!isDecimalId(name))
            return std::nullopt;
        return root / "thumbs" / (name + ".jpg");
    // For example, name "12-1", language "en" and folder "US_MALE" give
    // root/en/audio/US_MALE/12-1.ogg. One part that fails its check is enough to refuse the
    // request.
    case MediaKind::Sound: {
        const auto &f = voiceFolders();
        if (!isSoundName(name) || !isLanguage(language) || std::find(f.begin(), f.end(), folder) == f.end())
            return std::nullopt;
        return root / language / "audio" / folder / (name + ".ogg");
    }
    }
    return std::nullopt;
}

std::string usage()
{
    return "usage: wordserver [options]\n"
           "  --listen ADDR       address to listen on (127.0.0.1)\n"
           "  --port N            port (8443 with TLS, 8080 without; 0 picks a free one)\n"
           "  --data DIR          folder of the SQLite database (var/data)\n"
           "  --postgres CONNINFO store in PostgreSQL instead (libpq string, no password in it)\n"
           "  --postgres-connections N  connections to PostgreSQL per process (16)\n"
           "  --media DIR         media folder: pics/, thumbs/, <lang>/audio/<voice>/ (var/media)\n"
           "  --cert FILE         TLS certificate chain (PEM); with --key turns TLS on\n"
           "  --key FILE          TLS private key (PEM)\n"
           "  --base PATH         path all requests start with (/edu)\n"
           "  --threads N         worker threads for requests to /words.php (0: from the cores)\n"
           "  --identity-secret-file FILE  key for the stored identity hashes\n"
           "  --access-log        one line per request on stderr (no query, no body)\n"
           "  --header-timeout S  seconds a request may take to send its header (10)\n"
           "  --body-timeout S    seconds a request may take to send its body (60)\n"
           "  --max-per-address N open connections of one client address (256; 0: no cap)\n"
           "  --config FILE       lines of \"flag = value\" (flag without the dashes)\n"
           "  --help\n";
}

// Works in three steps: collect the flags, read the config file, then apply the merged values to
// `cfg`. Syntax errors and unknown names return before `cfg` is touched, but a bad value is found
// during the last step, when settings earlier in the map's key order are already stored. A caller
// should drop `cfg` when the answer is not empty.
std::string parseConfig(const std::vector<std::string> &args, ServerConfig &cfg, bool &showHelp)
{
    showHelp = false;
    std::map<std::string, std::string> values;  // flag -> value, command line over file
    // Kept apart from `values` until the file has been read, since --config may stand before or
    // after the flags that override it.
    std::vector<std::pair<std::string, std::string>> fromArgs;
    std::string configFile;
    static const std::vector<std::string> known{"listen", "port",    "data",    "media",
                                                "cert",   "key",     "base",    "threads",
                                                "identity-secret-file", "access-log", "header-timeout",
                                                "body-timeout", "max-per-address", "postgres",
                                                "postgres-connections"};
    auto isKnown = [&](const std::string &k) { return std::find(known.begin(), known.end(), k) != known.end(); };

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        // Help ends parsing at once with an empty error text, so the caller has to look at
        // `showHelp` as well as the answer. Faulty arguments after it go unreported; those before
        // it are reported first.
        if (a == "--help" || a == "-h") {
            showHelp = true;
            return {};
        }
        if (a.rfind("--", 0) != 0)
            return "unexpected argument: " + a;
        std::string key = a.substr(2), value;
        // The split is at the first '=', so "--postgres=host=db" gives the key "postgres" and the
        // value "host=db".
        if (const auto eq = key.find('='); eq != std::string::npos) {
            value = key.substr(eq + 1);
            key = key.substr(0, eq);
        } else if (key == "access-log") {
            // This flag takes no following argument when written bare; "--access-log=off" is the
            // way to give it a value.
            value = "1";
        } else {
            if (i + 1 >= args.size())
                return "missing value for --" + key;
            // The next argument is taken whatever it looks like, even with leading dashes, and the
            // increment keeps the loop from reading it again as a flag.
            value = args[++i];
        }
        // Handled before the check for known names and absent from `known`, so a config file
        // cannot name another one. If the flag is repeated, the last file is the one read.
        if (key == "config") {
            configFile = value;
            continue;
        }
        if (!isKnown(key))
            return "unknown option --" + key;
        fromArgs.emplace_back(key, value);
    }
    if (!configFile.empty()) {
        std::ifstream in(configFile);
        if (!in)
            return "cannot read config file " + configFile;
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            // A '#' starts a comment anywhere in the line, so a value in the file cannot contain
            // one. `n` counts blank and comment lines too, which keeps the line numbers in error
            // texts right.
            const auto hash = line.find('#');
            if (hash != std::string::npos)
                line.erase(hash);
            auto trim = [](std::string s) {
                const auto b = s.find_first_not_of(" \t\r");
                const auto e = s.find_last_not_of(" \t\r");
                return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
            };
            line = trim(line);
            if (line.empty())
                continue;
            const auto eq = line.find('=');
            if (eq == std::string::npos)
                return configFile + ":" + std::to_string(n) + ": expected flag = value";
            const std::string key = trim(line.substr(0, eq));
            if (!isKnown(key))
                return configFile + ":" + std::to_string(n) + ": unknown setting " + key;
            values[key] = trim(line.substr(eq + 1));
        }
    }
    // Runs after the file was read, so the command line wins; among repeated flags the last one
    // wins.
    for (auto &[k, v] : fromArgs)
        values[k] = v;

    // std::stoi throws when there is no number or it does not fit an int, and both end as nullopt.
    // It also stops quietly at the first foreign character, which `used` reveals: "80x" uses 2 of
    // 3 characters and is refused.
    auto toInt = [](const std::string &s, int lo, int hi) -> std::optional<int> {
        try {
            size_t used = 0;
            const int v = std::stoi(s, &used);
            if (used != s.size() || v < lo || v > hi)
                return std::nullopt;
            return v;
        } catch (...) {
            return std::nullopt;
        }
    };
    for (const auto &[k, v] : values) {
        if (k == "listen") {
            cfg.listen = v;
        } else if (k == "port") {
            // Zero is a valid port here: it is stored as a set value, and bind() then asks for a
            // free port. Leaving the setting out keeps the default that depends on TLS.
            const auto p = toInt(v, 0, 65535);
            if (!p)
                return "bad port: " + v;
            cfg.port = *p;
        } else if (k == "data") {
            cfg.dataDir = v;
        } else if (k == "media") {
            cfg.mediaDir = v;
        } else if (k == "cert") {
            cfg.certFile = v;
        } else if (k == "key") {
            cfg.keyFile = v;
        } else if (k == "base") {
            if (!isPlainBase(v))
                return "bad base path (use /name[/name...]): " + v;
            cfg.base = v;
        } else if (k == "threads") {
            const auto t = toInt(v, 0, 4096);
            if (!t)
                return "bad thread count: " + v;
            cfg.threads = *t;
        } else if (k == "identity-secret-file") {
            cfg.identitySecretFile = v;
        } else if (k == "header-timeout" || k == "body-timeout") {
            const auto t = toInt(v, 1, 3600);
            if (!t)
                return "bad " + k + " (seconds, 1 to 3600): " + v;
            (k == "header-timeout" ? cfg.headerTimeout : cfg.bodyTimeout) = *t;
        } else if (k == "max-per-address") {
            const auto n = toInt(v, 0, 1 << 20);
            if (!n)
                return "bad max-per-address: " + v;
            cfg.maxPerAddress = *n;
        } else if (k == "access-log") {
            // Any other text switches the log off without an error.
            cfg.accessLog = (v == "1" || v == "true" || v == "yes" || v == "on");
        } else if (k == "postgres") {
            // checkConninfo answers an error text, and a non-empty one becomes the answer of
            // parseConfig.
            if (const auto e = PgLearnerStore::checkConninfo(v); !e.empty())
                return e;
            cfg.postgres = v;
        } else if (k == "postgres-connections") {
            const auto n = toInt(v, 1, 1000);
            if (!n)
                return "bad PostgreSQL connection count: " + v;
            cfg.postgresConnections = *n;
        }
    }
    // Checked after the loop, as the two settings may come from different sources and in either
    // order.
    if (cfg.certFile.empty() != cfg.keyFile.empty())
        return "TLS needs both --cert and --key";
    return {};
}

// httplib parses, routes and writes; the connections themselves belong to HttpFront.
class HttpEngine {
public:
    // WordServer deletes the engine through a pointer to this class, so the destructor has to be
    // virtual.
    virtual ~HttpEngine() = default;
    virtual httplib::Server &server() = 0;
    virtual bool process(httplib::Stream &strm, bool closeConnection, bool &connectionClosed) = 0;
    virtual int listenSocket() const = 0;
    virtual SSL_CTX *tls() const = 0;
};

namespace {

// Derives from the library's server class to reach its protected process_request and listening
// socket. One template covers the plain and the TLS server, so WordServer can work with either
// through HttpEngine.
template <class Base>
class EngineOn final : public HttpEngine, public Base {
public:
    template <class... Args>
    explicit EngineOn(Args &&...args) : Base(std::forward<Args>(args)...)
    {
    }
    ~EngineOn() override
    {
        // The library's own accept loop is not run here, so the engine closes the listening socket
        // itself. The exchange leaves INVALID_SOCKET behind, so the base destructor, which runs
        // next, finds no stale descriptor.
        const int fd = this->svr_sock_.exchange(INVALID_SOCKET);
        if (fd != INVALID_SOCKET)
            ::close(fd);
    }
    httplib::Server &server() override { return *this; }
    bool process(httplib::Stream &strm, bool closeConnection, bool &connectionClosed) override
    {
        // The callback runs once the header is parsed and before routing. It clears the parsed
        // ranges but leaves the Range header in place, because serveMedia reads that header.
        return this->process_request(strm, closeConnection, connectionClosed, [](httplib::Request &req) {
            // Ranges are answered by the media handler itself; the 100 Continue went out while the
            // body was read.
            req.ranges.clear();
            req.headers.erase("Expect");
        });
    }
    int listenSocket() const override { return this->svr_sock_; }
    SSL_CTX *tls() const override
    {
        // This must be `if constexpr`: the plain server has no ssl_context(), so the branch may
        // not be compiled for it.
        if constexpr (std::is_same_v<Base, httplib::SSLServer>)
            return this->ssl_context();
        else
            return nullptr;
    }
};

// Lets a server run with as many connections as the system allows.
void raiseDescriptorLimit()
{
    rlimit lim{};
    // Raises the soft limit to the hard one, which needs no privilege. A failure is ignored and
    // the server runs with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &lim) == 0 && lim.rlim_cur < lim.rlim_max) {
        lim.rlim_cur = lim.rlim_max;
        setrlimit(RLIMIT_NOFILE, &lim);
    }
}

}  // namespace

WordServer::WordServer(const ServerConfig &cfg, LearnerStore &store)
    : cfg_(cfg),
      media_(cfg.mediaDir),
      service_(store, readSecret(cfg.identitySecretFile), logLine,
               [this](std::int64_t wordId) {
                   // The word id takes the same path as a requested picture name, so a negative id
                   // or one of more than nine digits counts as having no picture. The lambda uses
                   // `cfg_` and `media_`, which are declared before `service_` and therefore exist
                   // before it and outlive it.
                   const auto path = mediaPath(cfg_.mediaDir, MediaKind::Picture, std::to_string(wordId));
                   return path && media_.exists(*path);
               },
               cfg.accessLog)
{
    // parseConfig makes the same check, but a ServerConfig can also be filled in directly, and
    // routes() relies on a plain base.
    if (!isPlainBase(cfg_.base))
        throw std::runtime_error("bad base path");
    if (cfg_.tls()) {
        auto ssl = std::make_unique<EngineOn<httplib::SSLServer>>(cfg_.certFile.c_str(), cfg_.keyFile.c_str());
        if (!ssl->is_valid())
            throw std::runtime_error("cannot load the TLS certificate or key");
        http_ = std::move(ssl);
    } else {
        http_ = std::make_unique<EngineOn<httplib::Server>>();
    }
    auto &s = http_->server();
    s.set_payload_max_length(cfg_.maxBody);
    s.set_keep_alive_max_count(static_cast<size_t>(FrontLimits{}.maxRequestsPerConnection));  // as announced
    // Without SO_REUSEPORT (the library's default sets it), a second server cannot bind a port
    // that one already listens on.
    s.set_socket_options([](socket_t sock) {
        // SO_REUSEADDR lets a restarted server bind while old connections on the port are still in
        // TIME_WAIT.
        const int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    routes();
}

WordServer::~WordServer() = default;

bool WordServer::bind(std::string &error)
{
    raiseDescriptorLimit();
    auto &s = http_->server();
    const int want = cfg_.effectivePort();
    // With port 0 the system picks the port, and port() gives the number actually bound.
    if (want == 0) {
        port_ = s.bind_to_any_port(cfg_.listen);
    } else {
        // Cleared so that a failure which sets no errno is not explained by an older error.
        errno = 0;
        port_ = s.bind_to_port(cfg_.listen, want) ? want : -1;
    }
    if (port_ <= 0) {
        // Saved first, because building the message below may change errno.
        const int e = errno;
        error = "cannot listen on " + cfg_.listen + ":" + std::to_string(want);
        if (e == EADDRINUSE)
            error += ": the port is in use (is another wordserver running?)";
        else if (e != 0)
            error += std::string(": ") + std::strerror(e);
        return false;
    }
    // The library listens with a backlog of 5, which drops connections under a burst of clients.
    ::listen(http_->listenSocket(), SOMAXCONN);

    FrontLimits limits;
    limits.headerTimeout = std::chrono::seconds(cfg_.headerTimeout);
    limits.bodyTimeout = std::chrono::seconds(cfg_.bodyTimeout);
    limits.maxBody = cfg_.maxBody;
    limits.maxPerAddress = cfg_.maxPerAddress;
    // hardware_concurrency() may answer 0 when the count is unknown. With 4 cores this gives 4
    // event threads and max(32, 16) = 32 workers; with 16 cores, 16 and 64. A thread count set in
    // the config replaces the worker number only.
    const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    limits.eventThreads = static_cast<int>(std::max(2u, hw));
    limits.workers = cfg_.threads > 0 ? cfg_.threads : static_cast<int>(std::max(32u, 4 * hw));
    // The front's callback keeps this raw pointer. `front_` is declared after `http_` and so
    // destroyed before it, an order that must stay.
    HttpEngine *engine = http_.get();
    // Everything but "/words.php" (media, and what is not found) is answered without storage.
    const std::string words = cfg_.base + "/words.php";
    front_ = std::make_unique<HttpFront>(
        http_->listenSocket(), http_->tls(), limits,
        [engine](httplib::Stream &strm, bool closeConnection, bool &closed) {
            return engine->process(strm, closeConnection, closed);
        },
        [words](std::string_view line) {
            // Picks out the requests that need no storage from the request line. "GET
            // /edu/pics/7.jpg HTTP/1.1" answers true; "GET /edu/words.php?x=1 HTTP/1.1" shares the
            // words prefix and answers false, as does any method other than GET.
            const auto sp = line.find(' ');
            const std::string_view target = sp == std::string_view::npos ? line : line.substr(sp + 1);
            return line.substr(0, sp) == "GET" && target.compare(0, words.size(), words) != 0;
        });
    return true;
}

bool WordServer::run()
{
    // Answers false at once when bind() was not called or failed, since there is no front then.
    return front_ && front_->run();
}

void WordServer::stop()
{
    if (front_)
        front_->stop();
}

// The request and response come as void pointers because the header declares no httplib request or
// response types. The casts below rely on routes() passing exactly those two types.
void WordServer::serveMedia(MediaKind kind, const std::string &name, const std::string &language,
                            const std::string &folder, const void *request, void *response)
{
    const auto &req = *static_cast<const httplib::Request *>(request);
    auto &res = *static_cast<httplib::Response *>(response);
    const auto path = mediaPath(cfg_.mediaDir, kind, name, language, folder);
    // A name that breaks the naming rules and a file the cache cannot supply both end in the same
    // 404.
    const auto bytes = path ? media_.get(*path) : nullptr;
    if (!bytes) {
        res.status = 404;
        return;
    }
    // Set after the 404 return, so a missing file is not announced as cacheable for a day (86400
    // seconds).
    res.set_header("Cache-Control", "public, max-age=86400");
    res.set_header("Accept-Ranges", "bytes");
    const ByteRange range = byteRange(req.get_header_value("Range"), bytes->size());
    if (range.kind == ByteRange::Kind::Unsatisfiable) {
        res.status = 416;
        res.set_header("Content-Range", "bytes */" + std::to_string(bytes->size()));
        return;
    }
    res.status = 200;
    // Content-Range names the last byte, not the one after it: first 100 and length 50 of 1000
    // bytes give "bytes 100-149/1000".
    if (range.kind == ByteRange::Kind::Part) {
        res.status = 206;
        res.set_header("Content-Range", "bytes " + std::to_string(range.first) + "-" +
                                            std::to_string(range.first + range.length - 1) + "/" +
                                            std::to_string(bytes->size()));
    }
    // The cached bytes are written as they are, no copy per request.
    res.set_content_provider(range.length, kind == MediaKind::Sound ? "audio/ogg" : "image/jpeg",
                             [bytes, first = range.first](size_t offset, size_t length, httplib::DataSink &sink) {
                                 // `offset` counts from the start of the part being sent, so with
                                 // first 100 and offset 20 the write begins at byte 120 of the
                                 // file. The lambda holds its own copy of `bytes`, as it runs
                                 // after serveMedia has returned.
                                 return sink.write(bytes->data() + first + offset, length);
                             });
}

void WordServer::routes()
{
    auto &s = http_->server();
    const std::string base = cfg_.base;
    const std::size_t maxBody = cfg_.maxBody;

    // An exception from a handler becomes a plain 500, and its text is not shown to the client.
    s.set_exception_handler([](const httplib::Request &, httplib::Response &res, std::exception_ptr) {
        res.status = 500;
        res.set_content("internal error\n", "text/plain");
    });
    if (cfg_.accessLog) {
        s.set_logger([base](const httplib::Request &req, const httplib::Response &res) {
            // Bodies reach a handler only whole, so their size is the declared one.
            const std::size_t in = req.has_header("Content-Length")
                                       ? std::strtoull(req.get_header_value("Content-Length").c_str(), nullptr, 10)
                                       : 0;
            // Media answers come from a content provider and leave `body` empty, so their size is
            // taken from the length given to the provider.
            const std::size_t out = res.body.empty() ? res.content_length_ : res.body.size();
            logLine(req.method + " " + routeLabel(req.path, base) + " " + std::to_string(res.status) +
                    " in=" + std::to_string(in) + " out=" + std::to_string(out));
        });
    }

    // Forms are read here, not by the library: its own form reader stops at 8 KiB.
    s.Post(base + "/words.php", [this, maxBody](const httplib::Request &req, httplib::Response &res,
                                                const httplib::ContentReader &reader) {
        if (req.is_multipart_form_data()) {
            res.status = 400;
            res.set_content("bad request: expected a form body\n", "text/plain");
            return;
        }
        // The body has been read whole before this runs (and its size checked against the limit).
        std::string body;
        // The declared length is only a hint for reserving memory and is capped at maxBody, so a
        // huge number in the header cannot force a huge allocation. A missing header reserves
        // nothing.
        body.reserve(std::min<std::size_t>(
            maxBody, std::strtoull(req.get_header_value("Content-Length").c_str(), nullptr, 10)));
        const bool ok = reader([&](const char *data, size_t len) {
            // Tested before appending, so `body` cannot grow past maxBody. Answering false stops
            // the reader, and the request ends with the 400 below.
            if (body.size() + len > maxBody)
                return false;
            body.append(data, len);
            return true;
        });
        if (!ok) {
            res.status = 400;
            res.set_content("bad request: body could not be read\n", "text/plain");
            return;
        }
        Reply r = service_.post(body);
        res.status = r.status;
        // The body is moved in directly instead of through set_content, so the Content-Type header
        // has to be set separately.
        res.body = std::move(r.body);
        res.set_header("Content-Type", r.contentType);
    });

    s.Get(base + "/words.php", [this](const httplib::Request &req, httplib::Response &res) {
        // The query is cut from the raw target at the first '?', so the service receives it still
        // percent-encoded.
        const auto q = req.target.find('?');
        const std::string query = q == std::string::npos ? std::string() : req.target.substr(q + 1);
        Reply r = service_.get(query);
        res.status = r.status;
        res.body = std::move(r.body);
        res.set_header("Content-Type", r.contentType);
    });

    // The pattern only isolates one path segment; whether it is a valid id is decided in
    // mediaPath, so "/pics/abc.jpg" matches here and still gets a 404.
    s.Get(base + R"(/pics/([^/]+)\.jpg)", [this](const httplib::Request &req, httplib::Response &res) {
        serveMedia(MediaKind::Picture, req.matches[1], {}, {}, &req, &res);
    });
    s.Get(base + R"(/thumbs/([^/]+)\.jpg)", [this](const httplib::Request &req, httplib::Response &res) {
        serveMedia(MediaKind::Thumbnail, req.matches[1], {}, {}, &req, &res);
    });
    s.Get(base + R"(/([^/]+)/audio/([^/]+)/([^/]+)\.ogg)", [this](const httplib::Request &req, httplib::Response &res) {
        // The URL order is language, folder, name, while serveMedia takes the name first, hence
        // match 3 before 1 and 2.
        serveMedia(MediaKind::Sound, req.matches[3], req.matches[1], req.matches[2], &req, &res);
    });
}

}  // namespace wordserver
