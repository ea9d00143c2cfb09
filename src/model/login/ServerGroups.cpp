/*
 * Counts the servers of each group and lays the counts end to end as number ranges, whatever the
 * order of the input.
 */
#include "model/login/ServerGroups.h"

#include <algorithm>
#include <map>

namespace oblin {

std::vector<ServerGroup> groupServers(std::span<const ServiceInfo::Info> servers) {
    std::map<int, int> counts;
    for (const ServiceInfo::Info& server : servers) ++counts[server.group];

    std::vector<ServerGroup> groups;
    int total = 0;
    for (const auto& [id, count] : counts) {
        // Three servers in group 1 and two in group 2 give 1 to 3, then 4 to 5.
        groups.push_back({id, total + 1, total + count});
        total += count;
    }
    std::ranges::reverse(groups);
    return groups;
}

}  // namespace oblin
