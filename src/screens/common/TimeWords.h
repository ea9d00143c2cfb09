// How the screens word a span of time that is left: days, hours and minutes.
#pragma once

#include <string>

namespace oblin {

enum class MinuteRounding { Down, Up };

struct TimeSplit {
    int days = 0;
    int hours = 0;
    int minutes = 0;

    bool operator==(const TimeSplit&) const = default;
};

// A negative span is none. Rounding up leaves the hours alone: 3599 s are 60 minutes, 3600 s an hour and a minute.
TimeSplit splitTime(int seconds, MinuteRounding rounding);
// "1d 2h 3m " in the words of the text table.
std::string timeLeftText(int seconds, MinuteRounding rounding);

}  // namespace oblin
