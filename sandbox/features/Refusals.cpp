// What a request is told when no feature takes it. Left unanswered, it would stall the client for many seconds.
#include <set>

#include "sandbox/game/Feature.h"

namespace sandbox {
namespace {

/// No command gives this a meaning of its own, so nearly every handler reads it as an unknown failure.
constexpr int kUnknownFailure = 99;
constexpr int kPvpSync = 5005;

bool awaitsReply(int command, const Json& request) {
    static const std::set<int> kOneWay{9,    26,   114,  501,  706,  2202, 2210, 2215, 2217, 2219,
                                       2303, 3100, 3211, 3213, 3221, 4408, 4409, 5002, 10000};
    // Of the two requests under this id, only the one that says "ready", with nothing but a flag, awaits a reply.
    if (command == kPvpSync) return request.size() == 1 && request.contains("FLAG");
    return !kOneWay.contains(command);
}

/// For handlers that would ignore the usual refusal, or read a missing key as good news.
const std::map<int, Json>& specialRefusals() {
    static const std::map<int, Json> kReplies{
        {5, {{"lid", -1}}},     // line
        {6, {{"res", 1}}},      // scene switch
        {10, {{"res", 2}}},     // world map
        {22, {{"RES", 1}}},     // skill list
        {23, {{"RES", 1}}},     // skill slot
        {1400, {{"TYPE", 1}}},  // friend requests: this is the answer to the player's own
        {1404, {{"TYPE", 1}}},
        {3000, {{"RES", 2}}},  // gems
        {3001, {{"RES", 2}}},

        // The city's HUD asks these to light its dots and buttons. Nothing waits.
        {2302, {{"RES", 0}, {"SHINE", 0}}},  // mail
        {2607, {{"RES", 1}}},                // arena's daily award: none to claim
        {2608, {{"AF", 1}}},
        {2609, {{"RES", 2600}}},  // lucky ranking
    };
    return kReplies;
}

}  // namespace

Json refusal(int command, const Json& request) {
    if (!awaitsReply(command, request)) return kNoReply;
    Json reply{{"RES", kUnknownFailure}, {"res", kUnknownFailure}};
    if (const auto special = specialRefusals().find(command); special != specialRefusals().end()) {
        reply.update(special->second);
    }
    return reply;
}

}  // namespace sandbox
