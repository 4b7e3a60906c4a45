// The paragraph "Rechtwinklige Dreiecke": a right triangle from two of its nine
// quantities, the results written into the mask beside a sketch.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "geo1/geo1.hpp"
#include "geo1/state.hpp"
#include "geo1/triangle_solvers.hpp"
#include "input/mask.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/arith.hpp"
#include "runtime/data_lines.hpp"
#include "runtime/error.hpp"
#include "runtime/number_text.hpp"
#include "runtime/print.hpp"

namespace geo1 {
namespace {

using namespace platform::cp437::literals;
using runtime::div;
using runtime::sqr;

constexpr double kDegree = 0.017453292519943;
constexpr int kUnsolved = 2;

using Values = detail::RightTriangle;
enum Q { a, b, c, p, q, h, alpha, beta, area, kCount };

// The letters that name the quantities in a key; α and ß stand as w and v.
constexpr std::string_view kKeyLetters = "abcpqhwvA";

double sq(double x) { return x * x; }
double tand(double w) { return std::tan(w * kDegree); }
double sind(double w) { return std::sin(w * kDegree); }
double cosd(double w) { return std::cos(w * kDegree); }

// The legs from the hypotenuse and one part of it.
void from_c_and_p(Values& v) {
  v[q] = v[c] - v[p];
  v[h] = sqr(v[p] * v[q]);
  v[a] = sqr(v[p] * v[c]);
  v[b] = sqr(v[q] * v[c]);
}
void from_c_and_h(Values& v) {
  v[p] = v[c] / 2 - sqr(sq(v[c]) / 4 - sq(v[h]));
  v[q] = v[c] - v[p];
  v[a] = sqr(v[p] * v[c]);
  v[b] = sqr(v[q] * v[c]);
}
void from_p_and_q(Values& v) {
  v[c] = v[p] + v[q];
  v[h] = sqr(v[p] * v[q]);
  v[a] = sqr(v[p] * v[c]);
  v[b] = sqr(v[q] * v[c]);
}

struct Rule {
  std::string_view key;
  void (*compute)(Values&);  // nullptr: the pair does not fix one triangle
};

// What each pair of given quantities computes; the rest is completed afterwards.
// clang-format off
const std::array<Rule, 36> kRules = {{
    {"ab", [](Values&) {}},
    {"ac", [](Values& v) { v[b] = sqr(sq(v[c]) - sq(v[a])); }},
    {"ap", [](Values& v) { v[c] = div(sq(v[a]), v[p]); v[b] = sqr(sq(v[c]) - sq(v[a])); }},
    {"ah", [](Values& v) {
       v[p] = sqr(sq(v[a]) - sq(v[h])); v[q] = div(sq(v[h]), v[p]);
       v[c] = v[p] + v[q]; v[b] = sqr(v[q] * v[c]); }},
    {"bc", [](Values& v) { v[a] = sqr(sq(v[c]) - sq(v[b])); }},
    {"bq", [](Values& v) {
       v[h] = sqr(sq(v[b]) - sq(v[q])); v[p] = div(sq(v[h]), v[q]);
       v[c] = v[p] + v[q]; v[a] = sqr(v[p] * v[c]); }},
    {"bh", [](Values& v) {
       v[q] = sqr(sq(v[b]) - sq(v[h])); v[c] = div(sq(v[b]), v[q]);
       v[p] = v[c] - v[q]; v[a] = sqr(v[p] * v[c]); }},
    {"cp", from_c_and_p},
    {"cq", [](Values& v) { v[p] = v[c] - v[q]; from_c_and_p(v); }},
    {"ch", from_c_and_h},
    {"pq", from_p_and_q},
    {"ph", [](Values& v) { v[q] = div(sq(v[h]), v[p]); from_p_and_q(v); }},
    {"qh", [](Values& v) { v[p] = div(sq(v[h]), v[q]); from_p_and_q(v); }},
    {"aw", [](Values& v) { v[b] = div(v[a], tand(v[alpha])); }},
    {"bw", [](Values& v) { v[a] = v[b] * tand(v[alpha]); }},
    {"cw", [](Values& v) { v[a] = v[c] * sind(v[alpha]); v[b] = v[c] * cosd(v[alpha]); }},
    {"pw", [](Values& v) {
       v[a] = div(v[p], sind(v[alpha])); v[c] = div(sq(v[a]), v[p]);
       v[b] = sqr(sq(v[c]) - sq(v[a])); }},
    {"qw", [](Values& v) {
       v[b] = div(v[q], cosd(v[alpha])); v[c] = div(sq(v[b]), v[q]);
       v[a] = sqr(sq(v[c]) - sq(v[b])); }},
    {"hw", [](Values& v) { v[a] = div(v[h], cosd(v[alpha])); v[b] = div(v[h], sind(v[alpha])); }},
    {"av", [](Values& v) { v[b] = v[a] * tand(v[beta]); }},
    {"bv", [](Values& v) { v[a] = div(v[b], tand(v[beta])); }},
    {"cv", [](Values& v) { v[a] = v[c] * cosd(v[beta]); v[b] = v[c] * sind(v[beta]); }},
    {"pv", [](Values& v) {
       v[a] = div(v[p], cosd(v[beta])); v[c] = div(sq(v[a]), v[p]);
       v[b] = sqr(sq(v[c]) - sq(v[a])); }},
    {"qv", [](Values& v) {
       v[b] = div(v[q], sind(v[beta])); v[c] = div(sq(v[b]), v[q]);
       v[a] = sqr(sq(v[c]) - sq(v[b])); }},
    {"hv", [](Values& v) { v[a] = div(v[h], sind(v[beta])); v[b] = div(v[h], cosd(v[beta])); }},
    {"aA", [](Values& v) { v[b] = div(2 * v[area], v[a]); }},
    {"bA", [](Values& v) { v[a] = div(2 * v[area], v[b]); }},
    {"cA", [](Values& v) { v[h] = div(2 * v[area], v[c]); from_c_and_h(v); }},
    {"hA", [](Values& v) { v[c] = div(2 * v[area], v[h]); from_c_and_h(v); }},
    {"wA", [](Values& v) {
       v[a] = sqr(2 * v[area] * tand(v[alpha])); v[b] = sqr(div(2 * v[area], tand(v[alpha]))); }},
    {"vA", [](Values& v) {
       v[a] = sqr(div(2 * v[area], tand(v[beta]))); v[b] = sqr(2 * v[area] * tand(v[beta])); }},
    {"aq", nullptr},
    {"bp", nullptr},
    {"pA", nullptr},
    {"qA", nullptr},
    {"wv", nullptr},
}};
// clang-format on

[[noreturn]] void unsolved() {
  runtime::raise(kUnsolved, "Keine oder keine eindeutige Lösung"_cp437);
}

std::string key_of(const Values& given) {
  std::string key;
  for (std::size_t k = 0; k < kCount; ++k)
    if (given[k] > 0) key += kKeyLetters[k];
  return key;
}

}  // namespace

namespace detail {

RightTriangle rechtwinklig(const RightTriangle& given) {
  const std::string key = key_of(given);
  Values v{};
  for (std::size_t k = 0; k < kCount; ++k) v[k] = std::max(given[k], 0.0);
  for (const Rule& r : kRules) {
    if (r.key != key) continue;
    if (r.compute == nullptr) unsolved();
    if (v[alpha] >= 90 || v[beta] >= 90) unsolved();
    r.compute(v);
    // Completed, each only where still 0.
    if (v[c] == 0) v[c] = sqr(sq(v[a]) + sq(v[b]));
    if (v[p] == 0) v[p] = div(sq(v[a]), v[c]);
    if (v[q] == 0) v[q] = v[c] - v[p];
    if (v[h] == 0) v[h] = div(v[a] * v[b], v[c]);
    if (v[alpha] == 0) v[alpha] = std::atan(div(v[a], v[b])) / kDegree;
    if (v[beta] == 0) v[beta] = std::atan(div(v[b], v[a])) / kDegree;
    if (v[area] == 0) v[area] = v[a] * v[b] / 2;
    for (double x : v)
      if (!(x > 0) || !std::isfinite(x)) unsolved();
    return v;
  }
  unsolved();
}

}  // namespace detail

namespace {

// The name, " = " and the value rounded to 2 decimals with its unit, left-aligned in
// nine places.
std::string erg_s(std::string_view name, double value, std::string_view suffix) {
  return iolib::format_text(
      std::string(name) + " = <########",
      runtime::number_text(runtime::round_to(value, 2)) + std::string(suffix));
}

std::string_view unit(int k) {
  static const std::string cm = "cm", degree = "°"_cp437, square_cm = "cm²"_cp437;
  return k == area ? square_cm : k == alpha || k == beta ? degree : cm;
}

void sketch() {
  platform::Video& v = platform::pc().video;
  iolib::setscr(2);
  // y from -120 to 70; x around 65 as wide as the window is on the monitor (4:3 screen),
  // so that the right angle at C looks right.
  const platform::Region r = v.region();
  const double half = 95 * (r.right - r.left) * 4 / ((r.top - r.bottom) * 3);
  v.set_coords({65 - half, 65 + half, -120, 70});
  v.lift_pen();
  for (auto [x, y] : {std::pair{0.0, 8.0}, {100.0, 8.0}, {63.0, 58.0}, {0.0, 8.0}}) v.draw_to(x, y);
  v.lift_pen();
  v.line(63, 8, 63, 58);
  iolib::highlight(0);
  static const struct {
    double x, y;
    const char* label;
  } kLabels[] = {{-8, 2, "A"}, {104, 2, "B"}, {60, 62, "C"}, {32, 42, "b"}, {82, 42, "a"},
                 {56, 2, "c"}, {32, 12, "q"}, {82, 12, "p"}, {56, 22, "h"}};
  for (const auto& l : kLabels) iolib::plottext(l.x, l.y, l.label);
}

void print_at(int row, int col, std::string_view text) {
  platform::pc().video.set_cursor(row, col);
  runtime::Print() << text;
}

}  // namespace

void dreiecke1() {
  // 1. The mask: nine real fields in three rows of window 1.
  input::Mask mask(3, 3);
  runtime::DataReader names({R"("a","b","c","p","q","h","α","ß","A")"_cp437});
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      mask.row(i, j) = 8 + 2 * i;
      mask.column(i, j) = 20 * j - 16;
      mask.prompt(i, j) = names.read_text() + " =>########";
      mask.type(i, j) = "r";
    }
  iolib::graphik("Rechtwinklige Dreiecke");
  // 2. The sketch.
  sketch();
  // 3. The bottom line.
  iolib::setscr(0);
  print_at(22, 2, "╠"_cp437 + std::string(76, static_cast<char>(0xCD)) + "╣"_cp437);
  print_at(23, 6, "Weiter mit PgDn");
  print_at(23, 66, "ESC = Menü"_cp437);
  // 4. What the page computes, in window 1.
  iolib::setscr(1);
  for (const char* line :
       {"Berechnet werden die  neun  Größen", "a, b, c, p, q, h, α, ß und A eines",
        "rechtwinkligen Dreiecks, wenn zwei", "von ihnen bekannt sind."})
    runtime::Print() << platform::cp437::from_utf8(line) << runtime::endl;

