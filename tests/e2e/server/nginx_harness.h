#pragma once
// nginx on loopback in front of word server processes, configured by server/nginx/start.sh with
// its own prefix (config, pid, logs, temporary files) in a temporary folder.

#include <filesystem>
#include <string>
#include <vector>

namespace testing_server {

class NginxProcess {
public:
    // Listens on a free loopback port and passes "words.php" to `upstreamPorts`; serves `media`.
    // Started as root, nginx runs as an unprivileged user: the folders above `media` are opened up to it.
    NginxProcess(const std::filesystem::path &prefix, const std::vector<int> &upstreamPorts,
                 const std::filesystem::path &media, int perAddress);
    ~NginxProcess();
    NginxProcess(const NginxProcess &) = delete;
    NginxProcess &operator=(const NginxProcess &) = delete;

    int port() const { return port_; }
    bool running() const { return port_ > 0; }
    std::string errorLog() const;

private:
    bool start(const std::vector<std::string> &argv);
    void stop();

    std::filesystem::path prefix_;
    int pid_ = -1;
    int port_ = -1;
};

}  // namespace testing_server
