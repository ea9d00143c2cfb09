// A test's hand in the conversation: it sees the requests, and may answer some itself.
#pragma once

#include <deque>
#include <map>

#include "sandbox/Control.h"
#include "sandbox/net/Frames.h"

namespace sandbox {

class Script {
public:
    void answerNext(int command, Json reply) { replies_.emplace(command, std::move(reply)); }
    const std::deque<Request>& heard() const { return heard_; }

    /// Notes the request, and returns the reply that a test has left for it.
    std::optional<Json> hear(const Frame& request) {
        heard_.push_back({request.command, request.body.dump(-1, ' ', false, Json::error_handler_t::replace)});
        if (heard_.size() > kRemembered) heard_.pop_front();
        const auto [first, end] = replies_.equal_range(request.command);
        if (first == end) return std::nullopt;
        return std::optional<Json>(std::in_place, replies_.extract(first).mapped());
    }

private:
    static constexpr std::size_t kRemembered = 10000;

    std::multimap<int, Json> replies_;
    std::deque<Request> heard_;
};

}  // namespace sandbox
