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

class WaveRunner {
public:
    WaveRunner() = default;
    explicit WaveRunner(std::vector<Wave> waves);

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
    std::optional<int> spawnNext();
    bool spawn(int monsterId);

    // Counts a death, once for each monster of the current wave; false for any other call. Only the bosses of the last
    // wave count as bosses.
    bool countDeath(int monsterId);

    int killed() const { return killed_; }
    int monstersLeft() const { return monstersLeft_; }
    int bossesLeft() const { return bossesLeft_; }

private:
    std::span<CurInstMonstsInfo> entries();
    CurInstMonstsInfo* find(int monsterId);

    std::vector<Wave> waves_;
    int current_ = 0;
    WaveState state_ = WaveState::NotStarted;
    int killed_ = 0;
    int monstersLeft_ = 0;
    int bossesLeft_ = 0;
};

}  // namespace oblin
