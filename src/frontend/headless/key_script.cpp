/*
 * Parses a key script in two passes. The first turns names and UTF-8 characters into a flat list
 * of key codes, with a marker for <Ahead>; the second cuts that list into groups and resolves the
 * markers. The first error stops the work and is returned with no groups.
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

// Negative, so it differs from the 0 by which named_key reports an unknown name.
constexpr int kAhead = -1;  // not a key: joins the next key to the one before

struct KeyName {
  std::string_view name;  // lower case
  int code;
};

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

std::string lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes above 127 can be as plain char.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The code of a name between < and >, or 0 when there is no such key.
int named_key(std::string_view name) {
  const std::string n = lower(name);
  for (const KeyName& k : kNames)
    if (k.name == n) return k.code;
  // One digit only, F1 to F9; F10 is found in the table above.
  if (n.size() == 2 && n[0] == 'f' && n[1] >= '1' && n[1] <= '9') return key::function(n[1] - '0');
  if (n.size() == 3 && n[0] == 'c' && n[1] == '-' && n[2] >= 'a' && n[2] <= 'z')
    return key::ctrl(static_cast<char>(n[2] - 'a' + 'A'));
  return 0;
}

}  // namespace

ParsedScript parse_key_script(std::string_view script) {
  ParsedScript out;
  std::vector<int> keys;
  std::size_t at = 0;
  while (at < script.size()) {
    if (script[at] == '<') {
      // The search starts behind the "<", so "<>" yields an empty name and is reported as unknown.
      const std::size_t close = script.find('>', at + 1);
      if (close == std::string_view::npos) {
        out.error = "key script: '<' without '>' at character " + std::to_string(at + 1) +
                    " (write <lt> for the key <)";
        return out;
      }
      const std::string_view name = script.substr(at + 1, close - at - 1);
      const int code = named_key(name);
      if (code == 0) {
        out.error = "key script: unknown key name <" + std::string(name) + ">";
        return out;
      }
      keys.push_back(code);
      at = close + 1;
      continue;
    }
    const platform::cp437::Utf8Step step = platform::cp437::decode_utf8(script.substr(at));
    // U+FFFD counts as a decoding failure, so that character is refused even when it is properly
    // encoded in the script.
    if (step.length == 0 || step.cp == 0xFFFD) {
      out.error = "key script: invalid UTF-8 at byte " + std::to_string(at + 1);
      return out;
    }
    int code = 0;
    // Line feed and carriage return each give their own Enter, so a CR LF pair gives two.
    if (step.cp == '\n' || step.cp == '\r') {
      code = key::enter;
    } else if (step.cp == '\t') {
      code = key::tab;
    } else if (auto b = platform::cp437::from_unicode(step.cp)) {
      code = *b;
    } else {
      std::string ch;
      platform::cp437::append_utf8(ch, step.cp);
      out.error = "key script: the character '" + ch + "' is not on the keyboard";
      return out;
    }
    keys.push_back(code);
    at += step.length;
  }

  // A key opens a new group unless a marker precedes it. For a<Ahead>b<Ahead>c d the list is a,
  // -1, b, -1, c, blank, d, and the groups are {a, b, c}, {blank}, {d}.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == kAhead) {
      // Refuses a marker at the start, at the end or right before another one.
      if (out.groups.empty() || i + 1 >= keys.size() || keys[i + 1] == kAhead) {
        out.error = "key script: <Ahead> must stand between two keys";
        // Groups built before the misplaced marker are dropped, so a caller never gets keys
        // together with an error.
        out.groups.clear();
        return out;
      }
      // The increment takes the joined key here, so the loop does not visit it again and open a
      // group for it.
      out.groups.back().push_back(keys[++i]);
      continue;
    }
    out.groups.push_back({keys[i]});
  }
  return out;
}

}  // namespace frontend::headless
