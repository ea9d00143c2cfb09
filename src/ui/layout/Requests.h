// The two ends of a request, as a screen sees them: the waiting layer going up, and the answer's tip.
//
//     constexpr ResultTip kEnterTips[] = {{21, "HANGUP_ERROR_UPDATE_1"}, {kAnyOtherCode, "TOWN_DEMON_UNKNOW_ERROR"}};
//
//     waitThenSend([] { network().postEnterInsPotocol(); });
//     void onEntered(const NetworkState* state) { if (finishRequest(state, kEnterTips)) enter(); }
#pragma once

#include <climits>
#include <span>
#include <string_view>
#include <utility>

#include "core/notify/Topic.h"
#include "ui/WeakCallback.h"

namespace oblin {

struct ResultTip {
    int code;
    std::string_view textKey;
};

// Stands for every failure that has no row before it.
inline constexpr int kAnyOtherCode = INT_MIN;

// Shows the text of the key as a toast.
void showTipOf(std::string_view textKey);
// False when the code has no row; a row without a key stands for a code that shows nothing.
bool showResultTip(int code, std::span<const ResultTip> tips);

// The waiting layer, with the usual ten seconds and time-out text.
void waitForServer(WeakCallback onTimeout = {});
// For an answer that is given up on sooner or later: Helper::WAITING_LONG and the like.
void waitForServer(int milliseconds, WeakCallback onTimeout = {});
// Takes one waiting layer down and leaves what the answer says to the screen. Each wait needs its own.
void stopWaiting();

// The layer goes up first, so that even an answer given at once finds it there to take down.
void waitThenSend(auto send) {
    waitForServer();
    send();
}
void waitThenSend(int milliseconds, WeakCallback onTimeout, auto send) {
    waitForServer(milliseconds, std::move(onTimeout));
    send();
}

// Takes the waiting layer down and shows the code's tip. True on success; a null state is none.
bool finishRequest(int code, std::span<const ResultTip> tips = {});
bool finishRequest(const NetworkState* state, std::span<const ResultTip> tips = {});

}  // namespace oblin
