// What the socket client hands to the main thread: a frame, the result of a connect, or the loss of the connection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace oblin::tvel {

struct TvelResponse {
    enum class Kind { Reply, Push, Connected, Lost };

    Kind kind = Kind::Reply;
    bool success = false;
    int command = -1;
    std::vector<std::uint8_t> frame{};  ///< header included
    std::string error{};
};

}  // namespace oblin::tvel
