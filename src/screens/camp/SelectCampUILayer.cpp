#include "screens/camp/SelectCampUILayer.h"

#include "base/Log.h"
#include "core/GlobalManager.h"
#include "model/account/AccountRecords.h"
#include "model/goods/GoodsNames.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/popup/CPopWinList.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

// Sent in place of a camp, for the server to choose.
constexpr int kRecommended = 0;
constexpr int kRecommendedAward = 100;

}  // namespace

bool SelectCampUILayer::init() {
    createDialog({704, 337}, "9805066");
    place(button({"901301"}), {97, 178}).onPress([this] { askToJoin(1); });
    place(button({"901302"}), {267, 178}).onPress([this] { askToJoin(2); });
    place(button({"901303"}), {437, 178}).onPress([this] { askToJoin(3); });
    place(button({"901304"}), {607, 178}).onPress([this] { askToJoin(kRecommended); });
    observe(kCampEvent, &SelectCampUILayer::onJoinAnswered);
    // It has no close button: a lost line takes it away, so that the question of the lost line can be answered. The
    // choice stays pending, and the next city offers it again.
    observe(kConnectionLost, [this] { closeWithCleanUp(); });
    return true;
}

void SelectCampUILayer::askToJoin(int camp) {
    chosenCamp_ = camp;
    if (!question_) question_ = confirm(text("CAMPSELECT_TIP_JOINORNOT") + chosenName(), &SelectCampUILayer::join);
}

// Without an answer the choice stays pending, and the next city offers it again.
void SelectCampUILayer::join() {
    waitThenSend(Helper::WAITING_SOON, {this, &SelectCampUILayer::closeWithCleanUp},
                 [this] { network().postJoinCamp(chosenCamp_); });
}

void SelectCampUILayer::onJoinAnswered(const NotifyData* data) {
    stopWaiting();
    if (!data || !data->is(CampEvent::Joined)) return;
    const auto* answer = data->as<CampResult>();
    if (check(answer, "the answer to joining a camp is unreadable")) {
        if (answer->ok()) player().campId = answer->campId;
        globals().campChoicePending = false;
        Helper::showTip(verdict(*answer));
    }
    closeWithCleanUp();
}

std::string SelectCampUILayer::chosenName() const {
    return chosenCamp_ == kRecommended ? text("CAMPSELECT_WORD_RECOMMEND") : common_utils::getCampNameByID(chosenCamp_);
}

std::string SelectCampUILayer::verdict(const CampResult& answer) const {
    const std::string& head = text("CAMPSELECT_HEAD");
    if (!answer.ok()) return formatText("%s %s %s", head, chosenName(), text("CAMPSELECT_ERROR_TAIL"));

    std::string welcome =
        formatText("%s %s %s", head, common_utils::getCampNameByID(answer.campId), text("CAMPSELECT_SUCCESS_TAIL"));
    if (chosenCamp_ == kRecommended) welcome += formatText(", %s %d", text("CAMPSELECT_AWARD"), kRecommendedAward);
    return welcome;
}

// However the window goes, the pop-ups behind it must get their turn.
void SelectCampUILayer::onClosing() {
    CPopWinList::getInstance()->campShown = false;
}

}  // namespace oblin
