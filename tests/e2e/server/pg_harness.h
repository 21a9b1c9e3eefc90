#pragma once
// Databases of their own in the throw-away PostgreSQL cluster that ctest starts for the server tests.

#include <memory>
#include <string>

namespace testing_server {

// A fresh database, dropped with the object (with any connection still open to it).
class TestDatabase {
public:
    explicit TestDatabase(const std::string &clusterConninfo);
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    const std::string &conninfo() const { return conninfo_; }
    // Ends every other session on the database, as a restart of the database server would.
    void dropConnections();
    // Sessions of the word server (application_name "wordserver") open on the database now.
    int serverConnections();

private:
    std::string admin_;
    std::string name_;
    std::string conninfo_;
};

// A fresh database in the cluster named by the file WORDS_TEST_PG_FILE; nothing when the variable
// is unset (a test binary run by hand), an exception when the file is missing (its fixture failed).
std::unique_ptr<TestDatabase> testDatabase();
constexpr const char *kNoTestCluster = "no test cluster: run through ctest, which starts one";

}  // namespace testing_server
