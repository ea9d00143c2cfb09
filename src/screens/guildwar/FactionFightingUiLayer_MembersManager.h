// The members of the player's guild who stand on the war's battlefield, with their level and whether they are
// online. The guild's leader and managers put the others out of the battlefield here, until the collision countdown.
#pragma once

#include "model/guild/Faction.h"
#include "model/guildwar/GuildWar.h"
#include "screens/guildwar/FactionFightingMembersManager_ListBoxWidget.h"
#include "ui/BaseGameUILayer.h"
#include "ui/kit/UiListBox.h"

namespace oblin {

// Whom the close button tells: the HUD that opened the manager removes it.
class MembersManagerHost {
public:
    virtual void membersMgrDelegate() = 0;

protected:
    ~MembersManagerHost() = default;
};

class FactionFightingUiLayer_MembersManager : public BaseGameUILayer {
public:
    static constexpr Size kRowSize = FactionFightingMembersManager_ListBoxWidget::kSize;

    static engine::Ref<FactionFightingUiLayer_MembersManager> create() {
        return engine::create<FactionFightingUiLayer_MembersManager>();
    }
    bool init();
    void setDelegate_FFPFui(MembersManagerHost* hud) { hud_ = hud; }

    /// Replaces the list, unless the server refused it.
    void addMembersInfo(const FacFigMemInfo_s& list);
    void updateMemberInfo(const FacFigUpdateMemInfo& update);

    int rowCount() const { return list_ ? list_->getItemCount() : 0; }

    void menuCloseCallback(engine::Node* sender = nullptr) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    // The frame, its headings and count, and the ask for the viewer's rank.
    void uiSetup();
    void onGuildEvent(const NotifyData* event);
    void onWarEvent(const NotifyData* event);
    void addRow(const FacFigMemInfo& member, bool first);
    void showCount();

    MembersManagerHost* hud_ = nullptr;
    kit::UiListBox* list_ = nullptr;
    engine::Label* count_ = nullptr;
    FactionRole role_ = kNoFaction;
    int current_ = 0;
    int total_ = 0;
};

}  // namespace oblin
