// A war pet: in the city it follows its owner and chats, in a fight it appears beside the hero to cast its skill.
#pragma once

#include "world/entity/DynamicEntity.h"

namespace oblin {

namespace engine {
class Label;
}

class CWarPet : public DynamicEntity {
public:
    // Both register the pet, and give null when there is none to make. The caller places and adds it.
    // `id` is the pet's own: minus its owner's.
    static engine::Ref<CWarPet> createWarPet(int id, int quality, std::string_view name, std::string_view animation,
                                             PlayerEntityType ownerClass, float scale, bool flip);
    static engine::Ref<CWarPet> createFightingWarPet();
    bool init(int id, std::string_view animation);

    bool handleMessage(const Message& /*message*/) override { return true; }
    PlayerEntityType getPlayerEntityType() const { return ownerClass_; }
    void setPlayerEntityType(PlayerEntityType type) { ownerClass_ = type; }
    void setWarPetDisappear(bool gone) { setVisible(!gone); }
    void setNameColor(int quality);

    // ---- In a fight.
    void runWarPetSkill();
    void sendAttack() override;
    void startSkillCall() override { playSkillEffect(); }
    void endSkillCall() override { playSkillEffect(); }

    // ---- In the city. A line shows 3.2 seconds after beginToChat(), and for as long.
    void beginToChat();
    void setWarPetChat(std::string_view words, bool show);

    std::vector<HeadWord> headWords() const override;

private:
    void createNameInfo(std::string_view name, int quality);
    void createWarPetChat();
    void updateChatting();
    void playSkillEffect();
    Vec2 namePoint() const;
    Vec2 bubblePoint() const;
    void keepBubbleOnScreen();

    PlayerEntityType ownerClass_ = PlayerEntityType::None;
    engine::Label* name_ = nullptr;
    engine::Node* bubble_ = nullptr;
    engine::Label* chat_ = nullptr;
    bool chatting_ = false;
};

}  // namespace oblin
