/*
 * Drives the lobby from idle through search and match to the arena switch, with time passing only
 * when the caller ticks it.
 */
#include "model/pvp/PvpLobby.h"

namespace oblin {
namespace {

int silhouette = 0;

}  // namespace

void PvpLobby::answered(int fightsLeft) {
    fightsLeft_ = fightsLeft;
    state_ = State::Idle;
}

bool PvpLobby::start() {
    if (fightsLeft_ <= 0) return false;
    state_ = State::Matching;
    return true;
}

// The label shows the full two minutes, but the next search starts a second short of them.
void PvpLobby::cancel() {
    stopMatching();
    timeLeft_ = kMatchingSeconds - 1;
}

// A search that begins at 120 shows 120 down to 1; the tick after that times out, shows 120 again
// and leaves 119 for the next search.
PvpLobby::Tick PvpLobby::tickMatching() {
    const bool timedOut = timeLeft_ == 0;
    if (timedOut) {
        stopMatching();
        timeLeft_ = kMatchingSeconds;
    }
    const Tick tick{timeLeft_, timedOut};
    --timeLeft_;
    return tick;
}

void PvpLobby::stopMatching() {
    state_ = State::Idle;
}

void PvpLobby::matchFound() {
    state_ = State::Matched;
}

// Shows 3, 2, 1. The number is copied before the count returns to 3, so the tick that switches
// still shows 1.
PvpLobby::Count PvpLobby::tickPreFight() {
    const Count count{count_, count_ == 1};
    --count_;
    if (count.switchNow) {
        state_ = State::Switching;
        count_ = kPreFightCount;
    }
    return count;
}

void PvpLobby::idleAgain() {
    state_ = State::Idle;
    timeLeft_ = kMatchingSeconds;
    count_ = kPreFightCount;
}

int PvpLobby::nextSilhouette() {
    silhouette = (silhouette + 1) % kSilhouettes;
    return silhouette;
}

}  // namespace oblin
