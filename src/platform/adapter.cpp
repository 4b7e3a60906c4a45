#include "platform/adapter.hpp"

#include <array>

namespace platform {
namespace {

struct AdapterInfo {
  Adapter adapter;
  std::string_view name;
  bool monochrome;
};

constexpr std::array<AdapterInfo, 4> kAdapters = {{
    {Adapter::ega, "ega", false},
    {Adapter::egamono, "egamono", true},
    {Adapter::cga, "cga", false},
    {Adapter::hercules, "hercules", true},
}};
// Looked up by the enum's value: the rows stand in its order.
static_assert(kAdapters[0].adapter == Adapter::ega && kAdapters[1].adapter == Adapter::egamono &&
              kAdapters[2].adapter == Adapter::cga && kAdapters[3].adapter == Adapter::hercules);

const AdapterInfo& info(Adapter a) { return kAdapters[static_cast<std::size_t>(a)]; }

constexpr AdapterSet kEga = adapter_bit(Adapter::ega);
constexpr AdapterSet kEgaMono = adapter_bit(Adapter::egamono);
constexpr AdapterSet kCga = adapter_bit(Adapter::cga);
constexpr AdapterSet kHercules = adapter_bit(Adapter::hercules);

constexpr Geometry kEgaScreen = {640, 350, 8, 14};
constexpr Geometry kCgaScreen = {640, 200, 8, 8};
constexpr Geometry kHerculesScreen = {720, 348, 9, 14};
constexpr ClassAttributes kColourClasses = {14, 30, 30};

using enum PixelLevels;

// MEDRES is only ever a CGA's passing answer to "EGAHIRES" (the program then asks for
// HIRES); it keeps the palette. Hercules graphics is no BIOS mode and reports 7.
constexpr std::array<VideoMode, 8> kModes = {{
    // name, text, BIOS number on colour and on monochrome adapters, geometry, the adapters
    // that grant it by name and that give it for "EGAHIRES", pixel levels, classes n, m, h
    {"MONO", true, 3, 7, kEgaScreen, kEveryAdapter, 0, palette, kColourClasses},
    {"80", true, 3, 3, kEgaScreen, kEveryAdapter, 0, palette, kColourClasses},
    {"BW80", true, 2, 2, kEgaScreen, kEveryAdapter, 0, palette, kColourClasses},
    {"EGAHIRES", false, 0x10, 0x10, kEgaScreen, kEga, kEga, palette, kColourClasses},
    {"EGAMONO", false, 0x0F, 0x0F, kEgaScreen, kEgaMono, kEgaMono, grey, {15, 9, 9}},
    {"HIRES", false, 6, 6, kCgaScreen, kCga, 0, white, kColourClasses},
    {"MEDRES", false, 4, 4, kCgaScreen, kCga, kCga, palette, kColourClasses},
    {"HERCULES", false, 7, 7, kHerculesScreen, kHercules, kHercules, grey, {7, 1, 15}},
}};

}  // namespace

std::string_view adapter_name(Adapter a) { return info(a).name; }

// The match is case-sensitive, and out stays untouched when no name fits.
bool parse_adapter(std::string_view name, Adapter& out) {
  for (const auto& i : kAdapters) {
    if (i.name == name) {
      out = i.adapter;
      return true;
    }
  }
  return false;
}

const VideoMode* find_video_mode(std::string_view name) {
  for (const VideoMode& m : kModes)
    if (m.name == name) return &m;
  return nullptr;
}

const VideoMode& adapter_graphics_mode(Adapter a) {
  for (const VideoMode& m : kModes)
    if ((m.egahires & adapter_bit(a)) != 0) return m;
  return kModes[3];  // not reached: every adapter answers "EGAHIRES"
}

Geometry adapter_geometry(Adapter a) { return adapter_graphics_mode(a).geometry; }
bool adapter_is_monochrome(Adapter a) { return info(a).monochrome; }

bool is_text_mode(std::string_view mode) {
  const VideoMode* m = find_video_mode(mode);
  return m != nullptr && m->text;
}

}  // namespace platform
