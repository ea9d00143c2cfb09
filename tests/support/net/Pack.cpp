/*
 * Points the engine's files at the sample package, loads the game's data from it, and lets a test
 * swap single tables.
 */
#include "support/net/Pack.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "engine/io/Files.h"

namespace oblin::test {

void usePackData() {
    // Comes first, so that the loads below find the package.
    engine::files().setPackage(OBLIN_PACKAGE);
    SQLiteManager::instance();
    resources().initAppVersionFile();
    resources().initServerInfo();
    resources().initChineseFile();
}

void replaceTable(std::string_view name, std::string_view columns, std::string_view rows) {
    // The arguments become SQL as they stand: texts need their own quotes, and rows needs at least
    // one tuple.
    EXPECT_TRUE(db().executeScript(fmt::format(
        "DROP TABLE IF EXISTS {0}; CREATE TABLE {0} ({1}); INSERT INTO {0} VALUES {2};", name, columns, rows)));
}

}  // namespace oblin::test
