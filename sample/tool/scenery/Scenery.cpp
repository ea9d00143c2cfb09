#include "scenery/Scenery.h"

namespace sample {

Styles sceneryStyles() {
    return {};
}

}  // namespace sample
