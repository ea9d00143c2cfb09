// The guilds kept in the accounts' file. They come from the world's stand-ins once, and change there from then on.
#pragma once

#include <filesystem>

#include "sandbox/Guild.h"
#include "sandbox/game/Database.h"

namespace sandbox {

class World;

class Guilds {
public:
    Guilds(const std::filesystem::path& file, World& world, std::int64_t now);

    GuildBook book;
    /// Writes what has changed since the last save.
    void save();

private:
    void seed(World& world, std::int64_t now);

    Database database_;
    GuildBook saved_;
};

}  // namespace sandbox
