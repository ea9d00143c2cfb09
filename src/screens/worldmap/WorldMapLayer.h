// The map of the world, over the whole screen. A press on one of its cities travels there.
#pragma once

#include "ui/BaseGameUILayer.h"

namespace oblin {

struct ButtonLook;

class WorldMapLayer : public BaseGameUILayer {
public:
    // The usual map, with its close button; its cities follow with the server's answer.
    static engine::Ref<WorldMapLayer> open();

    // The layer puts itself on the running scene.
    static engine::Ref<WorldMapLayer> create(Vec2 corner, std::string_view pictureFile);
    bool init(Vec2 corner, std::string_view pictureFile);
    void createCloseButton(Vec2 at, const ButtonLook& look);
    void postGetWorldInfo();

private:
    void onWorldInfoAnswered(const NetworkState* state);
    void addCity(int cityId);
    void onDispose() override;
};

}  // namespace oblin
