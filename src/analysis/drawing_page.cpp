// The drawing page of the folder's paragraphs: its frame with the legend or the whole
// screen, the points line beside the legend, and the caption over a full-screen drawing.

#include <cmath>
#include <string_view>

#include "analysis/plotting.hpp"
#include "grid/grid.hpp"
#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"

namespace analysis::detail {

using namespace platform::cp437::literals;

bool drawing_page(std::string_view title, const runtime::NumArray& record,
                  const std::function<void()>& legend) {
  if (iolib::askvoll() == 0) {
    iolib::graphik(title);
    iolib::setscr(4);
    legend();
    grid::grid(record(1), record(2), record(3), record(4), record(5), 2);
    return false;
  }
  iolib::graphmode();
  grid::grid(record(1), record(2), record(3), record(4), record(5), 0);
  return true;
}

void print_points(double resolution, double points) {
  iolib::setscr(1);
  platform::pc().video.set_cursor(18, 1);
  runtime::Print() << "Auflösung"_cp437 << resolution << "=" << std::round(points) << "Punkte";
}

runtime::Print caption() {
  iolib::gotocanvas();
  platform::pc().video.set_cursor(1, 1);
  return runtime::Print();
}

}  // namespace analysis::detail
