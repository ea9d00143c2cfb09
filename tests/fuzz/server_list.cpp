// The server list as the list server sends it, merged with the roles saved on this device. The input is the list's
// text, a NUL, and the "/userinfo.ini" that lies in storage. Saving a role must leave it readable.
#include <algorithm>

#include "core/GlobalManager.h"
#include "fuzz/Harness.h"
#include "model/login/SavedRoles.h"
#include "model/login/ServerGroups.h"
#include "model/login/ServiceInfo.h"

namespace oblin::fuzz {

void setUp() {
    globals().deviceId = "device";
}

void run(std::string_view input) {
    const auto part = parts(input, 2);
    scratchFile("userinfo.ini", part[1]);
    ServiceInfo& list = *ServiceInfo::getInstance();
    list.AnalyzeInfo(part[0]);
    list.addUserInfo();
    groupServers(list.servers);

    const SavedRole role{"h1", "Li", "12", 2};
    SavedRoles::save(role);
    const auto roles = SavedRoles::load();
    expect(std::ranges::any_of(roles,
                               [&](const SavedRole& saved) {
                                   return std::tie(saved.address, saved.name, saved.level, saved.occupation) ==
                                          std::tie(role.address, role.name, role.level, role.occupation);
                               }),
           "a saved role does not read back");
}

}  // namespace oblin::fuzz
