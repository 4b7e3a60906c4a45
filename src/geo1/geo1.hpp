#pragma once
// Module geo1: the plane geometry paragraphs of the GEOMETRIE folder (triangles,
// polygons, mappings of the plane, coordinate systems) and the drawing of closed
// polygons in a square frame with axes that they share. Each paragraph runs until ESC,
// which leaves it through the error 666.

#include <vector>

#include "runtime/array.hpp"

namespace geo1 {

// Fresh module state: every kept input 0, the mapping chain empty.
void initialize();

// "Rechtwinklige Dreiecke": a right triangle from two of a, b, c, p, q, h, α, ß, A.
void dreiecke1();
// "Dreiecke aus drei Größen": a triangle from three of its sides and angles.
void dreiecke2();
// "Dreiecke aus drei Punkten": a triangle from its corners.
void dreiecke3();
// "Vielecke": perimeter, area and vertex mean of an n-gon, drawn hatched.
void vielecke();
// "Abbildungen": an n-gon under a chain of up to four mappings of the plane.
void abbildungen();
// "Koordinatensysteme": polar to cartesian coordinates and back, live.
void koordinatensysteme();

// Makes the ranges square: lo = min(xmin, ymin) - 1 and hi = max(xmax, ymax) + 1
// become both ranges.
void justieren(double& xmin, double& xmax, double& ymin, double& ymax);
// The frame with axes for x and y from lo to hi in window 2, its canvas square on the
// monitor (the adapters' pixels are not square), the canvas selected afterwards.
void square_frame(double lo, double hi);
// One closed polygon (n x 2, one vertex per row) in window 2: a square frame that holds
// every vertex and the origin, then the polyline P1 ... Pn P1 on its canvas, which stays
// selected.
void polygon(const runtime::NumArray& points);
// Several closed polygons of the same vertex count in one square frame, figure i in the
// line style styles[i] (0 draws nothing); the canvas stays selected.
void polygone(const std::vector<runtime::NumArray>& figures, const std::vector<double>& styles);

}  // namespace geo1
