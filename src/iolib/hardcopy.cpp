// Printer hardcopy: the status loop with its alarm, print screen in the text modes, the
// six raster routines for 9- and 24-needle printers, and the control-file driven copy.

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "iolib/iolib.hpp"
#include "iolib/window_visit.hpp"
#include "platform/interrupts.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "runtime/text_files.hpp"

namespace iolib {
namespace {

namespace key = platform::key;

// Three short, three long and three short notes of the pitch A: 2.28 s in all.
constexpr std::string_view kAlarm = "T1000 A4 P2 A4 P2 A4 P2 A1 P2 A1 P2 A1 P2 A4 P2 A4 P2 A4 P1";

constexpr std::uint8_t kEsc = 0x1B;
constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kLf = 0x0A;

// A raster routine's fixed values. It reads every pixel column and row of the screen
// (x start 0, y start 0, x end and y end the last ones); each pixel column is one printer
// column (horizontal repeat 1).
struct RasterRoutine {
  int width;  // pixel columns, rows from the top
  int height;
  int needles;          // 9 or 24
  int mode;             // of the bit-image command ESC "*"
  int columns;          // of the printer line
  int vertical_repeat;  // needle dots per pixel row
  int justification;    // 24 needles: ESC "a" j
  int placement_unit;   // 9 needles: one blank per this many missing columns
};

constexpr RasterRoutine kHc24Ega{640, 350, 24, 38, 640, 3, 1, 16};
constexpr RasterRoutine kHc9Ega{640, 350, 9, 4, 640, 1, 0, 16};
constexpr RasterRoutine kHc24Herc{720, 348, 24, 38, 720, 3, 0, 18};
constexpr RasterRoutine kHc9Herc{720, 348, 9, 6, 720, 1, 0, 18};
constexpr RasterRoutine kHc24Cga{640, 200, 24, 38, 640, 5, 1, 16};
constexpr RasterRoutine kHc9Cga{640, 200, 9, 4, 640, 2, 0, 16};

// Sends a byte through the printer BIOS (interrupt 17h, function 0, the first port); the
// raster routines do not look at the status it returns.
void bios_send(platform::Machine& pc, std::uint8_t byte) {
  platform::Registers r;
  r.set_al(byte);
  platform::interrupt(pc, 0x17, r);
}

// The printer device: the program's texts, passed on unchanged.
void device_send(platform::Machine& pc, std::string_view bytes) {
  for (char c : bytes) pc.printer.send(static_cast<std::uint8_t>(c));
}

void raster(const RasterRoutine& r) {
  platform::Machine& pc = platform::pc();
  const platform::Video& v = pc.video;
  // 1. The line's columns, and the blanks that centre a shorter line on 9 needles.
  const int n = std::min(r.width, r.columns);
  const auto lo = static_cast<std::uint8_t>(n & 0xFF), hi = static_cast<std::uint8_t>(n >> 8);
  const int blanks = (r.columns - n) / r.placement_unit;

  auto pixel = [&](int x, int row) -> std::uint8_t {
    if (row < 0 || row >= r.height || x >= r.width) return 0;
    return v.frame_pixel(x, row) != 0 ? 1 : 0;  // colour index 0 is paper, any other ink
  };

  // 2.-4. Three line buffers of 8 dots a byte, filled row after row with every pixel row
  // repeated; the row and the dot counter carry over from buffer to buffer.
  std::array<std::vector<std::uint8_t>, 3> buffer;
  for (auto& b : buffer) b.assign(static_cast<std::size_t>(n), 0);
  int row = -1, dots = 1, index = 0;
  auto print_band = [&] {
    if (r.needles == 24) {
      for (std::uint8_t b : {kEsc, std::uint8_t{'3'}, std::uint8_t{0x18}, kLf, kCr, kEsc,
                             std::uint8_t{'a'}, static_cast<std::uint8_t>(r.justification), kEsc,
                             std::uint8_t{'*'}, static_cast<std::uint8_t>(r.mode), lo, hi})
        bios_send(pc, b);
      for (int c = 0; c < n; ++c)
        for (const auto& b : buffer) bios_send(pc, b[static_cast<std::size_t>(c)]);
      return;
    }
    for (const auto& b : buffer) {
      for (std::uint8_t h : {kEsc, std::uint8_t{'3'}, std::uint8_t{0x18}}) bios_send(pc, h);
      for (int i = 0; i < blanks; ++i) bios_send(pc, ' ');
      for (std::uint8_t h : {kEsc, std::uint8_t{'*'}, static_cast<std::uint8_t>(r.mode), lo, hi})
        bios_send(pc, h);
      for (std::uint8_t d : b) bios_send(pc, d);
    }
  };
  for (;;) {
    if (++index == 4) {
      print_band();
      index = 1;
      if (dots == 1 && row >= r.height - 1) break;
    }
    std::array<int, 8> rows{};
    for (int& at : rows) {
      if (dots == 1) {
        dots = r.vertical_repeat;
        ++row;
      } else {
        --dots;
      }
      at = row;
    }
    auto& b = buffer[static_cast<std::size_t>(index - 1)];
    for (int x = 0; x < n; ++x) {
      std::uint8_t byte = 0;
      for (int at : rows) byte = static_cast<std::uint8_t>((byte << 1) | pixel(x, at));
      b[static_cast<std::size_t>(x)] = byte;
    }
  }
  // 6. The trailer.
  if (r.needles == 24) {
    for (std::uint8_t b : {kEsc, std::uint8_t{'2'}, kLf, kCr}) bios_send(pc, b);
  } else {
    for (std::uint8_t b : {kLf, kCr}) bios_send(pc, b);
  }
}

// A hardcopy job of the printer, ended on every way out; end() says where it went.
class Job {
 public:
  explicit Job(platform::PrinterModel model) { platform::pc().printer.begin_job(model); }
  ~Job() {
    if (!ended_) platform::pc().printer.end_job();
  }
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  // Raises 9002 when a byte did not reach the sink; otherwise tells the user where the
  // hardcopy went.
  void end() {
    ended_ = true;
    platform::Machine& pc = platform::pc();
    const platform::JobEnd e = pc.printer.end_job();
    if (!e.ok) runtime::raise(runtime::kDiskOrPrinter);
    if (!e.printed) return;
    std::string text = "Hardcopy: " + e.where;
    if (!e.picture.empty()) text += ", Bild: " + e.picture;
    if (!e.picture_error.empty()) text += " (kein Bild: " + e.picture_error + ")";
    pc.notice(text);
  }

