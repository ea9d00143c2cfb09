/*
 * Answers queries and settings, and keeps each query's result in memory. `row` goes through
 * `rows`, so both share one cache, keyed by the SQL text together with its values. The free
 * functions take apart lists that a column holds as text.
 */
#include "sandbox/game/World.h"

#include "sandbox/Files.h"

namespace sandbox {

// A missing "server.ini" does not fail here but reads as empty, so that `setting` throws when it
// is first asked.
World::World(const std::filesystem::path& assets)
    : database_(assets / "client.db", Database::Access::Read),
      settings_(readFile(assets / "100/server.ini").value_or("")) {}

const Json& World::rows(const std::string& sql, std::initializer_list<int> values) {
    std::pair question{sql, std::vector(values)};
    if (const auto known = answers_.find(question); known != answers_.end()) return known->second;
    Json answer = database_.run(sql, question.second);
    // A map does not move its entries, so references handed out earlier stay valid while more
    // answers are added.
    return answers_.emplace(std::move(question), std::move(answer)).first->second;
}

const Json& World::row(const std::string& sql, std::initializer_list<int> values) {
    static const Json kNone;
    const Json& found = rows(sql, values);
    return found.empty() ? kNone : found.front();
}

std::string World::setting(const std::string& key) const {
    // The newline ties the key to the start of a line, so "port" is not found inside "viewport=".
    const std::string lead = '\n' + key + '=';
    const std::size_t line = settings_.find(lead);
    if (line == std::string::npos) throw std::runtime_error("server.ini has no " + key);
    const std::size_t start = line + lead.size();
    // Without a '\r' the count comes out huge, and `substr` stops at the end of the text.
    return settings_.substr(start, settings_.find('\r', start) - start);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string& piece = pieces.emplace_back(text.substr(0, text.find(separator)));
        // "a,,b" gives an empty piece in the middle, but "a," gives just "a".
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return pieces;
}

std::vector<int> idList(const Json& column) {
    std::vector<int> ids;
    // An empty column gives no numbers, while an empty piece between two commas makes `stoi`
    // throw.
    for (const std::string& id : split(column.get<std::string>(), ',')) ids.push_back(std::stoi(id));
    return ids;
}

}  // namespace sandbox
