// Format images from arbitrary bytes: any image with any number or text gives a text or
// the errors of a malformed image, never anything else. The first eight bytes are the
// number (any bit pattern, infinities and NaNs included), the rest is the image.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "iolib/format_image.hpp"
#include "iolib/number_format.hpp"
#include "runtime/error.hpp"

namespace {

constexpr std::string_view kFormatChars = "#%*.,$+-^<>";

bool is_format_char(char c) { return kFormatChars.find(c) != std::string_view::npos; }

// The field at or after `from` as [begin, end): a run of format characters that does not
// begin with "^".
std::pair<std::size_t, std::size_t> field_at(std::string_view image, std::size_t from) {
  std::size_t b = from;
  while (b < image.size() && (!is_format_char(image[b]) || image[b] == '^')) ++b;
  std::size_t e = b;
  while (e < image.size() && is_format_char(image[e])) ++e;
  return {b, e};
}

// With one item the output is as long as the image up to its next field with a digit
// position after the first field: the text before the first field, the field itself (one
// character per image character) and the text after it.
std::size_t one_item_length(std::string_view image) {
  auto [b, e] = field_at(image, 0);
  if (b == image.size()) return 0;
  for (std::tie(b, e) = field_at(image, e); b < image.size(); std::tie(b, e) = field_at(image, e)) {
    if (image.substr(b, e - b).find_first_of("#%*<>") != std::string_view::npos) return b;
  }
  return image.size();
}

template <typename F>
void expect_text_or_bad_image(F&& format, std::string_view image) {
  try {
    const std::string out = format();
    if (out.size() != one_item_length(image)) __builtin_trap();
  } catch (const runtime::Error& e) {
    if (e.number() != runtime::kBadUsing && e.number() != runtime::kNoUsingItem) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  double x = 0;
  if (size >= sizeof x) {
    std::memcpy(&x, bytes, sizeof x);
    bytes += sizeof x;
    size -= sizeof x;
  }
  const std::string_view image(reinterpret_cast<const char*>(bytes), size);

  expect_text_or_bad_image([&] { return iolib::format_number(image, x); }, image);
  expect_text_or_bad_image([&] { return iolib::format_text(image, "Wert"); }, image);
  try {
    (void)iolib::using_s(image, {x, "a", -x, 1.0 / 3});
  } catch (const runtime::Error& e) {
    if (e.number() != runtime::kBadUsing && e.number() != runtime::kNoUsingItem) __builtin_trap();
  }

  // The number texts built on the images never fail.
  if (iolib::xstr_s(x).empty()) __builtin_trap();
  if (iolib::xzahl_s(x).empty()) __builtin_trap();
  return 0;
}
