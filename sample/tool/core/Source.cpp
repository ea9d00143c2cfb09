/*
 * Turns source files into rows: readLines joins and filters the raw lines, and Row splits each
 * into words, options and quoted texts. A Where travels along, so that an error can name its file
 * and line. Rows remember which options and flags were asked for, so checkAllUsed belongs after
 * all the questions. The file functions and Names serve the rest of the tool as well.
 */
#include "core/Source.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace sample {
namespace {

/// Reads a quoted text that opens at `at` and leaves `at` behind it.
std::string readQuoted(const Line& line, std::size_t& at) {
    std::string text;
    // The first step skips the opening quote.
    for (++at; at < line.text.size(); ++at) {
        const char next = line.text[at];
        if (next == '"') {
            ++at;
            return text;
        }
        if (next == '\\' && at + 1 < line.text.size()) {
            const char escaped = line.text[++at];
            // Apart from \n, an escaped character stands for itself, which is how a quote or a
            // backslash gets into a text.
            text += escaped == 'n' ? '\n' : escaped;
        } else {
            text += next;
        }
    }
    throw SourceError(line.where, "a quoted text does not end");
}

}  // namespace

std::string Where::text() const {
    return fmt::format("{}:{}", file.string(), line);
}

SourceError::SourceError(const Where& where, const std::string& problem)
    : runtime_error(fmt::format("{}: error: {}", where.text(), problem)) {}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes` here, which does no harm: the result is an empty
    // string.
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// The bytes go to a file beside the target, which then takes its name, so a reader never meets a
// half-written file. The thread's number in the name keeps threads that write the same target
// apart.
void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    const fs::path partial = fmt::format("{}.{}.partial", file.string(), gettid());
    std::ofstream out(partial, std::ios::binary);
    out << bytes;
    // Closing flushes, so the check below also sees errors that come late, such as a full disk.
    out.close();
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    fs::rename(partial, file);
}

std::vector<Line> readLines(const fs::path& file) {
    std::vector<Line> lines;
    int number = 0;
    bool continued = false;
    for (const std::string& raw : split(readFile(file), '\n')) {
        ++number;
        std::string text = trimmed(raw);
        // Inside a continued line nothing is skipped: a line with # is joined like any other, and
        // a blank one ends the continuation.
        if (!continued && (text.empty() || text.starts_with('#'))) continue;
        if (!continued) lines.push_back({{file, number}, ""});
        continued = text.ends_with('\\');
        if (continued) text.pop_back();
        lines.back().text += text;
    }
    return lines;
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// Gives one piece more than there are separators: "a,,b" has an empty middle piece, and an empty
// text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char next : text) {
        if (next == separator)
            pieces.emplace_back();
        else
            pieces.back() += next;
    }
    return pieces;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> found;
    for (const char byte : text) {
        // In UTF-8 the bytes after a character's first have 10 as their top bits. A stray one at
        // the very start still opens a piece, so that back() is valid.
        const bool continuation = (byte & 0xC0) == 0x80;
        if (!continuation || found.empty()) found.emplace_back();
        found.back() += byte;
    }
    return found;
}

double toNumber(const std::string& text, const Where& where) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12px" fails, as does an empty text.
    if (result.ec != std::errc{} || result.ptr != end) throw SourceError(where, "\"" + text + "\" is not a number");
    return value;
}

Row::Row(const Line& line) : where(line.where) {
    const std::string& text = line.text;
    for (std::size_t at = 0; (at = text.find_first_not_of(" \t", at)) != std::string::npos;) {
        // A # opens a comment only where a new piece starts; "a#b" is a plain word.
        if (text[at] == '#') break;
        if (text[at] == '"') {
            texts.push_back(readQuoted(line, at));
            continue;
        }
        // A quote ends the word too, so title="x y" stops behind the equals sign and the quoted
        // part is read as its value.
        const std::size_t end = std::min(text.find_first_of(" \t\"", at), text.size());
        const std::string word = text.substr(at, end - at);
        at = end;
        // The first equals sign divides, so a=b=c sets "a" to "b=c".
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            words.push_back(word);
            continue;
        }
        const bool quoted = at < text.size() && text[at] == '"';
        options[word.substr(0, equals)] = quoted ? readQuoted(line, at) : word.substr(equals + 1);
    }
}

// Reading by position does not mark the word as asked for; checkAllUsed skips such words through
// `firstFlag`.
const std::string& Row::word(std::size_t index) const {
    if (index >= words.size()) fail(fmt::format("the row needs at least {} words", index + 1));
    return words[index];
}

bool Row::has(const std::string& key) const {
    // Noted even when the option is absent; option and number rely on this call to mark their
    // keys.
    asked_.insert(key);
    return options.contains(key);
}

std::string Row::option(const std::string& key, const std::string& fallback) const {
    return has(key) ? options.at(key) : fallback;
}

double Row::number(const std::string& key, double fallback) const {
    return has(key) ? toNumber(options.at(key), where) : fallback;
}

bool Row::flag(const std::string& name) const {
    asked_.insert(name);
    return std::ranges::find(words, name) != words.end();
}

// With `firstFlag` 2, the row "button ok wide" fails unless flag was asked for "wide"; the first
// two words are not checked.
void Row::checkAllUsed(std::size_t firstFlag) const {
    for (const auto& [name, value] : options) {
        if (!asked_.contains(name)) fail("the option \"" + name + "\" means nothing here");
    }
    for (std::size_t i = firstFlag; i < words.size(); ++i) {
        if (!asked_.contains(words[i])) fail("the word \"" + words[i] + "\" means nothing here");
    }
}

std::string Row::key() const {
    // The control characters keep the words "a" and "b" apart from a single "a b". The row's place
    // is left out, so moving it to another line leaves its key alone.
    std::string all = fmt::format("{}\x1e{}\x1e", fmt::join(words, "\x1f"), fmt::join(texts, "\x1f"));
    for (const auto& [name, value] : options) all += fmt::format("{}={}\x1f", name, value);
    return all + '\n';
}

void Row::fail(const std::string& problem) const {
    throw SourceError(where, problem);
}

std::vector<Row> readRows(const fs::path& file) {
    std::vector<Row> rows;
    for (const Line& line : readLines(file)) rows.emplace_back(line);
    return rows;
}

void Names::define(const std::string& name, const Where& where) {
    // A second definition does not replace the first, so the error stands at the later place and
    // names the earlier one.
    const auto [first, isNew] = defined_.emplace(name, where);
    if (!isNew) throw SourceError(where, fmt::format("\"{}\" is already defined at {}", name, first->second.text()));
}

}  // namespace sample
