/*
 * Puts up the waiting layer for a request, takes it down when the answer comes, and turns the
 * answer's code into a toast. Success is judged by the code alone, whether or not a tip was shown.
 */
#include "ui/layout/Requests.h"

#include "core/ResourceManager.h"
#include "ui/Helper.h"

namespace oblin {

void showTipOf(std::string_view textKey) {
    Helper::showTip(text(textKey));
}

bool showResultTip(int code, std::span<const ResultTip> tips) {
    const bool failed = !NetworkState{code}.ok();
    // The first match wins, so the catch-all row must come last or it hides the rows after it from
    // failures. It ignores success, which needs a row of its own code.
    const auto tip = std::ranges::find_if(
        tips, [&](const ResultTip& row) { return row.code == code || (failed && row.code == kAnyOtherCode); });
    if (tip == tips.end()) return false;
    if (!tip->textKey.empty()) showTipOf(tip->textKey);
    return true;
}

void waitForServer(WeakCallback onTimeout) {
    waitForServer(Helper::WAITING_TEN_S, std::move(onTimeout));
}

void waitForServer(int milliseconds, WeakCallback onTimeout) {
    Helper::showWaitting(milliseconds, text("TIP_ERROR_SERVER_TIMEOUT"), std::move(onTimeout));
}

void stopWaiting() {
    Helper::hideWaitting();
}

bool finishRequest(int code, std::span<const ResultTip> tips) {
    stopWaiting();
    showResultTip(code, tips);
    return NetworkState{code}.ok();
}

bool finishRequest(const NetworkState* state, std::span<const ResultTip> tips) {
    if (state) return finishRequest(state->code, tips);
    stopWaiting();
    return false;
}

}  // namespace oblin
