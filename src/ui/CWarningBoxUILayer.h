// The box that asks before something is paid for, and the memory of where the player asked not to be asked again.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Singleton.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

// For this run only.
class CWarningInfo : public Singleton<CWarningInfo> {
public:
    bool isShowConsumerWarning(int screenTag, int kind) const { return !silenced_.contains({screenTag, kind}); }
    void silence(int screenTag, int kind) { silenced_.emplace(screenTag, kind); }

private:
    std::set<std::pair<int, int>> silenced_;
};

struct CWarningLabel {
    // "255,0,0##red words&&255,255,255##white words". What is malformed reads as 0 or as no words.
    static std::vector<CWarningLabel> parse(std::string_view coloredText);

    Color color;
    std::string text;
};

// Add it to a panel or another SpendingListener: OK calls its onWarningOpation(kind).
class CWarningBoxUILayer : public BaseGameUILayer {
public:
    enum class Tag { Ok = 10, Cancel = 11, TickBox = 12, TickMark = 13, FirstSegment = 100 };

    static engine::Ref<CWarningBoxUILayer> create(std::string_view coloredText, int kind);
    bool init(std::string_view coloredText, int kind);

    void autoPosition();
    void onButtondown(engine::Node* button) override;

    // A tag of 0 is none. The label is anchored at its left middle; the sprite goes on the box without a parent.
    engine::Label* createLabel(std::string_view words, Color color, Vec2 at, float fontSize, int z,
                               engine::Tag tag = 0);
    engine::Sprite* createSprite(std::string_view name, Vec2 at, Vec2 anchor, int z, engine::Node* parent = nullptr,
                                 engine::Tag tag = 0);
    Button* createButton(Vec2 at, std::string_view name, std::string_view title, engine::Tag tag, int z);
    // Of every layer below the node, but for this box.
    void setBtnTouchEnable(engine::Node* node, bool enabled);

private:
    void onOpened() override { setBtnTouchEnable(parent(), false); }
    void onClosing() override { setBtnTouchEnable(parent(), true); }

    void buildQuestion(std::string_view coloredText);
    void accept();
    void setTicked(bool ticked);

    int kind_ = 0;
    bool ticked_ = false;
};

}  // namespace oblin
