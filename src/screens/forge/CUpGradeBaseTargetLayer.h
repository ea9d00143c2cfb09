// The piece on the forge's board: a slot frame with the piece's picture and up to five lines under it, and the short
// sparkles of a reinforce or a rebuild.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Node.h"
#include "model/goods/GoodsRecords.h"

namespace oblin {

namespace engine {
class Label;
}

// Words that stand beside others shrink rather than run into them.
void shrinkToWidth(engine::Label& label, float width);

class CUpGradeBaseTargetLayer : public engine::Node {
public:
    static constexpr Size kSize{108, 180};
    static constexpr Vec2 kPicturePlace{54, 140};
    static constexpr int kLines = 5;

    bool init();
    // Builds the lines of that layout; once, after create.
    void setInitType(enumUpgradeType type);

    // Replaces the picture shown; an empty id shows none.
    void setPicture(std::string_view pictureId);
    bool hasPicture() const { return picture_ != nullptr; }
    // Line 1 to 5; nothing for a line that the layout lacks.
    void setText(int line, std::string_view words);
    void setText1Color(Color color);
    std::string_view textOf(int line) const;
    void clearTexts();

    void playLevelUpEquipAni();
    void playRebuildEquipAniStep1();
    void playRebuildEquipAniStep2();

private:
    engine::Label* line(int number) const;

    enumUpgradeType type_ = enumUpgradeType::Reinforce;
    engine::Node* picture_ = nullptr;
    std::array<engine::Label*, kLines> lines_{};
};

}  // namespace oblin
