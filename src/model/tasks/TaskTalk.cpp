/*
 * Fetches the talk that suits a task row's kind, splits it into pages of two parts, and breaks
 * words into a fixed number of lines.
 */
#include "model/tasks/TaskTalk.h"

#include "base/Text.h"
#include "base/Utf8.h"
#include "core/SQLiteManager.h"

namespace oblin {

std::vector<TalkPage> parseTalk(std::string_view script) {
    std::vector<TalkPage> pages;
    for (const std::string& page : splitText(script, "$", Pieces::DropEmptyLast)) {
        std::vector<std::string> parts = splitText(page, "#");
        // Exactly two parts must exist before both are moved out: a page without "#" gets an empty
        // second part, and anything after a second "#" is dropped.
        parts.resize(2);
        pages.push_back({std::move(parts[0]), std::move(parts[1])});
    }
    return pages;
}

std::vector<TalkPage> loadTalk(const TaskRow& row) {
    const auto talks = db().first(
        "SELECT ACCEPT_CONTENT, NORMAL_CONTENT, END_CONTENT FROM tbl_task_basicconf WHERE ID=@id", row.taskId);
    if (!talks) return {};
    switch (row.kind) {
        case TaskKind::Offered: return parseTalk(talks.getText("ACCEPT_CONTENT"));
        case TaskKind::InProgress: return parseTalk(talks.getText("NORMAL_CONTENT"));
        case TaskKind::HandIn: return parseTalk(talks.getText("END_CONTENT"));
        default: return {};
    }
}

std::array<std::string_view, kTalkLineCount> breakTalk(std::string_view words) {
    std::array<std::string_view, kTalkLineCount> lines;
    for (std::string_view& line : lines) {
        // The last line takes all that remains, even beyond the byte limit, so no words are lost.
        // The lines are views into the caller's text, which must outlive them.
        line = &line == &lines.back() ? words : utf8::cutToBytes(words, kTalkLineBytes);
        words.remove_prefix(line.size());
    }
    return lines;
}

}  // namespace oblin