  runtime::NumArray& value = detail::state().right_triangle;
  for (;;) {
    // 5. Until exactly two quantities are given.
    Values given{};
    do {
      iolib::setscr(1);
      input::matrix(mask.row, mask.column, mask.prompt, value, mask.text, mask.type);
      for (int k = 0; k < kCount; ++k)
        given[static_cast<std::size_t>(k)] = value(k / 3 + 1, k % 3 + 1);
    } while (key_of(given).size() != 2);
    // 6.-8. Solved and written over the fields; any failure is one message.
    try {
      const Values v = detail::rechtwinklig(given);
      for (int k = 0; k < kCount; ++k) {
        const int i = k / 3 + 1, j = k % 3 + 1;
        const std::string& prompt = mask.prompt(i, j);
        const std::string name = prompt.substr(0, prompt.find(" ="));
        print_at(static_cast<int>(mask.row(i, j)), static_cast<int>(mask.column(i, j)),
                 erg_s(name, v[static_cast<std::size_t>(k)], unit(k)));
      }
      iolib::getkey();
    } catch (const runtime::Error& e) {
      if (e.number() == runtime::kEsc) throw;
      print_at(16, 1, "Keine oder keine eindeutige Lösung"_cp437);
      iolib::getkey();
      print_at(16, 1, std::string(40, ' '));
    }
  }
}

}  // namespace geo1
