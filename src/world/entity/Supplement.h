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
    // It stays in the registry.
    void releaseResAndRemoveFromParent() { removeFromParent(); }

private:
    void loadSupplyDataFromDB(int supplyId);
    void show(SupplyKind kind);
    void dropItem();
    void UseSupply();
    Rect area() const;

    std::map<SupplyKind, SupplyAnim> rows_;
    engine::Sprite* sprite_ = nullptr;
    SupplyKind kind_ = SupplyKind::Box;
    State state_ = State::New;
};

}  // namespace oblin
