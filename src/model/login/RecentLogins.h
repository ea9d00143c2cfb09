// "/oldlogin.ini": a line "kind,state,name" for every time the player has logged in to a server.
#pragma once

#include <string>
#include <vector>

namespace oblin {

/// A server as it was at the time.
struct RecentLogin {
    int kind = 0;
    int state = 0;
    std::string name;
};

namespace RecentLogins {

/// The newest first, and each line only once.
std::vector<RecentLogin> load();
void append(const RecentLogin& login);

}  // namespace RecentLogins
}  // namespace oblin
