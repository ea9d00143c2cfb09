// The plate over a player: a line that alternates between two texts, and a title above it.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Node.h"

namespace oblin {

namespace engine {
class Label;
}

class PlayerNameInfoWidget : public engine::Node {
public:
    static engine::Ref<PlayerNameInfoWidget> createNameInfo();
    bool init();

    // A player's name as his plate shows it: control characters as blanks, and cut where it would stretch the plate
    // far past his figure. Any name the role screen lets a player type stands whole.
    static std::string fitName(std::string_view typed);

    void setFirstLineInfo(std::string first, std::string second);
    void setFirstLineInfoColor(Color color);
    Color firstLineInfoColor() const;
    // A title is words or a picture; each replaces the other.
    void setTitleInfo(std::string_view title);
    void setTextureTitleInfo(std::string_view pictureName);
    void setTitleInfoColor(Color color);

    void visit(engine::Renderer& renderer, const Affine& parentWorld) override;

private:
    void step();

    std::array<std::string, 2> lines_;
    std::size_t nextLine_ = 0;
    engine::Label* line_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Node* titlePicture_ = nullptr;
};

}  // namespace oblin
