#pragma once
// Starts the real wordserver program on a free loopback port with a temporary data folder.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_server {

namespace fs = std::filesystem;

// A fresh temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

class ServerProcess {
public:
    // Runs wordserver (WORDSERVER_BIN from the environment, else the one built here) with --port 0
    // and the given extra arguments; waits for its "listening" line.
    explicit ServerProcess(std::vector<std::string> args);
    ~ServerProcess();
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    int port() const { return port_; }
    bool running() const { return port_ > 0; }
    std::string stderrText() const;  // what the server logged so far

private:
    int pid_ = -1;
    int port_ = -1;
    fs::path errFile_;
};

// A TCP connection to the loopback port `port` from the loopback address `from`; -1 on failure.
int connectLoopback(int port, const std::string &from = "127.0.0.1");
// Sends all of `bytes`; false when the connection refuses them.
bool sendAll(int fd, const std::string &bytes);
// What arrives on `fd` until the peer closes or `timeout` passes; `closed` tells which.
std::string readUntilClosed(int fd, std::chrono::milliseconds timeout, bool *closed = nullptr);

// Percent-encodes everything but the unreserved characters.
std::string enc(const std::string &s);
// "op=...&language=en&data=<json>" as the app sends it.
std::string formBody(const std::string &op, const nlohmann::ordered_json &profile, const std::string &language = "en");
// A profile JSON of the app's shape with the given fields.
nlohmann::ordered_json profile(int id, const std::string &email, const std::string &name, int xp, int streak = 0,
                               int crowns = 0);
// Writes a small file.
void writeFile(const fs::path &p, const std::string &bytes);

}  // namespace testing_server
