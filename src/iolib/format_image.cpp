#include "iolib/format_image.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "runtime/error.hpp"
#include "runtime/number_text.hpp"

namespace iolib {
namespace {

constexpr std::string_view kFormatChars = "#%*.,$+-^<>";

bool is_format_char(char c) { return kFormatChars.find(c) != std::string_view::npos; }
bool is_digit_position(char c) { return c == '#' || c == '%' || c == '*'; }

struct Run {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// The next field at or after `from`: a run of format characters that does not begin with
// "^" (the power sign of a text such as " 10^<###" stays text). begin == image.size() when
// there is none.
Run next_field(std::string_view image, std::size_t from) {
  std::size_t b = from;
  while (b < image.size() && (!is_format_char(image[b]) || image[b] == '^')) ++b;
  std::size_t e = b;
  while (e < image.size() && is_format_char(image[e])) ++e;
  return {b, e};
}

// Where the output ends when the items have run out: before the next field with a digit
// position. Runs without one ("." or "-" in the text after the last field, as in
// "-----#.##  |   nicht def.") are copied as text.
std::size_t end_of_tail(std::string_view image, std::size_t from) {
  for (Run r = next_field(image, from); r.begin < image.size(); r = next_field(image, r.end)) {
    if (image.substr(r.begin, r.end - r.begin).find_first_of("#%*<>") != std::string_view::npos) {
      return r.begin;
    }
  }
  return image.size();
}

struct NumberField {
  char sign = 0;  // '-', '+', or 0 without a sign position
  bool dollar = false;
  bool dollar_first = false;  // "$-" rather than "-$"
  int prefix_width = 0;       // sign and "$" characters, spare ones included
  std::string_view before;    // the positions before the point, "," and "<" included
  int before_positions = 0;   // digit positions among them
  char fill = '#';            // what a position without a digit before the point shows
  bool point = false;
  std::string_view after;  // the positions after the point, "," included
  int decimals = 0;
  int carets = 0;
};

[[noreturn]] void badly_formed() { runtime::raise(runtime::kBadUsing); }

// number_field -> prefix digits ["." decimals] [carets]
// prefix       -> at most one run of "$" and one run of "+" or of "-", in either order
// digits       -> ["<" | ">"] {"#" | "%" | "*" | ","}     (one kind of "#", "%", "*")
// decimals     -> {"#" | "%" | "*" | ","}
// carets       -> "^^^" {"^"}
NumberField parse_number_field(std::string_view run) {
  NumberField f;
  std::size_t i = 0;
  int kind_changes = 0;
  char last_kind = 0;
  for (; i < run.size() && (run[i] == '$' || run[i] == '+' || run[i] == '-'); ++i) {
    const char c = run[i];
    const char kind = c == '$' ? '$' : 's';
    if (last_kind != 0 && kind != last_kind) ++kind_changes;
    last_kind = kind;
    if (kind_changes > 1) badly_formed();
    if (c == '$') {
      if (!f.dollar) f.dollar_first = f.sign == 0;
      f.dollar = true;
    } else {
      if (f.sign != 0 && f.sign != c) badly_formed();
      f.sign = c;
    }
  }
  f.prefix_width = static_cast<int>(i);

  const std::size_t before_begin = i;
  bool kind_seen = false;
  if (i < run.size() && (run[i] == '<' || run[i] == '>')) {
    ++f.before_positions;
    ++i;
  }
  for (; i < run.size() && (is_digit_position(run[i]) || run[i] == ','); ++i) {
    if (run[i] == ',') continue;
    if (kind_seen && run[i] != f.fill) badly_formed();
    kind_seen = true;
    f.fill = run[i];
    ++f.before_positions;
  }
  f.before = run.substr(before_begin, i - before_begin);

  if (i < run.size() && run[i] == '.') {
    f.point = true;
    const std::size_t after_begin = ++i;
    for (; i < run.size() && (is_digit_position(run[i]) || run[i] == ','); ++i) {
      if (run[i] != ',') ++f.decimals;
    }
    f.after = run.substr(after_begin, i - after_begin);
  }

  const std::size_t carets_begin = i;
  while (i < run.size() && run[i] == '^') ++i;
  f.carets = static_cast<int>(i - carets_begin);
  if (f.carets > 0 && f.carets < 3) badly_formed();
  // A second ".", a sign after the digits, "<" among them, anything after the carets.
  if (i < run.size()) badly_formed();
  if (f.before_positions + f.decimals == 0) badly_formed();
  const std::string_view digits = f.before.empty() ? f.after : f.before;
  if (!digits.empty() && digits.front() == ',') badly_formed();
  return f;
}

char empty_position(char fill, bool comma) {
  switch (fill) {
    case '%': return comma ? ',' : '0';
    case '*': return '*';
    default: return ' ';
  }
}

// Appends the number laid out in the field; false when it does not fit (`out` may then
// hold part of it).
bool put_number(const NumberField& f, double x, std::string& out) {
  if (!std::isfinite(x)) return false;
  runtime::Decimal d = runtime::to_decimal(std::fabs(x));
  bool negative = x < 0;
  if (f.carets == 0) {
    d = runtime::round_places(std::move(d), f.decimals);
    negative = negative && !d.digits.empty();
  }

  // Without a sign position the minus takes the first digit position before the point.
  std::string_view before = f.before;
  int positions = f.before_positions;
  const bool sign_slot = negative && f.sign == 0;
  if (sign_slot) {
    if (before.empty()) return false;
    before.remove_prefix(1);
    --positions;
  }

  std::string whole;     // the digits before the point
  std::string fraction;  // exactly f.decimals digits
  int exponent = 0;
  const int count = static_cast<int>(d.digits.size());
  if (f.carets > 0) {
    const int significant = positions + f.decimals;
    if (significant == 0) return false;
    d = runtime::round_significant(std::move(d), significant);
    if (d.digits.empty()) {
      if (positions > 0) whole = "0";
      fraction.assign(static_cast<std::size_t>(f.decimals), '0');
    } else {
      exponent = d.exponent - positions;
      d.digits.resize(static_cast<std::size_t>(significant), '0');
      whole = d.digits.substr(0, static_cast<std::size_t>(positions));
      fraction = d.digits.substr(static_cast<std::size_t>(positions));
    }
  } else {
    const int e = d.exponent;
    // More whole digits than the field has characters can never fit.
    if (e > static_cast<int>(f.before.size()) + f.prefix_width + 1) return false;
    if (e > 0) {
      whole = d.digits.substr(0, static_cast<std::size_t>(std::min(e, count)));
      whole.append(static_cast<std::size_t>(std::max(e - count, 0)), '0');
    }
    if (e < 0) fraction.assign(static_cast<std::size_t>(-e), '0');
    if (e < count) fraction.append(d.digits, static_cast<std::size_t>(std::max(e, 0)));
    fraction.resize(static_cast<std::size_t>(f.decimals), '0');
    if (whole.empty() && f.decimals == 0) whole = "0";
  }
  if (f.fill == '%' && static_cast<int>(whole.size()) < positions) {
    whole.insert(0, static_cast<std::size_t>(positions) - whole.size(), '0');
  }

  // Before the point, right to left: the digits, then the empty positions.
  std::string area(before.size(), ' ');
  std::size_t left = whole.size();
  for (std::size_t j = before.size(); j-- > 0;) {
    const bool comma = before[j] == ',';
    if (left == 0) {
      area[j] = empty_position(f.fill, comma);
    } else {
      area[j] = comma ? ',' : whole[--left];
    }
  }

  // The prefix area: spare blanks, sign and "$" in the image's order, then the digits
  // that did not fit before the point.
  std::string tokens;
  char sign = 0;
  if (f.sign == '-') sign = negative ? '-' : ' ';
  if (f.sign == '+') sign = negative ? '-' : '+';
  if (sign_slot) sign = '-';
  if (f.dollar && (f.dollar_first || sign_slot)) tokens.push_back('$');
  if (sign != 0) tokens.push_back(sign);
  if (f.dollar && !(f.dollar_first || sign_slot)) tokens.push_back('$');
  const std::size_t prefix_width = static_cast<std::size_t>(f.prefix_width) + (sign_slot ? 1U : 0U);
  const std::size_t need = tokens.size() + left;
  if (need > prefix_width) return false;
  out.append(prefix_width - need, ' ');
  out.append(tokens);
  out.append(whole, 0, left);
  out.append(area);

  if (f.point) {
    out.push_back('.');
    std::size_t next = 0;
    for (const char c : f.after) out.push_back(c == ',' ? ',' : fraction[next++]);
  }

  if (f.carets > 0) {
    const std::string digits = std::to_string(std::abs(exponent));
    const auto room = static_cast<std::size_t>(f.carets - 2);
    if (digits.size() > room) return false;
    out.push_back('e');
    out.push_back(exponent < 0 ? '-' : '+');
    out.append(room - digits.size(), '0');
    out.append(digits);
  }
  return true;
}

void put_text(std::string_view run, std::string_view text, std::string& out) {
  if (text.size() > run.size()) {
    out.append(run.size(), '*');
    return;
  }
  const std::size_t pad = run.size() - text.size();
  const std::size_t align = run.find_first_of("<>");
  std::size_t left_pad = pad / 2;
  if (align != std::string_view::npos) left_pad = run[align] == '<' ? 0 : pad;
  out.append(left_pad, ' ');
  out.append(text);
  out.append(pad - left_pad, ' ');
}

void put_item(std::string_view run, const UsingItem& item, std::string& out) {
  if (item.is_text()) {
    put_text(run, item.text(), out);
    return;
  }
  const NumberField field = parse_number_field(run);
  const std::size_t start = out.size();
  if (!put_number(field, item.number(), out)) {
    out.resize(start);
    out.append(run.size(), '*');
  }
}

}  // namespace

std::string using_s(std::string_view image, std::span<const UsingItem> items) {
  if (next_field(image, 0).begin == image.size()) runtime::raise(runtime::kNoUsingItem);
  std::string out;
  out.reserve(image.size());
  std::size_t pos = 0;
  for (const UsingItem& item : items) {
    Run field = next_field(image, pos);
    if (field.begin == image.size()) {
      out.append(image.substr(pos));
      pos = 0;
      field = next_field(image, 0);
    }
    out.append(image.substr(pos, field.begin - pos));
    put_item(image.substr(field.begin, field.end - field.begin), item, out);
    pos = field.end;
  }
  out.append(image.substr(pos, end_of_tail(image, pos) - pos));
  return out;
}

std::string using_s(std::string_view image, std::initializer_list<UsingItem> items) {
  return using_s(image, std::span<const UsingItem>(items.begin(), items.size()));
}

std::string format_number(std::string_view image, double x) {
  const UsingItem item(x);
  return using_s(image, std::span<const UsingItem>(&item, 1));
}

std::string format_text(std::string_view image, std::string_view text) {
  const UsingItem item(text);
  return using_s(image, std::span<const UsingItem>(&item, 1));
}

}  // namespace iolib
