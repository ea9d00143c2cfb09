/*
 * Turns SQL files into the bytes of client.db. The job that addDatabase adds runs makeDatabase,
 * which gathers the statements, sorts them by stage, executes them in a database in memory and
 * serializes it. Each statement carries its file and first line along, so an SQLite error is
 * reported at its source.
 */
#include "data/Data.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace sample {
namespace {

/// The statements of one file, each with the line on which it starts.
void readStatements(const fs::path& file, std::vector<Line>& statements) {
    Line pending{{file, 0}, ""};
    int number = 0;
    for (const std::string& raw : split(readFile(file), '\n')) {
        ++number;
        const std::string text = trimmed(raw);
        // Blank lines and comments are dropped only between statements. Within one they stay, and
        // the raw line is appended, so a quoted text that spans lines keeps its blanks.
        if (pending.text.empty() && (text.empty() || text.starts_with("--"))) continue;
        if (pending.text.empty()) pending.where.line = number;
        pending.text += raw + '\n';
        // A semicolon inside a quoted text or a trigger's body does not end the statement here.
        if (sqlite3_complete(pending.text.c_str())) statements.push_back(std::exchange(pending, {{file, 0}, ""}));
    }
    if (!pending.text.empty()) throw SourceError(pending.where, "the statement does not end");
}

/// Tables are made before they are widened, filled and then changed, whichever features the statements are from.
int stageOf(const Line& statement) {
    const std::string text = trimmed(statement.text);
    const auto startsWith = [&](std::string_view word) {
        return sqlite3_strnicmp(text.c_str(), word.data(), static_cast<int>(word.size())) == 0;
    };
    // An index falls through to the last stage, after the rows are in.
    if (startsWith("CREATE") && !startsWith("CREATE INDEX") && !startsWith("CREATE UNIQUE")) return 0;
    if (startsWith("ALTER")) return 1;
    return startsWith("INSERT") || startsWith("WITH") ? 2 : 3;
}

std::string makeDatabase(const std::vector<fs::path>& files) {
    std::vector<Line> statements;
    for (const fs::path& file : files) readStatements(file, statements);
    // The sort is stable, so statements of one stage keep the order of files and lines: INSERT,
    // CREATE TABLE, ALTER run as CREATE TABLE, ALTER, INSERT.
    std::ranges::stable_sort(statements, {}, stageOf);

    sqlite3* opened = nullptr;
    sqlite3_open(":memory:", &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    // A database that was never written to has no pages, and so no header.
    statements.push_back({{}, "PRAGMA user_version = 1;"});
    for (const auto& [where, text] : statements) {
        if (sqlite3_exec(opened, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw SourceError(where, sqlite3_errmsg(opened));
        }
    }
    sqlite3_int64 size = 0;
    // With flags 0 SQLite returns a separate copy, which has to be released with sqlite3_free.
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(sqlite3_serialize(opened, "main", &size, 0),
                                                                        sqlite3_free);
    return {bytes.get(), bytes.get() + size};
}

}  // namespace

void addDatabase(Pack& pack) {
    const std::vector<fs::path> files = pack.find(".sql");
    std::string key = "client.db\n";
    for (const fs::path& file : files) key += readFile(file);
    pack.add({{pack.sources()}, {"data"}, key, [files] { return Files{{"client.db", makeDatabase(files)}}; }});
}

}  // namespace sample
