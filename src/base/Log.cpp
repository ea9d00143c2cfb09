#include "base/Log.h"

#include <array>
#include <cstdio>
#include <memory>
#include <mutex>

namespace oblin {
namespace {

struct Output {
    std::mutex mutex;
    LogSink sink;
};

// Never destroyed: a worker may still log while the process exits.
Output& output() {
    static auto& instance = *std::make_unique<Output>().release();
    return instance;
}

void writeLine(LogLevel level, std::string_view line) {
    static constexpr std::array kNames{"debug", "info", "warning", "error", "missing", "failed check"};
    const std::lock_guard lock(output().mutex);
    if (output().sink) {
        output().sink(level, line);
    } else if (level >= LogLevel::Warning) {
        std::fputs(fmt::format("[{}] {}\n", kNames[static_cast<std::size_t>(level)], line).c_str(), stderr);
    }
}

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
}

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    writeLine(level, fmt::vformat(format, arguments));
}

void reportMissing(std::string_view kind, std::string_view name) {
    writeLine(LogLevel::Missing, fmt::format("no {} \"{}\"", kind, name));
}

void failCheck(std::string_view what, std::source_location where) {
    writeLine(LogLevel::FailedCheck,
              fmt::format("{} ({}:{} in {})", what, where.file_name(), where.line(), where.function_name()));
}

}  // namespace oblin
