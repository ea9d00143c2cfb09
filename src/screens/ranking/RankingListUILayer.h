// The rankings: five lists of players by fight power, level, tournament, reputation and tower, ten rows a page,
// loaded as the player drags, with his own rank and value under them. A row offers the contact menu.
#pragma once

#include "model/ranking/Rankings.h"
#include "screens/contacts/BaseTouchDelegate.h"
#include "ui/BaseGameUILayer.h"
#include "ui/kit/UiListBox.h"

namespace oblin {

class Button;
class ContactPlayerWidget;

class RankingListUILayer : public BaseGameUILayer, public BaseTouchDelegate, public kit::TouchMoveDelegate {
public:
    static constexpr int kListTag = 99;
    static constexpr int kCloseTag = 105;

    static engine::Ref<RankingListUILayer> create(RankingList list) { return engine::create<RankingListUILayer>(list); }
    explicit RankingListUILayer(RankingList list = RankingList::FightPower);
    // Not virtual: a screen built on this one calls it from its own.
    bool init();

    // Whether new rows offer the contact menu; set it before the first page comes.
    void setContact(bool offers) { contact_ = offers; }
    RankingList shownList() const { return shown_; }
    int rowCount() const { return list_->getItemCount(); }
    kit::UiListBox* list() const { return list_; }

    void onChildTouchEnd(ContactPlayerWidget* menu) override;
    void onTouchMoveDelegate(int page) override;
    void doSomething_1() override;
    virtual void close();
    void onButtondown(engine::Node* button) override;

    void onFightingButtonDown() { switchTo(RankingList::FightPower); }
    void onLevelButonDown() { switchTo(RankingList::Level); }
    void onTournamentButtonDown() { switchTo(RankingList::Arena); }
    void onReputationButtonDown() { switchTo(RankingList::Reputation); }
    void onClimbingButtonDown() { switchTo(RankingList::Tower); }

private:
    void uiSetup();
    void reInitListBox();
    void switchTo(RankingList list);
    void selectTab(bool selected);
    void askFirstPage();
    void askPage(int page);
    void notifyCenterCallBack(const NotifyData* event);
    void addWidgetToListBox(const AllPlayerRankingInfo& page);
    void showOwnLine(const AllPlayerRankingInfo& page);

    RankingList shown_;
    RankingList replyList_ = RankingList::FightPower;
    bool firstPage_ = true;
    bool contact_ = true;
    int pagesAsked_ = 1;
    kit::UiListBox* list_ = nullptr;
    engine::Label* ownRank_ = nullptr;
    engine::Label* outOfRank_ = nullptr;
    engine::Label* ownValue_ = nullptr;
};

}  // namespace oblin
