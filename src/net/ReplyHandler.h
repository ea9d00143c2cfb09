// As much of a reply as the header of a command group needs.
#pragma once

#include <functional>

namespace oblin {

class ProtocolMgr;
using Reply = ProtocolMgr;
using ReplyHandler = std::function<void(const Reply&)>;

}  // namespace oblin
