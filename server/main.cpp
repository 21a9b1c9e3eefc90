// wordserver: the word server of the app, run on its own.
#include "pg_store.h"
#include "sqlite_store.h"
#include "word_server.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <thread>

namespace {

// SQLite in the data folder by default; PostgreSQL when a connection string is set.
std::unique_ptr<wordserver::LearnerStore> openStore(const wordserver::ServerConfig &cfg)
{
    if (!cfg.postgres.empty()) {
        std::cerr << "wordserver: storing in PostgreSQL\n";
        return std::make_unique<wordserver::PgLearnerStore>(cfg.postgres, cfg.postgresConnections);
    }
    std::filesystem::create_directories(cfg.dataDir);
    return std::make_unique<wordserver::SqliteLearnerStore>(cfg.dataDir / "wordserver.sqlite");
}

}  // namespace

int main(int argc, char **argv)
{
    using namespace wordserver;
    ServerConfig cfg;
    bool help = false;
    const std::string err = parseConfig(std::vector<std::string>(argv + 1, argv + argc), cfg, help);
    if (help) {
        std::cout << usage();
        return 0;
    }
    if (!err.empty()) {
        std::cerr << "wordserver: " << err << "\n" << usage();
        return 2;
    }

    // Signals go to one waiting thread, which stops the server cleanly.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        const auto store = openStore(cfg);
        WordServer server(cfg, *store);
        std::string bindError;
        if (!server.bind(bindError)) {
            std::cerr << "wordserver: " << bindError << "\n";
            return 1;
        }
        std::cout << "wordserver listening on " << (cfg.tls() ? "https://" : "http://") << cfg.listen << ":"
                  << server.port() << cfg.base << std::endl;

        std::thread waiter([&] {
            int sig = 0;
            sigwait(&stopSignals, &sig);
            server.stop();
        });
        const bool ok = server.run();
        // When run() ends by itself, wake the waiter so it can be joined.
        pthread_kill(waiter.native_handle(), SIGTERM);
        waiter.join();
        std::cerr << "wordserver: stopped\n";
        return ok ? 0 : 1;
    } catch (const std::exception &e) {
        std::cerr << "wordserver: " << e.what() << "\n";
        return 1;
    }
}
