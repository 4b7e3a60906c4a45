#ifdef RECHNIKA_HAVE_WINDOW  // the window front end is built

#include "frontend/window/window_scale.hpp"

#include <gtest/gtest.h>

namespace frontend::window {
namespace {

TEST(WindowScale, ShownSizeIsFourByThreeWithWholeColumnMultiples) {
  // clang-format off
  const struct {
    int screen_width;
    Size area;
    Size shown;
  } cases[] = {
      {640, {1280, 960}, {1280, 960}},   // EGA and CGA at twice the width
      {640, {1600, 1200}, {1280, 960}},  // 1920 wide would need 1440 rows
      {640, {2000, 960}, {1280, 960}},   // letterboxed left and right
      {640, {1280, 2000}, {1280, 960}},  // and above and below
      {720, {1600, 1136}, {1440, 1080}},  // Hercules
      {720, {1439, 1080}, {720, 540}},
      {640, {640, 480}, {640, 480}},
      {640, {500, 600}, {500, 375}},  // smaller than the screen: plain 4:3 fit
      {640, {400, 150}, {200, 150}},
      {640, {0, 480}, {0, 0}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const Size s = shown_size(c.screen_width, c.area);
    EXPECT_EQ(s.width, c.shown.width) << c.area.width << "x" << c.area.height;
    EXPECT_EQ(s.height, c.shown.height) << c.area.width << "x" << c.area.height;
  }
}

TEST(WindowScale, InitialSizeLeavesRoomForTheFrameAndNeverFallsBelowOneToOne) {
  EXPECT_EQ(initial_size(640, {1600, 1200}), (Size{1280, 960}));
  EXPECT_EQ(initial_size(640, {1280, 1024}), (Size{1280, 960}));
  EXPECT_EQ(initial_size(640, {1280, 1000}), (Size{640, 480}));  // 960 + frame > 1000
  EXPECT_EQ(initial_size(720, {1920, 1200}), (Size{1440, 1080}));
  EXPECT_EQ(initial_size(640, {800, 500}), (Size{640, 480}));
}

platform::Image grey_ramp(int width, int height) {
  platform::Image image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      image.rgb.push_back(static_cast<std::uint8_t>(x * 40));
      image.rgb.push_back(static_cast<std::uint8_t>(y * 50));
      image.rgb.push_back(static_cast<std::uint8_t>(255 - x * 40));
    }
  return image;
}

TEST(WindowScale, WholeRatiosRepeatPixelsExactly) {
  const platform::Image from = grey_ramp(5, 3);
  std::vector<std::uint8_t> rgb;
  scale_image(from, {10, 9}, rgb);
  ASSERT_EQ(rgb.size(), 10u * 9u * 3u);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 10; ++x) {
      const platform::Rgb want = from.at(x / 2, y / 3);
      const std::size_t i = static_cast<std::size_t>((y * 10 + x) * 3);
      EXPECT_EQ(rgb[i], want.r) << x << "," << y;
      EXPECT_EQ(rgb[i + 1], want.g) << x << "," << y;
      EXPECT_EQ(rgb[i + 2], want.b) << x << "," << y;
    }
}

// 350 rows shown on 960: a target row inside one source row copies it, a row across a
// boundary mixes the two by the share each covers.
TEST(WindowScale, RowsAveragedByTheAreaTheyCover) {
  platform::Image from;
  from.width = 1;
  from.height = 2;
  from.rgb = {0, 0, 0, 255, 255, 255};
  std::vector<std::uint8_t> rgb;
  scale_image(from, {1, 3}, rgb);
  EXPECT_EQ(rgb, (std::vector<std::uint8_t>{0, 0, 0, 128, 128, 128, 255, 255, 255}));
  from.height = 3;
  from.rgb = {0, 0, 0, 90, 90, 90, 255, 255, 255};
  scale_image(from, {1, 4}, rgb);
  // Target row 1 takes one part of source row 0 and two of row 1, row 2 the reverse.
  EXPECT_EQ(rgb[3], (0 * 1 + 90 * 2 + 1) / 3);
  EXPECT_EQ(rgb[6], (90 * 2 + 255 * 1 + 1) / 3);
  EXPECT_EQ(rgb[9], 255);
}

TEST(WindowScale, ShrinkingAveragesAndEmptyTargetsAreSafe) {
  platform::Image from;
  from.width = 4;
  from.height = 1;
  from.rgb = {0, 0, 0, 100, 100, 100, 200, 200, 200, 40, 40, 40};
  std::vector<std::uint8_t> rgb;
  scale_image(from, {2, 1}, rgb);
  EXPECT_EQ(rgb, (std::vector<std::uint8_t>{50, 50, 50, 120, 120, 120}));
  scale_image(from, {0, 0}, rgb);
  EXPECT_TRUE(rgb.empty());
  scale_image(platform::Image{}, {3, 3}, rgb);
  EXPECT_EQ(rgb.size(), 27u);
}

}  // namespace
}  // namespace frontend::window

#endif  // RECHNIKA_HAVE_WINDOW
