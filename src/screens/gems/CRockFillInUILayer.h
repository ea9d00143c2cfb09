// The panel beside the bag on which the hero sets gem rocks into the four holes of a worn piece and takes them out.
// A rock's tip sets one; the tip of a filled hole takes it out. One move at a time: the answer is applied to the piece,
// the rock and the hole that were sent.
#pragma once

#include <optional>

#include "screens/common/ScreenRoles.h"
#include "screens/gems/RockPanelLayer.h"

namespace oblin {

struct CEquipInfo;
struct NetworkState;

class CRockFillInUILayer : public RockPanelLayer, public RockFillInScreen {
public:
    enum class Tag { FirstHole = 1, FirstIcon = 6, Piece = 12, Selection = 13, TakeOut = 14 };
    static constexpr int kHoles = 4;

    bool init();

    bool fillInRock(int type, int grade) override;
    void unloadRock();
    // Null when none is selected.
    int selectedPosition() const { return position_; }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    struct Move {
        bool filling = true;
        int type = -1;
        int grade = 0;
        int instanceId = -1;
    };

    void setOpenFlag(bool open) override;
    void onLeaving() override;

    void setSelEquipInfo(int position, Vec2 point);
    void showRockTips(int hole, Vec2 point);
    void drawRock(const std::string& pictureId, int hole);
    void onEvent(const NotifyData* event);
    void onMoved(const NetworkState* state);
    void applyFill(CEquipInfo& piece, const Move& move);
    void applyTakeOut(CEquipInfo& piece, const Move& move);

    int position_ = -1;
    int instanceId_ = -1;
    int tipType_ = -1;
    int tipGrade_ = 0;
    std::optional<Move> sent_;  ///< The move awaiting its answer.
};

}  // namespace oblin
