/*
 * Gives the end-to-end tests a live server process and the small tools to talk to it: scratch
 * folders, loopback sockets and request bodies. A ServerProcess spawns the program with port 0,
 * reads the chosen port from its standard output, and sends its standard error to a temporary file
 * that stderrText reads back. A failed spawn or a missing port line leaves the port at -1 instead
 * of throwing, so tests check running() before they use port(). formBody wraps the JSON that
 * profile builds into a percent-encoded form. The socket helpers share a plain descriptor, which
 * the caller closes.
 */
#include "server_harness.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <thread>

extern char **environ;

namespace testing_server {

TempDir::TempDir()
{
    // mkdtemp replaces the X's in place, so the template must be a writable string, and path_ is
    // taken from it only after the call.
    std::string tmpl = (fs::temp_directory_path() / "wordserver-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

ServerProcess::ServerProcess(std::vector<std::string> args)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe failed");
    char errTmpl[] = "/tmp/wordserver-stderr-XXXXXX";
    const int errFd = mkstemp(errTmpl);
    errFile_ = errTmpl;

    const char *bin = std::getenv("WORDSERVER_BIN");
#ifdef WORDSERVER_BIN
    if (!bin || !*bin)
        bin = WORDSERVER_BIN;
#endif
    if (!bin || !*bin)
        throw std::runtime_error("WORDSERVER_BIN names the wordserver program (ctest sets it)");
    // Port 0 asks the system for a free port, so servers of parallel test runs do not collide. The
    // caller's arguments come after it.
    std::vector<std::string> argv{bin, "--port", "0"};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers point into the strings of argv, so argv must not change from here until the
    // spawn. posix_spawn needs the closing null pointer.
    std::vector<char *> cargs;
    for (auto &a : argv)
        cargs.push_back(a.data());
    cargs.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // These actions run in the child, in this order: standard output goes to the pipe, standard
    // error to the log file.
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_adddup2(&fa, errFd, 2);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    const int rc = posix_spawn(&pid_, cargs[0], &fa, nullptr, cargs.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // The parent has to drop its copy of the write end. Otherwise a server that exits early would
    // not show up as end of file below, and the loop would run to its deadline.
    close(out[1]);
    close(errFd);
    if (rc != 0) {
        close(out[0]);
        pid_ = -1;
        return;
    }
    // The first line names the port; give up after a few seconds.
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // With a blocking read, a silent server would hang the test past the deadline. Without data,
    // read now returns -1 and the loop sleeps 5 ms.
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    while (std::chrono::steady_clock::now() < deadline && line.find('\n') == std::string::npos) {
        char buf[256];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n > 0)
            line.append(buf, static_cast<size_t>(n));
        else if (n == 0)
            break;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    close(out[0]);
    std::smatch m;
    // Looks for a port between a colon and a slash: text such as ":43817/" sets port_ to 43817.
    // Without a match port_ stays -1 and running() is false.
    if (std::regex_search(line, m, std::regex(R"(:(\d+)/)")))
        port_ = std::stoi(m[1]);
}

ServerProcess::~ServerProcess()
{
    // Asks the server to stop, then polls 200 times at 10 ms, about two seconds, before it kills
    // it. Setting pid_ to -1 marks the child as reaped, so the SIGKILL branch is skipped. The last
    // waitpid blocks, so no zombie stays behind.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        for (int i = 0; i < 200; ++i) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    std::error_code ec;
    fs::remove(errFile_, ec);
}

std::string ServerProcess::stderrText() const
{
    std::ifstream in(errFile_);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

int connectLoopback(int port, const std::string &from)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // The source port stays 0, so the system picks one; only the source address is fixed. This
    // lets a test appear as different loopback clients.
    sockaddr_in src{};
    src.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &src.sin_addr);
    sockaddr_in dst{};
    dst.sin_family = AF_INET;
    dst.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &dst.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&src), sizeof src) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr *>(&dst), sizeof dst) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const std::string &bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; a SIGPIPE would
        // end the whole test program. send may take only part of the bytes, hence the loop.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::string readUntilClosed(int fd, std::chrono::milliseconds timeout, bool *closed)
{
    std::string out;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    if (closed)
        *closed = false;
    for (;;) {
        // The remaining time is worked out anew each round, so the timeout bounds the whole call
        // and not the wait for each chunk.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return out;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return out;
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        // An orderly close (0) and an error such as a reset (-1) both count as closed. On a
        // timeout *closed keeps the false set above.
        if (n <= 0) {
            if (closed)
                *closed = true;
            return out;
        }
        out.append(buf, static_cast<size_t>(n));
    }
}

std::string enc(const std::string &s)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a negative char would be invalid for isalnum and would index
    // outside hex. The UTF-8 bytes C3 BC of "ü" become "%C3%BC".
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string formBody(const std::string &op, const nlohmann::ordered_json &p, const std::string &language)
{
    return "op=" + enc(op) + "&language=" + enc(language) + "&data=" + enc(p.dump());
}

nlohmann::ordered_json profile(int id, const std::string &email, const std::string &name, int xp, int streak,
                               int crowns)
{
    nlohmann::ordered_json p;
    p["id"] = id;
    p["email"] = email;
    p["name"] = name;
    p["alien"] = "en";
    p["native"] = "de";
    p["streak"] = streak;
    p["xp"] = xp;
    p["totalRepeats"] = 0;
    // crowns lives inside gameSettings, while xp and streak are top-level fields.
    p["gameSettings"] = {{"gameVoice", "MALE"}, {"gamePronunciation", "GB"}, {"crowns", crowns}, {"hearts", 5}};
    p["userWords"] = {{"list", nlohmann::ordered_json::array()}};
    p["friendList"] = nlohmann::ordered_json::array();
    return p;
}

void writeFile(const fs::path &p, const std::string &bytes)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace testing_server
