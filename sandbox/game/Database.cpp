/*
 * Opens a SQLite file and runs one statement at a time, with JSON values bound as parameters and
 * result rows returned as JSON objects keyed by column name. A failure to open, prepare, bind or
 * step ends in the same exception, which carries the file's name and SQLite's own message.
 */
#include "sandbox/game/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <chrono>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kLockPatience = 10s;

int bindValue(sqlite3_stmt* statement, int index, const Json& value) {
    if (value.is_null()) return sqlite3_bind_null(statement, index);
    if (!value.is_string()) return sqlite3_bind_int64(statement, index, value.get<std::int64_t>());
    const auto& text = value.get_ref<const std::string&>();
    // The null destructor tells SQLite that the text is not its own and need not be copied, so the
    // text must stay unchanged until the statement is done. The caller's values do, since run
    // finalizes the statement before it returns.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), nullptr);
}

Json columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        default: return nullptr;
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) : file_(file), handle_(nullptr, sqlite3_close) {
    const int flags = access == Access::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    // SQLite usually hands out a handle even when opening fails. Owning it before the check lets
    // require read its message and still gets it closed.
    handle_.reset(handle);
    require(result == SQLITE_OK);
    // Another process may read the data folder while the servers run, a tool or a test: a statement that meets its
    // lock waits for it, rather than failing.
    sqlite3_busy_timeout(handle, static_cast<int>(kLockPatience.count()));
}

Json Database::run(const std::string& sql, const Json& values) {
    sqlite3_stmt* statement = nullptr;
    require(sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    // SQLite numbers parameters from 1, hence the increment before use.
    for (int index = 0; const Json& value : values) require(bindValue(statement, ++index, value) == SQLITE_OK);

    Json rows = Json::array();
    int step = 0;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        // The new row is null and turns into an object when its first column is set.
        Json& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row[sqlite3_column_name(statement, column)] = columnValue(statement, column);
        }
    }
    // The loop also ends on an error or on a lock held too long; only SQLITE_DONE means that the
    // rows are complete.
    require(step == SQLITE_DONE);
    return rows;
}

void Database::require(bool done) const {
    if (!done) throw std::runtime_error(fmt::format("{}: {}", file_.string(), sqlite3_errmsg(handle_.get())));
}

}  // namespace sandbox
