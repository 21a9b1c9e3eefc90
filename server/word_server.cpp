#include "word_server.h"

#include "pg_store.h"

#include <httplib.h>

#include <dirent.h>
#include <sys/socket.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

namespace wordserver {

namespace fs = std::filesystem;

namespace {

void logLine(const std::string &line)
{
    static std::mutex m;
    std::lock_guard lock(m);
    std::fprintf(stderr, "wordserver: %s\n", line.c_str());
}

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
    if (s.size() > 2 && s[s.size() - 2] == '-' && (s.back() == '0' || s.back() == '1'))
        return isDecimalId(s.substr(0, s.size() - 2));
    return isDecimalId(s);
}

bool isLanguage(const std::string &s)
{
    return s.size() >= 2 && s.size() <= 3 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A base is "/segment/segment..." of plain characters, so it can stand inside a route pattern.
bool isPlainBase(const std::string &s)
{
    if (s.empty())
        return true;
    if (s[0] != '/' || s.back() == '/')
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return c == '/' || c == '_' || c == '-' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               (c >= '0' && c <= '9');
    });
}

std::string readSecret(const std::string &file)
{
    if (file.empty())
        return {};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read the identity secret file");
    std::string s((std::istreambuf_iterator<char>(in)), {});
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    if (s.empty())
        throw std::runtime_error("the identity secret file is empty");
    return s;
}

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

// The library listens with a backlog of 5, which drops connections under a burst of clients.
// Listening again on the same socket raises it; the socket is found among our descriptors by its port.
void widenBacklog(int port)
{
    DIR *d = opendir("/proc/self/fd");
    if (!d)
        return;
    while (const dirent *e = readdir(d)) {
        const int fd = std::atoi(e->d_name);
        if (fd <= 2 || fd == dirfd(d))
            continue;
        int listening = 0;
        socklen_t len = sizeof listening;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &len) != 0 || !listening)
            continue;
        sockaddr_storage addr{};
        socklen_t alen = sizeof addr;
        if (getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &alen) != 0)
            continue;
        int p = -1;
        if (addr.ss_family == AF_INET)
            p = ntohs(reinterpret_cast<sockaddr_in *>(&addr)->sin_port);
        else if (addr.ss_family == AF_INET6)
            p = ntohs(reinterpret_cast<sockaddr_in6 *>(&addr)->sin6_port);
        if (p == port)
            ::listen(fd, SOMAXCONN);
    }
    closedir(d);
}

}  // namespace

const std::vector<std::string> &voiceFolders()
{
    static const std::vector<std::string> folders{"GB_MALE",    "GB_FEMALE",    "US_MALE",
                                                  "US_FEMALE",  "MIXED_MALE",   "MIXED_FEMALE"};
    return folders;
}

std::optional<fs::path> mediaPath(const fs::path &root, MediaKind kind, const std::string &name,
                                  const std::string &language, const std::string &folder)
{
    switch (kind) {
    case MediaKind::Picture:
        if (!isDecimalId(name))
            return std::nullopt;
        return root / "pics" / (name + ".jpg");
    case MediaKind::Thumbnail:
        if (!isDecimalId(name))
            return std::nullopt;
        return root / "thumbs" / (name + ".jpg");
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
           "  --threads N         worker threads (0: from the cores)\n"
           "  --identity-secret-file FILE  key for the stored identity hashes\n"
           "  --access-log        one line per request on stderr (no query, no body)\n"
           "  --config FILE       lines of \"flag = value\" (flag without the dashes)\n"
           "  --help\n";
}

std::string parseConfig(const std::vector<std::string> &args, ServerConfig &cfg, bool &showHelp)
{
    showHelp = false;
    std::map<std::string, std::string> values;  // flag -> value, command line over file
    std::vector<std::pair<std::string, std::string>> fromArgs;
    std::string configFile;
    static const std::vector<std::string> known{"listen", "port",    "data",    "media",
                                                "cert",   "key",     "base",    "threads",
                                                "identity-secret-file", "access-log",
                                                "postgres", "postgres-connections"};
    auto isKnown = [&](const std::string &k) { return std::find(known.begin(), known.end(), k) != known.end(); };

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a == "--help" || a == "-h") {
            showHelp = true;
            return {};
        }
        if (a.rfind("--", 0) != 0)
            return "unexpected argument: " + a;
        std::string key = a.substr(2), value;
        if (const auto eq = key.find('='); eq != std::string::npos) {
            value = key.substr(eq + 1);
            key = key.substr(0, eq);
        } else if (key == "access-log") {
            value = "1";
        } else {
            if (i + 1 >= args.size())
                return "missing value for --" + key;
            value = args[++i];
        }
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
    for (auto &[k, v] : fromArgs)
        values[k] = v;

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
        } else if (k == "access-log") {
            cfg.accessLog = (v == "1" || v == "true" || v == "yes" || v == "on");
        } else if (k == "postgres") {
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
    if (cfg.certFile.empty() != cfg.keyFile.empty())
        return "TLS needs both --cert and --key";
    return {};
}

