#pragma once
// Module analysis: the paragraphs of the ANALYSIS folder. Each runs until ESC, which
// leaves it through the error 666. The module keeps the entries of every paragraph
// (coefficients, terms, line styles, drawing ranges) from one visit to the next.

namespace analysis {

// Fresh module state: the coefficients 0, the terms empty, the drawing ranges -10 .. 10
// (the parameter curves' -1 .. 1).
void initialize();

// "Polynome": product, quotient and remainder of two polynomials of degree up to 9.
void polynome();
// "Funktionsplotter I": up to five functions with their first and second derivatives
// in one coordinate system; pages: terms and line styles, drawing range, drawing.
void fplot();
// "Funktionsplotter II": six functions, each in its own small coordinate system.
void xplot();

// "Kurvenscharen": a family of curves f(x, k) for a run of values of k.
void schar();
// "Kurvendiskussion": zeros, extrema and inflection points of a term on an interval,
// then its graph with a table of values.
void kudis();
// "Integralrechnung": the integral of f1 - f2 over [a; b], oriented and absolute, with
// the area between the curves hatched.
void integ();
// "Parameterkurven": the plane curve (x(k), y(k)) over an interval of k.
void para();

}  // namespace analysis
