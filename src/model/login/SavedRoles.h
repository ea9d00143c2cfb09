// "/userinfo.ini": a line "address,name,level,occupation,device" for each server and device that has played.
#pragma once

#include <string>
#include <vector>

namespace oblin {

struct SavedRole {
    std::string address;
    std::string name;
    std::string level;
    int occupation = -1;
};

namespace SavedRoles {

/// This device's roles, in the file's order.
std::vector<SavedRole> load();
/// Replaces or adds this device's line for the role's server, and keeps every other line as it is.
void save(const SavedRole& role);

}  // namespace SavedRoles
}  // namespace oblin
