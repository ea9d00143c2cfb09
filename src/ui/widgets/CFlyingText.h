// The lines that rise from the middle of the screen to name the goods received. Helper::flyText shows them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/Helper.h"

namespace oblin {

struct CFlyingTextInfo {
    // Goods that have no name give an empty white line.
    void initByGoodsID(int goodsId, int count);

    std::string text;
    Color color = kWhite;
};

// The lines start one after another, arrive together, and fade; then the node removes itself.
class CFlyingText : public engine::Node {
public:
    static engine::Ref<CFlyingText> create(std::vector<CFlyingTextInfo> lines, float fontSize = 20,
                                           Vec2 start = Helper::getFlyingTextPos());
    CFlyingText(std::vector<CFlyingTextInfo> lines, float fontSize, Vec2 start);

    void startToFly();
    // That line has arrived.
    void fadeOutAction(std::size_t index);
    void endAll() { removeFromParent(); }

private:
    std::vector<CFlyingTextInfo> lines_;
    std::size_t next_ = 0;
    float fontSize_;
    Vec2 start_;
};

}  // namespace oblin