WordServer::WordServer(const ServerConfig &cfg, LearnerStore &store)
    : cfg_(cfg), service_(store, readSecret(cfg.identitySecretFile), logLine)
{
    if (!isPlainBase(cfg_.base))
        throw std::runtime_error("bad base path");
    if (cfg_.tls()) {
        auto ssl = std::make_unique<httplib::SSLServer>(cfg_.certFile.c_str(), cfg_.keyFile.c_str());
        if (!ssl->is_valid())
            throw std::runtime_error("cannot load the TLS certificate or key");
        http_ = std::move(ssl);
    } else {
        http_ = std::make_unique<httplib::Server>();
    }
    const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    const size_t threads = cfg_.threads > 0 ? static_cast<size_t>(cfg_.threads) : std::max<size_t>(32, 4 * hw);
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http_->set_payload_max_length(cfg_.maxBody);
    http_->set_keep_alive_max_count(1000);
    http_->set_tcp_nodelay(true);
    routes();
}

WordServer::~WordServer() = default;

bool WordServer::bind(std::string &error)
{
    const int want = cfg_.effectivePort();
    if (want == 0) {
        port_ = http_->bind_to_any_port(cfg_.listen);
    } else {
        port_ = http_->bind_to_port(cfg_.listen, want) ? want : -1;
    }
    if (port_ <= 0) {
        error = "cannot listen on " + cfg_.listen + ":" + std::to_string(want);
        return false;
    }
    widenBacklog(port_);
    return true;
}

bool WordServer::run()
{
    return http_->listen_after_bind();
}

void WordServer::stop()
{
    http_->stop();
}

void WordServer::serveMedia(MediaKind kind, const std::string &name, const std::string &language,
                            const std::string &folder, void *response) const
{
    auto &res = *static_cast<httplib::Response *>(response);
    const auto path = mediaPath(cfg_.mediaDir, kind, name, language, folder);
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec)) {
        res.status = 404;
        return;
    }
    std::ifstream in(*path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (!in.good() && !in.eof()) {
        res.status = 500;
        return;
    }
    res.status = 200;
    res.set_header("Cache-Control", "public, max-age=86400");
    res.set_content(std::move(bytes), kind == MediaKind::Sound ? "audio/ogg" : "image/jpeg");
}

void WordServer::routes()
{
    auto &s = *http_;
    const std::string base = cfg_.base;
    const std::size_t maxBody = cfg_.maxBody;

    s.set_exception_handler([](const httplib::Request &, httplib::Response &res, std::exception_ptr) {
        res.status = 500;
        res.set_content("internal error\n", "text/plain");
    });
    if (cfg_.accessLog) {
        s.set_logger([base](const httplib::Request &req, const httplib::Response &res) {
            logLine(req.method + " " + routeLabel(req.path, base) + " " + std::to_string(res.status) + " in=" +
                    std::to_string(req.body.size()) + " out=" + std::to_string(res.body.size()));
        });
    }

    // Forms are read here, not by the library: its own form reader stops at 8 KiB.
    s.Post(base + "/words.php", [this, maxBody](const httplib::Request &req, httplib::Response &res,
                                                const httplib::ContentReader &reader) {
        auto tooLarge = [&res] {
            res.status = 413;
            res.set_header("Connection", "close");
            res.set_content("request body too large\n", "text/plain");
        };
        if (req.is_multipart_form_data()) {
            res.status = 400;
            res.set_content("bad request: expected a form body\n", "text/plain");
            return;
        }
        // Past the limit the rest is read and dropped (up to a bound), so the connection stays in step.
        std::string body;
        bool over = false;
        std::size_t dropped = 0;
        const bool ok = reader([&](const char *data, size_t len) {
            if (over || body.size() + len > maxBody) {
                over = true;
                dropped += len;
                return dropped <= 8 * maxBody;
            }
            body.append(data, len);
            return true;
        });
        if (over || res.status == 413) {
            tooLarge();
            return;
        }
        if (!ok) {
            res.status = 400;
            res.set_content("bad request: body could not be read\n", "text/plain");
            return;
        }
        const Reply r = service_.post(body);
        res.status = r.status;
        res.set_content(r.body, r.contentType);
    });

    s.Get(base + "/words.php", [this](const httplib::Request &req, httplib::Response &res) {
        const auto q = req.target.find('?');
        const std::string query = q == std::string::npos ? std::string() : req.target.substr(q + 1);
        const Reply r = service_.get(query);
        res.status = r.status;
        res.set_content(r.body, r.contentType);
    });

    s.Get(base + R"(/pics/([^/]+)\.jpg)", [this](const httplib::Request &req, httplib::Response &res) {
        serveMedia(MediaKind::Picture, req.matches[1], {}, {}, &res);
    });
    s.Get(base + R"(/thumbs/([^/]+)\.jpg)", [this](const httplib::Request &req, httplib::Response &res) {
        serveMedia(MediaKind::Thumbnail, req.matches[1], {}, {}, &res);
    });
    s.Get(base + R"(/([^/]+)/audio/([^/]+)/([^/]+)\.ogg)", [this](const httplib::Request &req, httplib::Response &res) {
        serveMedia(MediaKind::Sound, req.matches[3], req.matches[1], req.matches[2], &res);
    });
}

}  // namespace wordserver
