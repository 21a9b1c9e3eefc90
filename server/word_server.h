#pragma once
// The word server over HTTP(S): "/words.php" and the media files, below one base path.

#include "learner_store.h"
#include "media_cache.h"
#include "word_service.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace wordserver {

class HttpFront;
class HttpEngine;

struct ServerConfig {
    std::string listen = "127.0.0.1";
    std::optional<int> port;                 // unset: 8443 with TLS, 8080 without; 0: any free port
    std::filesystem::path dataDir = "var/data";
    std::filesystem::path mediaDir = "var/media";
    std::string certFile;                    // both set: TLS
    std::string keyFile;
    std::string base = "/edu";
    int threads = 0;                         // 0: chosen from the cores
    bool accessLog = false;
    std::string identitySecretFile;          // keys the identity hash; optional
    std::size_t maxBody = 1 << 20;
    int headerTimeout = 10;                  // seconds from a request's first byte to the end of its header
    int bodyTimeout = 60;                    // seconds from the end of the header to the end of the body
    int maxPerAddress = 256;                 // open connections of one client address; 0: no cap
    std::string postgres;                    // a libpq connection string: PostgreSQL instead of SQLite
    int postgresConnections = 0;             // 0: the store's default

    bool tls() const { return !certFile.empty() || !keyFile.empty(); }
    int effectivePort() const { return port ? *port : (tls() ? 8443 : 8080); }
};

// Reads "--flag value" arguments and an optional "--config FILE" of "flag = value" lines
// (flags given on the command line win). Answers an error text, empty on success.
std::string parseConfig(const std::vector<std::string> &args, ServerConfig &cfg, bool &showHelp);
std::string usage();

enum class MediaKind { Picture, Thumbnail, Sound };

// The file behind a media request, or nothing when the names do not follow the media naming.
// Never leaves `root`: the parts are checked against fixed patterns, not resolved.
std::optional<std::filesystem::path> mediaPath(const std::filesystem::path &root, MediaKind kind,
                                               const std::string &name, const std::string &language = {},
                                               const std::string &folder = {});

// The voice folders a learner can ask for.
const std::vector<std::string> &voiceFolders();

class WordServer {
public:
    WordServer(const ServerConfig &cfg, LearnerStore &store);
    ~WordServer();
    WordServer(const WordServer &) = delete;
    WordServer &operator=(const WordServer &) = delete;

    // Binds the socket (a port another process listens on is refused); on failure answers false
    // and the reason in `error`.
    bool bind(std::string &error);
    int port() const { return port_; }
    // Serves until stop(); call after bind().
    bool run();
    void stop();

private:
    void routes();
    void serveMedia(MediaKind kind, const std::string &name, const std::string &language,
                    const std::string &folder, const void *request, void *response);

    ServerConfig cfg_;
    MediaCache media_;
    WordService service_;
    std::unique_ptr<HttpEngine> http_;
    std::unique_ptr<HttpFront> front_;
    int port_ = -1;
};

}  // namespace wordserver
