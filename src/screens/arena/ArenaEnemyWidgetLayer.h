// The five rivals that the arena offers, a card each with the rival's head to challenge him, and the button that
// buys one more challenge.
#pragma once

#include <vector>

#include "model/arena/ArenaOffline.h"
#include "ui/Screen.h"

namespace oblin {

class ArenaEnemyWidgetLayer : public Screen<engine::Node> {
public:
    static constexpr int kCards = 5;
    enum class Tag { Buy = 3 };

    // The buttons report to the delegate.
    static engine::Ref<ArenaEnemyWidgetLayer> createAreEnemyWidgetUI(ButtonDelegate* buttons);
    bool init(ButtonDelegate* buttons);

    // 4 + i, 9 + i, 14 + i and 19 + i for the cards i = 0 to 4; -1 for any other.
    static int GetEnemyBtnTag(int index);
    static int GetEnemyNameTag(int index);
    static int GetEnemyAbleTag(int index);
    static int GetEnemyRankTag(int index);
    // The card of a head's tag; -1 for another tag.
    static int cardOfTag(int tag);

    void UpdateUiInfo(const ArenaGetInfo& info);
    // Null where no card is shown.
    const ArenaStrikeInfo* card(int index) const;
    int cardCount() const { return static_cast<int>(cards_.size()); }

private:
    void addCard(int index, const ArenaEnemyInfo& rival, int playerRank);

    ButtonDelegate* buttons_ = nullptr;
    std::vector<ArenaStrikeInfo> cards_;
};

}  // namespace oblin
