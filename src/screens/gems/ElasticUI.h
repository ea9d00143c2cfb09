// A list at the side of the gem draw that slides shut to a strip and open again at the touch of its button. The left
// one lists the rare goods that players drew, the right one the goods of the hero's own draws. After a draw both add
// a row for each good just drawn, one every 0.2 s, and keep the twenty newest.
#pragma once

#include <map>

#include "ui/Screen.h"

namespace oblin {

namespace com::tavelin {
class ScissorLayer;
class UiListBox;
}  // namespace com::tavelin

namespace engine {
class StencilNode;
}

struct NetworkState;

class ElasticUI : public ScreenLayer {
public:
    enum TAG { kRareList = 0, kEveryList = 1 };
    enum class Tag { Collapse = 11, Expand = 12 };
    static constexpr float kCollapsedHeight = 70;
    static constexpr int kKeptRows = 20;

    static engine::Ref<ElasticUI> createUI(Size size, TAG kind);
    bool init(Size size, TAG kind);

    // Adds the rows of the last draw.
    void UpdateListBox(int tag = 0);

    bool isExpanded() const { return expanded_; }
    bool isMoving() const { return moving_; }
    bool isBusy() const { return busy_; }
    int rowCount() const;
    com::tavelin::UiListBox* list() const { return list_; }
    Rect clipRect() const { return clip_; }
    int slideState() const { return slideState_; }

    void setPosition(Vec2 point) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void uiSetup();
    void onButtondown(engine::Node* button) override;
    void shousuo(float dt);
    void zhangkai(float dt);
    void setStencil(float bottom);
    void scheduleUpdateListBox(float dt);
    void notifyGemInfo(const NetworkState* state);
    void recomputeClip();
    void showButtons();

    int rowsAdded_ = 0;
    std::map<int, int> pending_;  ///< Goods id -> entries of the last draw.
    bool moving_ = false;
    bool busy_ = false;
    bool expanded_ = true;
    Vec2 touchStart_;
    float expandedHeight_ = 0;
    Size size_;
    com::tavelin::ScissorLayer* scissor_ = nullptr;
    Rect clip_;
    TAG kind_ = kRareList;
    int slideState_ = 0;
    engine::StencilNode* clipper_ = nullptr;
    float halfHeight_ = 0;
    com::tavelin::UiListBox* list_ = nullptr;
};

}  // namespace oblin
