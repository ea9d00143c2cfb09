// The servers' files, while something else reads them.
#include <gtest/gtest.h>

#include <thread>

#include "sandbox/game/Database.h"
#include "support/engine/TempFolder.h"

namespace oblin::test {
namespace {

using namespace std::chrono_literals;
using sandbox::Database;

TEST(SandboxDatabase, AWriteWaitsUntilTheReaderOfAnotherConnectionHasFinished) {
    const TempFolder folder;
    const auto file = folder / "accounts.db";
    Database servers(file, Database::Access::Write);
    servers.run("CREATE TABLE slot (uid INTEGER)");
    servers.run("INSERT INTO slot VALUES (1)");

    // A reader's transaction holds the file's lock until it ends.
    Database reader(file, Database::Access::Read);
    reader.run("BEGIN");
    EXPECT_EQ(reader.run("SELECT count(*) AS n FROM slot")[0]["n"], 1);
    std::thread finishing([&] {
        std::this_thread::sleep_for(200ms);
        reader.run("COMMIT");
    });
    EXPECT_NO_THROW(servers.run("INSERT INTO slot VALUES (2)"));
    finishing.join();
    EXPECT_EQ(reader.run("SELECT count(*) AS n FROM slot")[0]["n"], 2);
}

}  // namespace
}  // namespace oblin::test
