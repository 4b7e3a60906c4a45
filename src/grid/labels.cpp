// Tick labels: the shortest text of a value that fits, thinning, and their measures.
//
// A value is handled as a digit string D without leading or trailing zeros and a decimal
// exponent E: value = D1.D2D3... * 10^E.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "grid/state.hpp"
#include "iolib/format_image.hpp"
#include "runtime/arith.hpp"
#include "runtime/number_text.hpp"

namespace grid {
namespace {

struct Dpm {
  int e = 0;
  std::string d;
};

// The label image's output (".150000000000000e+004") as digits and exponent (15, 3).
Dpm strtodpm(const std::string& text) {
  const std::size_t point = text.find('.');
  const std::size_t mark = text.find('e');
  if (point == std::string::npos || mark == std::string::npos || mark < point) return {0, "0"};
  std::string digits = text.substr(point + 1, mark - point - 1);
  const int exponent = std::stoi(text.substr(mark + 1));
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return {0, "0"};
  const std::size_t last = digits.find_last_not_of('0');
  return {exponent - 1 - static_cast<int>(first), digits.substr(first, last - first + 1)};
}

// D rounded to k digits (half up); a carry out of the first digit gives "1" and E + 1.
Dpm dpmround(int e, const std::string& d, std::size_t k) {
  const char c = k < d.size() ? d[k] : '0';
  if (c < '5') {
    std::string kept = d.substr(0, k);
    if (e <= 0) {
      const std::size_t last = kept.find_last_not_of('0');
      kept.erase(last == std::string::npos ? 1 : last + 1);
    }
    return {e, kept};
  }
  std::size_t j = k;
  while (j > 0 && d[j - 1] == '9') --j;
  if (j == 0) return {e + 1, "1"};
  std::string kept = d.substr(0, j);
  ++kept[j - 1];
  return {e, kept};
}

// Without exponent: "1500", "1.5", ".0015" (no "0" before the point).
std::string dpmtostr(int e, const std::string& d) {
  if (e >= 0) {
    const auto whole = static_cast<std::size_t>(e) + 1;
    if (d.size() <= whole) return d + std::string(whole - d.size(), '0');
    return d.substr(0, whole) + "." + d.substr(whole);
  }
  return "." + std::string(static_cast<std::size_t>(-e - 1), '0') + d;
}

struct Fitted {
  std::string text;
  int significant = 0;
};

// The longest rounding of D whose plain text has at most n characters.
Fitted fit(int e, const std::string& d, int n) {
  Fitted best;
  for (std::size_t k = 1; k <= d.size(); ++k) {
    const Dpm r = dpmround(e, d, k);
    std::string s = dpmtostr(r.e, r.d);
    if (static_cast<int>(s.size()) > n) break;
    best = {std::move(s), static_cast<int>(k)};
  }
  return best;
}

// The label of v in at most len characters: the plain form, unless the scientific form
// keeps more digits, or as many in fewer characters.
std::string standard(double v, double len) {
  // 1, 2. The room in whole characters, one less for a sign; 0 is "0".
  int n = std::max(static_cast<int>(std::floor(len)), 1);
  if (v == 0) return "0";
  std::string sign;
  if (v < 0) {
    v = -v;
    sign = "-";
    --n;
  }
  // 3. The digits and the exponent of v as the label image shows it.
  const Dpm x = strtodpm(iolib::format_number(detail::state().label_image, v));
  // 4. The plain form.
  const Fitted plain = fit(x.e, x.d, n);
  // 5. The scientific form; a mantissa rounded up to 10 becomes 1 with the next power.
  const std::string power = "e" + runtime::number_text(x.e);
  const Fitted mantissa = fit(0, x.d, n - static_cast<int>(power.size()));
  const std::string scientific =
      mantissa.text == "10" ? "1e" + runtime::number_text(x.e + 1) : mantissa.text + power;
  // 6. The form that keeps more digits, or as many in fewer characters.
  const bool take_plain =
      plain.significant > mantissa.significant ||
      (plain.significant == mantissa.significant && plain.text.size() <= scientific.size());
  const std::string& label = take_plain ? plain.text : scientific;
  return label.empty() ? label : sign + label;
}

}  // namespace

std::vector<std::string> makemarks(double log, double a, double b, double step, double len) {
  // A range wider than the doubles reach (-1e308 to 1e308) is an overflow, not a count.
  const double count = std::round(runtime::sub(b, a) / step) + 1;
  std::vector<std::string> labels;
  if (!(count >= 1) || !std::isfinite(count)) return labels;
  labels.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i <= static_cast<int>(count); ++i) {
    double v = a + (i - 1) * step;
    if (log != 0) v = std::pow(10.0, v);
    labels.push_back(standard(v, len));
  }
  return labels;
}

// The ticks' ends are not needed: the labels are read back.
void thinmarks(std::vector<std::string>& labels, double log, double /*a*/, double /*b*/,
               double step) {
  if (log != 0 || labels.size() <= 4 || !(step > 0)) return;
  // 1. The leading digit d of the step; even labels sit at multiples of 2 d 10^e.
  const double unit = std::pow(10.0, std::floor(std::log10(step)));
  const double modulus = 2 * std::round(step / unit);
  auto odd = [&](const std::string& label) {
    double value = 0;
    runtime::try_lenient_number(label, value);
    return std::fmod(std::round(value / unit), modulus) != 0;
  };
  // 3, 4. Five labels with an odd first one stay; otherwise the odd ones go.
  if (labels.size() == 5 && odd(labels.front())) return;
  for (std::string& label : labels) {
    if (!label.empty() && odd(label)) label.clear();
  }
}

namespace detail {

std::size_t findmaxlen(const std::vector<std::string>& labels) {
  std::size_t n = 0;
  for (const std::string& s : labels) n = std::max(n, s.size());
  return n;
}

double findhmwidth(const std::vector<std::string>& labels) {
  if (labels.size() == 1) return static_cast<double>(labels.front().size());
  double widest = 0;
  for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
    widest = std::max(widest, static_cast<double>(labels[i].size() + labels[i + 1].size()) / 2);
  }
  return widest;
}

bool checkdup(const std::vector<std::string>& labels) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i].empty()) continue;
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      if (labels[i] == labels[j]) return true;
    }
  }
  return false;
}

}  // namespace detail
}  // namespace grid
