// Music strings: how long they play, and the pitches of their notes.

#include "platform/speaker.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Speaker, DurationsOfMusicStrings) {
  struct Case {
    const char* tune;
    int ms;
  };
  const Case cases[] = {
      // The printer's alarm: quarters of 60 ms at T1000, rests of 120 and 240 ms.
      {"T1000 A4 P2 A4 P2 A4 P2 A1 P2 A1 P2 A1 P2 A4 P2 A4 P2 A4 P1", 2280},
      {"", 0},
      {"C", 500},                // T120, L4: a quarter is half a second
      {"L8 CDE", 750},           // the default length
      {"C4. C4..", 1625},        // a dot adds half, a second dot a quarter
      {"T60 P1", 4000},          // a whole rest at 60 quarters a minute
      {"MS C MN C ML C", 1500},  // the articulation does not change the length
      {"O2 C#4 D-8 <E >F+", 1750},
      {"t240 n33 n0", 500},  // note numbers, lower case
      {"T10 C", 1875},       // tempi below 32 are played at 32
      {"X? C", 500},         // what the grammar does not know is skipped
  };
  for (const Case& c : cases) EXPECT_EQ(platform::tune_duration_ms(c.tune), c.ms) << c.tune;
}

TEST(Speaker, TheAlarmIsThePitchAWithTheNotesSoundingSevenEighths) {
  const auto tones = platform::tune_tones("T1000 A4 P2");
  ASSERT_EQ(tones.size(), 3u);
  EXPECT_DOUBLE_EQ(tones[0].hz, 440.0);
  EXPECT_DOUBLE_EQ(tones[0].ms, 52.5);
  EXPECT_DOUBLE_EQ(tones[1].hz, 0.0);
  EXPECT_DOUBLE_EQ(tones[1].ms + tones[2].ms, 7.5 + 120);
  EXPECT_NEAR(platform::tune_tones("O5 C")[0].hz, 523.25, 0.01);
}

}  // namespace
