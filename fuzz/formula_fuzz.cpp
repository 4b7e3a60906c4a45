// The formula compiler and evaluator on arbitrary bytes: the first 24 bytes (when there
// are that many) are the arguments x, y, z, the rest is the term. Nothing may throw or
// hang; the folded program must give exactly the plain program's results, a success
// must be a finite number rounded as the general rounding rounds it, and a failure must
// leave the result alone.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "runtime/number_text.hpp"
#include "trees/state.hpp"
#include "trees/trees.hpp"

namespace {

struct Result {
  int ok;
  double r;
};

constexpr double kMarker = -777.25;

Result evaluate(double x, double y, double z) {
  Result e{-1, kMarker};
  trees::value(x, y, z, e.r, e.ok);
  if (e.ok == 0 && std::memcmp(&e.r, &kMarker, sizeof e.r) != 0) __builtin_trap();
  if (e.ok == 1) {
    if (!std::isfinite(e.r)) __builtin_trap();
    // The result is its own rounding to 10 places.
    const double again = runtime::to_double(runtime::round_places(runtime::to_decimal(e.r), 10));
    if (again != e.r) __builtin_trap();
  }
  if (e.ok != 0 && e.ok != 1) __builtin_trap();
  return e;
}

bool same(const Result& a, const Result& b) { return a.ok == b.ok && (a.ok == 0 || a.r == b.r); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool initialized = (trees::initialize(), true);
  (void)initialized;
  double args[3] = {0.5, -1.25, 3};
  if (size >= sizeof args) {
    std::memcpy(args, data, sizeof args);
    data += sizeof args;
    size -= sizeof args;
  }
  const std::string_view term(reinterpret_cast<const char*>(data), size);
  const double points[][3] = {{args[0], args[1], args[2]}, {0, 0, 0}, {1.5, -2, 0.25}};

  int nv = -1, ok = -1;
  trees::detail::state().fold = false;
  trees::formula(term, nv, ok);
  if (ok != 0 && ok != 1) __builtin_trap();
  if (ok == 1 && (nv < 0 || nv > 3)) __builtin_trap();
  Result plain[3];
  for (int k = 0; k < 3; ++k) plain[k] = evaluate(points[k][0], points[k][1], points[k][2]);

  int nv2 = -1, ok2 = -1;
  trees::detail::state().fold = true;
  trees::formula(term, nv2, ok2);
  if (ok2 != ok || nv2 != nv) __builtin_trap();
  for (int k = 0; k < 3; ++k) {
    if (!same(evaluate(points[k][0], points[k][1], points[k][2]), plain[k])) __builtin_trap();
  }
  return 0;
}
