#pragma once
// Module stochastik: the paragraphs of the STOCHASTIK folder. Each runs until ESC, which
// leaves it through the error 666.

#include "runtime/array.hpp"

namespace stochastik {

// Fresh module state: every measured value and value pair 0, regression type 0 with no
// shift, the distribution masks 0.
void initialize();

// "Statistik": count, extremes, mean, median, variance and standard deviation of up to
// 70 values, and the histogram of their classes.
void stat();
// "Regression": a curve of one of 12 types fitted to up to 45 value pairs, drawn with
// the points; three pages.
void regres();
// "Kombinatorik": the five counts of selections of k out of n.
void kombi();
// "Binomialverteilung": b(k; n; p) as a chart, a table and an interval probability.
void bino();
// "Hypergeom. Verteilung": h(k, n, m, r) in the same way.
void hyper();

// The bar chart of p (bounds 0 .. n) in the current text window, scaled so that the bar
// of p(mode) is 20 characters long; then the k-min/k-max mask, and the probabilities of
// the charted part of [k-min; k-max] listed in window 2, paged with "Weiter mit ENTER",
// with their sum. Pre: p(mode) > 0.
void histo(const runtime::NumArray& p, int mode);

}  // namespace stochastik
