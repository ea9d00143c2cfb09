// The way out when the game cannot go on.
#pragma once

#include <string>

namespace oblin {

// Shows the host's message box and ends the game at its next frame. The caller goes on until then.
void stopWithMessage(const std::string& message, const std::string& title);

}  // namespace oblin
