// What other features ask of the ranking lists.
#pragma once

namespace sandbox {

class Server;

/// The hero's place on the tower's list; 0 when he is not on it.
int towerRankOf(Server& server, int uid);

}  // namespace sandbox
