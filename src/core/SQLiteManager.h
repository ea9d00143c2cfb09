// The game's fixed data: "client.db", read once into memory.
#pragma once

#include <memory>

#include "base/Sql.h"

namespace oblin {

class SQLiteManager {
public:
    // Opens the database on first use. When it cannot be read the game stops with a message, and until then every
    // query gives no rows.
    static SQLiteManager* instance();
    static void purgeSharedSQLiteManager();

    sql::Database& database();

    // Every query has a statement of its own, so it may run while others are open.
    template <class... Values>
    sql::Query getNewSQLiteStatement(std::string_view text, const Values&... values) {
        return database().query(text, values...);
    }

    // Closes the database; the next query opens it again.
    void fini() { database_.reset(); }

private:
    std::unique_ptr<sql::Database> database_;
};

// for (const sql::Row& row : db().query("SELECT * FROM tbl_level WHERE CITY=@city", city)) ...
inline sql::Database& db() {
    return SQLiteManager::instance()->database();
}

}  // namespace oblin
