// Keeps the log of a test, and fails the test for every missing resource and failed check that it did not expect.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"

namespace oblin::test {

class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    // A fault whose line holds these words is what the test is after: it must be logged, before or after this call.
    void expect(std::string words);
    // Such a fault may be logged.
    void tolerate(std::string words);
    // Any line of any level so far.
    bool mentions(std::string_view words) const;
    // The distinct faults so far that were neither expected nor tolerated.
    std::vector<std::string> faults() const;

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    std::vector<std::string> expected_;
    std::vector<std::string> tolerated_;
};

}  // namespace oblin::test
