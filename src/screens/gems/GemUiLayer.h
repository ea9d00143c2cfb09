// The gem draw: four kinds, each a big button with the count of its tokens, a disc in the middle that plays the draw,
// and a list at each side. A kind is drawn with its tokens, or for yuanbao once the player has agreed to the price.
// The goods drawn burst from the disc one after another and fly to the bag button. One draw at a time.
#pragma once

#include <optional>
#include <vector>

#include "model/equipment/GemInfo.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

namespace engine {
class Sprite;
}

class ElasticUI;
struct NetworkState;

class GemUiLayer : public BaseGameUILayer {
public:
    static constexpr int kKinds = 4;
    enum class Tag { Bag = 4, Close = 5, Badge = 10, Count = 11, Disc = 20, Burst = 21, Left = 22, Right = 23 };
    static constexpr int kSpinTag = 0;

    static engine::Ref<GemUiLayer> createUI() { return engine::create<GemUiLayer>(); }
    bool init();

    // Tags 0 to 3 the kinds, 4 the bag, 5 close.
    void onButtondown(engine::Node* button) override;

    bool isDrawPending() const { return sent_.has_value(); }
    bool isDiscRunning() const { return discRunning_; }
    ElasticUI* leftList() const { return left_; }
    ElasticUI* rightList() const { return right_; }
    engine::Node* kindButton(int kind) const;

private:
    void notifyInfo(const NetworkState* state);
    void notifyGetGem(const NetworkState* state);
    void selectData(GemInfo::TlInfo& kind);
    void setUp();
    void setNumbers();
    void Show(int kind);
    // Sends the draw of a kind; the node's own drawing keeps its name beside it.
    using BaseGameUILayer::draw;
    void draw(int kind, bool priced);
    void afterInOpen();
    void RunPageAction();
    void ActionBurst();
    void ActionBurstEnd();
    void closeYuanpan();
    void openBag();

    ElasticUI* left_ = nullptr;
    ElasticUI* right_ = nullptr;
    engine::Sprite* disc_ = nullptr;
    engine::Sprite* burst_ = nullptr;
    bool discRunning_ = false;
    int burstsLeft_ = 0;
    std::vector<GemInfo::NewInfo> display_;
    std::optional<int> sent_;  ///< The kind whose draw awaits its answer.
};

}  // namespace oblin
