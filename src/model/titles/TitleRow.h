// A title as "tbl_title_conf" describes it, and the rules that the titles screen shows it by.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oblin {

struct TitleRow {
    static constexpr int kShownAsWords = 1;

    int id = 0;
    std::string name;
    int quality = 0;
    int type = 0;  ///< 1 to 4, the tab it is listed on.
    int showType = kShownAsWords;
    std::string picture;  ///< Shown instead of the name unless showType is kShownAsWords.
    std::string attributes;
    std::string description;

    bool isPicture() const { return showType != kShownAsWords; }
};

// Null for an id without a row.
std::optional<TitleRow> readTitleRow(int titleId);

namespace titles {

inline constexpr int kAllTab = 1;
inline constexpr int kTabs = 5;
inline constexpr std::size_t kDescriptionLines = 4;
inline constexpr std::size_t kDescriptionBytes = 42;

// Tab 1 lists every title, tab t one of type t - 1.
bool isListedOn(const TitleRow& row, int tab);

// Up to four lines of at most 42 bytes, each cut at a character boundary; what does not fit goes into the last.
std::array<std::string, kDescriptionLines> splitDescription(std::string_view description);

// The texts of the title's attributes, in the order of its string.
std::vector<std::string> attributeTexts(const TitleRow& row);

}  // namespace titles
}  // namespace oblin
