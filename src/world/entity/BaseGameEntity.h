// Anything that stands on a map: a node with an id, which receives messages.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "world/entity/EntityTypes.h"
#include "world/entity/Message.h"

namespace oblin {

namespace engine {
class Sprite;
}

// A name, title, mark or bubble over an entity's head.
struct HeadWord {
    engine::Node* node = nullptr;
    bool bubble = false;
};

class BaseGameEntity : public engine::Node {
public:
    static constexpr std::string_view kShadowPicture = "10000/shadow.png";

    // Messages find their receiver by id alone, so counted ids start far above those of players.
    static inline int m_nextID = 1'000'000'000;
    static int nextID() { return ++m_nextID; }

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    void initAutomaticID() { id_ = nextID(); }

    // Whether the message was used.
    virtual bool handleMessage(const Message& message) = 0;

    // Given relative to the entity, read on the map.
    virtual Rect getEntityRect() const { return entityRect_.moved(position()); }
    void setEntityRect(const Rect& rect) { entityRect_ = rect; }

    // What it shows over its head, which the city draws above every body.
    virtual std::vector<HeadWord> headWords() const { return {}; }

    engine::Sprite* getShadowSprite() const { return shadow_; }
    void createShadow(std::string_view pictureFile = kShadowPicture) { shadow_ = addUnderfoot(pictureFile); }

    // Public, because the fight layers step their heroes and monsters themselves.
    void update(float /*dt*/) override {}

protected:
    static constexpr int kUnderfootZ = -10;

    // Null for a missing picture.
    engine::Sprite* addUnderfoot(std::string_view pictureName);

private:
    Rect entityRect_;
    engine::Sprite* shadow_ = nullptr;
    int id_ = -1;
};

}  // namespace oblin
