#pragma once
// Screens compared with reviewed reference screens: text files of 25 rows of 80
// characters (UTF-8), as --screen writes them, in tests/data. With the environment
// variable RECHNIKA_WRITE_REFERENCES set, a missing or differing reference is written
// from the screen instead, for review.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/headless_run.hpp"

namespace testing_support {

inline void expect_reference_screen(const Screen& s, const std::string& name) {
  const std::string path = std::string(RECHNIKA_TEST_DATA) + "/" + name;
  std::string shown;
  for (const std::string& row : s.rows) shown += row + "\n";
  std::ifstream in(path, std::ios::binary);
  std::stringstream stored;
  stored << in.rdbuf();
  if (stored.str() == shown) return;
  if (std::getenv("RECHNIKA_WRITE_REFERENCES") != nullptr) {
    std::ofstream(path, std::ios::binary) << shown;
    return;
  }
  const std::vector<std::string> want = split_lines(stored.str());
  ASSERT_EQ(want.size(), s.rows.size()) << name << ": no reference with 25 rows";
  for (std::size_t r = 0; r < want.size(); ++r)
    EXPECT_EQ(s.rows[r], want[r]) << name << ", row " << r + 1;
}

}  // namespace testing_support
