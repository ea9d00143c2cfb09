// Sets up the fight that ends the prologue. The server knows nothing of it: all comes from the client's database.
#pragma once

namespace oblin {

struct CPersonalInfo;
struct CurInstInfo;

namespace PrologueFight {

inline constexpr int kMapId = 10004;

// Fills the new hero's other three skill slots, each as strong as the one skill that he really has.
void lendClassSkills(CPersonalInfo& me);
void loadMonsters(CurInstInfo& instance);

}  // namespace PrologueFight
}  // namespace oblin
