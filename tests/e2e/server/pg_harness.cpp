/*
 * Creates, inspects and drops test databases, with a short-lived connection for each statement.
 * testDatabase() reads the cluster's connection string from a file; TestDatabase keeps it as
 * admin_ for its own statements and derives conninfo_ for the tests.
 */
#include "pg_harness.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace testing_server {

namespace {

// Runs one statement on a connection of its own; answers the first value of the first row.
std::string adminQuery(const std::string &conninfo, const std::string &sql)
{
    // PQfinish is due even after a failed connect, so the pointer owns the connection before the
    // status check.
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdb(conninfo.c_str()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("test cluster: ") + PQerrorMessage(conn.get()));
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(conn.get(), sql.c_str()), &PQclear);
    const auto st = PQresultStatus(r.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error("test cluster: " + sql + ": " + PQresultErrorMessage(r.get()));
    // A statement without rows, such as CREATE DATABASE, gives an empty string.
    return st == PGRES_TUPLES_OK && PQntuples(r.get()) > 0 ? PQgetvalue(r.get(), 0, 0) : std::string();
}

}  // namespace

std::unique_ptr<TestDatabase> testDatabase()
{
    const char *file = std::getenv("WORDS_TEST_PG_FILE");
    // An empty variable counts as unset.
    if (!file || !*file)
        return nullptr;
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line) || line.empty())
        throw std::runtime_error(std::string("no test cluster: ") + file + " is missing (its ctest fixture failed?)");
    return std::make_unique<TestDatabase>(line);
}

TestDatabase::TestDatabase(const std::string &clusterConninfo) : admin_(clusterConninfo)
{
    // The pid separates test processes, the counter the databases within one: process 4711 makes
    // words_test_4711_0, then words_test_4711_1.
    static std::atomic<int> counter{0};
    // Only digits and letters: the name stands in SQL as an identifier.
    name_ = "words_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    // template0 accepts an encoding other than the cluster's default.
    adminQuery(admin_, "CREATE DATABASE " + name_ + " TEMPLATE template0 ENCODING 'UTF8'");
    // Appending works for a keyword=value string, not for a URI.
    conninfo_ = admin_ + " dbname=" + name_;
}

TestDatabase::~TestDatabase()
{
    // An exception leaving a destructor would end the test program.
    try {
        adminQuery(admin_, "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    } catch (const std::exception &) {
        // The cluster goes away with its fixture anyway.
    }
}

void TestDatabase::dropConnections()
{
    // count() folds the calls into one row; sessions are signalled and may take a moment to go.
    adminQuery(admin_, "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE datname = '" + name_ +
                           "' AND pid <> pg_backend_pid()");
}

int TestDatabase::serverConnections()
{
    return std::stoi(adminQuery(admin_, "SELECT count(*) FROM pg_stat_activity WHERE datname = '" + name_ +
                                            "' AND application_name = 'wordserver'"));
}

}  // namespace testing_server
