// A supply on the battlefield: a box that drops an item when it is struck, or an item that the hero picks up by
// stepping on it. It steps itself.
#pragma once

#include <map>
#include <string>

#include "world/entity/BaseGameEntity.h"

namespace oblin {

enum class SupplyKind { Box = 1, Life = 2, Morale = 3, Time = 4 };

// A row of "tbl_supply_config".
struct SupplyAnim {
    int id = 0;
    Rect area;           // where it is struck or picked up, relative to the supply
    std::string effect;  // a box's "item:rate;item:rate", an item's percentage
};

// A box's effect as item -> rate; entries that are not two fields are left out, and a rate below 0 counts as 0.
std::map<int, int> parseDropRates(std::string_view list);

class Supplement : public BaseGameEntity {
public:
    enum class State { New, BoxStanding, BoxBreaking, OnTheGround, Used };

    // Its entity id is the supply's until the caller gives it a counted one.
    static engine::Ref<Supplement> create(int supplyId, Vec2 position);
    bool init(int supplyId, Vec2 position);

    bool handleMessage(const Message& message) override;
    void update(float dt) override;

    State state() const { return state_; }
    SupplyKind kind() const { return kind_; }

    // Overlapping or touching.
    static bool isRectCollsion(const Rect& a, const Rect& b) { return a.intersects(b); }
    // The edge counts as inside.
    static bool isInCollsion(Vec2 point, const Rect& rect) { return rect.contains(point); }
    // A broken box's chance of dropping the item of that row: 0 for a row not loaded or not on its list.
    int getToolRateFromID(bool loaded, int id) const;

    // Shows one of its looks: the box, the box breaking, and each item lying there or being used. It also sets the
    // area where it is struck or picked up.
    void playShowAnimation(int index);
    // The item of its kind, lying there.
    void playShowSupplyAnimation();
    // The box has broken: one item of its list comes out by chance, or nothing and the box vanishes.
    void playShowSupplyAnimationByRate();
    void UseSupply();
    // The sprite stops and goes.
    void realseRes();
    // It stays in the registry.
    void releaseResAndRemoveFromParent();

private:
    void loadSupplyDataFromDB(int supplyId);
    const SupplyAnim* rowOf(SupplyKind kind) const;

    std::map<SupplyKind, SupplyAnim> rows_;
    std::map<int, int> rates_;  // row id -> chance, from the box's list
    Rect area_;
    engine::Sprite* sprite_ = nullptr;
    SupplyKind kind_ = SupplyKind::Box;
    State state_ = State::New;
};

}  // namespace oblin
