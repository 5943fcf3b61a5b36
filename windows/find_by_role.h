#pragma once

#include <algorithm>
#include <string_view>

namespace tallyfern {

// The row of a command table whose role is the given one; nullptr when
// none is.
template <typename Table>
const typename Table::value_type* findByRole(const Table& table, std::string_view role) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [role](const auto& command) { return command.role == role; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace tallyfern
