// One pet in the war-pet list: its head in a frame, its name, the mark of the pet in battle and the frame of the
// selected cell, which follow the list's notifications.
#pragma once

#include "engine/scene/Node.h"
#include "ui/Screen.h"

namespace oblin {

class CWarPetListDetail : public Screen<engine::Node> {
public:
    static constexpr int kBattleMark = 2;
    static constexpr int kSelection = 3;
    static constexpr Size kSize{148, 87};

    /// Its user data is the index of the cell that holds it.
    bool init(int uniqueId, bool selected);

    int uniqueId() const { return uniqueId_; }
    bool isSelected() const { return selected_; }
    bool showsBattleMark() const;

private:
    void onSelectCell(const int* index);
    void onSetBattle(const int* uniqueId);

    int uniqueId_ = 0;
    bool selected_ = false;
};

}  // namespace oblin
