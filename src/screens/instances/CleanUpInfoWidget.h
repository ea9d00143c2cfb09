// What one turn of a sweep has won, as a block of the turns list.
#pragma once

#include <string_view>
#include <vector>

#include "model/sweep/HangUp.h"
#include "ui/kit/UiObject.h"

namespace oblin {

// How the client learnt of a turn. Each way lists the items a little differently.
enum class TurnReport { Live, SpedUp, Offline };

class CleanUpInfoWidget : public kit::UiObject {
public:
    static engine::Ref<CleanUpInfoWidget> createCleanUpWidget(Size size);
    static engine::Ref<CleanUpInfoWidget> createForTurn(const HangUpAwardInfo& turn, TurnReport report);

    void addTitle(std::string_view title, Color color, float fontSize);
    // The values stand in a column that is clear of the longest name.
    void addContent(std::string_view name, std::string_view value, Color nameColor, Color valueColor, float fontSize);

private:
    void addAwards(const AwardItems& awards, TurnReport report);
    void addItem(const AwardItem& item, TurnReport report);

    std::vector<Node*> values_;
    float valueColumn_ = 0;
    int lines_ = 0;
};

}  // namespace oblin
