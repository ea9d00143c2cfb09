// The skill panel: the hero's active skills with the four slots that the fight's buttons show, and his passive ones.
// Every change is the server's to grant; a refusal leaves the lists and the slots as they were.
#pragma once

#include "engine/controls/TableView.h"
#include "model/skill/SkillRules.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class TabButton;
class Button;
struct NetworkState;
struct Skill_LevelUp;

class PlayerSkillUILayer : public BaseGameUILayer,
                           public TabDelegate,
                           public engine::TableSource,
                           public engine::TableViewDelegate {
public:
    enum Page { Active = 0, Passive = 1 };
    enum class Tag { FirstSlot = 115, Description = 119, Table = 120 };

    bool init();

    int pageIndex() const { return pageIndex_; }
    int selectedSkill() const { return selectedSkill_; }
    const SkillList& activeSkills() const { return activeSkills_; }
    const SkillList& passiveSkills() const { return passiveSkills_; }
    const SkillSlots& slotSkills() const { return slotSkills_; }

    void onTabButtonDown(unsigned index) override;
    void onButtondown(engine::Node* button) override;

    Size cellSize() const override { return {293, 76}; }
    int rowCount() const override;
    engine::Ref<engine::TableCell> cellAt(engine::TableView& table, int row) override;
    void onCellTapped(engine::TableView& table, engine::TableCell& cell) override;

private:
    void onOpened() override;
    void onClosing() override;

    SkillList* currentSkills();
    // The row of the skill in the list, -1 when absent.
    static int getSkillIdxByID(const SkillList& list, int id);
    // In the shown list, and then in the other.
    BasicSkillInfo* skillById(int id);
    // In the shown list only.
    int getCurrentSkillsIdxByID(int id);
    void getSkillLlistFromServer();
    // What the panel asks for once it stands.
    void initSkillsFromOutside();

    // The page shown, of the two; null between them.
    engine::Node* page() const { return activePage_ ? activePage_ : passivePage_; }
    void cleanPage();
    void initActiveSkillPage();
    void initPassiveSkillPage();
    void addTable(Size size, Vec2 at);
    engine::Ref<engine::TableCell> skillCellAtIndex(int row);
    engine::Ref<engine::TableCell> createCell(const BasicSkillInfo& skill);
    void createDescribeSprite();
    void setupActiveSkillButtons();
    void showSlotIcons();
    void updateSkillView();
    void showSkillInfo(int id);
    void showButtonsFor(int id);

    void levelUp();
    void onClickEquip(int slot);
    void takeOff();
    void equipSkillInView(int id);
    void equipSkill(int id, int slot, int type);
    void levelUpSkill(int id);
    void restoreSlots();

    void onEvent(const NotifyData* event);
    void onList(const SkillInfoList* list);
    void onEquipped(const NetworkState* state);
    void onLevelUp(const Skill_LevelUp& result);

    SkillList activeSkills_;
    SkillList passiveSkills_;
    SkillList beforeEquip_;  ///< The active list as it stood when a slot change was asked for.
    SkillSlots slotSkills_{-1, -1, -1, -1};
    TabButton* tabs_ = nullptr;
    engine::Node* activePage_ = nullptr;
    engine::Node* passivePage_ = nullptr;
    engine::TableView* table_ = nullptr;
    Button* levelUpButton_ = nullptr;
    Button* equipButton_ = nullptr;
    Button* takeOffButton_ = nullptr;
    Button* passiveLevelUpButton_ = nullptr;
    int pageIndex_ = -1;
    int selectedSkill_ = -1;
    bool equipPending_ = false;
};

}  // namespace oblin
