#pragma once
// The texts of the worked steps of the triangle paragraphs: formulas with the numbers
// put in, shared by the triangle paragraphs of geo1 only. Texts are code page 437.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace geo1::detail {

// A number of the steps: its standard text, rounded to 4 decimals.
std::string step_number(double v);
// " = " where step_number shows v as it is, else " ≈ ".
std::string step_equals(double v);
// The formula with every name replaced by the text value_of gives for it. A name is a
// run of letters, digits after the first, "_", α and ß; a run that value_of gives nothing
// for (sin, arccos, mit) stays as it is.
std::string put_in(std::string_view formula,
                   const std::function<std::optional<std::string>(std::string_view)>& value_of);

// "left right" as one line where it fits into the 73 columns of the steps page, else
// right on a line of its own with its "=" under the first "=" of left, and where that is
// still too long, the result after right's last "=" or "≈" on a third.
void push_formula(std::vector<std::string>& lines, const std::string& left,
                  const std::string& right);

// Writes worked steps into lines: laws as they stand, formulas with the numbers of the
// quantities named so far put in. Texts given to it are UTF-8.
class StepWriter {
 public:
  explicit StepWriter(std::vector<std::string>& lines) : lines_(lines) {}
  // Names a quantity (an angle is shown with °) without a line.
  void let(const std::string& name, double value, bool angle = false);
  // A line as it stands.
  void line(std::string_view text);
  // A line already in code page 437.
  void cp437_line(std::string text) { lines_.push_back(std::move(text)); }
  // "    name = arccos x = value" for the angle whose cosine is x.
  void arccos(const std::string& name, double cosine, double value);
  // "    name = rhs = rhs with the numbers = value"; names the quantity.
  void formula(const std::string& name, std::string_view rhs, double value, bool angle = false);
  // The number text of a named quantity, with its °.
  std::string text_of(const std::string& name) const;

 private:
  std::vector<std::string>& lines_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace geo1::detail
