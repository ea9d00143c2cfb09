// Reading the pack's sources: lines, rows of words and options, and errors that name their place.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sample {

namespace fs = std::filesystem;

struct Where {
    fs::path file;
    int line = 0;

    std::string text() const;
};

/// A fault in a source; it stops the build.
class SourceError : public std::runtime_error {
public:
    SourceError(const Where& where, const std::string& problem);
};

struct Line {
    Where where;
    std::string text;
};

std::string readFile(const fs::path& file);
/// Replaces the file in one step, so that no reader sees half of it. Makes its folder.
void writeFile(const fs::path& file, std::string_view bytes);

/// The trimmed lines of a file without blank lines and "#" comments; a final backslash joins two lines.
std::vector<Line> readLines(const fs::path& file);

std::string trimmed(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);
/// The characters of a UTF-8 text.
std::vector<std::string> characters(std::string_view text);
double toNumber(const std::string& text, const Where& where);

/// One line as bare words, "quoted texts" and key=value options.
class Row {
public:
    explicit Row(const Line& line);

    Where where;
    std::vector<std::string> words;
    std::vector<std::string> texts;
    std::map<std::string, std::string> options;

    /// The bare word at an index; fails when the row is shorter.
    const std::string& word(std::size_t index) const;
    std::string text(std::size_t index = 0) const { return index < texts.size() ? texts[index] : ""; }
    bool has(const std::string& key) const;
    std::string option(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
    /// Whether the row has this bare word.
    bool flag(const std::string& name) const;

    /// Fails on an option, or a bare word from `firstFlag` on, that nobody asked for: it is a typing error.
    void checkAllUsed(std::size_t firstFlag) const;
    /// Everything the row says, for a job's key.
    std::string key() const;
    [[noreturn]] void fail(const std::string& problem) const;

private:
    mutable std::set<std::string> asked_;
};

std::vector<Row> readRows(const fs::path& file);

/// Names that may be defined only once.
class Names {
public:
    void define(const std::string& name, const Where& where);

private:
    std::map<std::string, Where> defined_;
};

}  // namespace sample
