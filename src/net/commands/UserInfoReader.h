// Reads a whole player from the "UINFO" of a reply.
#pragma once

#include <map>

#include "net/codec/Fields.h"

namespace oblin {

struct CFunctionInfo;
struct CPersonalInfo;
struct SkillInfoEx;

/// What every such reply holds, with functions, heroes and skills. A missing number is stored as `kMissingInt`.
void readUserInfo(const Fields& userInfo, CPersonalInfo& person);
/// Reputation level and title, which a hero that was only just created lacks.
void readStanding(const Fields& userInfo, CPersonalInfo& person);

/// A skill as the skill map may hold it: a negative factor or extra damage is logged and becomes 0.
SkillInfoEx withoutNegativeDamage(SkillInfoEx skill);

/// Function id -> its status, of the array at `path`.
std::map<int, CFunctionInfo> getFuncMap(const Fields& fields, std::string_view path);

}  // namespace oblin
