#pragma once
// Code page 437 is data: one table of the 256 glyphs as Unicode, and the reverse map
// built from it. Translation happens only at the edges (terminal, window, files, printer).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::cp437 {

// The Unicode code point of the glyph the PC shows for the byte (0 shows as a blank,
// 1 as ☺, 0x18 as ↑, 0xE1 as ß, 0xFF as a no-break space).
char32_t to_unicode(std::uint8_t byte);

// The byte whose glyph is the code point, if code page 437 has it. Besides the glyph
// table, a few equivalent code points are accepted (U+00DF and U+03B2 both give 0xE1,
// U+25B6 gives 0x10 like U+25BA).
std::optional<std::uint8_t> from_unicode(char32_t cp);

// UTF-8 of a code page 437 byte string.
std::string to_utf8(std::string_view bytes);

// Code page 437 bytes of a UTF-8 text; code points the page lacks become '?'.
// Invalid UTF-8 bytes are taken as code page 437 bytes themselves.
std::string from_utf8(std::string_view utf8);

// Appends the UTF-8 form of one code point.
void append_utf8(std::string& out, char32_t cp);

// Decodes one UTF-8 sequence at the start of `in`. Returns the code point and the number
// of bytes used, or {0, 0} when `in` holds only the beginning of a sequence, and
// {U+FFFD, 1} for a byte that cannot begin one.
struct Utf8Step {
  char32_t cp;
  std::size_t length;
};
Utf8Step decode_utf8(std::string_view in);

namespace literals {
// "║ INFO ║"_cp437: a text of the program written in UTF-8 source, as code page 437 bytes.
inline std::string operator""_cp437(const char* s, std::size_t n) {
  return from_utf8(std::string_view(s, n));
}
}  // namespace literals

}  // namespace platform::cp437
