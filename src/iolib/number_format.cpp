/*
 * Turns doubles, fraction texts, coefficients and linear terms into the program's display texts,
 * prints long terms broken over several lines, and sorts number arrays. The text builders return
 * strings and leave the screen alone; only the two put functions move the cursor, through one
 * shared line breaker. Coordinates are rounded first and then stripped of blanks, while the
 * fraction texts go through format images in which a star stands for a value that does not fit.
 * The array overloads copy their elements into a vector and pass it to the span versions.
 */
#include "iolib/number_format.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "iolib/format_image.hpp"
#include "platform/machine.hpp"
#include "runtime/arith.hpp"
#include "runtime/error.hpp"
#include "runtime/number_text.hpp"
#include "runtime/print.hpp"

namespace iolib {
namespace {

std::string with_leading_zero(std::string t) {
  if (!t.empty() && t.front() == '.') t.insert(t.begin(), '0');
  return t;
}

[[noreturn]] void overflow() { runtime::raise(runtime::kOverflow, ""); }

// Prints the text at the cursor, broken before the last break character that leaves one
// column free before the right margin; each further line starts in the cursor's column.
// A line without a break character (past its first one) is cut at the room it has.
void put_broken(std::string_view text, std::string_view breaks) {
  // A cursor already past the line width starts on a fresh line, so the column remembered next is
  // the one that the further lines return to.
  platform::Video& video = platform::pc().video;
  if (video.cursor_col() > video.line_width()) runtime::print_line_end(video);
  const int column = video.cursor_col();
  const auto room = static_cast<std::size_t>(std::max(video.line_width() - column, 1));
  while (text.size() > room) {
    // The break character itself moves to the next line. With 10 columns of room "x^3 - 2x + 0.5"
    // has its last sign at index 9, so "x^3 - 2x " is printed and "+ 0.5" follows below.
    std::size_t cut = text.find_last_of(breaks, room - 1);
    // A cut before the first character would print nothing and never end.
    if (cut == std::string_view::npos || cut == 0) cut = room;
    runtime::print_text(video, text.substr(0, cut));
    runtime::print_line_end(video);
    video.set_cursor(video.cursor_row(), column);
    text.remove_prefix(cut);
  }
  runtime::print_text(video, text);
}

}  // namespace

std::string xstr_s(double x) {
  // The sign is split off first, so that a leading point is the front character when the zero is
  // put before it: -0.25 becomes "-" and then "0.25".
  std::string out = x < 0 ? "-" : "";
  x = std::fabs(x);
  const std::string t = x == std::floor(x) ? format_number("###############", x)
                                           : with_leading_zero(runtime::number_text(x));
  for (const char c : t) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

std::string xzahl_s(double x) {
  std::string t = format_number("###,###,###,###,###", x);
  if (t.front() == '*') {
    t = format_number("  #.###,###,###,###^^^^^", x);
    const auto e = t.find('e');
    if (e != std::string::npos) {
      // Reading the exponent as a number and writing it again drops its plus sign and leading
      // zeros.
      const double power = runtime::strict_number(std::string_view(t).substr(e + 1));
      t.resize(e);
      t += " * 10^";
      t += runtime::number_text(power);
    }
  }
  std::replace(t.begin(), t.end(), ',', ' ');
  return t;
}

double circa(double x, int n) {
  // Infinities and NaN go back unchanged, since their logarithm has no int value for the cast
  // below.
  if (!std::isfinite(x)) return x;
  int places = std::max(n - 2, 0);
  if (x != 0) {
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    // For values below 1 the negative magnitude counts as 0, so n = 3 gives them 2 decimals
    // however small they are.
    places = std::max(n - 1 - std::max(magnitude, 0), 0);
  }
  return runtime::round_to(x, places);
}

std::string circa_s(double x, int n) { return runtime::number_text(circa(x, n)); }

std::string punkt_s(double x, double y) {
  return "(" + xstr_s(circa(x, 3)) + "/" + xstr_s(circa(y, 3)) + ")";
}

std::string punkt3_s(double x, double y, double z) {
  return "(" + xstr_s(circa(x, 3)) + "/" + xstr_s(circa(y, 3)) + "/" + xstr_s(circa(z, 3)) + ")";
}

std::string dez_s(std::string_view fraction) {
  constexpr int kWholePlaces = 15;  // the point stands in column 16
  constexpr std::size_t kWidth = 30;
  if (fraction.find('*') != std::string_view::npos) overflow();
  const auto slash = fraction.find('/');
  const double p = runtime::strict_number(runtime::trim_blanks(fraction.substr(0, slash)));
  const double q = slash == std::string_view::npos
                       ? 1.0
                       : runtime::strict_number(runtime::trim_blanks(fraction.substr(slash + 1)));
  const double x = runtime::div(p, q);
  // 14 significant digits in all: fewer places after the point for larger values.
  int places = 15;
  // 0.25 has the logarithm -0.6 and gets 14 places; 5 has 0.7 and gets 13. Zero has no finite
  // logarithm and keeps the 15 set above.
  if (x != 0) places = std::max(static_cast<int>(std::floor(14 - std::log10(std::fabs(x)))), 0);

  std::string image(kWholePlaces, '#');
  image.push_back('.');
  image.append(static_cast<std::size_t>(places), '#');
  std::string t = format_number(image, x);
  if (t.find('*') != std::string::npos) overflow();
  while (t.back() == '0') t.pop_back();
  // Removing zeros stops at the point at the latest, so the units place still exists here.
  if (t[kWholePlaces - 1] == ' ') t[kWholePlaces - 1] = '0';
  t.resize(kWidth, ' ');
  return t;
}

std::string bruch_s(std::string_view image, double p, double q) {
  if (!std::isfinite(p) || !std::isfinite(q)) overflow();
  const auto slash = image.find('/');
  const std::string_view numerator = image.substr(0, slash);
  const std::string_view denominator =
      slash == std::string_view::npos ? std::string_view() : image.substr(slash + 1);
  std::string out = format_text(numerator, xstr_s(runtime::round_to(p, 0)));
  out.push_back('/');
  out += format_text(denominator, xstr_s(runtime::round_to(q, 0)));
  if (out.find('*') != std::string::npos) overflow();
  return out;
}

std::string polynom_s(std::span<const double> a) {
  std::string out;
  // The test comes before the decrement, so the unsigned index ends cleanly after 0 and an empty
  // span runs no round.
  for (std::size_t k = a.size(); k-- > 0;) {
    const double c = a[k];
    if (c == 0) continue;
    out += c < 0 ? " - " : " + ";
    // The constant term has no x to stand for it, so a 1 is written there.
    if (c != 1 || k == 0)
      out += with_leading_zero(runtime::number_text(runtime::round_to(std::fabs(c), 4)));
    if (k == 1) out += "x";
    if (k > 1) out += "x^" + std::to_string(k);
  }
  if (out.starts_with(" + ")) out.erase(0, 3);
  if (out.empty()) out = "0";
  return out;
}

std::string polynom_s(const runtime::NumArray& a) {
  std::vector<double> coefficients;
  for (int k = 0; k <= a.rows().upper; ++k) coefficients.push_back(a(k));
  return polynom_s(coefficients);
}

std::string linkomb_s(double a, std::string_view name1, double b, std::string_view name2, double c,
                      std::string_view name3) {
  const std::pair<double, std::string_view> terms[] = {{a, name1}, {b, name2}, {c, name3}};
  std::string out;
  for (const auto& [coefficient, name] : terms) {
    if (coefficient == 0) continue;
    if (coefficient < 0) {
      out += " - ";
    } else if (!out.empty()) {
      out += " + ";
    }
    if (std::fabs(coefficient) != 1) out += runtime::number_text(std::fabs(coefficient));
    out += name;
  }
  if (out.empty()) out = "0";
  return out;
}

void putpolynom(std::string_view text) { put_broken(text, "+-"); }

void putterm(std::string_view text) { put_broken(text, "+-*/^() "); }

void sort(std::span<double> a) { std::stable_sort(a.begin(), a.end()); }

void sort(runtime::NumArray& a) {
  std::vector<double> v;
  // The array counts from 1 and the vector from 0; an element 0 is neither sorted nor changed.
  for (int i = 1; i <= a.rows().upper; ++i) v.push_back(a(i));
  sort(std::span<double>(v));
  for (int i = 1; i <= a.rows().upper; ++i) a(i) = v[static_cast<std::size_t>(i - 1)];
}

}  // namespace iolib
