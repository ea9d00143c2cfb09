// The hero's sheet: portrait, the six worn pieces, the base figures and experience, and the ways to the details and
// the bag beside it. It shows the player's own hero, or another player's, who has no bag or experience to show.
#pragma once

#include "model/player/PlayerAttributeInfo.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class Progress;
struct Bag_MoveItemInfo;
struct BagPageItemInfo;
struct Friend_PersonInfo;
namespace engine {
class Label;
}

class PlayerAttributeUILayer : public BaseGameUILayer, public GameTipDelegate {
public:
    enum class Tag { Details = 11, Bag = 12, HelpStrength = 15, HelpStunt = 16, HelpMagic = 17, Portrait = 14 };
    static constexpr int kSlots = 6;

    // A uid of -1 is the player's own.
    bool init(int uid);

    const PlayerAttributeInfo& shown() const { return info_; }
    void onButtondown(engine::Node* button) override;

private:
    void onOpened() override;
    void onClosing() override;

    void uiSetup();
    void reloadPanel();
    void reloadEquip(int slot, const PersonEquiplItem* piece);
    void showHelp(engine::Node& button, int tag);
    void onBtnShowItemTip(engine::Node& button, const PersonEquiplItem& piece);
    void showDetail();
    void showPlayerBagUIDialog();
    void backToOriginPos();

    void notifyCenterCallBack(const NotifyData* event);
    void onLoad(const BagPageItemInfo& grid);
    void onMoveItem(const Bag_MoveItemInfo* move);
    void onUpdate(const Friend_PersonInfo* other);
    void showAttributeDetail(const NotifyData* answer);

    PlayerAttributeInfo info_;
    engine::Label* texts_[6] = {};
    Progress* experience_ = nullptr;
    engine::Label* experienceText_ = nullptr;
};

}  // namespace oblin
