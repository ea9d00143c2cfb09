// The lucky ranks of the arena: the last draw with who held each rank and what he won, and the ranks of the coming
// draw with what each will win. It opens over the arena, asks for its lists once and closes itself.
#pragma once

#include "ui/BaseGameUILayer.h"
#include "ui/kit/UiListBox.h"

namespace oblin {

struct ArenaLuckyInfo;

class ArenaOfflineLuckyInfo : public BaseGameUILayer, public kit::TouchMoveDelegate {
public:
    static constexpr Size kSize{498, 372};
    enum class Tag { Ok = 68, Close = 69, Background = 70, List = 99 };

    static engine::Ref<ArenaOfflineLuckyInfo> create() { return engine::create<ArenaOfflineLuckyInfo>(); }
    bool init();

    // Lets the screen below take touches again.
    void close();
    void menuCloseCallback(engine::Node* /*sender*/ = nullptr) override { close(); }
    void onButtondown(engine::Node* button) override;

    // False, and nothing is added, for a refused reply or a missing list.
    bool addPrevLuckyWidgetToListBox(const ArenaLuckyInfo& info);
    bool addCurLuckyWidgetToListBox(const ArenaLuckyInfo& info);
    kit::UiListBox* previousList() const { return previous_; }
    kit::UiListBox* currentList() const { return current_; }

private:
    void uiSetup();
    void addBlock(Vec2 centre, Size size, std::string_view heading,
                  std::initializer_list<std::pair<std::string_view, float>> heads);
    kit::UiListBox* addList(Size size, Vec2 at);
    void notifyCenterCallBack(const NotifyData* event);

    kit::UiListBox* previous_ = nullptr;
    kit::UiListBox* current_ = nullptr;
};

}  // namespace oblin
