// A player's character: the hero, whom the HUD drives with messages, or somebody else, whom the server does.
#pragma once

#include <cstdint>

#include "world/entity/DynamicEntity.h"
#include "world/entity/PlayerStates.h"

namespace oblin {

class PlayerNameInfoWidget;

enum class AttackLevel { None = 0, First = 1, Second = 2, Third = 3 };

class Player : public DynamicEntity {
public:
    // Null when the body package does not load. The caller registers, places and adds it.
    static engine::Ref<Player> createPlayer(int id, std::string_view animation, PlayerEntityType type, bool flip);
    bool init(int id, std::string_view animation, PlayerEntityType type, bool flip);

    // Takes the hero's attributes from the player model.
    void initEntityInfo();
    PlayerEntityType getPlayerEntityType() const { return type_; }
    void setPlayerEntityType(PlayerEntityType type) { type_ = type; }

    StateMachine<Player>& getStateMachine() { return states_; }
    // hero->enterState<PlayerStateReady>()
    template <class NewState>
    void enterState() {
        states_.start(NewState::instance());
    }
    // A revival: heals in full as well.
    void changeToReadyState() override;

    bool handleMessage(const Message& message) override;
    bool handleSyncDataMessage(const Message& message) override;
    // Combo, morale and invincibility. The fight layer calls it once a frame.
    void update(float dt) override;
    void landingCallback() override { sendToSelf(MessageId::PlayerLanded); }

    // ---- Attacks.
    // Advances the combo and gives its skill id, or 0.
    int startNormalAttack();
    void sendAttack() override;
    void onAttackEffective(DynamicEntity& target) override;
    AttackLevel getAttackLevel() const { return attackLevel_; }
    void setAttackLevel(AttackLevel level) { attackLevel_ = level; }
    std::int64_t attackStartTime() const { return attackStartTime_; }
    // The next step of the combo starts now.
    void attackStart();
    // Whether another player's normal attack came as the follow-up of his last one.
    bool isFollowAttackEnable() const { return followAttack_; }
    void setFollowAttackEnable(bool enabled) { followAttack_ = enabled; }
    // The hits landed in a row; setting it tells the HUD.
    int getAttackCount() const { return attackCount_; }
    void setAttackCount(int count);
    void clearAttackCount() { setAttackCount(0); }
    // A second jump in the air: kept with the hero, though no move of his asks for it.
    bool getCanJumpTwice() const { return canJumpTwice_; }
    void setCanJumpTwice(bool can) { canJumpTwice_ = can; }
    bool getIsJumpSecondTime() const { return jumpSecondTime_; }
    void setIsJumpSecondTime(bool second) { jumpSecondTime_ = second; }
    // -1 for an empty slot.
    int getSkillIDByPos(int slot) const;

    // For three seconds from the next frame on.
    void becomeInvincible() { invincible_ = true; }
    void setMoraleRegeneration(bool on) { regeneratesMorale_ = on; }

    // ---- Name plate.
    // From the player model, or from the list of the map's players.
    void createNameInfo();
    void setNameInfo(std::string_view name, int titleId, int level, bool isMe);
    void setTitle(int titleId);
    PlayerNameInfoWidget* getNameInfo() const { return namePlate_; }
    std::vector<HeadWord> headWords() const override;

    // ---- Effects.
    void playLevelUpAnimation();
    void playEffectAnimation();
    void removeLevelUpAnimation();
    void removeTaskAnimation();
    void displaySupplyEffect(const supplyAddHSP& supply);
    void createKilledIcon() { showStatusIcon("12701015"); }
    void createFightingIcon() { showStatusIcon("900161"); }
    void destroyFightingIcon();
    void setUiBecomeGhost(bool ghost);
    void setPlayerDisappear(bool gone) { setVisible(!gone); }
    // Kept for the guild war's map.
    int getFightingTimeState() const { return fightingTimeState_; }
    void setFightingTimeState(int state) { fightingTimeState_ = state; }

private:
    bool walk(Vec2 step);
    bool normalAttack();
    bool useSkill(int skillId);
    bool replaySkill(int skillId, int senderId);
    void replayStagger(int senderId);
    void takeSupply(const supplyAddHSP& supply);
    void checkHit(int attackerId);
    void react(const HitReaction& reaction);
    void recordDone(int code);
    void stepInvincibility();
    void showStatusIcon(std::string_view pictureName);

    StateMachine<Player> states_{*this, PlayerStateReady::instance()};
    PlayerEntityType type_ = PlayerEntityType::None;
    AttackLevel attackLevel_ = AttackLevel::None;
    PlayerNameInfoWidget* namePlate_ = nullptr;
    engine::Node* statusIcon_ = nullptr;
    std::int64_t attackStartTime_ = 0;
    bool followAttack_ = false;
    bool canJumpTwice_ = true;
    bool jumpSecondTime_ = true;
    std::int64_t lastLandedHit_ = 0;
    int attackCount_ = 0;
    int fightingTimeState_ = 0;
    bool attackSent_ = false;
    bool attackCountCleared_ = false;
    bool invincible_ = false;
    bool invincibilityShown_ = false;
    bool regeneratesMorale_ = true;
};

}  // namespace oblin
