#pragma once
// Compares what the screen shows with a reviewed reference image in tests/data, pixel for
// pixel. RECHNIKA_UPDATE_REFERENCES=1 writes the references anew (look at each before
// committing it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/machine.hpp"
#include "platform/render.hpp"
#include "support/png_read.hpp"

namespace testing_png {

inline void expect_image_matches(const platform::Image& actual, const std::string& name) {
  const std::string path = std::string(RECHNIKA_TEST_DATA) + "/" + name;
  std::string error;
  if (std::getenv("RECHNIKA_UPDATE_REFERENCES") != nullptr) {
    ASSERT_TRUE(platform::write_png(actual, path, error)) << error;
  }
  platform::Image expected;
  ASSERT_TRUE(read_png(path, expected, error)) << error;
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);
  int differing = 0, first_x = -1, first_y = -1;
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      if (actual.at(x, y) == expected.at(x, y)) continue;
      if (differing++ == 0) first_x = x, first_y = y;
    }
  }
  if (differing != 0) {
    const std::string out = ::testing::TempDir() + name;
    platform::write_png(actual, out, error);
    ADD_FAILURE() << differing << " pixels differ from " << name << ", the first at " << first_x
                  << "," << first_y << "; this run's image is " << out;
  }
}

// What the screen of the current machine shows.
inline void expect_screen_matches(const std::string& name) {
  expect_image_matches(platform::render_screen(platform::pc().video), name);
}

}  // namespace testing_png
