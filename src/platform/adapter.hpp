#pragma once
// The graphics adapters the program was made for, their video modes by name, and the
// geometry of each.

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

// Pixel size of the adapter's own graphics mode and its character cell:
// EGA 640 x 350 with 8 x 14 cells, CGA 640 x 200 with 8 x 8, Hercules 720 x 348 with 9 x 14.
Geometry adapter_geometry(Adapter a);

// The name of the adapter's graphics mode as the mode service reports it when asked for
// "EGAHIRES": "EGAHIRES", "EGAMONO", "MEDRES" (CGA) or "HERCULES".
std::string_view adapter_graphics_mode(Adapter a);

// True for Hercules and EGA monochrome, whose screens show attributes as underline,
// bright and inverse rather than colours.
bool adapter_is_monochrome(Adapter a);

// A mode is a text mode exactly when its name is "80", "BW80" or "MONO".
bool is_text_mode(std::string_view mode);

}  // namespace platform
