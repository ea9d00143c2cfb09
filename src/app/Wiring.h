// The one place that knows every layer: it fills the tables and installs the interfaces through which the lower layers
// reach the higher ones.
#pragma once

namespace oblin {

void wireUp();

}  // namespace oblin
