// An award's icon, centred on its position, that opens the item's tip when it is tapped.
#pragma once

#include <string_view>

#include "model/activity/LotteryAward.h"
#include "ui/layout/Group.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

class Button;

class MyActionSprite : public Group, public ButtonDelegate, public GameTipDelegate {
public:
    // A bare picture file; setGoodsId says which tip it opens.
    static engine::Ref<MyActionSprite> createSprite(std::string_view pictureFile);
    // In its slot. Null when the goods have no picture.
    static engine::Ref<MyActionSprite> createSprite(const LotteryAward& award);
    bool init(std::string_view pictureFile);
    bool init(const LotteryAward& award);

    const LotteryAward& award() const { return award_; }
    void setGoodsId(int goodsId) { award_.goodsId = goodsId; }
    Button& button() const { return *button_; }

    void addNumToBtn(int count);
    // Only a cell with a slot goes grey.
    void setGreyColor();
    // In the cell's parent.
    Vec2 getBtnPostion() const;

    // On the screen.
    void setTipShowPos(Vec2 point) { tipPoint_ = point; }
    Vec2 tipShowPos() const { return tipPoint_; }
    void showItemTips(Vec2 point);
    // Where the last touch on the screen began.
    Vec2 lastTouchPoint() const { return lastTouchPoint_; }

    void onButtondown(Node*) override { showItemTips(tipPoint_); }
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    LotteryAward award_;
    Button* button_ = nullptr;
    Node* slot_ = nullptr;
    Vec2 tipPoint_;
    Vec2 lastTouchPoint_;
};

}  // namespace oblin
