// The sandbox's one document type: a request, a reply, a row of a table or a saved hero.
#pragma once

#include <nlohmann/json.hpp>

namespace sandbox {

using Json = nlohmann::ordered_json;

}  // namespace sandbox
