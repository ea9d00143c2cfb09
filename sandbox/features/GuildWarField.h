// The battlefields of the war areas: who stands on which, where, and in what state, as the server keeps it while it
// runs. Lives live in the area's records and outlive a restart; the battlefield itself does not.
#pragma once

#include <vector>

#include "sandbox/Json.h"

namespace sandbox {

class Server;
class Session;

/// A member's state on the field, as the position message codes it.
enum FieldState { kFieldPlain = 0, kFieldGhost = 1, kFieldFighting = 2, kFieldOut = 5 };
inline constexpr int kGhostSeconds = 20;

/// The area whose field he stands on; 0 for none.
int fieldAreaOf(Server& server, int uid);
/// His side there: 1 or 2, 0 when he is on no field.
int fieldSideOf(Server& server, int uid);
FieldState fieldStateOf(Server& server, int uid);
/// On a field, neither fighting nor a ghost, and with lives left.
bool isFreeOnField(Server& server, int uid);
/// Everyone on the area's field.
std::vector<Session*> fieldSessions(Server& server, int area);

/// A duel begins or ends for him; his field stays where he left it.
void setFighting(Server& server, int uid, bool fighting);
/// He lost a duel: a life off while the war is undecided, a ghost for a while if he has any left, and the field
/// told of both sides' lives.
void loseLife(Server& server, int uid);
/// Off the field, with the others told: whoever sees him, that he has gone, and his guild on the field, that he has
/// left it. Nothing for one who is on none.
void takeOffField(Server& server, int uid);

// ---- For the scene switch and the moves.
/// Whether the session may step onto the area's field: he entered for one of its sides, was not put out, and has
/// lives left, while the area gathers or fights.
bool mayStepOnField(Session& session, int area);
/// Puts him there, and tells the others.
void stepOnField(Session& session, int area);
/// The others on his field, as the map switch lists them.
Json fieldCompanions(Session& session);
/// A move on a field goes to that field only; false when he is on none.
bool walkOnField(Session& session, const Json& request);

}  // namespace sandbox
