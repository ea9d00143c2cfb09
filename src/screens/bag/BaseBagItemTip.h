// The builder of the item tips: coloured lines and buttons in a tip panel that stands on the running scene, one at a
// time. Each kind of goods fills it in a leaf of its own. A tip keeps its own copy of the grid it describes, since the
// page that held the grid may be replaced while the tip is open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"
#include "model/bag/BagInfo.h"
#include "ui/ItemTips.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

class Button;
class GameTipsWidget;

struct BagItemTipText {
    Color color = kWhite;
    std::string prefix;
    std::string body;
    std::string suffix;
};

// What the screens that open tips see of one.
class PlayerBagItemTip : public engine::Layer {
public:
    // Beside what was touched, in place of any tip that is open.
    virtual void showTip(Vec2 point, Size touchedSize) = 0;
    virtual void hideTip() = 0;
    // Describes the grid anew where the tip was last shown.
    virtual void update(const BagPageItemInfo& item) = 0;
};

class BaseBagItemTip : public PlayerBagItemTip, public ButtonDelegate {
public:
    static constexpr int kTag = ItemTips::kTag;

    void showTip(Vec2 point, Size touchedSize) override;
    void hideTip() override;
    void update(const BagPageItemInfo& item) override;

    const std::vector<BagItemTipText>& lines() const { return lines_; }
    const BagPageItemInfo& item() const { return item_; }

    void onButtondown(engine::Node* button) final;
    // The panel closes itself at a touch outside it, and the tip goes with it.
    void onChildRemoved(engine::Node& child) override;

protected:
    BaseBagItemTip(GameTipDelegate* delegate, BagPageItemInfo item);

    // Fills the lines and the buttons, which clearTipInfo() has emptied.
    virtual void initTipInfo() = 0;
    void clearTipInfo();
    // The tip hides itself afterwards unless this says otherwise.
    virtual bool onPressed(int /*tag*/) { return true; }

    void addLine(std::string body, Color color = kWhite, std::string prefix = {}, std::string suffix = {});
    void addButton(std::string_view caption, int tag, bool dark = false);
    void addPriceLine(int price, Color color);
    void addLevelLine(int level, Color color);
    void addDescription(const std::string& description);
    // The waiting layer of a tip's requests.
    void waitForAnswer() const;
    int wireGrid() const { return BagPlace{item_.page, item_.gridIndex}.grid(); }

private:
    std::vector<BagItemTipText> lines_;
    std::vector<engine::Ref<Button>> buttons_;
    DelegatePtr<GameTipDelegate> tipDelegate_;
    BagPageItemInfo item_;
    engine::Node* tipWidget_ = nullptr;
    Vec2 keptPoint_;
    Size keptSize_;
    int waitTime_ = 0;
    std::string waitText_;
};

// A tip whose buttons a screen that only shows the goods leaves out.
class OptionalActionsTip : public BaseBagItemTip {
public:
    OptionalActionsTip(GameTipDelegate* delegate, BagPageItemInfo item, bool withActions)
        : BaseBagItemTip(delegate, std::move(item)), withActions_(withActions) {}

protected:
    bool withActions_;
};

}  // namespace oblin
