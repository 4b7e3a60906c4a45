#pragma once
// Module trees: compiles a function term in x, y, z typed by the user and evaluates it
// quickly for many argument values. The module holds exactly one compiled term at a
// time: `formula` compiles (and discards the previous term), `value` evaluates it.

#include <string_view>

namespace trees {

// Sets up the module state; called once at program start, and by tests.
void initialize();

// Compiles the term f. On success ok = 1 and nv = the highest variable used (0 none,
// 1 x, 2 y, 3 z). A malformed term gives ok = 0, leaves nv alone and leaves no term
// compiled: `value` then reports failure until the next successful `formula`.
void formula(std::string_view f, int& nv, int& ok);

// Evaluates the compiled term at (x, y, z). On success ok = 1 and r = the value rounded
// to 10 decimal places; any failure (division by zero, overflow, a root of a negative
// number, the logarithm of a number <= 0, a tangent or logarithm beyond 1e10 in
// magnitude, no term compiled) gives ok = 0 and leaves r alone. Never throws and never
// allocates.
void value(double x, double y, double z, double& r, int& ok) noexcept;

}  // namespace trees
