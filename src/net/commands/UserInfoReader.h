// Reads a whole player from the "UINFO" of a reply.
#pragma once

#include <map>

#include "net/codec/Fields.h"

namespace oblin {

struct CPersonalInfo;

/// What every such reply holds, with functions, heroes and skills. A missing number is stored as `kMissingInt`.
void readUserInfo(const Fields& userInfo, CPersonalInfo& person);
/// Reputation level and title, which a hero that was only just created lacks.
void readStanding(const Fields& userInfo, CPersonalInfo& person);

/// Function id -> status of the array at `path`.
std::map<int, int> getFuncMap(const Fields& fields, std::string_view path);

}  // namespace oblin
