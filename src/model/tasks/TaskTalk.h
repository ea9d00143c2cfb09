// What a townsperson says about a task, page by page, and how a page falls onto the lines of the talk board.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/tasks/TaskRows.h"

namespace oblin {

struct TalkPage {
    std::string words;
    std::string answer;  ///< The caption of the button that leads on.

    bool operator==(const TalkPage&) const = default;
};

/// Reads "words#answer$words#answer".
std::vector<TalkPage> parseTalk(std::string_view script);
/// The offer, the reminder or the thanks, as the row's kind asks.
std::vector<TalkPage> loadTalk(const TaskRow& row);

inline constexpr std::size_t kTalkLineCount = 4;
inline constexpr std::size_t kTalkLineBytes = 57;

/// A full line ends on a character boundary, and the last one takes whatever is left. They point into `words`.
std::array<std::string_view, kTalkLineCount> breakTalk(std::string_view words);

}  // namespace oblin
