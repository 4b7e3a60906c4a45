// The binding of mask fields to kept entries.

#include "analysis/kept_fields.hpp"

namespace analysis::detail {

// Copies the entries into the mask once; changed() and store() later read that same mask by
// reference, so they see edits made since.
KeptFields::KeptFields(input::Mask& mask, std::initializer_list<KeptField> fields)
    : mask_(mask), fields_(fields) {
  for (const KeptField& f : fields_) {
    if (f.text != nullptr) mask_.text(f.row, f.column) = *f.text;
    if (f.value != nullptr) mask_.value(f.row, f.column) = *f.value;
  }
}

bool KeptFields::changed() const {
  for (const KeptField& f : fields_) {
    // Exact comparison, with no tolerance for numbers.
    if (f.text != nullptr && mask_.text(f.row, f.column) != *f.text) return true;
    if (f.value != nullptr && mask_.value(f.row, f.column) != *f.value) return true;
  }
  return false;
}

// Overwrites the old entries, so compare them with the mask first, as kudis1 does before dropping
// its saved page.
void KeptFields::store() const {
  for (const KeptField& f : fields_) {
    if (f.text != nullptr) *f.text = mask_.text(f.row, f.column);
    if (f.value != nullptr) *f.value = mask_.value(f.row, f.column);
  }
}

}  // namespace analysis::detail
