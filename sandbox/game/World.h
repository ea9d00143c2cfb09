// What never changes while the sandbox runs: the client's database and its "server.ini".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/game/Database.h"

namespace sandbox {

class World {
public:
    explicit World(const std::filesystem::path& assets);

    /// The rows of a query. Each is run only once, so handlers may ask as often as they like.
    const Json& rows(const std::string& sql, std::initializer_list<int> values = {});
    /// The first row, or null.
    const Json& row(const std::string& sql, std::initializer_list<int> values = {});

    /// A value of "server.ini"; throws if it has none.
    std::string setting(const std::string& key) const;

private:
    Database database_;
    std::string settings_;
    std::map<std::pair<std::string, std::vector<int>>, Json> answers_;
};

std::vector<std::string> split(std::string_view text, char separator);
/// The numbers of a column such as "4000,4002".
std::vector<int> idList(const Json& column);

}  // namespace sandbox
