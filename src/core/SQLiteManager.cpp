/*
 * Opens the client database as a copy in memory on first use and keeps it until it is closed or
 * the manager is released. If that fails, the player gets a message and an empty database takes
 * its place, so callers still have something to query while the game ends.
 */
#include "core/SQLiteManager.h"

#include "base/Singleton.h"
#include "core/ResourceManager.h"
#include "core/ResourcePaths.h"
#include "core/Stop.h"
#include "engine/io/Files.h"

namespace oblin {
namespace {

// Words of its own stand in, because a broken installation may have lost its text table as well.
std::string textOr(std::string_view key, std::string_view fallback) {
    return resources().hasText(key) ? text(key) : std::string{fallback};
}

std::unique_ptr<sql::Database> openClientDatabase() {
    if (auto copy = sql::Database::open(engine::files().resolve(kClientDatabaseFile), sql::Access::MemoryCopy))
        return copy;
    stopWithMessage(textOr("CLIENT_DB_DAMAGED", "The game data is missing or damaged. Please install the game again."),
                    textOr("CLIENT_DB_DAMAGED_TITLE", "Oblin"));
    // stopWithMessage returns, and database() is about to dereference this result, so the caller
    // needs a database here too.
    return sql::Database::open(":memory:", sql::Access::ReadWrite);
}

}  // namespace

SQLiteManager* SQLiteManager::instance() {
    SQLiteManager* manager = Singleton<SQLiteManager>::getInstance();
    manager->database();
    return manager;
}

void SQLiteManager::purgeSharedSQLiteManager() {
    Singleton<SQLiteManager>::releaseInstance();
}

sql::Database& SQLiteManager::database() {
    // Also opens it again after fini has closed it.
    if (!database_) database_ = openClientDatabase();
    return *database_;
}

}  // namespace oblin
