#pragma once
// Fresh module state for every test, and a term compiled and evaluated in one call.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "trees/trees.hpp"

namespace trees_test {

struct Compiled {
  int ok = -1;
  int nv = -1;
};

struct Evaluated {
  int ok = -1;
  double r = 0;
};

class TreesTest : public ::testing::Test {
 protected:
  void SetUp() override { trees::initialize(); }

  static Compiled compile(std::string_view term) {
    Compiled c;
    trees::formula(term, c.nv, c.ok);
    return c;
  }

  // r starts from a marker, so a failed evaluation shows whether it left r alone.
  static constexpr double kUntouched = -12345.5;
  static Evaluated eval(double x, double y = 0, double z = 0) {
    Evaluated e;
    e.r = kUntouched;
    trees::value(x, y, z, e.r, e.ok);
    return e;
  }
  static Evaluated eval_term(std::string_view term, double x, double y = 0, double z = 0) {
    const Compiled c = compile(term);
    EXPECT_EQ(c.ok, 1) << term;
    return eval(x, y, z);
  }
};

}  // namespace trees_test
