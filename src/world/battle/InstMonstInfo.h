// The bookkeeping of one stage's waves: which wave is on, who is still to come, and who has fallen. It knows monsters
// only by their entity ids.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace oblin {

enum class WaveState { NotStarted = 0, Running = 1, GoAheadPending = 2 };

struct CurInstMonstsInfo {
    int monsterId = 0;
    bool isBoss = false;
    bool spawned = false;
    bool fallen = false;
};

using Wave = std::vector<CurInstMonstsInfo>;

// A stage counts the bosses of its last wave and the deaths of its current one. A team's fight, whose monsters die
// when the server says so, counts every boss and every death in whichever wave it falls: a late report of the wave
// before still counts.
enum class DeathCount { CurrentWave, AnyWave };

class InstMonstInfo {
public:
    InstMonstInfo() = default;
    explicit InstMonstInfo(std::vector<Wave> waves, DeathCount counting = DeathCount::CurrentWave);

    int waveCount() const { return static_cast<int>(waves_.size()); }
    // Equal to the count once every wave is over.
    int currentWave() const { return current_; }
    bool hasWavesLeft() const { return current_ < waveCount(); }
    bool isLastWave() const { return current_ + 1 == waveCount(); }
    WaveState state() const { return state_; }
    void setState(WaveState state) { state_ = state; }
    // The next wave becomes the current one, not yet started.
    void advance();

    // Each marks monsters of the current wave as spawned, and tells which: its first few, the next in line, or the one
    // named unless it is unknown or on the field already.
    std::vector<int> spawnFirst(int count);
    std::optional<int> getMonsterLeft();
    bool spawn(int monsterId);

    // Counts a death, once for each monster; false for any other call.
    bool countDeath(int monsterId);
    // Whether the monster is one of the current wave's.
    bool isInCurrentWave(int monsterId) { return find(monsterId) != nullptr; }

    int killed() const { return killed_; }
    int monstersLeft() const { return monstersLeft_; }
    int bossesLeft() const { return bossesLeft_; }

private:
    // Everyone of every wave is still to fall.
    void setKillMonsterNum();
    std::span<CurInstMonstsInfo> entries();
    CurInstMonstsInfo* find(int monsterId);
    CurInstMonstsInfo* findFallen(int monsterId);

    std::vector<Wave> waves_;
    DeathCount counting_ = DeathCount::CurrentWave;
    int current_ = 0;
    WaveState state_ = WaveState::NotStarted;
    int killed_ = 0;
    int monstersLeft_ = 0;
    int bossesLeft_ = 0;
};

}  // namespace oblin
