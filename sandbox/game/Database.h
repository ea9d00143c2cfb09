// A SQLite file whose rows come back as documents.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "sandbox/Json.h"

struct sqlite3;

namespace sandbox {

class Database {
public:
    enum class Access { Read, Write };

    Database(const std::filesystem::path& file, Access access);

    /// Binds the array `values` to the statement's "?"s. Returns an array with an object per row; throws on error.
    Json run(const std::string& sql, const Json& values = Json::array());

private:
    void require(bool done) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace sandbox
