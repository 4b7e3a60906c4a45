#include "platform/video.hpp"

namespace platform {

void Video::draw_to(double, double) {}
void Video::draw_and_lift(double, double) { pen_down_ = false; }
void Video::lift_pen() { pen_down_ = false; }
void Video::line(double, double, double, double) {}
void Video::box(double, double, double, double, BoxMode) {}
void Video::polygon(const std::vector<std::pair<double, double>>&) {}
void Video::flood_fill(double, double) {}
Picture Video::keep(double, double, double, double) const { return {}; }
void Video::show(const Picture&, double, double, ShowMode) {}
void Video::text_at(double, double, std::string_view) {}
std::uint8_t Video::pixel_at(double, double) const { return 0; }
Video::PixelPoint Video::to_pixels(double x, double y) const { return {x, y}; }

}  // namespace platform
