#include "analysis/curve_search.hpp"

#include <cmath>
#include <limits>

#include "iolib/number_format.hpp"
#include "runtime/error.hpp"
#include "runtime/number_text.hpp"
#include "trees/trees.hpp"

namespace analysis::detail {

bool try_f(double x, double& y) noexcept {
  int ok = 0;
  trees::value(x, 0, 0, y, ok);
  return ok == 1;
}

double f(double x) {
  double y = 0;
  if (!try_f(x, y)) runtime::raise(kNotDefined, "");
  return y;
}

// 0 for a difference of values of f no larger than what their rounding alone can make:
// value rounds to 10 decimals, half a unit for each of the `halves` values (counted with
// their weight) that entered d, and beyond about 10^6 the doubles themselves are coarser
// than that; `size` is the sum of the magnitudes that entered. Without this, the
// rounding of a straight line's values made its second differences change sign at
// random, each change an inflection point.
static double denoised(double d, double size, int halves) {
  const double noise =
      halves * 0.5e-10 * (1 + 1e-9) + 4 * std::numeric_limits<double>::epsilon() * size;
  return std::fabs(d) <= noise ? 0 : d;
}

bool try_getymk(double x, Ymk& r) noexcept {
  double y = 0, right = 0, left = 0;
  if (!try_f(x, y) || !try_f(x + kH0, right) || !try_f(x - kH0, left)) return false;
  const double size = std::fabs(right) + std::fabs(left);
  r = {y, denoised(right - left, size, 2),
       denoised(right + left - 2 * y, size + 2 * std::fabs(y), 4)};
  return true;
}

Ymk getymk(double x) {
  Ymk r;
  if (!try_getymk(x, r)) runtime::raise(kNotDefined, "");
  return r;
}

double search_step(double from, double to) {
  double h = 2;
  while ((to - from) / 60 < h && h > 0) h /= 2;
  return h;
}

std::string xym_s(double x, double y, double m) {
  std::string t = iolib::punkt3_s(x, y, m);
  t[t.rfind('/')] = ';';
  return t;
}

namespace {

int sgn(double v) { return (v > 0) - (v < 0); }

// Pre: a < b or b < a. Whether the midpoint q of [a, b] still lies strictly between its
// ends: beyond a certain magnitude the doubles are too coarse for the bracket to shrink.
bool splits(double a, double b, double q) { return (q - a) * (q - b) < 0; }

// The search of one step. Every refinement works on its own values at its bracket ends;
// an undefined value anywhere ends the step (false) without an entry.
class Walk {
 public:
  Walk(SearchResult& result, SearchObserver& observer) : r_(result), observer_(observer) {}

  // disppkt: the same text straight after itself is not written again, and a full list
  // drops further finds.
  void disppkt(ListIndex which, const std::string& text) {
    PointList& list = r_.lists[which];
    if (text == list.last || list.count == kListLength) return;
    list.entries[static_cast<std::size_t>(list.count)] = text;
    ++list.count;
    list.last = text;
    observer_.listed(list);
  }

  // Zero search on [a, b]; gives up on a jump of more than 100 across the bracket.
  bool nullstellen(double a, double b) {
    double ya = 0, yb = 0, q = 0, yq = 0;
    if (!try_f(a, ya) || !try_f(b, yb)) return false;
    for (;;) {
      q = (a + b) / 2;
      if (!try_f(q, yq)) return false;
      if (std::fabs(yb - ya) > 100) return true;
      if (std::fabs(a - b) < 0.0001 || yq == 0 || !splits(a, b, q)) break;
      if (sgn(yq) != sgn(yb))
        a = q, ya = yq;
      else
        b = q, yb = yq;
    }
    disppkt(kZeros, "N" + xym_s(q, 0, (yb - ya) / (b - a)));
    return true;
  }

