/*
 * Takes over the log sink for as long as a test lives, keeps each line, and turns what is left
 * over into test failures on destruction. Logging and look-ups share the list of lines under one
 * mutex.
 */
#include "support/engine/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace oblin::test {

LogWatch::LogWatch() {
    const LogLevel printed = std::getenv("OBLIN_VERBOSE") ? LogLevel::Debug : LogLevel::Warning;
    setLogSink([this, printed](LogLevel level, std::string_view text) {
        const std::lock_guard lock(mutex_);
        // Lines from Missing upwards are kept but not printed, as the destructor reports those
        // that nothing excuses.
        if (level >= printed && level < LogLevel::Missing) std::cerr << text << '\n';
        lines_.push_back({level, std::string(text)});
    });
}

LogWatch::~LogWatch() {
    // The sink holds a pointer to this object, so it is taken out before the members go.
    setLogSink({});
    for (const std::string& fault : faults()) ADD_FAILURE() << fault;
    for (const std::string& words : expected_) EXPECT_TRUE(mentions(words)) << "never logged: " << words;
}

void LogWatch::expect(std::string words) {
    tolerate(words);
    expected_.push_back(std::move(words));
}

void LogWatch::tolerate(std::string words) {
    tolerated_.push_back(std::move(words));
}

bool LogWatch::mentions(std::string_view words) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(lines_, [&](const Line& line) { return line.text.find(words) != std::string::npos; });
}

std::vector<std::string> LogWatch::faults() const {
    const std::lock_guard lock(mutex_);
    // A set, so that a fault logged in every frame is reported once.
    std::set<std::string> faults;
    for (const Line& line : lines_) {
        const auto excuses = [&](const std::string& words) { return line.text.find(words) != std::string::npos; };
        if (line.level >= LogLevel::Missing && std::ranges::none_of(tolerated_, excuses)) faults.insert(line.text);
    }
    return {faults.begin(), faults.end()};
}

}  // namespace oblin::test
