// The paragraph "Rechtwinklige Dreiecke": a right triangle from two of its nine
// quantities, the results written into the mask beside a sketch.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geo1/geo1.hpp"
#include "geo1/state.hpp"
#include "geo1/step_text.hpp"
#include "geo1/triangle_solvers.hpp"
#include "input/mask.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "iolib/steps_page.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/arith.hpp"
#include "runtime/error.hpp"
#include "runtime/number_text.hpp"
#include "runtime/print.hpp"

namespace geo1 {
namespace {

using namespace platform::cp437::literals;
using detail::push_formula;
using detail::put_in;
using detail::step_equals;
using detail::step_number;
using runtime::div;
using runtime::sqr;

// Radians in one degree: sind, cosd and tand multiply by it, and the two arctan formulas divide by
// it to come back to degrees.
constexpr double kDegree = 0.017453292519943;
// The number unsolved() raises with. It must differ from runtime::kEsc, which dreiecke1 passes on
// instead of reporting as unsolvable.
constexpr int kUnsolved = 2;

using Values = detail::RightTriangle;
// The order is shared by the value array, kKeyLetters, names() and the mask, whose field for k is
// row k / 3 + 1, column k % 3 + 1. Moving one enumerator means moving its partner in each of them,
// and the letters inside the rule keys follow the same order.
enum Q { a, b, c, p, q, h, alpha, beta, area, kCount };

// The letters that name the quantities in a key; α and ß stand as w and v.
constexpr std::string_view kKeyLetters = "abcpqhwvA";

// The square; the similarly named runtime sqr is the square root.
double sq(double x) { return x * x; }
double tand(double w) { return std::tan(w * kDegree); }
double sind(double w) { return std::sin(w * kDegree); }
double cosd(double w) { return std::cos(w * kDegree); }

// One quantity computed from others: the law that gives it, its right-hand side as
// pupils write it (UTF-8, with the names of the quantities), and the computation.
struct Formula {
  // The slot of Values that the result is written to.
  Q target;
  // Also serves as the heading of the step; write_step compares it with the law before to avoid
  // printing it twice.
  std::string_view law;
  // Only for display. It has to say the same as `value`, since nothing compares the two, and its
  // names must be spelled as in names() for the numbers to be put in.
  std::string_view rhs;
  // A plain function pointer, so the lambdas cannot capture. It reads quantities straight from the
  // array, where one not yet computed is 0, so a chain must have set them before.
  double (*value)(const Values&);
};
using Chain = std::vector<Formula>;

// Joins two chains in order; "cA" and "hA" use it to compute the missing one of c and h first and
// then go on as for "ch".
Chain operator+(Chain first, const Chain& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

constexpr std::string_view kPythagoras = "Satz des Pythagoras: c² = a² + b²";
constexpr std::string_view kPythagorasA = "Satz des Pythagoras im Teildreieck: a² = h² + p²";
constexpr std::string_view kPythagorasB = "Satz des Pythagoras im Teildreieck: b² = h² + q²";
constexpr std::string_view kLegA = "Kathetensatz: a² = c · p";
constexpr std::string_view kLegB = "Kathetensatz: b² = c · q";
constexpr std::string_view kHeight = "Höhensatz: h² = p · q";
constexpr std::string_view kParts = "Hypotenusenabschnitte: c = p + q";
constexpr std::string_view kAreaLegs = "Flächeninhalt: A = a · b / 2";
constexpr std::string_view kAreaHeight = "Flächeninhalt: A = c · h / 2";
constexpr std::string_view kTanAlpha = "Tangens: tan α = a / b";
constexpr std::string_view kTanBeta = "Tangens: tan ß = b / a";

const Formula kCPythagoras{c, kPythagoras, "√(a² + b²)",
                           [](const Values& v) { return sqr(sq(v[a]) + sq(v[b])); }};
// The radicand is negative when the leg is longer than the hypotenuse: a = 5, c = 3 gives 9 - 25 =
// -16, and the checked root raises instead of giving a length.
const Formula kBPythagoras{b, kPythagoras, "√(c² - a²)",
                           [](const Values& v) { return sqr(sq(v[c]) - sq(v[a])); }};
const Formula kAPythagoras{a, kPythagoras, "√(c² - b²)",
                           [](const Values& v) { return sqr(sq(v[c]) - sq(v[b])); }};
// With a = 3, c = 5 this is 9 / 5 = 1.8; kQParts then leaves 5 - 1.8 = 3.2 for q.
const Formula kPLeg{p, kLegA, "a² / c", [](const Values& v) { return div(sq(v[a]), v[c]); }};
const Formula kCLegA{c, kLegA, "a² / p", [](const Values& v) { return div(sq(v[a]), v[p]); }};
const Formula kCLegB{c, kLegB, "b² / q", [](const Values& v) { return div(sq(v[b]), v[q]); }};
const Formula kALeg{a, kLegA, "√(c · p)", [](const Values& v) { return sqr(v[p] * v[c]); }};
const Formula kBLeg{b, kLegB, "√(c · q)", [](const Values& v) { return sqr(v[q] * v[c]); }};
// Not positive when p is at least c. Such a value does not get through: a later root or division
// fails on it, or the final check of rechtwinklig rejects it.
const Formula kQParts{q, kParts, "c - p", [](const Values& v) { return v[c] - v[p]; }};
const Formula kPParts{p, kParts, "c - q", [](const Values& v) { return v[c] - v[q]; }};
const Formula kCParts{c, kParts, "p + q", [](const Values& v) { return v[p] + v[q]; }};
const Formula kHHeight{h, kHeight, "√(p · q)", [](const Values& v) { return sqr(v[p] * v[q]); }};
const Formula kQHeight{q, kHeight, "h² / p", [](const Values& v) { return div(sq(v[h]), v[p]); }};
const Formula kPHeight{p, kHeight, "h² / q", [](const Values& v) { return div(sq(v[h]), v[q]); }};
// Used by the completion, where both legs and c are there: 3 · 4 / 5 = 2.4, the same as √(1.8 ·
// 3.2) from kHHeight.
const Formula kHArea{h, "Flächeninhalt: c · h = a · b", "a · b / c",
                     [](const Values& v) { return div(v[a] * v[b], v[c]); }};
// Needs both legs. 3 and 4 give about 36.87 degrees, and kBetaTan gives the other 53.13.
const Formula kAlphaTan{alpha, kTanAlpha, "arctan(a / b)",
                        [](const Values& v) { return std::atan(div(v[a], v[b])) / kDegree; }};
const Formula kBetaTan{beta, kTanBeta, "arctan(b / a)",
                       [](const Values& v) { return std::atan(div(v[b], v[a])) / kDegree; }};
const Formula kAreaAB{area, kAreaLegs, "a · b / 2",
                      [](const Values& v) { return v[a] * v[b] / 2; }};

// The legs from the hypotenuse and one part of it, from the hypotenuse and the height,
// and from both parts.
const Chain kFromCAndP = {kQParts, kHHeight, kALeg, kBLeg};
// p and q are the two roots of x² - c · x + h² = 0, and c and h do not say which is which. The
// minus sign makes p the smaller one, so a is never the longer leg: c = 5, h = 2.4 gives 2.5 -
// √(6.25 - 5.76) = 1.8, then q = 3.2, a = 3, b = 4. A height above c / 2 makes the radicand
// negative.
const Chain kFromCAndH = {{p, "Höhensatz mit q = c - p: h² = p · (c - p)", "c / 2 - √(c² / 4 - h²)",
                           [](const Values& v) { return v[c] / 2 - sqr(sq(v[c]) / 4 - sq(v[h])); }},
                          kQParts,
                          kALeg,
                          kBLeg};
const Chain kFromPAndQ = {kCParts, kHHeight, kALeg, kBLeg};

// What is still 0 after a rule, completed in this order.
const Chain kCompletion = {kCPythagoras, kPLeg, kQParts, kHArea, kAlphaTan, kBetaTan, kAreaAB};

// The key holds the letters of the given pair in the order of Q, as key_of builds them; a rule
// keyed "wa" instead of "aw" would never be found. The chain must leave both a and b set, because
// the completion has no formula for a leg and builds everything else on them.
struct Rule {
  std::string_view key;
  Chain chain;
};

// The pairs that leave more than one triangle or none.
constexpr std::array<std::string_view, 5> kUnsolvable = {"aq", "bp", "pA", "qA", "wv"};

// What each pair of given quantities computes; the rest is completed afterwards.
const std::vector<Rule>& rules() {
  // Nine quantities form 36 pairs: 31 have a rule here, the other five are in kUnsolvable. Within
  // a chain each formula may use the given pair and the targets before it. For "ah" with a = 3, h
  // = 2.4: p = √(9 - 5.76) = 1.8, q = 5.76 / 1.8 = 3.2, c = 1.8 + 3.2 = 5, b = √(3.2 · 5) = 4.
  static const std::vector<Rule> table = {
      {"ab", {}},
      {"ac", {kBPythagoras}},
      {"ap", {kCLegA, kBPythagoras}},
      {"ah",
       {{p, kPythagorasA, "√(a² - h²)", [](const Values& v) { return sqr(sq(v[a]) - sq(v[h])); }},
        kQHeight,
        kCParts,
        kBLeg}},
      {"bc", {kAPythagoras}},
      {"bq",
       {{h, kPythagorasB, "√(b² - q²)", [](const Values& v) { return sqr(sq(v[b]) - sq(v[q])); }},
        kPHeight,
        kCParts,
        kALeg}},
      {"bh",
       {{q, kPythagorasB, "√(b² - h²)", [](const Values& v) { return sqr(sq(v[b]) - sq(v[h])); }},
        kCLegB,
        kPParts,
        kALeg}},
      {"cp", kFromCAndP},
      {"cq", {kPParts, kHHeight, kALeg, kBLeg}},
      {"ch", kFromCAndH},
      {"pq", kFromPAndQ},
      {"ph", {kQHeight, kCParts, kALeg, kBLeg}},
      {"qh", {kPHeight, kCParts, kALeg, kBLeg}},
      {"aw",
       {{b, kTanAlpha, "a / tan α", [](const Values& v) { return div(v[a], tand(v[alpha])); }}}},
      {"bw", {{a, kTanAlpha, "b · tan α", [](const Values& v) { return v[b] * tand(v[alpha]); }}}},
      {"cw",
       {{a, "Sinus: sin α = a / c", "c · sin α",
         [](const Values& v) { return v[c] * sind(v[alpha]); }},
        {b, "Kosinus: cos α = b / c", "c · cos α",
         [](const Values& v) { return v[c] * cosd(v[alpha]); }}}},
      {"pw",
       {{a, "Sinus im Teildreieck: sin α = p / a", "p / sin α",
         [](const Values& v) { return div(v[p], sind(v[alpha])); }},
        kCLegA,
        kBPythagoras}},
      {"qw",
       {{b, "Kosinus im Teildreieck: cos α = q / b", "q / cos α",
         [](const Values& v) { return div(v[q], cosd(v[alpha])); }},
        kCLegB,
        kAPythagoras}},
      {"hw",
       {{a, "Kosinus im Teildreieck: cos α = h / a", "h / cos α",
         [](const Values& v) { return div(v[h], cosd(v[alpha])); }},
        {b, "Sinus im Teildreieck: sin α = h / b", "h / sin α",
         [](const Values& v) { return div(v[h], sind(v[alpha])); }}}},
      {"av", {{b, kTanBeta, "a · tan ß", [](const Values& v) { return v[a] * tand(v[beta]); }}}},
      {"bv",
       {{a, kTanBeta, "b / tan ß", [](const Values& v) { return div(v[b], tand(v[beta])); }}}},
      {"cv",
       {{a, "Kosinus: cos ß = a / c", "c · cos ß",
         [](const Values& v) { return v[c] * cosd(v[beta]); }},
        {b, "Sinus: sin ß = b / c", "c · sin ß",
         [](const Values& v) { return v[c] * sind(v[beta]); }}}},
      {"pv",
       {{a, "Kosinus im Teildreieck: cos ß = p / a", "p / cos ß",
         [](const Values& v) { return div(v[p], cosd(v[beta])); }},
        kCLegA,
        kBPythagoras}},
      {"qv",
       {{b, "Sinus im Teildreieck: sin ß = q / b", "q / sin ß",
         [](const Values& v) { return div(v[q], sind(v[beta])); }},
        kCLegB,
        kAPythagoras}},
      {"hv",
       {{a, "Sinus im Teildreieck: sin ß = h / a", "h / sin ß",
         [](const Values& v) { return div(v[h], sind(v[beta])); }},
        {b, "Kosinus im Teildreieck: cos ß = h / b", "h / cos ß",
         [](const Values& v) { return div(v[h], cosd(v[beta])); }}}},
      {"aA", {{b, kAreaLegs, "2 · A / a", [](const Values& v) { return div(2 * v[area], v[a]); }}}},
      {"bA", {{a, kAreaLegs, "2 · A / b", [](const Values& v) { return div(2 * v[area], v[b]); }}}},
      {"cA", Chain{{h, kAreaHeight, "2 · A / c",
                    [](const Values& v) { return div(2 * v[area], v[c]); }}} +
                 kFromCAndH},
      {"hA", Chain{{c, kAreaHeight, "2 · A / h",
                    [](const Values& v) { return div(2 * v[area], v[h]); }}} +
                 kFromCAndH},
      {"wA",
       {{a, "Flächeninhalt mit b = a / tan α: A = a² / (2 · tan α)", "√(2 · A · tan α)",
         [](const Values& v) { return sqr(2 * v[area] * tand(v[alpha])); }},
        {b, "Flächeninhalt mit a = b · tan α: A = b² · tan α / 2", "√(2 · A / tan α)",
         [](const Values& v) { return sqr(div(2 * v[area], tand(v[alpha]))); }}}},
      {"vA",
       {{a, "Flächeninhalt mit b = a · tan ß: A = a² · tan ß / 2", "√(2 · A / tan ß)",
         [](const Values& v) { return sqr(div(2 * v[area], tand(v[beta]))); }},
        {b, "Flächeninhalt mit a = b / tan ß: A = b² / (2 · tan ß)", "√(2 · A · tan ß)",
         [](const Values& v) { return sqr(2 * v[area] * tand(v[beta])); }}}},
  };
  return table;
}

// The names of the quantities in code page 437, in the order of Q.
const std::array<std::string, kCount>& names() {
  // Each name is a single byte, so it can be compared directly with the names put_in cuts out of a
  // converted formula. Upper and lower case differ: "A" is the area, "a" a leg.
  static const std::array<std::string, kCount> n = {"a", "b",    "c",    "p", "q",
                                                    "h", "\xE0", "\xE1", "A"};
  return n;
}

// Decides which values carry the degree sign in the steps.
bool is_angle(std::size_t k) {
  return k == static_cast<std::size_t>(alpha) || k == static_cast<std::size_t>(beta);
}

std::string value_text(const Values& v, std::size_t k) {
  return step_number(v[k]) + (is_angle(k) ? "\xF8" : "");  // ° in code page 437
}

// The law (where it is not the one of the line before) and the formula with the numbers
// put in: "    p = a² / c = 3² / 5 = 1.8".
void write_step(const Formula& f, const Values& v, std::string_view& last_law,
                std::vector<std::string>& lines) {
  // last_law is empty before the first formula, so that one always gets its heading.
  if (f.law != last_law) lines.push_back(platform::cp437::from_utf8(f.law));
  last_law = f.law;
  // Converted before the numbers are put in: in UTF-8 the Greek letters take two bytes and would
  // not match names().
  const std::string rhs = platform::cp437::from_utf8(f.rhs);
  // Words such as arctan match no quantity, get nullopt and stay in the text as they are.
  const std::string numbers = put_in(rhs, [&](std::string_view name) -> std::optional<std::string> {
    for (std::size_t k = 0; k < kCount; ++k)
      if (names()[k] == name) return value_text(v, k);
    return std::nullopt;
  });
  // Reads the result from v, so the target must be stored already. For a = 3, b = 4 the angle line
  // ends in "= arctan(3 / 4) ≈ 36.8699°".
  push_formula(lines, "    " + names()[f.target] + " = " + rhs,
               "= " + numbers + step_equals(v[f.target]) + value_text(v, f.target));
}

// Marked noreturn because rechtwinklig ends in this call without returning a value.
[[noreturn]] void unsolved() {
  runtime::raise(kUnsolved, "Keine oder keine eindeutige Lösung"_cp437);
}

// Zero and negative values count as not given, so a = 3, c = 5 gives "ac" whatever order they were
// typed in. The length of the key is the number of given quantities, which dreiecke1 uses to wait
// for exactly two.
std::string key_of(const Values& given) {
  std::string key;
  for (std::size_t k = 0; k < kCount; ++k)
    if (given[k] > 0) key += kKeyLetters[k];
  return key;
}

}  // namespace

namespace detail {

// Looks up the pair by its key, runs the chain of its rule, completes what is still missing and
// checks all nine results. For a = 3, c = 5 the chain gives b = 4; the completion skips c and adds
// p = 1.8, q = 3.2, h = 2.4, both angles and A = 6. The caller's `steps` change only on success.
RightTriangle rechtwinklig(const RightTriangle& given, std::vector<std::string>* steps) {
  const std::string key = key_of(given);
  Values v{};
  // Negative entries become 0, the mark for "not yet known" that the completion tests for.
  for (std::size_t k = 0; k < kCount; ++k) v[k] = std::max(given[k], 0.0);
  if (std::find(kUnsolvable.begin(), kUnsolvable.end(), key) != kUnsolvable.end()) unsolved();
  for (const Rule& r : rules()) {
    if (r.key != key) continue;
    // Has to come before the computing. The tangent of 90 degrees comes out huge but finite in
    // floating point, so a = 3 with α = 90 would give a tiny positive b that passes the final
    // check.
    if (v[alpha] >= 90 || v[beta] >= 90) unsolved();
    std::vector<std::string> lines;
    std::string_view last_law;
    if (steps != nullptr) {
      // The colon at the end also tells the loop below that no quantity has been added yet, so the
      // first follows a blank and the next a comma: "gegeben: a = 3, c = 5".
      std::string given_line = "Rechter Winkel bei C, gegeben:";
      for (std::size_t k = 0; k < kCount; ++k)
        if (given[k] > 0)
          given_line +=
              (given_line.back() == ':' ? " " : ", ") + names()[k] + " = " + value_text(v, k);
      lines.push_back(given_line);
    }
    // Stores the value before writing the step, since write_step shows the target out of v and the
    // next formula may need it.
    auto compute = [&](const Formula& f) {
      v[f.target] = f.value(v);
      if (steps != nullptr) write_step(f, v, last_law, lines);
    };
    // The chain runs unconditionally; after it both legs are known, which the completion relies
    // on.
    for (const Formula& f : r.chain) compute(f);
    // Completed, each only where still 0.
    for (const Formula& f : kCompletion)
      if (v[f.target] == 0) compute(f);
    // Written as !(x > 0) so that NaN fails too; infinity is above 0 and needs the second test.
    for (double x : v)
      if (!(x > 0) || !std::isfinite(x)) unsolved();
    // Handed over only after the check, so a failing call leaves no half-finished steps with the
    // caller.
    if (steps != nullptr) *steps = std::move(lines);
    return v;
  }
  // Reached when no rule has the key, which includes keys of fewer or more than two letters.
  unsolved();
}

}  // namespace detail

namespace {

// The name, " = " and the value rounded to 2 decimals with its unit, left-aligned in
// nine places.
std::string erg_s(std::string_view name, double value, std::string_view suffix) {
  // The unit is joined to the number before formatting, so the padding comes after the unit and
  // not between the two.
  return iolib::format_text(
      std::string(name) + " = <########",
      runtime::number_text(runtime::round_to(value, 2)) + std::string(suffix));
}

// The texts are static because the function returns views of them; a view of a local converted
// string would dangle.
std::string_view unit(int k) {
  static const std::string cm = "cm", degree = "°"_cp437, square_cm = "cm²"_cp437;
  return k == area ? square_cm : k == alpha || k == beta ? degree : cm;
}

// Draws in window 2 and leaves it selected, so the caller has to choose its own window afterwards.
void sketch() {
  platform::Video& v = platform::pc().video;
  iolib::setscr(2);
  // y from -120 to 70; x around 65 as wide as the window is on the monitor (4:3 screen),
  // so that the right angle at C looks right.
  const platform::Region r = v.region();
  // Half the width in drawing units: 95 is half of the 190 units of height, scaled by the shape of
  // the window and by 4 / 3. Where right - left equals top - bottom this is about 126.7, and x
  // runs from about -61.7 to 191.7.
  const double half = 95 * (r.right - r.left) * 4 / ((r.top - r.bottom) * 3);
  v.set_coords({65 - half, 65 + half, -120, 70});
  v.lift_pen();
  // A, B, C and A again, the repeated point closing the outline. C lies above x = 63, which splits
  // the hypotenuse into q = 63 and p = 37 and makes b the longer leg.
  for (auto [x, y] : {std::pair{0.0, 8.0}, {100.0, 8.0}, {63.0, 58.0}, {0.0, 8.0}}) v.draw_to(x, y);
  v.lift_pen();
  // The height, from its foot on the hypotenuse up to C.
  v.line(63, 8, 63, 58);
  iolib::highlight(0);
  static const struct {
    double x, y;
    const char* label;
  } kLabels[] = {{-8, 2, "A"}, {104, 2, "B"}, {60, 62, "C"}, {32, 42, "b"}, {82, 42, "a"},
                 {56, 2, "c"}, {32, 12, "q"}, {82, 12, "p"}, {56, 22, "h"}};
  for (const auto& l : kLabels) iolib::plottext(l.x, l.y, l.label);
}

// Clears nothing itself, so a text meant to replace a longer one must bring its own blanks.
void print_at(int row, int col, std::string_view text) {
  platform::pc().video.set_cursor(row, col);
  runtime::Print() << text;
}

}  // namespace

// Sets up the page once, then loops over input, solving and display. The loop has no exit of its
// own: the paragraph is left by an exception, either from the input, which is outside the try, or
// by the ESC error passed on in the handler.
void dreiecke1() {
  // 1. The mask: nine real fields in three rows of window 1.
  input::Mask mask = input::named_real_grid(
      3, 3, 10, 4, {"a", "b", "c", "p", "q", "h", "α"_cp437, "ß"_cp437, "A"});
  iolib::graphik("Rechtwinklige Dreiecke");
  // 2. The sketch.
  sketch();
  // 3. The bottom line.
  iolib::setscr(0);
  // One corner piece, 76 line characters and one more corner piece: 78 columns, from 2 to 79.
  print_at(22, 2, "╠"_cp437 + std::string(76, static_cast<char>(0xCD)) + "╣"_cp437);
  print_at(23, 6, "Weiter mit PgDn");
  print_at(23, 66, "ESC = Menü"_cp437);
  // 4. What the page computes, in window 1.
  iolib::setscr(1);
  for (const char* line :
       {"Berechnet werden die  neun  Größen", "a, b, c, p, q, h, α, ß und A eines",
        "rechtwinkligen Dreiecks, wenn zwei", "von ihnen bekannt sind."})
    runtime::Print() << platform::cp437::from_utf8(line) << runtime::endl;

  // A reference into the module state, so the entries are still there in the next round.
  runtime::NumArray& value = detail::state().right_triangle;
  for (;;) {
    // 5. Until exactly two quantities are given.
    Values given{};
    // Asks again without a message while fewer or more than two fields are above 0.
    do {
      iolib::setscr(1);
      input::matrix(mask.row, mask.column, mask.prompt, value, mask.text, mask.type);
      // Field order is the order of Q: k = 7, the angle ß, is row 3, column 2.
      for (int k = 0; k < kCount; ++k)
        given[static_cast<std::size_t>(k)] = value(k / 3 + 1, k % 3 + 1);
    } while (key_of(given).size() != 2);
    // 6.-8. Solved and written over the fields; any failure is one message.
    try {
      std::vector<std::string> steps;
      const Values v = detail::rechtwinklig(given, &steps);
      // The steps end in the three rows of results as they stand on the page.
      steps.push_back("Alle neun Größen, auf zwei Stellen gerundet:"_cp437);
      std::string row;
      for (int k = 0; k < kCount; ++k) {
        const int i = k / 3 + 1, j = k % 3 + 1;
        const std::string& prompt = mask.prompt(i, j);
        // Takes the name from the prompt up to " =", so page and steps use the same spelling; a
        // prompt without " =" would be used whole.
        const std::string name = prompt.substr(0, prompt.find(" ="));
        const std::string result = erg_s(name, v[static_cast<std::size_t>(k)], unit(k));
        print_at(static_cast<int>(mask.row(i, j)), static_cast<int>(mask.column(i, j)), result);
        // Fills with blanks up to the distance between this field and the first of its row, so the
        // columns of the steps line up as on the page. For the first field the distance is 0.
        row.resize(static_cast<std::size_t>(mask.column(i, j) - mask.column(i, 1)), ' ');
        row += result;
        if (j == 3) {
          // Drops the padding erg_s left behind the last result.
          row.erase(row.find_last_not_of(' ') + 1);
          steps.push_back(std::move(row));
          // A moved-from string has no guaranteed content, so it is emptied before the next row.
          row.clear();
        }
      }
      // The lambda refers to the local `steps` and returns a copy; it must not be called after
      // this block has ended.
      iolib::getkey_with_steps([&] { return steps; });
    } catch (const runtime::Error& e) {
      // ESC arrives as an error as well. Without passing it on, it would be shown as an unsolvable
      // triangle and the page could not be left from here.
      if (e.number() == runtime::kEsc) throw;
      print_at(16, 1, "Keine oder keine eindeutige Lösung"_cp437);
      iolib::getkey();
      // 40 blanks cover the 34 characters of the message.
      print_at(16, 1, std::string(40, ' '));
    }
  }
}

}  // namespace geo1
