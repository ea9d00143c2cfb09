// Hands one finger at a time to one of the kit's widgets: the newest on stage that takes it.
#pragma once

#include <optional>

#include "ui/kit/UiObject.h"

namespace oblin::com::tavelin {

class UiTouchDispatcher : public engine::TouchListener {
public:
    static constexpr int kTouchPriority = -128;

    // The first call registers it with the engine, which fixes its place among the menus of equal priority.
    static UiTouchDispatcher* sharedDispatcher();
    static bool exists();
    // The router lasts as long as the process; there is nothing to give back.
    static void purgeSharedDispatcher() {}
    void registerTouch();

    // Safe from inside a touch callback: a widget added there is first asked at the next touch.
    void addUiDelegate(UiObject* widget);
    void removeUiDelegate(UiObject* widget);

    // While paused no new touch finds a widget; one that has found its widget still ends there.
    void pause(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    UiObject* letGo(const Touch& touch);

    std::vector<Weak<UiObject>> widgets_;
    std::optional<int> finger_;
    Weak<UiObject> target_;
    bool paused_ = false;
};

}  // namespace oblin::com::tavelin
