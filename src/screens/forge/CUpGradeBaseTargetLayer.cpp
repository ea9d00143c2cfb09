/*
 * Shows one piece on the forge's board and the text and sparkles that go with it. setInitType lays
 * down the frame and fills lines_ from one of two layouts; before that the entries are null and
 * the text calls pass over them. Text goes through line(), which turns a line number into a label
 * or null, so callers may address a line that their layout lacks.
 */
#include "screens/forge/CUpGradeBaseTargetLayer.h"

#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Color kGreen{0, 255, 0};
constexpr Color kYellow{246, 255, 0};
constexpr float kCentreX = 54;
constexpr int kLineSize = 17;
constexpr float kLineWidth = 124;

struct LineLook {
    float y;
    Color color;
};

// By layout: reinforce has five lines, rebuild and upgrade four.
constexpr std::array<LineLook, 5> kReinforceLines{
    {{94, kWhite}, {72, kWhite}, {51, kGreen}, {30, kYellow}, {10, kYellow}}};
constexpr std::array<LineLook, 4> kRebuildLines{{{90, kWhite}, {65, kWhite}, {41, kGreen}, {16, kYellow}}};

struct Sparkle {
    int tag;
    Frames frames;
};

constexpr Sparkle kLevelUp{3, {"tb_902803", "902803", 1, 7}};
constexpr Sparkle kRebuildStart{4, {"tb_902801", "902801", 1, 5}};
constexpr Sparkle kRebuildEnd{4, {"tb_902802", "902802", 2, 11}};

// Sparkles with the same tag replace each other: both rebuild steps use tag 4, so the second step
// takes the first one's node away. The tag is also the z order, which puts 3 and 4 above the
// picture at 1.
void play(engine::Node& target, const Sparkle& sparkle) {
    target.removeChildByTag(sparkle.tag);
    place(&target, effect(sparkle.frames), CUpGradeBaseTargetLayer::kPicturePlace, sparkle.tag).z(sparkle.tag);
}

}  // namespace

// The scale goes back to 1 first, or a short text after a long one would stay small. A label 155
// wide in a room of 124 gets scale 0.8.
void shrinkToWidth(engine::Label& label, float width) {
    label.setScale(1);
    if (label.width() > width) label.setScale(width / label.width());
}

bool CUpGradeBaseTargetLayer::init() {
    setSize(kSize);
    setAnchor(kMiddle);
    return true;
}

void CUpGradeBaseTargetLayer::setInitType(enumUpgradeType type) {
    type_ = type;
    place(this, picture("9901003"), kPicturePlace);
    // Generic because the two layouts are arrays of different length. With four looks, lines_[4]
    // stays null.
    const auto build = [this](const auto& looks) {
        for (std::size_t index = 0; index < looks.size(); ++index)
            lines_[index] =
                place(this, label("", bold(kLineSize, looks[index].color)), {kCentreX, looks[index].y}).z(1);
    };
    type == enumUpgradeType::Reinforce ? build(kReinforceLines) : build(kRebuildLines);
}

// The pointer is cleared even when no new picture follows, since hasPicture() reads it.
void CUpGradeBaseTargetLayer::setPicture(std::string_view pictureId) {
    if (picture_) picture_->removeFromParent();
    picture_ = nullptr;
    if (!pictureId.empty()) picture_ = place(this, picture(goodsPictureName(pictureId)), kPicturePlace).z(1);
}

// Numbers start at 1, so 0 and 6 give null. Number 5 is in range, yet gives null on a four-line
// layout.
engine::Label* CUpGradeBaseTargetLayer::line(int number) const {
    return number >= 1 && number <= kLines ? lines_[static_cast<std::size_t>(number - 1)] : nullptr;
}

void CUpGradeBaseTargetLayer::setText(int number, std::string_view words) {
    engine::Label* shown = line(number);
    if (!shown) return;
    shown->setText(words);
    shrinkToWidth(*shown, kLineWidth);
}

void CUpGradeBaseTargetLayer::setText1Color(Color color) {
    if (engine::Label* shown = line(1)) shown->setTint(color);
}

// A line that the layout lacks reads the same as a line without words.
std::string_view CUpGradeBaseTargetLayer::textOf(int number) const {
    const engine::Label* shown = line(number);
    return shown ? std::string_view{shown->text()} : std::string_view{};
}

void CUpGradeBaseTargetLayer::clearTexts() {
    for (int number = 1; number <= kLines; ++number) setText(number, "");
}

void CUpGradeBaseTargetLayer::playLevelUpEquipAni() {
    play(*this, kLevelUp);
}

void CUpGradeBaseTargetLayer::playRebuildEquipAniStep1() {
    play(*this, kRebuildStart);
}

void CUpGradeBaseTargetLayer::playRebuildEquipAniStep2() {
    play(*this, kRebuildEnd);
}

}  // namespace oblin
