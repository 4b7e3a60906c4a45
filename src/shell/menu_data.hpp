#pragma once

#include <string_view>
#include <vector>

namespace shell {

// The menu's data lines, written in UTF-8 (the menu turns them into code page 437).
const std::vector<std::string_view>& menu_data();

}  // namespace shell
