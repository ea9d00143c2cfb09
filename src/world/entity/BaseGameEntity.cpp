/*
 * Hangs a picture at an entity's feet, beneath its other parts, or gives null when there is no
 * such frame.
 */
#include "world/entity/BaseGameEntity.h"

#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {

engine::Sprite* BaseGameEntity::addUnderfoot(std::string_view pictureName) {
    const engine::FramePtr frame = pictureFrame(pictureName);
    if (!frame) return nullptr;
    return place(this, picture(frame), {0, 4}).z(kUnderfootZ);
}

}  // namespace oblin
