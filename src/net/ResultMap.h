// Turns a reply's result into the code that screens know.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "core/notify/Topic.h"
#include "net/codec/ProtocolMgr.h"

namespace oblin {

inline constexpr int kUnknownFailure = 5;
/// In place of a code: the notification goes out without a payload.
inline constexpr int kNoPayload = INT_MIN;

/// A code, or none.
class Outcome {
public:
    constexpr Outcome(int code) : state_{code} {}

    constexpr bool ok() const { return state_.ok(); }
    constexpr const NetworkState* state() const { return state_.code == kNoPayload ? nullptr : &state_; }

private:
    NetworkState state_;
};

/// static constexpr ResultMap kCodes{{{0, 0}, {1, 17}}, kUnknownFailure};
class ResultMap {
public:
    struct Row {
        int result = 0;
        int code = 0;
    };

    constexpr ResultMap(std::initializer_list<Row> rows, int otherwise) : otherwise_(otherwise) {
        for (const Row& row : rows) rows_.at(size_++) = row;
    }

    /// For commands that treat an unreadable reply like an unknown result.
    constexpr Outcome operator[](int result) const {
        for (std::size_t i = 0; i < size_; ++i) {
            if (rows_[i].result == result) return rows_[i].code;
        }
        return otherwise_;
    }

    /// The usual form: an unreadable reply has no payload.
    Outcome read(const Reply& reply, std::string_view key = "RES") const {
        return reply.readable() ? (*this)[reply.getIntField(key)] : kNoPayload;
    }

private:
    std::array<Row, 16> rows_{};
    std::size_t size_ = 0;
    int otherwise_;
};

inline constexpr ResultMap kSuccessOrNothing{{{0, 0}}, kNoPayload};
inline constexpr ResultMap kSuccessOrUnknown{{{0, 0}}, kUnknownFailure};

}  // namespace oblin
