#pragma once
// The module state of analysis, shared by its own files only: the entries its
// paragraphs keep from one visit to the next.

#include <array>
#include <string>

#include "analysis/area_sums.hpp"
#include "runtime/array.hpp"
#include "runtime/module_state.hpp"

namespace analysis::detail {

inline constexpr double kPi = 3.14159265358979323846;

// A drawing range: x from, x to, y from, y to, scale code (0 linear, 1 y logarithmic,
// 2 x logarithmic, 3 both), resolution (0 coarse .. 3 one sample per pixel).
inline runtime::NumArray range_record(double x1, double x2, double y1, double y2) {
  runtime::NumArray r({1, 6});
  r(1) = x1, r(2) = x2, r(3) = y1, r(4) = y2;
  return r;
}

struct State {
  // "Polynome": row k + 1 holds a(k) and b(k), k = 0 .. 9.
  runtime::NumArray coefficients{runtime::Bounds{1, 10}, runtime::Bounds{1, 2}};

  // "Funktionsplotter I": the terms f1 .. f5 as typed, and the line style of f, f' and
  // f'' of each (row n, columns 1-3).
  std::array<std::string, 5> terms;
  runtime::NumArray styles{runtime::Bounds{1, 5}, runtime::Bounds{1, 3}};
  // Range record A of the plotter and the curve paragraphs, B of the parameter curves.
  runtime::NumArray range_a = range_record(-10, 10, -10, 10);
  runtime::NumArray range_b = range_record(-1, 1, -1, 1);
  // Copied from a range record whenever a range page is left; read by the samplers.
  double scale = 0;
  double resolution = 0;
  // The number of steps the curve sampler took last.
  double samples = 0;

  // "Funktionsplotter II": for system k, row 2k - 1 holds the term (text of column 1)
  // and the x range (values of columns 2, 3), row 2k the resolution and the y range.
  runtime::NumArray xplot_values{runtime::Bounds{1, 12}, runtime::Bounds{1, 3}};
  runtime::StrArray xplot_texts{runtime::Bounds{1, 12}, runtime::Bounds{1, 3}};

  // "Kurvendiskussion": the term, the interval examined, and the saved text block of the
  // last result page (empty: none), which serves again while term and interval allow.
  std::string kudis_term;
  double kudis_from = -10, kudis_to = 10;
  std::string kudis_result;
  // "Integralrechnung": the two terms (f2 may be empty), the interval, and the sums and
  // outline while they belong to them.
  std::string integ_f1, integ_f2;
  double integ_a = 0, integ_b = 0;
  bool integ_valid = false;
  AreaSums integ_sums;
  // "Kurvenscharen": the term in x and k, its variable count (1: no k), the run of k.
  std::string schar_term;
  double schar_variables = 0, schar_from = 0, schar_to = 0, schar_step = 0;
  // "Parameterkurven": x(k), y(k) and the parameter interval.
  std::string para_x, para_y;
  double para_from = -kPi, para_to = kPi;

  State() {
    for (int r = 1; r <= 12; ++r) xplot_values(r, 2) = -10, xplot_values(r, 3) = 10;
  }
};

// The one state of the module for the whole run; initialize() makes it fresh.
inline State& state() { return runtime::module_state<State>(); }

}  // namespace analysis::detail
