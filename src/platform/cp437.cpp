#include "platform/cp437.hpp"

#include <array>
#include <string_view>
#include <unordered_map>

namespace platform::cp437 {
namespace {

// The glyphs of the bytes outside printable ASCII (20h-7Eh, which shows as itself),
// sixteen a line. 0 shows as a blank like 20h; FFh is a no-break space.
constexpr std::u32string_view kLowGlyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼"   // 00
    U"►◄↕‼¶§▬↨↑↓→←∟↔▲▼";  // 10

constexpr char32_t kDeleteGlyph = U'⌂';  // 7F

constexpr std::u32string_view kHighGlyphs =
    U"ÇüéâäàåçêëèïîìÄÅ"        // 80
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"        // 90
    U"áíóúñÑªº¿⌐¬½¼¡«»"        // A0
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"        // B0
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"        // C0
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"        // D0
    U"αßΓπΣσµτΦΘΩδ∞φε∩"        // E0
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";  // F0

static_assert(kLowGlyphs.size() == 0x20 && kHighGlyphs.size() == 0x80);

// The glyph of every byte.
constexpr std::array<char32_t, 256> kGlyphs = [] {
  std::array<char32_t, 256> glyphs{};
  for (std::size_t b = 0; b < 0x20; ++b) glyphs[b] = kLowGlyphs[b];
  for (std::size_t b = 0x20; b < 0x7F; ++b) glyphs[b] = static_cast<char32_t>(b);
  glyphs[0x7F] = kDeleteGlyph;
  for (std::size_t b = 0x80; b < 0x100; ++b) glyphs[b] = kHighGlyphs[b - 0x80];
  return glyphs;
}();

const std::unordered_map<char32_t, std::uint8_t>& reverse_map() {
  static const auto map = [] {
    std::unordered_map<char32_t, std::uint8_t> m;
    for (int b = 255; b >= 0; --b) m[kGlyphs[b]] = static_cast<std::uint8_t>(b);
    m[U' '] = 0x20;
    // Code points that stand for the same glyph.
    m[U'\u03B2'] = 0xE1;  // β: the glyph of E1h serves as ß and β
    m[U'\u25B6'] = 0x10;  // ▶
    m[U'\u25C0'] = 0x11;  // ◀
    m[U'\u00B5'] = 0xE6;  // µ micro sign
    m[U'\u2126'] = 0xEA;  // Ω ohm sign
    m[U'\u2211'] = 0xE4;  // ∑
    m[U'\u2205'] = 0xED;  // ∅
    m[U'\u2208'] = 0xEE;  // ∈
    m[U'\u220A'] = 0xEE;
    m[U'\u03F5'] = 0xEE;
    return m;
  }();
  return map;
}

}  // namespace

char32_t to_unicode(std::uint8_t byte) { return kGlyphs[byte]; }

std::optional<std::uint8_t> from_unicode(char32_t cp) {
  if (cp < 0x80 && cp >= 0x20 && cp != 0x7F) return static_cast<std::uint8_t>(cp);
  const auto& m = reverse_map();
  auto it = m.find(cp);
  if (it == m.end()) return std::nullopt;
  return it->second;
}

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) append_utf8(out, kGlyphs[static_cast<std::uint8_t>(c)]);
  return out;
}

Utf8Step decode_utf8(std::string_view in) {
  if (in.empty()) return {0, 0};
  const auto b0 = static_cast<std::uint8_t>(in[0]);
  if (b0 < 0x80) return {b0, 1};
  std::size_t len = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    return {0xFFFD, 1};
  }
  for (std::size_t i = 1; i < len; ++i) {
    if (i >= in.size()) return {0, 0};
    const auto b = static_cast<std::uint8_t>(in[i]);
    if ((b & 0xC0) != 0x80) return {0xFFFD, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0xFFFD, 1};
  return {cp, len};
}

std::string from_utf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    Utf8Step step = decode_utf8(utf8);
    if (step.length == 0 || step.cp == 0xFFFD) {
      out.push_back(utf8[0]);  // not UTF-8: the byte is taken as it stands
      utf8.remove_prefix(1);
      continue;
    }
    // ASCII is the same byte in both, the control characters (line ends, tabs) too.
    auto b = step.cp < 0x80 ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(step.cp))
                            : from_unicode(step.cp);
    out.push_back(b ? static_cast<char>(*b) : '?');
    utf8.remove_prefix(step.length);
  }
  return out;
}

}  // namespace platform::cp437
