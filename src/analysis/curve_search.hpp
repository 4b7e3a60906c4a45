#pragma once
// The search of "Kurvendiskussion": a walk over the interval in steps of h that watches
// the signs of f, of a first difference m and of a second difference k, and refines each
// sign change by bisection into a zero, an extremum or an inflection point. Up to 12 of
// each are listed as texts such as "N(-1/0;-2)", "T(0/-1;0)", "W(0/0;-1)".
//
// The term searched is the one compiled in trees (y = z = 0); the search compiles nothing.

#include <array>
#include <string>

namespace analysis::detail {

// Error 1 (empty text): f is not defined at the point.
inline constexpr int kNotDefined = 1;
// The offset of the difference quotients.
inline constexpr double kH0 = 1.0 / 2048;
// The length of each of the three lists; a full list shows "usw." below its entries.
inline constexpr int kListLength = 12;

// The compiled term at x; raises kNotDefined where it has no value.
double f(double x);
// The same without raising: false where f has no value (y unchanged).
bool try_f(double x, double& y) noexcept;

// y = f(x), m = f(x + h0) - f(x - h0), k = f(x + h0) + f(x - h0) - 2 f(x): only their
// signs and zeros are used, so the differences are not divided by 2 h0 or h0^2.
struct Ymk {
  double y = 0;
  double m = 0;
  double k = 0;
};
// Raises kNotDefined where one of the three values is missing.
Ymk getymk(double x);
// False (r unchanged) where one of the three values is missing.
bool try_getymk(double x, Ymk& r) noexcept;

// The step of the walk: the largest power of two up to 2 that the interval holds at least
// 60 times. Pre: from < to.
double search_step(double from, double to);

// "(x/y;m)": punkt3_s of the three with its last "/" made a ";".
std::string xym_s(double x, double y, double m);

// One of the three lists: its entries in the order found and the screen column where
// they stand (8, 32, 56).
struct PointList {
  int column = 0;
  int count = 0;
  std::array<std::string, kListLength> entries;
  // The text last written into the list, which is not written again straight after.
  std::string last;
};

enum ListIndex { kZeros = 0, kExtrema = 1, kInflections = 2 };

struct SearchResult {
  SearchResult() {
    lists[kZeros].column = 8, lists[kExtrema].column = 32, lists[kInflections].column = 56;
  }
  double h = 0;
  std::array<PointList, 3> lists;
};

// What the page does while the walk runs. A raised error (ESC: 666) ends the search.
class SearchObserver {
 public:
  virtual ~SearchObserver() = default;
  // Before each step of the walk, at its point.
  virtual void progress(double /*x*/) {}
  // Once per step: hand a waiting key to getkey.
  virtual void poll() {}
  // An entry was just written into the list, as entry list.count (1 .. 12).
  virtual void listed(const PointList& /*list*/) {}
};

// The whole search over [from, to], starting one step before from so that a point up to
// h before the interval can be found. Pre: from < to and the term is compiled.
SearchResult discuss(double from, double to, SearchObserver& observer);

// The search as page 2 of the paragraph shows it, on the boxes drawn there: the point
// reached at row 21, column 35, each entry in its list from row 7 as found, "usw." below
// a full list, and "keine ..." in row 7 of a list that stayed empty. Pre: from < to and
// the term is compiled.
void search_page(double from, double to);

}  // namespace analysis::detail
