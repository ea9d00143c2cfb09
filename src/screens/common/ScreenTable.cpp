/*
 * Turns a slot into a screen standing on a host. A screen with the slot's tag is kept or replaced,
 * and otherwise the factory registered under the slot's name builds one, which is then placed and
 * added. Finding and closing go by the tag on the host, so slots that share a tag keep or replace
 * one another, and a slot without a tag is never found.
 */
#include "screens/common/ScreenTable.h"

#include "base/Log.h"
#include "core/GlobalManager.h"
#include "ui/BaseGameUILayer.h"
#include "ui/kit/UiHelper.h"

namespace oblin {
namespace {

constexpr Vec2 kPopUpPosition{400, 254};

void centre(engine::Node& screen) {
    if (auto* panel = dynamic_cast<BaseGameUILayer*>(&screen)) return panel->setPositionToCenterAnchorZero();
    screen.setPosition(com::tavelin::UiHelper::getDialogInitPosition(screen.size()));
}

}  // namespace

engine::Node* ScreenTable::open(engine::Node* host, const ScreenSlot& slot, RecordView args) const {
    if (!host) return nullptr;
    if (engine::Node* shown = findScreen(slot, host); shown && slot.whenOpen == WhenOpen::Keep) return shown;

    const auto factory = factories_.find(slot.name);
    if (factory == factories_.end()) {
        logInfo("There is no screen \"{}\" to open", slot.name);
        return nullptr;
    }
    // An unknown name has returned by now and left the old screen standing; a factory that fails
    // below finds it already closed.
    closeScreen(slot, host);
    // The Ref keeps the screen alive for the parent check at the end, even if entering has already
    // taken it off the host.
    const engine::Ref<engine::Node> screen = factory->second(args);
    if (!screen) return nullptr;

    if (slot.placement == Placement::Centred) centre(*screen);
    if (slot.placement == Placement::PopUp) screen->setPosition(kPopUpPosition);
    if (slot.placement != Placement::Itself) host->addChild(screen, slot.z, slot.tag);
    // A screen may close itself as it enters.
    return screen->parent() ? screen.get() : nullptr;
}

std::vector<std::string_view> ScreenTable::names() const {
    std::vector<std::string_view> names;
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
}

engine::Node* screenHost() {
    return globals().getMainGameUILayer();
}

bool closeScreen(const ScreenSlot& slot, engine::Node* host) {
    engine::Node* screen = findScreen(slot, host);
    if (screen) screen->removeFromParent();
    return screen != nullptr;
}

}  // namespace oblin
