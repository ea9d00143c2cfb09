// The panel beside the bag on which three gem rocks of a kind become one of the next grade. A rock's tip puts its
// kind into the box; the server merges, and the panel edits the rock store and shows the new rock.
#pragma once

#include <optional>

#include "screens/common/ScreenRoles.h"
#include "screens/gems/RockPanelLayer.h"

namespace oblin {

struct Frames;
struct NetworkState;

class CRockMergeUILayer : public RockPanelLayer, public RockMergeScreen {
public:
    enum class Tag { ResultName = 1, ResultEffect = 2, Merge = 3, FirstRock = 5, Merged = 8, FirstEffect = 9 };

    bool init();

    void putRockInBox(int rockKey) override;
    bool isReady() const { return ready_; }

private:
    struct Kind {
        int type = -1;
        int grade = 0;
    };

    void setOpenFlag(bool open) override;

    void mergeRock();
    void setRockDetail(int type, int grade);
    void clearBox();
    void playMergeEffect();
    void createAni(const Frames& frames, Vec2 point, int tag);
    void onEvent(const NotifyData* event);
    void onMerged(const NetworkState* state);

    bool ready_ = false;
    Kind box_;
    std::optional<Kind> sent_;  ///< The merge awaiting its answer; one at a time, for as long as the panel lives.
};

}  // namespace oblin
