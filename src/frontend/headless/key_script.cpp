/*
 * Parses the text of a key script into groups of key codes, where one group is what the headless
 * driver hands over at one wait. parse_into walks the script, turning names in angle brackets and
 * single characters into codes; a pending <Ahead> makes the next code join the group before it.
 * KeyGroups keeps the codes of all groups in one flat array beside the offsets at which the groups
 * start.
 */
#include "frontend/headless/key_script.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/cp437.hpp"
#include "platform/keys.hpp"

namespace frontend::headless {
namespace {

namespace key = platform::key;

// Negative, so it differs from 0, which named_key returns for an unknown name. It is caught before
// codes are narrowed to 16 bits.
constexpr int kAhead = -1;  // not a key: joins the next key to the one before

struct KeyName {
  std::string_view name;  // lower case
  int code;
};

// clang-format off
constexpr std::array<KeyName, 22> kNames = {{
    {"enter", key::enter}, {"esc", key::esc},     {"tab", key::tab},
    {"s-tab", key::shift_tab}, {"bs", key::backspace}, {"del", key::del},
    {"ins", key::ins},     {"home", key::home},   {"end", key::end},
    {"pgup", key::pgup},   {"pgdn", key::pgdn},   {"up", key::up},
    {"down", key::down},   {"left", key::left},   {"right", key::right},
    {"space", key::space}, {"lt", '<'},           {"ahead", kAhead},
    {"f10", key::f10},     {"backspace", key::backspace}, {"return", key::enter},
    {"escape", key::esc},
}};
// clang-format on

std::string lower(std::string_view s) {
  std::string out(s);
  // The unsigned char matters: tolower is undefined for negative values, which bytes of UTF-8 can
  // be in a plain char.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The code of a name between < and >, or 0 when there is no such key.
int named_key(std::string_view name) {
  const std::string n = lower(name);
  for (const KeyName& k : kNames)
    if (k.name == n) return k.code;
  // Only f1 to f9 fit this two-character form; f10 is in the table.
  if (n.size() == 2 && n[0] == 'f' && n[1] >= '1' && n[1] <= '9') return key::function(n[1] - '0');
  if (n.size() == 3 && n[0] == 'c' && n[1] == '-' && n[2] >= 'a' && n[2] <= 'z')
    return key::ctrl(static_cast<char>(n[2] - 'a' + 'A'));
  return 0;
}

// A character of the script as it can be read in one line: control characters escaped.
std::string shown(char32_t cp) {
  static constexpr char kHex[] = "0123456789abcdef";
  if (cp == 0) return "\\0";
  // Both hex digits are written, so code 0x1B is shown as \x1b.
  if (cp < 0x20 || cp == 0x7F) return std::string("\\x") + kHex[cp >> 4] + kHex[cp & 15];
  std::string ch;
  platform::cp437::append_utf8(ch, cp);
  return ch;
}

}  // namespace

// Each inner list becomes one group; an empty one leaves no trace, since a group starts with its
// first key.
KeyGroups::KeyGroups(std::initializer_list<std::initializer_list<int>> groups) {
  for (const auto& g : groups) {
    bool first = true;
    for (int code : g) {
      add(code, !first);
      first = false;
    }
  }
}

// Adding 65, then 66 to the last group, then 67 as a new one gives codes 65, 66, 67 and starts 0,
// 2. With no group yet, a new one is opened whatever the flag says.
void KeyGroups::add(int code, bool to_last_group) {
  if (!to_last_group || starts_.empty())
    starts_.push_back(static_cast<std::uint32_t>(codes_.size()));
  codes_.push_back(static_cast<std::uint16_t>(code));
}

// `group` must be below size(). The span looks into codes_, so a later add or clear can invalidate
// it. The last group has no successor and ends with the codes.
std::span<const std::uint16_t> KeyGroups::operator[](std::size_t group) const {
  const std::size_t begin = starts_[group];
  const std::size_t end = group + 1 < starts_.size() ? starts_[group + 1] : codes_.size();
  return std::span<const std::uint16_t>(codes_).subspan(begin, end - begin);
}

// Counts the keys of this group and of those after it; an index past the end gives 0, as when the
// script is used up.
std::size_t KeyGroups::keys_from(std::size_t group) const {
  return group >= starts_.size() ? 0 : codes_.size() - starts_[group];
}

void KeyGroups::clear() {
  codes_.clear();
  starts_.clear();
}

// Writes nested braces such as {{13}, {65, 66}}, the shape the initializer-list constructor takes.
void PrintTo(const KeyGroups& g, std::ostream* out) {
  *out << "{";
  for (std::size_t i = 0; i < g.size(); ++i) {
    *out << (i == 0 ? "{" : ", {");
    bool first = true;
    for (int code : g[i]) {
      *out << (first ? "" : ", ") << code;
      first = false;
    }
    *out << "}";
  }
  *out << "}";
}

namespace {

void parse_into(std::string_view script, ParsedScript& out) {
  bool ahead = false;  // the next key joins the group before it
  // Returns false for an <Ahead> with no key before it or directly after another. "ab" makes two
  // groups, "a<Ahead>b" one group of two keys.
  auto add = [&](int code) {
    if (code == kAhead) {
      if (out.groups.empty() || ahead) return false;
      ahead = true;
      return true;
    }
    out.groups.add(code, ahead);
    ahead = false;
    return true;
  };
  auto misplaced_ahead = [&] {
    out.error = "Tastenskript: <Ahead> muss zwischen zwei Tasten stehen";
  };
  std::size_t at = 0;
  while (at < script.size()) {
    if (script[at] == '<') {
      const std::size_t close = script.find('>', at + 1);
      if (close == std::string_view::npos) {
        // Positions in messages count bytes from 1, hence the + 1.
        out.error = "Tastenskript: '<' ohne '>' bei Zeichen " + std::to_string(at + 1) +
                    " (die Taste < heißt <lt>)";
        return;
      }
      const std::string_view name = script.substr(at + 1, close - at - 1);
      const int code = named_key(name);
      if (code == 0) {
        out.error = "Tastenskript: unbekannte Taste <" + std::string(name) + ">";
        return;
      }
      if (!add(code)) return misplaced_ahead();
      at = close + 1;
      continue;
    }
    const platform::cp437::Utf8Step step = platform::cp437::decode_utf8(script.substr(at));
    // A length of 0 has to end the parse, since the loop would not advance. U+FFFD is refused even
    // when the script spells it out.
    if (step.length == 0 || step.cp == 0xFFFD) {
      out.error = "Tastenskript: kein gültiges UTF-8 bei Byte " + std::to_string(at + 1);
      return;
    }
    int code = 0;
    if (step.cp == '\n' || step.cp == '\r') {
      code = key::enter;
    } else if (step.cp == '\t') {
      // The range test keeps out control characters even if the code page has a sign for them.
      code = key::tab;
    } else if (auto b = platform::cp437::from_unicode(step.cp);
               b && step.cp >= 0x20 && step.cp != 0x7F) {
      code = *b;
    } else {
      out.error = "Tastenskript: das Zeichen '" + shown(step.cp) + "' (Byte " +
                  std::to_string(at + 1) + ") gibt es auf der Tastatur nicht";
      return;
    }
    // The result can be ignored: only kAhead can be refused, and it comes from a name in brackets.
    add(code);
    at += step.length;
  }
  // An <Ahead> at the very end has no key to join.
  if (ahead) misplaced_ahead();
}

}  // namespace

ParsedScript parse_key_script(std::string_view script) {
  ParsedScript out;
  parse_into(script, out);
  // The keys read before the error are dropped, so a faulty script yields no partial run.
  if (!out.error.empty()) out.groups.clear();
  return out;
}

}  // namespace frontend::headless
