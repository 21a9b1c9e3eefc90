/*
 * Starts nginx through a script on a free loopback port, waits until it answers and stops it
 * again. The constructor hands the argument list to start(), which spawns the child and polls it
 * over HTTP. port_ is set once start() succeeds; pid_ tells stop() which child to end, -1 meaning
 * none.
 */
#include "nginx_harness.h"

#include <httplib.h>

#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

extern char **environ;

namespace testing_server {

namespace fs = std::filesystem;

namespace {

// Binds to port 0 so that the kernel picks a port, then reads the number back with getsockname; -1
// when either call fails.
int freeLoopbackPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = -1;
    if (bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    close(fd);
    return port;
}

// Lets an unprivileged nginx reach `dir` through the folders above it up to the temporary folder
// (the test folders are 0700).
void openUpTo(const fs::path &dir)
{
    std::error_code ec;
    const fs::path top = fs::temp_directory_path();
    // With /tmp as the temporary folder, /tmp/a/media opens /tmp/a/media and /tmp/a, then stops.
    // Failures land in ec and are ignored.
    for (fs::path p = dir; p.has_relative_path() && p != top; p = p.parent_path())
        fs::permissions(p, fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add, ec);
    for (const auto &e : fs::recursive_directory_iterator(dir, ec))
        fs::permissions(e.path(), fs::perms::others_read | (e.is_directory() ? fs::perms::others_exec : fs::perms::none),
                        fs::perm_options::add, ec);
}

}  // namespace

NginxProcess::NginxProcess(const fs::path &prefix, const std::vector<int> &upstreamPorts, const fs::path &media,
                           int perAddress)
    : prefix_(prefix)
{
    if (geteuid() == 0)
        openUpTo(media);
    // A port found free may be taken before nginx binds it: try a few.
    for (int attempt = 0; attempt < 5 && port_ <= 0; ++attempt) {
        const int port = freeLoopbackPort();
        // start() reads the port back from args[5], so the --listen value must keep that place.
        std::vector<std::string> argv{"/bin/bash", WORDS_NGINX_START, "--prefix", prefix.string(),
                                      "--listen", "127.0.0.1:" + std::to_string(port), "--media", media.string(),
                                      "--per-address", std::to_string(perAddress), "--workers", "2"};
        for (int p : upstreamPorts) {
            argv.push_back("--upstream");
            argv.push_back("127.0.0.1:" + std::to_string(p));
        }
        if (start(argv))
            port_ = port;
    }
}

NginxProcess::~NginxProcess()
{
    stop();
}

bool NginxProcess::start(const std::vector<std::string> &args)
{
    // cargs points into these strings, so the copy must stay unchanged until the spawn.
    std::vector<std::string> argv = args;
    std::vector<char *> cargs;
    for (auto &a : argv)
        cargs.push_back(a.data());
    cargs.push_back(nullptr);
    if (posix_spawn(&pid_, cargs[0], nullptr, nullptr, cargs.data(), environ) != 0) {
        pid_ = -1;
        return false;
    }
    const int port = std::stoi(args[5].substr(args[5].rfind(':') + 1));
    httplib::Client probe("127.0.0.1", port);
    probe.set_connection_timeout(0, 200000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // waitpid answers 0 here while the child lives. Once it is reaped, pid_ is cleared so that
        // stop() cannot signal a reused number.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {  // it gave up, e.g. on a taken port
            pid_ = -1;
            return false;
        }
        // A 404 for "/" is the sign of readiness; a refused connection or another status means
        // another try.
        if (auto r = probe.Get("/"); r && r->status == 404)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    stop();
    return false;
}

void NginxProcess::stop()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    int status = 0;
    bool reaped = false;
    // 300 polls of 10 ms give nginx about three seconds to leave before SIGKILL; the blocking
    // waitpid then reaps it.
    for (int i = 0; i < 300 && !reaped; ++i) {
        reaped = waitpid(pid_, &status, WNOHANG) == pid_;
        if (!reaped)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!reaped) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
}

std::string NginxProcess::errorLog() const
{
    std::ifstream in(prefix_ / "error.log");
    // A log that cannot be opened gives an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace testing_server
