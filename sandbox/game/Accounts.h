// The accounts' role slots and the heroes in them, kept in a SQLite file.
#pragma once

#include <map>
#include <vector>

#include "sandbox/Hero.h"
#include "sandbox/game/Database.h"

namespace sandbox {

class Accounts {
public:
    static constexpr std::size_t kSlots = 3;

    explicit Accounts(const std::filesystem::path& file);

    const std::map<int, Hero>& all() const { return heroes_; }
    Hero* find(int uid);
    Hero* findByName(const std::string& name);
    std::vector<const Hero*> heroesOf(const std::string& account) const;

    /// The uid that the account's next hero will have: `wanted`, if that is a free slot of its own. 0 if it is full.
    int freeSlot(const std::string& account, int wanted = 0);
    /// Puts the hero into the slot of his uid.
    Hero& add(const Hero& hero);
    /// Writes the hero if he has changed.
    void save(const Hero& hero);
    /// Leaves his slot free.
    void remove(int uid);

private:
    Database database_;
    std::map<int, Hero> heroes_;
    std::map<int, Hero> saved_;
};

}  // namespace sandbox
