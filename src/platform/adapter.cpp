/*
 * Looks up adapter properties in one constant table. Lookups by enum value index it directly,
 * while parsing a name searches it and hands back the matching enum value.
 */
#include "platform/adapter.hpp"

#include <array>

namespace platform {
namespace {

struct AdapterInfo {
  Adapter adapter;
  std::string_view name;
  Geometry geometry;
  std::string_view graphics_mode;
  bool monochrome;
};

// The rows stand in the order of the Adapter enum, because info() uses the enum value as index:
// Adapter::cga is 2 and must find the third row.
constexpr std::array<AdapterInfo, 4> kAdapters = {{
    {Adapter::ega, "ega", {640, 350, 8, 14}, "EGAHIRES", false},
    {Adapter::egamono, "egamono", {640, 350, 8, 14}, "EGAMONO", true},
    {Adapter::cga, "cga", {640, 200, 8, 8}, "MEDRES", false},
    {Adapter::hercules, "hercules", {720, 348, 9, 14}, "HERCULES", true},
}};

const AdapterInfo& info(Adapter a) { return kAdapters[static_cast<std::size_t>(a)]; }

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

Geometry adapter_geometry(Adapter a) { return info(a).geometry; }
std::string_view adapter_graphics_mode(Adapter a) { return info(a).graphics_mode; }
bool adapter_is_monochrome(Adapter a) { return info(a).monochrome; }

bool is_text_mode(std::string_view mode) {
  return mode == "80" || mode == "BW80" || mode == "MONO";
}

}  // namespace platform
