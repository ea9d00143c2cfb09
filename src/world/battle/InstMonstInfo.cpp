/*
 * Keeps the tallies of a stage that the pass rules are judged by. Spawning marks entries of the
 * current wave, deaths mark entries as fallen and move the counts, and advance() moves on to the
 * next wave. The two marks are independent, and each is set once, so repeated reports change
 * nothing.
 */
#include "world/battle/InstMonstInfo.h"

#include <algorithm>
#include <utility>

namespace oblin {

InstMonstInfo::InstMonstInfo(std::vector<Wave> waves, DeathCount counting)
    : waves_(std::move(waves)), counting_(counting) {
    setKillMonsterNum();
}

void InstMonstInfo::setKillMonsterNum() {
    monstersLeft_ = 0;
    bossesLeft_ = 0;
    for (const Wave& wave : waves_) {
        monstersLeft_ += static_cast<int>(wave.size());
        bossesLeft_ += static_cast<int>(std::ranges::count_if(wave, &CurInstMonstsInfo::isBoss));
    }
}

void InstMonstInfo::advance() {
    // Stops one past the last wave: with three waves the index ends at 3, where hasWavesLeft() is
    // false.
    current_ = std::min(current_ + 1, waveCount());
    state_ = WaveState::NotStarted;
}

std::vector<int> InstMonstInfo::spawnFirst(int count) {
    std::vector<int> ids;
    while (std::ssize(ids) < count) {
        const auto id = getMonsterLeft();
        // A wave with fewer unspawned monsters than asked for gives a shorter list.
        if (!id) break;
        ids.push_back(*id);
    }
    return ids;
}

std::optional<int> InstMonstInfo::getMonsterLeft() {
    for (CurInstMonstsInfo& entry : entries()) {
        if (!std::exchange(entry.spawned, true)) return entry.monsterId;
    }
    return std::nullopt;
}

bool InstMonstInfo::spawn(int monsterId) {
    CurInstMonstsInfo* entry = find(monsterId);
    return entry && !std::exchange(entry->spawned, true);
}

bool InstMonstInfo::countDeath(int monsterId) {
    CurInstMonstsInfo* entry = findFallen(monsterId);
    // The exchange sets the mark while testing it, so a second report of the same death stops here
    // before any count moves.
    if (!entry || std::exchange(entry->fallen, true)) return false;
    ++killed_;
    --monstersLeft_;
    if (entry->isBoss && (counting_ == DeathCount::AnyWave || isLastWave())) --bossesLeft_;
    return true;
}

std::span<CurInstMonstsInfo> InstMonstInfo::entries() {
    // Past the last wave there is nothing to index; the empty span makes every search find nobody.
    if (!hasWavesLeft()) return {};
    return waves_[static_cast<std::size_t>(current_)];
}

CurInstMonstsInfo* InstMonstInfo::find(int monsterId) {
    const auto wave = entries();
    const auto entry = std::ranges::find(wave, monsterId, &CurInstMonstsInfo::monsterId);
    return entry == wave.end() ? nullptr : &*entry;
}

// With AnyWave the first entry with this id is taken, so ids must not repeat across waves.
CurInstMonstsInfo* InstMonstInfo::findFallen(int monsterId) {
    if (counting_ == DeathCount::CurrentWave) return find(monsterId);
    for (Wave& wave : waves_) {
        const auto entry = std::ranges::find(wave, monsterId, &CurInstMonstsInfo::monsterId);
        if (entry != wave.end()) return &*entry;
    }
    return nullptr;
}

}  // namespace oblin
