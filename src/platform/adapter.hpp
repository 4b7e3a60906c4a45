#pragma once
// The graphics adapters the program was made for, and the modes table: every fact of a
// video mode in one row, found by the mode's name.

#include <string>
#include <string_view>

namespace platform {

enum class Adapter { ega, egamono, cga, hercules };

// "ega", "egamono", "cga", "hercules" (as on the command line).
std::string_view adapter_name(Adapter a);
bool parse_adapter(std::string_view name, Adapter& out);

struct Geometry {
  int width;   // pixels
  int height;  // pixels
  int cell_w;  // pixels of a character cell
  int cell_h;
};

// A set of adapters, one bit each.
using AdapterSet = unsigned;
constexpr AdapterSet adapter_bit(Adapter a) { return 1u << static_cast<unsigned>(a); }
inline constexpr AdapterSet kEveryAdapter = 0xFu;

// How a mode shows its frame buffer: in the 16 colours of the palette, or in two levels
// with a lit pixel white (the CGA's 640 x 200 mode) or light grey, at the normal
// intensity of text of attribute 7 (the monochrome monitors).
enum class PixelLevels { palette, white, grey };

// The attribute bytes of the classes "n", "m" and "h" while this is the graphics mode
// the program chose.
struct ClassAttributes {
  int n, m, h;
};

// One video mode.
struct VideoMode {
  std::string_view name;  // as the program asks for it: "MONO", "80", "EGAHIRES", ...
  bool text;              // a text mode; every other mode draws in a frame buffer
  int bios_number;        // what the video BIOS reports for it on a colour adapter
  int bios_number_mono;   // and on a monochrome one
  Geometry geometry;      // screen and cell; the text modes lay windows out on the EGA's
  AdapterSet granted;     // the adapters that switch to it when asked by its name
  AdapterSet egahires;    // the adapters that give it when asked for "EGAHIRES"
  PixelLevels levels;
  ClassAttributes classes;  // the colour adapters' classes for the text modes
};

// The modes table's row for a mode name, or nullptr for a name no adapter knows.
const VideoMode* find_video_mode(std::string_view name);

// The mode the adapter gives when asked for "EGAHIRES": its own graphics mode ("EGAHIRES",
// "EGAMONO", "MEDRES" on the CGA, "HERCULES").
const VideoMode& adapter_graphics_mode(Adapter a);

// Pixel size of the adapter's own graphics mode and its character cell:
// EGA 640 x 350 with 8 x 14 cells, CGA 640 x 200 with 8 x 8, Hercules 720 x 348 with 9 x 14.
Geometry adapter_geometry(Adapter a);

// True for Hercules and EGA monochrome, whose screens show attributes as underline,
// bright and inverse rather than colours.
bool adapter_is_monochrome(Adapter a);

// A mode is a text mode exactly when its name is "80", "BW80" or "MONO".
bool is_text_mode(std::string_view mode);

}  // namespace platform
