/*
 * Takes the stage's design size once, at construction, with the middle as pivot.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Stage.h"

namespace oblin::engine {

Layer::Layer() {
    Node::setSize(Stage::instance().designSize());
    Node::setAnchor({0.5f, 0.5f});
    setIgnoresAnchor(true);
}

}  // namespace oblin::engine
