#pragma once
// PRINT on the current window of the virtual PC: texts, numbers, print zones and line ends,
// wrapping at the window's line width and scrolling inside the window.
//
// At call sites a print statement reads as a chain:
//   runtime::Print() << "Summe:" << s << runtime::zone << n << runtime::endl;
// which is print_text, print_number, print_zone, print_number, print_line_end in turn.
// A chain without endl leaves the cursor behind the last item, as a PRINT ending in ";".

#include <concepts>
#include <cstdint>
#include <string_view>

#include "platform/video.hpp"

namespace runtime {

inline constexpr int kZoneWidth = 16;

// A text of code page 437 bytes, character by character. The cursor wraps to column 1 of
// the next row at the line width (deferred until the next character, so a text that fills
// the row exactly and a line end give one break); bytes 10 and 13 are glyphs like the rest.
void print_text(platform::Video& video, std::string_view cp437);
// A number item: its printed form (" 5 ", "-5 "). An item that does not fit into the rest
// of a row that already holds something starts on the next row; one longer than the whole
// line is broken like a text.
void print_number(platform::Video& video, double x);
// The comma between items: blanks up to the next zone start (columns 1, 17, 33, 49, 65, ...
// of the window), always at least one; when that zone would begin at or beyond the line
// width, column 1 of the next row instead.
void print_zone(platform::Video& video);
// Column 1 of the next row (scrolling on the last row).
void print_line_end(platform::Video& video);

// The same on the current machine, platform::pc().video.
void print_text(std::string_view cp437);
void print_number(double x);
void print_zone();
void print_line_end();

struct Zone {};
struct LineEnd {};
inline constexpr Zone zone{};
inline constexpr LineEnd endl{};

// Lifetime: the video must outlive the Print object (a statement's temporary).
class Print {
 public:
  Print();  // the current machine's video
  explicit Print(platform::Video& video) : video_(video) {}

  Print& operator<<(std::string_view cp437) {
    print_text(video_, cp437);
    return *this;
  }
  Print& operator<<(const char* cp437) { return *this << std::string_view(cp437); }
  // A single character (also a code page 437 byte held as std::uint8_t), not its code
  // as a number.
  Print& operator<<(char c) { return *this << std::string_view(&c, 1); }
  Print& operator<<(unsigned char c) { return *this << static_cast<char>(c); }
  // Laid out by hand: the formatter of Debian 12 mangles requires-clauses.
  // clang-format off
  template <typename T>
    requires(std::integral<T> || std::floating_point<T>) &&
            (!std::same_as<T, char> && !std::same_as<T, unsigned char> &&
             !std::same_as<T, signed char> && !std::same_as<T, bool>)
  Print& operator<<(T x) {
    print_number(video_, static_cast<double>(x));
    return *this;
  }
  // clang-format on
  Print& operator<<(Zone) {
    print_zone(video_);
    return *this;
  }
  Print& operator<<(LineEnd) {
    print_line_end(video_);
    return *this;
  }

 private:
  platform::Video& video_;
};

}  // namespace runtime
