// The player's own guild: its name, numbers and level, its members in the server's order, its notice, and on a pager
// the member's operations (donate, manage, impeach, other guilds, quit) and the shop.
#pragma once

#include "screens/guild/FactionMemberCell.h"
#include "screens/guild/FactionUILayerBase.h"

namespace oblin {

namespace com::tavelin {
class UiSlidePage;
}
namespace engine {
class Label;
}
class Progress;

class FactionMainUILayer : public FactionUILayerBase, ExtendTableViewDelegate<FactionMember, FactionMemberCell> {
public:
    using Table = ExtendTableView<FactionMember, FactionMemberCell>;
    enum Tag {
        kTitleTag = 1,
        kLevelTag = 3,
        kMembersTag = 4,
        kWealthTag = 5,
        kRankTag = 6,
        kExperienceTag = 7,
        kBarTag = 8,
        kTableTag = 9,
        kPagerTag = 10,
        kDonateTag = 15,
        kManageTag,
        kImpeachTag,
        kOtherGuildsTag,
        kQuitTag,
        kShopTag,
    };
    static constexpr float kWidestTitle = 700;

    bool init();

    // After a fresh role answer that the manage button asked for.
    void confirmMyRole(FactionRole role);
    void onClickClose() override { closeGuild(); }

    void onClickDonate() { switchTo(FactionScreen::Donate); }
    void onClickOtherFaction() { switchTo(FactionScreen::List); }
    void onClickShop() { switchTo(FactionScreen::Shop); }
    void onClickManager();
    void onClickDelate();
    void onClickQuit();
    static void onClickOK();

    Table& members() const { return *table_; }
    com::tavelin::UiSlidePage& pager() const { return *pager_; }
    const engine::Label& notice() const { return *notice_; }

private:
    void onOpened() override;
    void onButtondown(engine::Node* button) override;
    void createInfoLabel(std::string_view caption, Vec2 at, int tag);
    void placePages();
    void setNumber(int tag, std::string_view words);
    void showTitle(std::string_view name);

    void notifyCenterCallBack(const NotifyData* data);
    void onDetail(const FactionDetail& detail);
    void onQuit(int code);
    void onImpeached(int code);

    Table* table_ = nullptr;
    com::tavelin::UiSlidePage* pager_ = nullptr;
    engine::Label* notice_ = nullptr;
    Progress* bar_ = nullptr;
};

}  // namespace oblin
