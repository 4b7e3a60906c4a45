#pragma once
// The fields of a mask bound to the entries of the module state they show. The
// paragraphs of analysis keep their entries as single texts and numbers of
// analysis/state.hpp; a binding lists each once, puts them into the mask before it runs
// and takes them back after.

#include <initializer_list>
#include <string>
#include <vector>

#include "input/mask.hpp"

namespace analysis::detail {

// Field (row, column) of a mask and the kept entry it shows: a text (a term) or a value
// (a number, or the variable count of the term in the same field).
struct KeptField {
  KeptField(int r, int c, std::string* t) : row(r), column(c), text(t) {}
  KeptField(int r, int c, double* v) : row(r), column(c), value(v) {}
  int row, column;
  std::string* text = nullptr;
  double* value = nullptr;
};

// Puts each entry into its field when made. The entries take the fields back only by
// store(), so a mask left with ESC (666) leaves them as they were. Pre: the mask and the
// entries outlive the binding.
class KeptFields {
 public:
  KeptFields(input::Mask& mask, std::initializer_list<KeptField> fields);
  // Whether any field now differs from its entry.
  bool changed() const;
  void store() const;

 private:
  input::Mask& mask_;
  std::vector<KeptField> fields_;
};

}  // namespace analysis::detail
