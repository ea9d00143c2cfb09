/*
 * Shows the guild war's areas as a row of cards and opens the contest screen for a given area.
 * uiStep lays out the title bar and asks the server for the areas; the answer arrives in
 * onWarEvent, and showAreas builds the list from it. The contest is added over the list, with the
 * title and close button hidden, and two more buttons open help panels.
 */
#include "screens/guildwar/FactionChoseUiLayer.h"

#include "model/guildwar/WarRules.h"
#include "net/NetworkManager.h"
#include "screens/guildwar/FactionFightingUiLayer_Contest.h"
#include "screens/guildwar/FactionMainItemUiLayer.h"
#include "screens/guildwar/WarHelpPanel.h"
#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;

constexpr Size kListSize{800, 360};

}  // namespace

bool FactionChoseUiLayer::init() {
    uiStep();
    return true;
}

void FactionChoseUiLayer::uiStep() {
    setSize(kSize);
    place(picture("20000/901502.jpg")).anchor(kLeftBottom);
    place(nineSlice("9905025", {800, 40}), {400, 461});
    title_ = place(picture("12701021"), {400, 461});
    close_ = place(scaleButton("9905116", 0.8f), {754, 461}, Tag::Close);
    place(darkButton("12701023"), {52, 455}, Tag::HelpA);
    place(darkButton("12701022"), {130, 455}, Tag::HelpB);
    // Observed before the request goes out, so that its answer finds a listener.
    observe(kGuildWarEvent, &FactionChoseUiLayer::onWarEvent);
    network().postFacFtingGetAreaStatus();
}

void FactionChoseUiLayer::getTipsFromDB(std::vector<std::string>& linesA, std::vector<std::string>& linesB) {
    linesA = warHelpLines(WarHelp::Lobby);
    linesB = warHelpLines(WarHelp::Rules);
}

void FactionChoseUiLayer::onWarEvent(const NotifyData* event) {
    if (!event || !event->is(GuildWarEvent::Areas)) return;
    if (const auto* list = event->as<FactionStatusInfo>()) showAreas(*list);
}

void FactionChoseUiLayer::showAreas(const FactionStatusInfo& list) {
    // An answer may come again, so the old list goes before a new one takes its tag.
    removeChildByTag(Tag::Areas);
    areas_ = place(kit::UiListBox::createWithSize(kListSize, 0, kit::UiStyleEnum::Horizontal), {400, 240}, Tag::Areas)
                 .anchor(kMiddle);
    areas_->setItemAlignment(kit::UiListBox::Alignment::Center);
    ownGuild_ = list.ownFactionName;
    // Worked out over the whole list, since a card is given a single area.
    const bool holdsNone = holdsNoArea(list);
    for (const FactionFightingAreaStatusInfo& area : list.areas) {
        auto card = FactionMainItemUiLayer::create(area, holdsNone);
        if (!card) continue;
        card->setParentDelegate(this);
        areas_->addItem(card);
    }
}

void FactionChoseUiLayer::onEnterUiLayer(int areaId) {
    auto contest = FactionFightingUiLayer_Contest::createUi(areaId);
    // A failed build leaves the screen as it was, with any earlier contest still in place.
    if (!contest) return;
    removeChildByTag(Tag::Contest);
    contest->setPositionToCenterAnchorZero();
    addChild(contest, FactionFightingUiLayer_Contest::kZ, Tag::Contest);
    showTitle(false);
}

void FactionChoseUiLayer::showTitle(bool shown) {
    for (engine::Node* node : {title_, close_}) {
        if (node) node->setVisible(shown);
    }
}

void FactionChoseUiLayer::onButtondown(engine::Node* button) {
    // Closes an open help panel first, so that one panel replaces another.
    closeWarHelp();
    const Vec2 centre = middleOf(this);
    switch (static_cast<Tag>(button->tag())) {
        case Tag::Close: return removeFromParent();
        case Tag::HelpA: return showWarHelp(WarHelp::Lobby, centre);
        case Tag::HelpB: return showWarHelp(WarHelp::Rules, centre);
        default: return;
    }
}

}  // namespace oblin
