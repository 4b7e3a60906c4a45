#pragma once
// What screen tests compare cells with: the attribute bytes of the classes on EGA colour
// (the adapter the tests start with unless they say otherwise), and texts without their
// trailing blanks.

#include <string>

namespace testing_support {

inline constexpr int kNormal = 14;    // class "n"
inline constexpr int kMarked = 30;    // class "m"
inline constexpr int kInverse = 112;  // class "i"

inline std::string trimmed(std::string t) { return t.erase(t.find_last_not_of(' ') + 1); }

}  // namespace testing_support
