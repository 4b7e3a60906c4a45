#pragma once
// What screen tests compare cells with: the attribute bytes of the classes on EGA colour
// (the adapter the tests start with unless they say otherwise), and texts without their
// blanks at the end (trimmed) or at both ends (stripped).

#include <string>
#include <utility>

namespace testing_support {

inline constexpr int kNormal = 14;    // class "n"
inline constexpr int kMarked = 30;    // class "m"
inline constexpr int kInverse = 112;  // class "i"

inline std::string trimmed(std::string t) { return t.erase(t.find_last_not_of(' ') + 1); }
inline std::string stripped(std::string t) {
  t = trimmed(std::move(t));
  return t.erase(0, t.find_first_not_of(' '));
}

}  // namespace testing_support
