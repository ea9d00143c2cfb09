// The lines and the speakers of one story dialogue, as the database has them.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oblin {

enum class DramaSide { Left, Right };

struct DramaInfoCell {
    int listId = 0;
    int roleId = 0;
    int type = 0;
    std::string content;
    float time = 0;  ///< Seconds after which the dialogue moves on by itself.

    bool isNarration() const { return type == 0; }
    /// None for a line that is not spoken.
    std::optional<DramaSide> side() const;
};

struct DramaKitKatCell {
    std::string portrait;
    std::string name;
};

/// Someone who speaks from both sides has a portrait on each.
using DramaRole = std::pair<DramaSide, int>;

struct DramaScript {
    std::vector<DramaInfoCell> lines;
    std::map<DramaRole, DramaKitKatCell> speakers;

    /// Empty for an unknown id.
    static DramaScript load(int dramaId);
};

/// The rows that a text takes; those it does not need are empty. No cut falls inside a character.
std::array<std::string_view, 2> speechRows(std::string_view words);
std::array<std::string_view, 3> narrationRows(std::string_view words);

}  // namespace oblin
