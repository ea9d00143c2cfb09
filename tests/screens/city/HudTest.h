// The city with its HUD, and stand-ins for screens whose only part in a test is to be open.
#pragma once

#include <fstream>

#include "core/GlobalManager.h"
#include "screens/city/FunctionRow.h"
#include "screens/city/HudTag.h"
#include "screens/city/MainGameUILayer.h"
#include "screens/common/ScreenRoles.h"
#include "support/Game.h"
#include "ui/BaseGameUILayer.h"
#include "ui/Helper.h"
#include "ui/widgets/Button.h"

namespace oblin::test {

// A blank at the end of a text of the pack is a no-break space, which an expectation writes as "_".
inline std::string worded(std::string words) {
    Helper::replaceString(words, "_", "\u00A0");
    return words;
}

struct BlankPanel : BaseGameUILayer {
    bool init() {
        setSize({300, 300});
        return true;
    }
};

class HudTest : public GameTest {
protected:
    static constexpr Vec2 kMenuButton{756, 40};
    static constexpr Vec2 kPopUpButton{400, 160};

    void startWith(std::set<int> functions) {
        game.startInCity([&](Sandbox::Hero& hero) { hero.functions.merge(functions); });
    }
    // In a world older than its events, where today's login award has been taken: nothing lights the HUD.
    void startQuietWith(std::set<int> functions) {
        std::ofstream(game.sandbox.caFile().parent_path() / "calendar") << 0;
        game.startInCity([&](Sandbox::Hero& hero) {
            hero.functions.merge(functions);
            hero.rewards.loginAwardTaken = true;
        });
    }
    MainGameUILayer& hud() { return *scenes().layerOf<MainGameUILayer>(SceneType::MainCity, kHudTag); }

    // Null while it is hidden.
    Button* shown(engine::Tag tag) { return game.findTag<Button>(tag); }
    void press(engine::Tag tag) {
        ASSERT_TRUE(shown(tag)) << "button " << tag.value;
        game.tap(&shown(tag)->item());
    }
    void toggleMenu() {
        game.tap(kMenuButton);
        game.wait(1);
    }
    void answerDialog(int buttonTag = DialogWidget::kConfirmTag) { press(buttonTag); }

    // Sends a push, and waits until the client has handled it.
    template <class Payload>
    void push(int command, const std::string& json, Topic<Payload> heardAs) {
        bool heard = false;
        Subscriptions listener;
        listener.observe(heardAs, [&] { heard = true; });
        game.sandbox->push(command, json);
        game.await([&] { return heard; });
    }

    template <class Args>
    static void standIn(const ScreenId<Args>& id) {
        registerScreen(id, [](const auto&...) { return engine::create<BlankPanel>(); });
    }
};

}  // namespace oblin::test
