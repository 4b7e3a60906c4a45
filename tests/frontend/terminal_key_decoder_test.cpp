#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/terminal/key_decoder.hpp"
#include "platform/keys.hpp"

namespace frontend::terminal {
namespace {

namespace key = platform::key;

using namespace std::string_view_literals;

struct Case {
  std::string_view bytes;
  std::vector<int> keys;
};

// Every case ends as if the terminal then fell silent, so a trailing ESC is the Esc key.
// clang-format off
const Case kCases[] = {
    // F1-F4: xterm SS3, rxvt, Linux console, modified, kitty's F3
    {"\x1BOP", {key::f1}}, {"\x1BOQ", {key::f2}}, {"\x1BOR", {key::f3}},
    {"\x1BOS", {key::f4}}, {"\x1B[11~", {key::f1}}, {"\x1B[12~", {key::f2}},
    {"\x1B[13~", {key::f3}}, {"\x1B[14~", {key::f4}}, {"\x1B[[A", {key::f1}},
    {"\x1B[[B", {key::f2}}, {"\x1B[[C", {key::f3}}, {"\x1B[[D", {key::f4}},
    {"\x1B[[E", {key::f5}}, {"\x1B[1;2P", {key::f1}}, {"\x1B[1;5Q", {key::f2}},
    {"\x1B[1;2R", {key::f3}}, {"\x1B[R", {key::f3}}, {"\x1B[1;3S", {key::f4}},
    {"\x1BO2P", {key::f1}},
    // F5-F10
    {"\x1B[15~", {key::f5}}, {"\x1B[17~", {key::f6}}, {"\x1B[18~", {key::f7}},
    {"\x1B[19~", {key::f8}}, {"\x1B[20~", {key::f9}}, {"\x1B[21~", {key::f10}},
    {"\x1B[15;5~", {key::f5}}, {"\x1B[21;2~", {key::f10}}, {"\x1B[20^", {key::f9}},
    // Shift-Tab: xterm, Linux console, kitty
    {"\x1B[Z", {key::shift_tab}}, {"\x1B\t", {key::shift_tab}},
    {"\x1B[9;2u", {key::shift_tab}},
    // Home and End in every variant
    {"\x1B[H", {key::home}}, {"\x1BOH", {key::home}}, {"\x1B[1~", {key::home}},
    {"\x1B[7~", {key::home}}, {"\x1B[1;5H", {key::home}}, {"\x1B[7$", {key::home}},
    {"\x1B[F", {key::end}}, {"\x1BOF", {key::end}}, {"\x1B[4~", {key::end}},
    {"\x1B[8~", {key::end}}, {"\x1B[1;2F", {key::end}}, {"\x1B[8^", {key::end}},
    // PgUp, PgDn, Ins, Del
    {"\x1B[5~", {key::pgup}}, {"\x1B[5;5~", {key::pgup}}, {"\x1B[5^", {key::pgup}},
    {"\x1B[6~", {key::pgdn}}, {"\x1B[6;2~", {key::pgdn}}, {"\x1B[6$", {key::pgdn}},
    {"\x1B[2~", {key::ins}}, {"\x1B[2;3~", {key::ins}}, {"\x1B[3~", {key::del}},
    {"\x1B[3;5~", {key::del}}, {"\x1B[3@", {key::del}},
    // arrows: normal, application, modified, rxvt Shift and Ctrl
    {"\x1B[A", {key::up}}, {"\x1B[B", {key::down}}, {"\x1B[C", {key::right}},
    {"\x1B[D", {key::left}}, {"\x1BOA", {key::up}}, {"\x1BOB", {key::down}},
    {"\x1BOC", {key::right}}, {"\x1BOD", {key::left}}, {"\x1B[1;5A", {key::up}},
    {"\x1B[1;2B", {key::down}}, {"\x1B[1;3C", {key::right}}, {"\x1B[1;6D", {key::left}},
    {"\x1B[a", {key::up}}, {"\x1B[b", {key::down}}, {"\x1B[c", {key::right}},
    {"\x1B[d", {key::left}}, {"\x1BOa", {key::up}}, {"\x1BOd", {key::left}},
    // keypad in application mode
    {"\x1BOM", {key::enter}}, {"\x1BOj", {'*'}}, {"\x1BOk", {'+'}}, {"\x1BOm", {'-'}},
    {"\x1BOo", {'/'}}, {"\x1BOp", {'0'}}, {"\x1BOq", {'1'}}, {"\x1BOy", {'9'}},
    {"\x1BOn", {'.'}}, {"\x1B[E", {}},
    // kitty keyboard protocol
    {"\x1B[27u", {key::esc}}, {"\x1B[13u", {key::enter}}, {"\x1B[127u", {key::backspace}},
    {"\x1B[99;5u", {3}}, {"\x1B[120;5u", {key::ctrl_x}}, {"\x1B[97;3u", {'a'}},
    {"\x1B[97;4u", {'A'}}, {"\x1B[57399u", {'0'}}, {"\x1B[57408u", {'9'}},
    {"\x1B[57411u", {'*'}}, {"\x1B[57413u", {'+'}}, {"\x1B[57414u", {key::enter}},
    {"\x1B[57417u", {key::left}}, {"\x1B[57419u", {key::up}}, {"\x1B[57422u", {key::pgdn}},
    {"\x1B[57426u", {key::del}}, {"\x1B[228;3u", {132}}, {"\x1B[97:65;2u", {'A'}},
    // character keys
    {"a", {'a'}}, {"Z", {'Z'}}, {"7", {'7'}}, {" ", {key::space}}, {"\r", {key::enter}},
    {"\t", {key::tab}}, {"\x7F", {key::backspace}}, {"\x08", {key::backspace}},
    {"\x01", {1}}, {"\x02", {key::ctrl_b}}, {"\x03", {3}}, {"\x18", {key::ctrl_x}},
    {"\x19", {key::ctrl_y}}, {"\x1A", {26}}, {"\0"sv, {}},
    {"\xC3\xA4", {132}}, {"\xC3\xB6", {148}}, {"\xC3\xBC", {129}}, {"\xC3\x84", {142}},
    {"\xC3\x96", {153}}, {"\xC3\x9C", {154}}, {"\xC3\x9F", {225}}, {"\xC3\xA9", {130}},
    {"\xE2\x82\xAC", {}},  // the euro sign has no code page 437 code
    {"\xFF", {}},          // not UTF-8
    // lone ESC and ESC followed by a key
    {"\x1B", {key::esc}}, {"\x1Bx", {key::esc, 'x'}}, {"\x1B\r", {key::esc, key::enter}},
    {"\x1B\x1B", {key::esc, key::esc}}, {"\x1B\x1B[A", {key::esc, key::up}},
    {"\x1BO", {key::esc, 'O'}}, {"\x1B[", {key::esc, '['}},
    {"\x1B[1;5", {key::esc, '[', '1', ';', '5'}},
    {"x\x1B", {'x', key::esc}}, {"\x1B\xC3\xA4", {key::esc, 132}},
    // several keys in one read
    {"\x1B[Aab\x1B[B\x1BOP", {key::up, 'a', 'b', key::down, key::f1}},
    {"\x1B[6~\x1B[6~\x1B", {key::pgdn, key::pgdn, key::esc}},
    // bracketed paste: typed as keys; a line end is Enter, CR LF one Enter
    {"\x1B[200~H\xC3\xA4\r\nx\nz\x1B[201~", {'H', 132, key::enter, 'x', key::enter, 'z'}},
    {"\x1B[200~a\x1B""b\x1B[201~\x1B[A", {'a', 'b', key::up}},
    {"\x1B[200~\x1B[A\x1B[201~", {'[', 'A'}},
    // answers of the terminal are no keys
    {"\x1B[?62;4;22c", {}}, {"\x1B[12;40R", {}}, {"\x1B[?12;40R", {}},
    {"\x1B[6;16;8t", {}}, {"\x1B[?2026;2$y", {}}, {"\x1B[?1u", {}},
    {"\x1B_Gi=31;OK\x1B\\", {}}, {"\x1BP1$r0m\x1B\\", {}}, {"\x1B]11;rgb:0/0/0\a", {}},
    {"\x1B[?1;0;256S\x1B[A", {key::up}},
    // a sequence broken off by another
    {"\x1B[1\x1B[B", {key::down}},
};
// clang-format on

std::vector<int> drain(KeyDecoder& d) {
  std::vector<int> out(d.keys().begin(), d.keys().end());
  d.keys().clear();
  return out;
}

std::string bytes_of(const Case& c) { return std::string(c.bytes); }

TEST(TerminalKeyDecoder, WholeSequences) {
  for (const Case& c : kCases) {
    KeyDecoder d;
    std::string bytes = bytes_of(c);
    d.feed(bytes);
    d.timeout();
    EXPECT_EQ(drain(d), c.keys) << "bytes " << testing::PrintToString(bytes);
    EXPECT_FALSE(d.pending());
  }
}

// A terminal may deliver a sequence in pieces; no piece may be taken for a key early.
TEST(TerminalKeyDecoder, SequencesSplitAcrossReads) {
  for (const Case& c : kCases) {
    std::string bytes = bytes_of(c);
    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
      KeyDecoder d;
      d.feed(bytes.substr(0, cut));
      d.feed(bytes.substr(cut));
      d.timeout();
      EXPECT_EQ(drain(d), c.keys) << "bytes " << testing::PrintToString(bytes) << " cut " << cut;
    }
    KeyDecoder d;
    for (char b : bytes) d.feed(std::string(1, b));
    d.timeout();
    EXPECT_EQ(drain(d), c.keys) << "byte by byte " << testing::PrintToString(bytes);
  }
}

TEST(TerminalKeyDecoder, WaitsOnlyWhileASequenceIsOpen) {
  KeyDecoder d;
  d.feed("\x1B[1;5");
  EXPECT_TRUE(d.pending());
  EXPECT_TRUE(d.keys().empty());
  d.feed("A");
  EXPECT_FALSE(d.pending());
  EXPECT_EQ(drain(d), std::vector<int>{key::up});
  d.feed("\xC3");
  EXPECT_TRUE(d.pending());
  d.feed("\xBC");
  EXPECT_EQ(drain(d), std::vector<int>{129});
  d.feed("\x1B[200~abc\x1B[20");  // inside a paste nothing waits for the Esc time
  EXPECT_FALSE(d.pending());
  d.feed("1~");
  EXPECT_EQ(drain(d), (std::vector<int>{'a', 'b', 'c'}));
}

TEST(TerminalKeyDecoder, KeepsTerminalAnswersApart) {
  KeyDecoder d;
  d.feed("x\x1B[?62;4c\x1B_Gi=31;OK\x1B\\y");
  EXPECT_EQ(drain(d), (std::vector<int>{'x', 'y'}));
  EXPECT_EQ(d.replies(), (std::vector<std::string>{"\x1B[?62;4c", "\x1B_Gi=31;OK\x1B\\"}));
}

// A source that hands out prepared reads; "" stands for a wait that ran out.
class ScriptedSource : public ByteSource {
 public:
  explicit ScriptedSource(std::vector<std::string> reads) : reads_(std::move(reads)) {}
  long read(char* buffer, std::size_t size, int timeout_ms) override {
    waits.push_back(timeout_ms);
    if (next_ == reads_.size()) return kEnded;
    const std::string& r = reads_[next_++];
    if (r.empty()) return kTimeout;
    std::size_t n = std::min(size, r.size());
    std::copy_n(r.data(), n, buffer);
    return static_cast<long>(n);
  }
  std::vector<int> waits;

