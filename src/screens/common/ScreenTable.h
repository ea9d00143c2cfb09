// Opens screens by id, so that no screen need know another's class. The ids are in Screens.h, and each feature
// registers its factories at start-up:
//
//     registerScreen<CTaskListLayer>(screen::kTaskList);   // create<CTaskListLayer>(), or (args) where it has any
//     openScreen(screen::kBag, {.page = 3});
//     if (auto* bag = findScreen<BagScreen>(screen::kBag)) bag->showPlayerAttAni();
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Singleton.h"
#include "core/Ladder.h"
#include "core/notify/Topic.h"
#include "engine/scene/Node.h"

namespace oblin {

enum class Placement {
    Own,      // where the screen put itself
    Centred,  // as a dialog
    PopUp,    // its origin a little above the middle of the window
    Itself,   // not on the host at all: the screen joins the running scene
};

// What opening does while the host already has a child with the tag.
enum class WhenOpen { Keep, Replace };

// Where and how a screen stands on its host.
struct ScreenSlot {
    std::string_view name;
    int tag = engine::Tag::kNone;
    Placement placement = Placement::Centred;
    int z = ladder::onHost::kPanel;
    WhenOpen whenOpen = WhenOpen::Keep;
};

struct NoArgs {};

// A slot together with the type of the record that its screen is opened with.
template <class Args = NoArgs>
struct ScreenId : ScreenSlot {};

class ScreenTable : public Singleton<ScreenTable> {
public:
    template <class Args, class Make>
    void add(const ScreenId<Args>& id, Make make) {
        factories_[id.name] = [make = std::move(make)]([[maybe_unused]] RecordView args) -> engine::Ref<engine::Node> {
            if constexpr (std::is_same_v<Args, NoArgs>) {
                return make();
            } else {
                return make(*args.as<Args>());
            }
        };
    }
    bool has(const ScreenSlot& slot) const { return factories_.contains(slot.name); }
    // Of every screen registered, in the order of their names.
    std::vector<std::string_view> names() const;

    engine::Node* open(engine::Node* host, const ScreenSlot& slot, RecordView args) const;

private:
    std::map<std::string_view, std::function<engine::Ref<engine::Node>(RecordView)>> factories_;
};

// `make` takes the screen's record, or nothing where it has none, and gives a Ref: null when it fails.
template <class Args, class Make>
void registerScreen(const ScreenId<Args>& id, Make make) {
    ScreenTable::getInstance()->add(id, std::move(make));
}

template <class ScreenClass, class Args>
void registerScreen(const ScreenId<Args>& id) {
    registerScreen(id, [](const auto&... args) { return engine::create<ScreenClass>(args...); });
}

// The main city's HUD, the host of nearly every screen; null outside the city.
engine::Node* screenHost();

// Gives the screen, new or already open. Null without a host or a factory, and when the factory fails.
template <class Args>
engine::Node* openScreenOn(engine::Node* host, const ScreenId<Args>& id, const std::type_identity_t<Args>& args = {}) {
    return ScreenTable::getInstance()->open(host, id, RecordView(&args));
}

template <class Args>
engine::Node* openScreen(const ScreenId<Args>& id, const std::type_identity_t<Args>& args = {}) {
    return openScreenOn(screenHost(), id, args);
}

// The open screen as its class or as one of the interfaces of ScreenRoles.h; null when it is closed.
template <class As = engine::Node>
As* findScreen(const ScreenSlot& slot, const engine::Node* host = screenHost()) {
    return host && slot.tag != engine::Tag::kNone ? host->childByTag<As>(slot.tag) : nullptr;
}

// False when it was not open.
bool closeScreen(const ScreenSlot& slot, engine::Node* host = screenHost());

// Closes the screen when it is open and opens it when it is not.
template <class Args>
engine::Node* showOrCloseDlg(const ScreenId<Args>& id, const std::type_identity_t<Args>& args = {}) {
    return closeScreen(id) ? nullptr : openScreen(id, args);
}

}  // namespace oblin
