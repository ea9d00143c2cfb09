// The real renderer's surface, without a display or a sound device.
#pragma once

namespace oblin::test {

// Opens it on the first call. It stays until the process ends: an unloaded driver would show up as a leak.
void openOffscreenWindow();

}  // namespace oblin::test