 private:
  std::vector<std::string> reads_;
  std::size_t next_ = 0;
};

TEST(TerminalKeyReader, LoneEscapeAfterTheEscapeTime) {
  ScriptedSource source({"\x1B", ""});
  KeyReader reader(source, 50);
  ASSERT_TRUE(reader.pump(-1));
  EXPECT_EQ(drain(reader.decoder()), std::vector<int>{key::esc});
  ASSERT_EQ(source.waits.size(), 2u);
  EXPECT_EQ(source.waits[0], -1);
  EXPECT_GT(source.waits[1], 0);  // the second read waited only for the rest
  EXPECT_LE(source.waits[1], 50);
}

TEST(TerminalKeyReader, SequenceCompletedByTheNextRead) {
  ScriptedSource source({"a\x1B", "[A"});
  KeyReader reader(source, 50);
  ASSERT_TRUE(reader.pump(-1));
  EXPECT_EQ(drain(reader.decoder()), (std::vector<int>{'a', key::up}));
}

TEST(TerminalKeyReader, PollingDoesNotBlockOnAnOpenSequence) {
  ScriptedSource source({"\x1B", "", "OP"});
  KeyReader reader(source, 50);
  ASSERT_TRUE(reader.pump(0));
  ASSERT_TRUE(reader.pump(0));  // well within the Esc time: still open
  EXPECT_TRUE(reader.decoder().keys().empty());
  ASSERT_TRUE(reader.pump(0));
  EXPECT_EQ(drain(reader.decoder()), std::vector<int>{key::f1});
  for (int w : source.waits) EXPECT_EQ(w, 0);
}

TEST(TerminalKeyReader, EndOfInputTakesWhatIsOpen) {
  ScriptedSource source({"\x1B"});
  KeyReader reader(source, 50);
  EXPECT_FALSE(reader.pump(-1));
  EXPECT_EQ(drain(reader.decoder()), std::vector<int>{key::esc});
}

}  // namespace
}  // namespace frontend::terminal
