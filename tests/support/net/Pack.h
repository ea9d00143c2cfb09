// The sample pack's data for tests that need no window.
#pragma once

#include <string>
#include <string_view>

namespace oblin::test {

/// Makes the pack's database, texts and settings the game's.
void usePackData();

/// Puts a table of the test's own into the database, which is a copy in memory:
/// replaceTable("tbl_role_conf", "ID, OCCUPATION", "(101, 2), (102, 4)").
void replaceTable(std::string_view name, std::string_view columns, std::string_view rows);

}  // namespace oblin::test
