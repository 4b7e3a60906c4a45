#pragma once
// Turns the virtual PC's screen into the bytes of one terminal frame: text modes and
// graphics pages without pixels as cells (only the changed ones), graphics pages as a
// sixel or kitty image where the terminal shows pixels, and the request to enlarge a
// window that is too small.

#include <cstdint>
#include <string>

#include "frontend/terminal/cell_diff.hpp"
#include "frontend/terminal/probe.hpp"
#include "platform/video.hpp"

namespace frontend::terminal {

struct TerminalSize {
  int rows = 0;
  int cols = 0;
  int x_pixels = 0;  // of the whole text area; 0 when not told
  int y_pixels = 0;
};

enum class PixelProtocol { none, sixel, kitty };

class FrameWriter {
 public:
  FrameWriter(const Capabilities& caps, ColorMode mode);

  // Whether a frame would show something new: the screen changed, or the terminal did.
  bool due(const platform::Video& video, const TerminalSize& size) const;
  // What the terminal shows is unknown (after a resume): the next frame sends all.
  void invalidate();
  // Appends one frame for `video` on a terminal of `size`.
  void render(const platform::Video& video, const TerminalSize& size, std::string& out);

  PixelProtocol pixels() const { return protocol_; }

  static constexpr const char* kTooSmall =
      "Bitte das Fenster auf mindestens 80 \u00D7 25 Zeichen vergr\u00F6\u00DFern";

 private:
  void render_image(const platform::Video& video, const TerminalSize& size, std::string& out);
  void leave_image(std::string& out);
  // The terminal's cell in pixels, 0 x 0 when unknown.
  void cell_size(const TerminalSize& size, int& w, int& h) const;

  Capabilities caps_;
  PixelProtocol protocol_ = PixelProtocol::none;
  CellPainter painter_;
  CellGrid grid_{};
  bool drawn_ = false;
  std::uint64_t generation_ = 0;
  TerminalSize size_{};
  bool too_small_ = false;
  bool image_shown_ = false;
  int image_id_ = 1;  // kitty: the id of the image on screen, alternating 1 and 2
};

}  // namespace frontend::terminal