  // Extremum search on [a, b] on the sign of m; a zero of the value there is also listed
  // as a zero (the graph touches the axis).
  bool extrema(double a, double b) {
    Ymk pa, pb, pq;
    if (!try_getymk(a, pa) || !try_getymk(b, pb)) return false;
    double ma = pa.m, mb = pb.m;
    for (;;) {
      const double q = (a + b) / 2;
      if (!try_getymk(q, pq)) return false;
      if (std::fabs(a - b) < 0.0001 || pq.m == 0 || !splits(a, b, q)) {
        disppkt(kExtrema, (ma >= mb ? "H" : "T") + xym_s(q, pq.y, 0));
        if (runtime::round_to(pq.y, 6) == 0) disppkt(kZeros, "N" + xym_s(q, 0, 0));
        return true;
      }
      if (sgn(pq.m) != sgn(mb))
        a = q, ma = pq.m;
      else
        b = q, mb = pq.m;
    }
  }

  // Inflection search on [a, b] on the sign of k; gives up on a jump of more than 100,
  // and lists nothing where the slope is the same at both ends.
  bool wendestelle(double a, double b) {
    Ymk pa, pb, pq;
    if (!try_getymk(a, pa) || !try_getymk(b, pb)) return false;
    const double ma = pa.m, mb = pb.m;
    double q = 0;
    for (;;) {
      q = (a + b) / 2;
      if (!try_getymk(q, pq)) return false;
      if (std::fabs(pa.y - pb.y) > 100) return true;
      if (std::fabs(a - b) < 0.0001 || pq.k == 0 || !splits(a, b, q)) break;
      if (sgn(pq.k) != sgn(pb.k))
        a = q, pa = pq;
      else
        b = q, pb = pq;
    }
    // The same slope at both ends of the step: a jump of f, across which the differences
    // straddle it, not a bend. (At the ends of the narrowed bracket the slopes on both
    // sides of a true inflection point agree to the last decimal that value keeps.)
    if (ma == mb) return true;
    disppkt(kInflections, "W" + xym_s(q, pq.y, (pb.y - pa.y) / (b - a)));
    return true;
  }

  // The refinements a step calls for, on [a, b]: each sign change whose list has room.
  // An undefined value in one of them ends the step.
  void refine(const Ymk& previous, const Ymk& current, double a, double b) {
    auto changes = [](double p, double c) { return sgn(p) * sgn(c) == -1; };
    auto room = [this](ListIndex i) { return r_.lists[i].count < kListLength; };
    if (changes(previous.y, current.y) && room(kZeros) && !nullstellen(a, b)) return;
    if (changes(previous.m, current.m) && room(kExtrema) && !extrema(a, b)) return;
    if (changes(previous.k, current.k) && room(kInflections)) wendestelle(a, b);
  }

 private:
  SearchResult& r_;
  SearchObserver& observer_;
};

}  // namespace

SearchResult discuss(double from, double to, SearchObserver& observer) {
  SearchResult r;
  Walk walk(r, observer);
  // 1. The step.
  const double h = r.h = search_step(from, to);
  // 2. The start: one step before the interval, or the first defined point after it.
  double x0 = from - h;
  Ymk probe;
  while (!try_getymk(x0, probe) && x0 <= to && x0 + h != x0) x0 += h;
  // 3. The walk. A value of exactly 0 keeps the sign remembered before it.
  Ymk previous, current;
  auto full = [&r] {
    for (const PointList& list : r.lists)
      if (list.count < kListLength) return false;
    return true;
  };
  for (double x = x0; x <= to; x += h) {
    observer.progress(x);
    if (current.y != 0) previous.y = current.y;
    if (current.m != 0) previous.m = current.m;
    if (current.k != 0) previous.k = current.k;
    const bool defined = try_getymk(x, current);
    observer.poll();
    if (defined) {
      walk.refine(previous, current, x - h, x);
      if (full()) break;
    }
    // So far out that a step no longer moves x: the walk cannot go on.
    if (x + h == x) break;
  }
  return r;
}

}  // namespace analysis::detail
