// The war pets: the list of those the player owns, each one's figures and skills, and which of them walks behind the
// hero and which fights beside him. Every change waits for the server's word.
#pragma once

#include "model/pets/CWarPetInfo.h"
#include "screens/common/ScreenRoles.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class Button;
class CWarPetListWidget;
class WarPetTrainingPanel;
class WarPetStrengthPanel;
struct NetworkState;
struct PetStatusChange;

class CWarPetUILayer : public BaseGameUILayer, public WarPetScreen, public TabDelegate {
public:
    enum Tag {
        kInfoPanel = 1,
        kHelp = 5,
        kFirstSkill = 6,
        kStopFollowing = 16,
        kFollow = 17,
        kRelease = 18,
        kGoToBattle = 19,
        kLeaveBattle = 20,
        kList = 21,
        kAnimation = 22,
        kNameTitle = 23,
        kName = 24
    };

    bool init();

    void refreshYBAndCoin() override;
    void onButtondown(engine::Node* button) override;
    void onTabButtonDown(unsigned index) override;
    void onWarningOpation(int kind) override;

    /// The pet of the selected cell, as the screen shows it.
    const CWarPetStruct& shownPet() const { return pet_; }
    CWarPetListWidget* list() const { return list_; }

private:
    void onOpened() override;
    void onClosing() override;

    void buildInfoPanel();
    void rebuildList();
    void setPetInfo(const int* uniqueId);
    void showStatusButtons(int status);
    void showSkills();
    void showHelp();
    void showSkillTip(const Button& button);
    void askStatus(PetAction action);
    void askRelease();

    void onPetList(const NetworkState* state);
    void onStatusChanged(const NetworkState* state);
    void setWarPetStatus(const PetStatusChange& change, int requested);

    void showTab(unsigned index);
    void releaseAllAni();

    Node* info_ = nullptr;
    WarPetTrainingPanel* training_ = nullptr;
    WarPetStrengthPanel* strength_ = nullptr;
    Node* name_ = nullptr;  ///< Its caption.
    CWarPetListWidget* list_ = nullptr;
    CWarPetStruct pet_;
};

}  // namespace oblin
