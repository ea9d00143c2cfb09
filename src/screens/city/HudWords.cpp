/*
 * Words the time away and the experience earned as one line for the HUD.
 */
#include "screens/city/HudWords.h"

#include <fmt/format.h>

#include "core/ResourceManager.h"

namespace oblin {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

}  // namespace

// For example, 3725 seconds give 1 hour, 2 minutes and 5 seconds. From 86400 seconds on, a fixed
// text replaces the numbers.
std::string offlineText(int seconds, int experience) {
    const std::string away =
        seconds >= kDay ? std::string{text("OUTLINE_TIME_OVER_24HOURS")}
                        : fmt::format("{}{}{}{}{}{}{}", text("OUTLINE_TIME"), seconds / kHour, text("HOUR"),
                                      seconds % kHour / kMinute, text("MINUTE"), seconds % kMinute, text("SECS"));
    return fmt::format("{}  {}{}", away, text("OUTLINE_EXPERIENCE"), experience);
}

}  // namespace oblin
