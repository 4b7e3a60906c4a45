// Key scripts of headless runs.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "frontend/headless/key_script.hpp"
#include "platform/keys.hpp"

namespace {

using frontend::headless::KeyGroups;
using frontend::headless::parse_key_script;
namespace key = platform::key;

// Checks how a key script becomes groups of key codes, and how a bad one is refused. Each key
// forms a group of its own unless <Ahead> joins it to its neighbour. The parser returns the groups
// together with an error text, which is empty on success.
TEST(KeyScript, NamesTextAndLetters) {
  struct Case {
    const char* script;
    KeyGroups groups;
  };
  // Names ignore case, as <esc> and <TAB> show. Function keys count up from 315 for F1, so F9 is
  // 323, and Ctrl with a letter gives its place in the alphabet, so <C-x> is 24. A lone '>' stands
  // for itself, while '<' needs <lt>.
  const Case cases[] = {
      {"", {}},
      {"ab", {{'a'}, {'b'}}},
      {"<Enter><esc><TAB><S-Tab><bs>", {{13}, {27}, {9}, {key::shift_tab}, {8}}},
      {"<Del><Ins><Home><End><PgUp><PgDn>",
       {{key::del}, {key::ins}, {key::home}, {key::end}, {key::pgup}, {key::pgdn}}},
      {"<Up><Down><Left><Right>", {{key::up}, {key::down}, {key::left}, {key::right}}},
      {"<F1><f9><F10>", {{315}, {323}, {324}}},
      {"<C-A><c-x><C-Z>", {{1}, {24}, {26}}},
      {"<Space><lt>>", {{' '}, {'<'}, {'>'}}},
      {"äöüß€", {}},  // € is not on the keyboard: an error, tested below
      {"ÄÖÜäöüß", {{142}, {153}, {154}, {132}, {148}, {129}, {225}}},
      {"<PgDn><Ahead><Esc>x", {{key::pgdn, key::esc}, {'x'}}},
      {"a<Ahead>b<Ahead>c", {{'a', 'b', 'c'}}},
  };
  for (const Case& c : cases) {
    if (std::string_view(c.script).find("€") != std::string_view::npos) continue;
    const auto parsed = parse_key_script(c.script);
    EXPECT_EQ(parsed.error, "") << c.script;
    EXPECT_EQ(parsed.groups, c.groups) << c.script;
  }
}

TEST(KeyScript, BadScriptsAreRefusedWithAClearText) {
  struct Case {
    // A view with its own length, because one script contains a zero byte that would cut a C
    // string short.
    std::string_view script;
    const char* error_part;
  };
  // clang-format off
  const Case cases[] = {
      {"<Foo>", "unbekannte Taste <Foo>"}, {"<F11>", "unbekannte Taste"},
      {"<C-1>", "unbekannte Taste"},       {"ab<Enter", "'<' ohne '>'"},
      {"<Ahead>a", "<Ahead>"},             {"a<Ahead>", "<Ahead>"},
      {"a<Ahead><Ahead>b", "<Ahead>"},     {"€", "'€' (Byte 1) gibt es auf der Tastatur nicht"},
      {"\xFF", "kein gültiges UTF-8 bei Byte 1"},
      // Control characters are shown escaped, so the message stays one readable line.
      {std::string_view("ab\0c", 4), "'\\0' (Byte 3)"}, {"a\x01", "'\\x01' (Byte 2)"},
      {"\x7F", "'\\x7f'"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const auto parsed = parse_key_script(c.script);
    // Looks for a part of the message only, so the wording around it may change.
    EXPECT_NE(parsed.error.find(c.error_part), std::string::npos)
        << c.script << ": " << parsed.error;
    // A bad script is refused as a whole: "ab<Enter" does not even yield its a and b.
    EXPECT_TRUE(parsed.groups.empty());
  }
}

TEST(KeyScript, CountsTheKeysFromAGroupOn) {
  // Gives the groups {a}, {b, c} and {Enter}. From group 0 on that is 1 + 2 + 1 = 4 keys, from
  // group 1 on 3.
  const KeyGroups g = parse_key_script("ab<Ahead>c<Enter>").groups;
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g.keys_from(0), 4u);
  EXPECT_EQ(g.keys_from(1), 3u);
  EXPECT_EQ(g.keys_from(2), 1u);
  // An index just past the last group is allowed and counts no keys.
  EXPECT_EQ(g.keys_from(3), 0u);
  EXPECT_EQ(std::vector<int>(g[1].begin(), g[1].end()), (std::vector<int>{'b', 'c'}));
}

}  // namespace