 private:
  bool ended_ = false;
};

// AH of the printer BIOS's status (function 2) of the first port (DX = 0).
std::uint8_t printer_status() {
  std::string block(18, '\0');
  block[0] = 0x02;
  intcall(0x17, block);
  return static_cast<std::uint8_t>(block[0]);
}

// One line of the control file: a whole number 0-255.
int control_value(const std::vector<std::string>& lines, std::size_t& at) {
  if (at >= lines.size()) runtime::raise(runtime::kEndOfFile);
  std::string_view s = lines[at++];
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  int v = -1;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || v < 0 || v > 255)
    runtime::raise(runtime::kDiskOrPrinter);
  return v;
}

std::string control_group(const std::vector<std::string>& lines, std::size_t& at) {
  const int count = control_value(lines, at);
  std::string group;
  for (int i = 0; i < count; ++i) group += static_cast<char>(control_value(lines, at));
  return group;
}

// Whether a band prefix selects a 24-dot bit image (ESC "*" m with m of 32 or more).
bool twentyfour_dots(std::string_view prefix) {
  for (std::size_t i = 0; i + 2 < prefix.size(); ++i)
    if (prefix[i] == '\x1B' && prefix[i + 1] == '*')
      return static_cast<std::uint8_t>(prefix[i + 2]) >= 32;
  return false;
}

}  // namespace

void hc24ega() { raster(kHc24Ega); }
void hc9ega() { raster(kHc9Ega); }
void hc24herc() { raster(kHc24Herc); }
void hc9herc() { raster(kHc9Herc); }
void hc24cga() { raster(kHc24Cga); }
void hc9cga() { raster(kHc9Cga); }

void hardcopy(int needles) {
  platform::Machine& pc = platform::pc();
  // 1.-2. Wait for a printer that is not busy and has no acknowledge pending, sounding the
  // alarm for as long as it plays; ESC (or Ctrl-C) ends the hardcopy, other keys are read
  // and dropped.
  for (;;) {
    if (pc.key_waiting()) {
      const int k = pc.read_key();
      if (k == key::esc || k == key::ctrl('C')) return;
    }
    if ((printer_status() & 0xC0) == 0x80) break;  // not busy, no acknowledge
    pc.wait_for_key_or_time(pc.play(kAlarm));
  }
  // 3. By the screen mode.
  const bool nine = needles == 0;
  Job job(nine ? platform::PrinterModel::nine_needles : platform::PrinterModel::twentyfour_needles);
  const std::string& mode = pc.video.mode();
  auto graphics = [&](void (*hc9)(), void (*hc24)()) {
    if (nine) {
      hc9();
      device_send(pc,
                  "\x1B"
                  "2\r\n");
    } else {
      hc24();
    }
  };
  if (mode == "80" || mode == "BW80" || mode == "MONO") {
    std::string block(18, '\0');
    intcall(0x05, block);
  } else if (mode == "HIRES") {
    graphics(hc9cga, hc24cga);
  } else if (mode == "HERCULES") {
    graphics(hc9herc, hc24herc);
  } else if (mode == "EGAHIRES" || mode == "EGAMONO") {
    // The monochrome EGA's screen is the colour one's in size and layout.
    graphics(hc9ega, hc24ega);
  }
  job.end();
}

void pixcopy() {
  platform::Machine& pc = platform::pc();
  platform::Video& v = pc.video;
  if (!v.graphics()) {
    hardcopy(0);
    return;
  }
  // 1. Window 0 in pixel coordinates for the visit; everything comes back at its end.
  detail::WindowZeroVisit visit;
  const int width = v.window_width(), height = v.window_height();
  v.set_coords({1, static_cast<double>(width), 1, static_cast<double>(height)});
  // 2. The control file: the initialisation, the band prefix and a third group.
  const std::vector<std::string> lines = runtime::read_text_file("RECHNIKA.PRN");
  std::size_t at = 0;
  const std::string init = control_group(lines, at);
  const std::string prefix = control_group(lines, at);
  control_group(lines, at);
  // 3. The printer device, without a limit to the line's length.
  Job job(twentyfour_dots(prefix) ? platform::PrinterModel::twentyfour_needles
                                  : platform::PrinterModel::nine_needles);
  device_send(pc, init);
  device_send(pc, "\r\n");
  // 4. Bands of eight pixel rows from the top; the last reaches below the screen.
  std::string band;
  for (int y = height; y >= 0; y -= 8) {
    band = prefix;
    for (int x = 1; x <= width; ++x) {
      int byte = 0;
      for (int k = 0; k < 8; ++k)
        if (v.pixel_at(x, y - k) != 0) byte |= 0x80 >> k;
      if (byte == 26) byte = 30;  // 26 would end the device's text
      band += static_cast<char>(byte);
    }
    device_send(pc, band);
    device_send(pc, "\r\n");
  }
  job.end();
  // 5. The window and its coordinates again.
  visit.end();
}

}  // namespace iolib
