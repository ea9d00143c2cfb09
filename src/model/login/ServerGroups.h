// The ranges of server numbers that the tabs of the server screen stand for.
#pragma once

#include <span>
#include <vector>

#include "model/login/ServiceInfo.h"

namespace oblin {

struct ServerGroup {
    int id = 0;
    int firstNumber = 0;
    int lastNumber = 0;
};

/// Servers are numbered from 1, beginning with the lowest group. The result begins with the highest, the newest.
std::vector<ServerGroup> groupServers(std::span<const ServiceInfo::Info> servers);

}  // namespace oblin
