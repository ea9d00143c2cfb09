// The rank screen's top strip: its title between gems.
#pragma once

#include "ui/Screen.h"

namespace oblin {

class XianZhiTopWidget : public Screen<engine::Node> {
public:
    bool init();
};

}  // namespace oblin
