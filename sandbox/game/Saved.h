// How the servers' records become documents to keep: a record is saved as an object of the members named.
#pragma once

#include "sandbox/Json.h"

namespace sandbox {

// A record is saved as an object of the members named here. One that an older file lacks keeps its default.
#define SANDBOX_SAVED(Record, ...)                                                \
    static void to_json(Json& nlohmann_json_j, const Record& nlohmann_json_t) {   \
        SANDBOX_SAVE_MEMBERS(__VA_ARGS__)                                         \
    }                                                                             \
    static void from_json(const Json& nlohmann_json_j, Record& nlohmann_json_t) { \
        const Record nlohmann_json_default_obj;                                   \
        SANDBOX_LOAD_MEMBERS(__VA_ARGS__)                                         \
    }

// One list names at most 64 members; a larger record writes its two functions with several lists, as the hero's do.
#define SANDBOX_SAVE_MEMBERS(...) NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))
#define SANDBOX_LOAD_MEMBERS(...) \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))

}  // namespace sandbox
