#include "core/Stop.h"

#include "engine/scene/Stage.h"

namespace oblin {

// The message goes out before the stage is told to end.
void stopWithMessage(const std::string& message, const std::string& title) {
    engine::Stage::instance().showMessage(title, message);
    engine::Stage::instance().end();
}

}  // namespace oblin
