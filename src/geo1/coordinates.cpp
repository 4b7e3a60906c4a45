// The paragraph "Koordinatensysteme": polar coordinates to cartesian ones and back, both
// recomputed on every key.

#include <cmath>

#include "geo1/geo1.hpp"
#include "input/field_display.hpp"
#include "input/value_entry.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "runtime/number_text.hpp"

namespace geo1 {
namespace {

using namespace platform::cp437::literals;
namespace key = platform::key;

// Radians per degree: std::cos and std::sin take radians, while β is entered in degrees.
constexpr double kDegree = 0.017453292519943;

// Also hides the residue of the trigonometry: r = 5, β = 90 gives an x of about 1e-13, shown as 0.
double round4(double x) { return runtime::round_to(x, 4); }

// The prompt is only a view, so its text must outlive the Field; literals and the static strings
// below do.
struct Field {
  int row, column;
  std::string_view prompt;
};

}  // namespace

void koordinatensysteme() {
  iolib::text("Koordinatensysteme", 0);
  iolib::disp(5, 6, "Umwandlung von Polarkoordinaten in kartesische Koordinaten :", "n");
  iolib::disp(10, 6, "Umwandlung von kartesischen Koordinaten in Polarkoordinaten :", "n");
  static const std::string kAngle = "ß =>########°   -->"_cp437, kAngleOut = "ß =>########°"_cp437;
  // The inputs by (row, column) of the input fields, and the outputs beside them.
  const Field inputs[2][2] = {{{7, 6, "r =>########"}, {7, 21, kAngle}},
                              {{12, 6, "x =>########"}, {12, 21, "y =>########    -->"}}};
  // Indexed like the inputs: row 0 shows x and y computed from r and β, row 1 shows r and the
  // angle computed from x and y.
  const Field outputs[2][2] = {{{7, 44, "x =>########"}, {7, 59, "y =>########"}},
                               {{12, 44, "r =>########"}, {12, 59, kAngleOut}}};
  // Local, so each call starts again from zeros. The two rows are independent; a result is never
  // copied into the other row's inputs.
  double value[2][2] = {{0, 0}, {0, 0}};  // r, β; x, y
  int row = 0, column = 0;
  for (;;) {
    const double r = value[0][0], beta = value[0][1];
    const mat1::PolarPoint p = mat1::polar(value[1][0], value[1][1]);
    // Example: r = 2, β = 60 gives x = 1 and y = 1.7321.
    const double result[2][2] = {
        {round4(r * std::cos(beta * kDegree)), round4(r * std::sin(beta * kDegree))},
        {round4(p.r), round4(p.phi)}};
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) {
        input::show(inputs[i][j].row, inputs[i][j].column, inputs[i][j].prompt,
                    iolib::xstr_s(value[i][j]), "m");
        input::show(outputs[i][j].row, outputs[i][j].column, outputs[i][j].prompt,
                    iolib::xstr_s(result[i][j]), "m");
      }
    const Field& f = inputs[row][column];
    // The edited number lands in value, and the next pass recomputes and redraws all eight fields
    // from it.
    const int k = input::getreal(f.row, f.column, f.prompt, value[row][column], "m");
    // With two columns and two rows, 1 - n is the step in either direction, wrapping round. Enter
    // stays in its row, going from the second field back to the first. After other keys the same
    // field is opened again.
    if (k == key::enter || k == key::left || k == key::right) column = 1 - column;
    if (k == key::up || k == key::pgup || k == key::down || k == key::pgdn) row = 1 - row;
  }
}

}  // namespace geo1
