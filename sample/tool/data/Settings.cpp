/*
 * Turns "KEY = value" sources into the three settings files of the pack, each with its own layout.
 * The add functions read their entries through readEntries, which reports faults at the source
 * line, and then hand the finished text to the pack. addApplicationFile also reads the list of
 * built files, so it has to run after the others.
 */
#include "data/Data.h"

#include <fmt/format.h>

namespace sample {
namespace {

struct Entry {
    std::string key;
    std::string value;
};

/// Reads "KEY = value" lines; `forbidden` holds the characters that the file being made cannot carry.
std::vector<Entry> readEntries(const std::vector<fs::path>& files, const std::string& forbidden) {
    std::vector<Entry> entries;
    // One set of names serves all files of a call, so a key repeated in another file fails as
    // well.
    Names keys;
    for (const fs::path& file : files) {
        for (const auto& [where, text] : readLines(file)) {
            // The first "=" divides the line, so a value may hold more of them unless they are
            // forbidden. "KEY =" gives an empty value.
            const std::size_t equals = text.find('=');
            if (equals == std::string::npos || equals == 0) throw SourceError(where, "expected KEY = value");
            const Entry entry{trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1))};
            if (const std::size_t at = entry.value.find_first_of(forbidden); at != std::string::npos) {
                throw SourceError(where, fmt::format("a value cannot hold \"{}\"", entry.value[at]));
            }
            keys.define(entry.key, where);
            entries.push_back(entry);
        }
    }
    return entries;
}

/// The client trims values, so a blank at either end is written "\_" and becomes a no-break space.
std::string withHardBlanks(std::string text) {
    // This runs after readEntries has trimmed the value, so the marked blanks are not lost.
    for (std::size_t at = 0; (at = text.find("\\_", at)) != std::string::npos;) text.replace(at, 2, "\u00a0");
    return text;
}

}  // namespace

void addTexts(Pack& pack) {
    std::string table = "[Chinese]\n";
    for (const auto& [key, value] : readEntries(pack.find("texts.txt"), "=;")) {
        table += fmt::format("{}={}\n", key, withHardBlanks(value));
    }
    pack.add({pack.sources()}, {"100/chinese.ini", table});
}

void addServerFile(Pack& pack) {
    const fs::path source = pack.sources() / "settings/server.txt";
    std::string text = "\ufeff[server]\r\n";
    for (const auto& [key, value] : readEntries({source}, "")) text += fmt::format("{}={}\r\n", key, value);
    pack.add({source, 1}, {"100/server.ini", text});
}

void addApplicationFile(Pack& pack) {
    const fs::path source = pack.sources() / "settings/app.txt";
    std::string text;
    for (const auto& [key, value] : readEntries({source}, "=;")) text += fmt::format("{}={};", key, value);
    std::uintmax_t size = 0;
    for (const auto& [path, where] : pack.built()) size += fs::file_size(pack.assets() / path);
    // The + 1 counts this file itself, which is not built yet: after 41 built files it writes
    // FILES_NUM=42. The size covers the built files only.
    text += fmt::format("FILES_NUM={};FILES_SIZE={};", pack.built().size() + 1, size);
    pack.add({source, 1}, {"100/app", text});
}

}  // namespace sample
