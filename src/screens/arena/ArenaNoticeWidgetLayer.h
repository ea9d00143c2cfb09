// The arena's battle log: the three newest duels of the player, one line each.
#pragma once

#include "ui/Screen.h"

namespace oblin {

struct ArenaFightInfo;
struct ArenaGetInfo;

class ArenaNoticeWidgetLayer : public Screen<engine::Node> {
public:
    static constexpr int kRows = 3;

    static engine::Ref<ArenaNoticeWidgetLayer> createAreNoticeWidgetUI() {
        return engine::create<ArenaNoticeWidgetLayer>();
    }
    bool init();

    // 24 + 3 x row + column, and 34 + row; -1 outside the rows and columns.
    static int GetNoticeLabTag(int row, int column);
    static int GetNoticeWeltTag(int row);

    void UpdateUiInfo(const ArenaGetInfo& info);
    // The whole line, or empty where the row is hidden.
    std::string lineOf(int row) const;

private:
    void SetUpdateInfo(int row, const ArenaFightInfo& entry);
};

}  // namespace oblin
