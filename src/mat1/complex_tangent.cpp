// The tangent and the arc tangent of a complex number.

#include <string>

#include "complib/complib.hpp"
#include "mat1/mat1.hpp"

namespace mat1 {

std::string ctan_s(std::string_view z) {
  return complib::cquot_s(complib::csin_s(z), complib::ccos_s(z));
}

// ln((1 + iz) / (1 - iz)) / 2i.
std::string catn_s(std::string_view z) {
  using namespace complib;
  const std::string iz = cprod_s(c_i_s(), z);
  const std::string q = cquot_s(csum_s(c_one_s(), iz), cdif_s(c_one_s(), iz));
  return cquot_s(clog_s(q), comp_s(0, 2));
}

}  // namespace mat1
