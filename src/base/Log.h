// The log, and the failed check that is written to it without stopping the game. Any thread may log.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string_view>

namespace oblin {

// Missing and FailedCheck are faults of the program or its resources; a test fails on them. Error is the outside
// world's fault: a refused connection, a corrupt download.
enum class LogLevel { Debug, Info, Warning, Error, Missing, FailedCheck };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

// Receives every line of every level. An empty sink restores the default: Warning and above on standard error.
void setLogSink(LogSink sink);
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <LogLevel level>
struct LogAt {
    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... arguments) const {
        writeLog(level, format, fmt::make_format_args(arguments...));
    }
};
inline constexpr LogAt<LogLevel::Debug> logDebug;
inline constexpr LogAt<LogLevel::Info> logInfo;
inline constexpr LogAt<LogLevel::Warning> logWarning;
inline constexpr LogAt<LogLevel::Error> logError;

// Something that the resources should hold is not there: reportMissing("picture", name).
void reportMissing(std::string_view kind, std::string_view name);

void failCheck(std::string_view what, std::source_location where = std::source_location::current());

// Gives `holds` back, after logging file, function and line when it is false: if (!check(hero, "no hero")) return;
template <class Condition>
bool check(const Condition& holds, std::string_view what,
           std::source_location where = std::source_location::current()) {
    if (holds) return true;
    failCheck(what, where);
    return false;
}

}  // namespace oblin
