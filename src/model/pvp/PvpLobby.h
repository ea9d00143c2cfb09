// What the lobby of the live duels is doing: its state, which buttons work, the two-minute search and the count
// before the fight. The screen only shows it and sends what it says.
#pragma once

namespace oblin {

class PvpLobby {
public:
    enum class State { Loading, Idle, Refused, Matching, Matched, Switching };

    static constexpr int kMatchingSeconds = 120;
    static constexpr int kPreFightCount = 3;
    static constexpr int kSilhouettes = 3;

    State state() const { return state_; }
    bool startEnabled() const {
        return state_ != State::Refused && state_ != State::Matched && state_ != State::Switching;
    }
    bool buyEnabled() const { return state_ == State::Loading || state_ == State::Idle; }
    bool returnEnabled() const { return state_ == State::Loading || state_ == State::Idle || state_ == State::Refused; }
    // The start button cancels while a match is sought.
    bool startCancels() const { return state_ == State::Matching; }
    bool countdownShown() const { return state_ == State::Matching; }

    int fightsLeft() const { return fightsLeft_; }
    int timeLeft() const { return timeLeft_; }
    int preFightCount() const { return count_; }

    void answered(int fightsLeft);
    void refused() { state_ = State::Refused; }
    void bought() { ++fightsLeft_; }

    // False, and nothing changes, without a fight left.
    bool start();
    void cancel();
    // A second of the search. The seconds to show, and whether the search has run out: the lobby is idle again.
    struct Tick {
        int shown;
        bool timedOut;
    };
    Tick tickMatching();
    void matchFound();
    // A second of the count: the number to show, and whether the switch to the arena goes now.
    struct Count {
        int shown;
        bool switchNow;
    };
    Count tickPreFight();
    // The server kept him in the city, or the line was lost: idle again, with the search and the count afresh.
    void idleAgain();

    // The picture index that the silhouettes cycle through, shared by every lobby of the run.
    static int nextSilhouette();

private:
    void stopMatching();

    State state_ = State::Loading;
    int fightsLeft_ = 0;
    int timeLeft_ = kMatchingSeconds;
    int count_ = kPreFightCount;
};

}  // namespace oblin
