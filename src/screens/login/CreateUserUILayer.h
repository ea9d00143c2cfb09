// The role screen. The player enters the city with one of the account's heroes, deletes one, or creates one and is
// led through the prologue to its fight. The views show; this class decides, and talks to the server.
#pragma once

#include <functional>

#include "model/login/CCreateRoleInfos.h"
#include "ui/Screen.h"

namespace oblin {

class RoleCreationView;
class RoleSelectionView;
class RoleView;

class CreateUserUILayer : public ScreenLayer {
public:
    bool init();

    // Unless forced, it leaves a name alone that the player has typed.
    void showRandomName(bool forced);
    // Fills `CurInstInfo` for the prologue's fight.
    static void getMonsterInfo();

    void onButtondown(Node* button) override;

private:
    void onExit() override;
    template <class View>
    View* view() const;
    void show(const engine::Ref<RoleView>& view);

    // Choosing a hero.
    void showSelection();
    void select(const CCreateRoleInfo* hero);
    void onSlotPressed(int slot);
    void askToDelete();
    void onOperRolesCompleted(const NetworkState* state);

    // Asking for a slot's hero, which for an empty slot opens the creation.
    void requestRole(int uid);
    void onGetUInfoCompleted(const NetworkState* state);
    void onLineInfoCompleted(const NetworkState* state);
    void recover();
    // Every request of the screen waits with this as its time-out.
    template <class Send>
    void ask(Send send);
    void backToServerList();

    // Creating a hero.
    void showCreation();
    void chooseClass(int occupation);
    void rollName();
    void onRandomNameCompleted(const NetworkState* state);
    void createHero();
    void onRegUserCompleted(const NetworkState* state);

    // Leaving.
    void fadeToBlack(std::function<void()> next);
    void showChapter(std::size_t index);
    static void startPrologueFight();

    engine::Weak<RoleView> view_;  // null between two views
    int selectedUid_ = CCreateRoleInfos::kNoUid;
    int deletedUid_ = CCreateRoleInfos::kNoUid;
    int chosenClass_ = 0;
    bool hasCreatedHero_ = false;
};

}  // namespace oblin
