// Everybody who walks the city beside the hero: the other players, their pets and his own.
#pragma once

#include "core/notify/Observing.h"
#include "engine/scene/Node.h"

namespace oblin {

class BaseGameLayer;
class Player;
struct CPlayerInfo;

class CityCrowd : public Observing<engine::Node> {
public:
    // The hero is on the map already.
    bool init(BaseGameLayer& map);

    // Keeps the hero's pet at his heels; once a frame.
    void checkMyWarPet();

private:
    void playersRefresh();
    void admit(int uid, const CPlayerInfo& other, bool hidden);
    void dismiss(int uid);
    void replacePet(const Player& owner, int petId, std::string_view ownerName);

    void onPushPosResp(const NetworkState* state);
    void onPushBroadcastResp(const NetworkState* state);
    void onExchangeWarPetState(const int* petId);

    void updateWarPetPos();
    void updateOtherWarPetPos();

    BaseGameLayer* map_ = nullptr;
};

}  // namespace oblin
