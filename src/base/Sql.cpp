#include "base/Sql.h"

#include "base/Log.h"
#include "base/StringMap.h"
#include "base/Text.h"

#include <sqlite3.h>
#include <algorithm>
#include <vector>

namespace oblin::sql {
namespace {

// The "v2" close waits for queries that outlive their database.
struct Closer {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

constexpr int kNoColumn = -1;

Connection connect(const std::string& path, int flags) {
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection connection{raw};
    // Opening is lazy: only reading the schema tells a database from any other file.
    if (result == SQLITE_OK && sqlite3_exec(raw, "SELECT 1 FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK)
        return connection;
    logError("cannot open the database {}: {}", path, sqlite3_errmsg(raw));
    return nullptr;
}

Connection copyToMemory(sqlite3* source) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection copy{raw};
    if (sqlite3_backup* backup = sqlite3_backup_init(raw, "main", source, "main")) {
        const bool whole = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        if (sqlite3_backup_finish(backup) == SQLITE_OK && whole) return copy;
    }
    logError("cannot copy a database into memory: {}", sqlite3_errmsg(raw));
    return nullptr;
}

}  // namespace

struct Statement {
    explicit Statement(sqlite3_stmt* compiled) : handle{compiled} {
        for (int i = 0; i < sqlite3_column_count(compiled); ++i) columns.emplace_back(sqlite3_column_name(compiled, i));
    }

    int indexOf(std::string_view name) const {
        const auto found = std::ranges::find_if(columns, [&](const auto& c) { return equalsIgnoringCase(c, name); });
        return found == columns.end() ? kNoColumn : static_cast<int>(found - columns.begin());
    }

    std::unique_ptr<sqlite3_stmt, Closer> handle;
    std::vector<std::string> columns;
};

int Row::locate(Column column) const {
    if (!onRow_) return kNoColumn;
    const int index = column.name.empty() ? column.index : statement_->indexOf(column.name);
    if (index >= 0 && index < columnCount()) return index;
    const std::string title = column.name.empty() ? std::to_string(column.index) : std::string{column.name};
    reportMissing("column", title + " of " + sqlite3_sql(statement_->handle.get()));
    return kNoColumn;
}

std::int64_t Row::getInt64(Column column) const {
    const int index = locate(column);
    return index == kNoColumn ? 0 : sqlite3_column_int64(statement_->handle.get(), index);
}

double Row::getDouble(Column column) const {
    const int index = locate(column);
    return index == kNoColumn ? 0 : sqlite3_column_double(statement_->handle.get(), index);
}

std::string Row::getText(Column column) const {
    const int index = locate(column);
    if (index == kNoColumn) return {};
    sqlite3_stmt* handle = statement_->handle.get();
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle, index));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(handle, index))) : std::string{};
}

bool Row::isNull(Column column) const {
    const int index = locate(column);
    return index == kNoColumn || sqlite3_column_type(statement_->handle.get(), index) == SQLITE_NULL;
}

bool Row::hasColumn(std::string_view name) const {
    return statement_ && statement_->indexOf(name) != kNoColumn;
}

int Row::columnCount() const {
    return statement_ ? static_cast<int>(statement_->columns.size()) : 0;
}

std::string_view Row::columnName(int index) const {
    if (index < 0 || index >= columnCount()) return {};
    return statement_->columns[static_cast<std::size_t>(index)];
}

Query::Query(std::shared_ptr<Statement> statement) : failed_{!statement} {
    statement_ = std::move(statement);
}

Query::~Query() {
    if (!statement_) return;
    sqlite3_reset(statement_->handle.get());
    sqlite3_clear_bindings(statement_->handle.get());
}

Query& Query::swap(Query& other) noexcept {
    std::swap(statement_, other.statement_);
    std::swap(onRow_, other.onRow_);
    std::swap(finished_, other.finished_);
    std::swap(failed_, other.failed_);
    return *this;
}

void Query::expect(bool succeeded) {
    if (succeeded) return;
    failed_ = true;
    sqlite3_stmt* handle = statement_->handle.get();
    logError("{}: {}", sqlite3_sql(handle), sqlite3_errmsg(sqlite3_db_handle(handle)));
}

void Query::bindInteger(int position, std::int64_t value) {
    if (statement_) expect(sqlite3_bind_int64(statement_->handle.get(), position, value) == SQLITE_OK);
}

void Query::bindReal(int position, double value) {
    if (statement_) expect(sqlite3_bind_double(statement_->handle.get(), position, value) == SQLITE_OK);
}

void Query::bindText(int position, std::string_view value) {
    if (!statement_) return;
    const char* bytes = value.empty() ? "" : value.data();  // a null pointer would bind NULL
    expect(sqlite3_bind_text64(statement_->handle.get(), position, bytes, value.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8) == SQLITE_OK);
}

void Query::bindNull(int position) {
    if (statement_) expect(sqlite3_bind_null(statement_->handle.get(), position) == SQLITE_OK);
}

bool Query::next() {
    if (!statement_ || finished_ || failed_) return onRow_ = false;
    const int result = sqlite3_step(statement_->handle.get());
    onRow_ = result == SQLITE_ROW;
    finished_ = !onRow_;
    expect(onRow_ || result == SQLITE_DONE);
    return onRow_;
}

struct Database::State {
    Connection connection;
    // A text has one statement for each level of nesting that it has been run at.
    StringMap<std::vector<std::shared_ptr<Statement>>> statements;
    std::size_t compiled = 0;
};

std::unique_ptr<Database> Database::open(const std::string& path, Access access) {
    const int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    Connection connection = connect(path, flags);
    if (connection && access == Access::MemoryCopy) connection = copyToMemory(connection.get());
    return connection ? std::make_unique<Database>(connection.release()) : nullptr;
}

Database::Database(sqlite3* connection) : state_{std::make_unique<State>()} {
    state_->connection.reset(connection);
}

Database::~Database() = default;

Query Database::prepare(std::string_view text) {
    if (const auto known = state_->statements.find(text); known != state_->statements.end())
        for (const auto& statement : known->second)
            if (statement.use_count() == 1) return Query{statement};

    sqlite3* connection = state_->connection.get();
    sqlite3_stmt* compiled = nullptr;
    sqlite3_prepare_v3(connection, text.data(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT, &compiled,
                       nullptr);
    if (!compiled) {
        reportMissing("table or column", std::string{sqlite3_errmsg(connection)}.append(" in ").append(text));
        return Query{nullptr};
    }
    ++state_->compiled;
    return Query{state_->statements[std::string{text}].emplace_back(std::make_shared<Statement>(compiled))};
}

bool Database::executeScript(const std::string& script) {
    sqlite3* connection = state_->connection.get();
    if (sqlite3_exec(connection, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    logError("an SQL script failed: {}", sqlite3_errmsg(connection));
    return false;
}

bool Database::hasTable(std::string_view name) {
    return static_cast<bool>(first("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE", name));
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(state_->connection.get());
}
int Database::changedRows() const {
    return sqlite3_changes(state_->connection.get());
}
std::size_t Database::compiledCount() const {
    return state_->compiled;
}

}  // namespace oblin::sql
