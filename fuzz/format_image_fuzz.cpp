// Format images from arbitrary bytes: any image with any number or text gives a text or
// the errors of a malformed image, never anything else. The first eight bytes are the
// number (any bit pattern, infinities and NaNs included), the rest is the image.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "iolib/format_image.hpp"
#include "iolib/number_format.hpp"
#include "runtime/error.hpp"

namespace {

constexpr std::string_view kFormatChars = "#%*.,$+-^<>";

// With one item the output is as long as the image up to its second field: the text
// before the field, the field itself (one character per image character) and the text
// after it.
std::size_t one_item_length(std::string_view image) {
  std::size_t i = image.find_first_of(kFormatChars);
  if (i == std::string_view::npos) return 0;
  while (i < image.size() && kFormatChars.find(image[i]) != std::string_view::npos) ++i;
  const std::size_t next = image.find_first_of(kFormatChars, i);
  return next == std::string_view::npos ? image.size() : next;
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
