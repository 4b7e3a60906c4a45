// The range page: drawing range, scale and resolution of the folder's drawings.

#include <string_view>

#include "analysis/plotting.hpp"
#include "analysis/state.hpp"
#include "input/mask.hpp"
#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "runtime/data_lines.hpp"

namespace analysis::detail {
namespace {

using namespace platform::cp437::literals;

// One record per field: row, column, initial text, type, prompt.
constexpr std::string_view kRangeMask =
    R"(7,6,"","r","Zeichenbereich in x-Richtung von >########",8,35,"","r","bis >########",)"
    R"(10,6,"","r","Zeichenbereich in y-Richtung von >########",11,35,"","r","bis >########",)"
    R"(13,26,"","n","Skalierung :       >##",14,26,"","n","Auflösung  :       >##",)";

constexpr const char* kBoxes[] = {
    "┌─────────── Skalierung ───────────┐ ┌───── Auflösung ─────┐",
    "│  0 : beide Achsen linear         │ │  0 : grob           │",
    "│  1 : x linear, y logarithmisch   │ │  1 : mittel         │",
    "│  2 : x logarithmisch, y linear   │ │  2 : fein           │",
    "│  3 : beide Achsen logarithmisch  │ │  3 : sehr fein      │",
    "└──────────────────────────────────┘ └─────────────────────┘",
};

constexpr int kScale = 5;
constexpr int kResolution = 6;
constexpr double kHighestScale = 3;

}  // namespace

void range(runtime::NumArray& record, std::string_view title, int& key) {
  iolib::text(title, 2);
  iolib::disp(4, 6, "Bestimmen Sie den Zeichenbereich, die Art der Skalierung und die", "n");
  iolib::disp(5, 6, "Auflösung, mit der die Kurven gezeichnet werden sollen."_cp437, "n");
  for (int i = 0; i < 6; ++i) iolib::disp(16 + i, 6, platform::cp437::from_utf8(kBoxes[i]), "n");

  static const input::Mask layout = [] {
    input::Mask m(6, 1);
    runtime::DataReader data(platform::cp437::from_utf8(kRangeMask));
    input::read_records(data, m,
                        {input::Item::row, input::Item::column, input::Item::text,
                         input::Item::type, input::Item::prompt});
    return m;
  }();
  input::Mask mask = layout;
  // The box offers the codes 0-3 only; a higher one keeps the mask open, since no drawing
  // knows what it would mean. PgUp still goes back, with the code the record had before.
  const double before = record(kScale);
  do {
    for (int i = 1; i <= 6; ++i) mask.value(i, 1) = record(i);
    key = input::matrix(mask);
    for (int i = 1; i <= 6; ++i) record(i) = mask.value(i, 1);
  } while (key != platform::key::pgup && record(kScale) > kHighestScale);
  if (record(kScale) > kHighestScale) record(kScale) = before;
  state().scale = record(kScale);
  state().resolution = record(kResolution);
}

input::Mask term_mask(std::string_view records, int rows, int terms,
                      const std::vector<input::Item>& order) {
  input::Mask m = input::records_mask(rows, 1, platform::cp437::from_utf8(records), order);
  for (int i = 1; i <= terms; ++i) m.prompt(i, 1) += kTermField;
  return m;
}

}  // namespace analysis::detail
