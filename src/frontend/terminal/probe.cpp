/*
 * Builds the string of capability queries and interprets the answers one at a time. take_reply
 * tells them apart by their opening and final characters and records what they prove in the
 * Capabilities. It only ever switches flags on, so answers may come in any order, and an
 * unrecognised one changes nothing.
 */
#include "frontend/terminal/probe.hpp"

#include <vector>

namespace frontend::terminal {
namespace {

// Reads the semicolon-separated parameters up to the first other character: "2026;1$y" gives 2026
// and 1. An empty parameter counts as 0, so the result has at least one element.
std::vector<int> numbers_of(std::string_view s) {
  std::vector<int> out;
  int value = 0;
  bool any = false;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      // Capped after each digit, so that a long run of digits cannot overflow the int.
      if (value > 1'000'000) value = 1'000'000;
      any = true;
    } else if (c == ';') {
      out.push_back(any ? value : 0);
      value = 0;
      any = false;
    } else {
      break;
    }
  }
  out.push_back(any ? value : 0);
  return out;
}

bool ends_with(std::string_view s, std::string_view tail) { return s.ends_with(tail); }

}  // namespace

std::string probe_queries(bool graphics_query, bool through_tmux) {
  constexpr std::string_view kGraphicsQuery =
      "\x1B_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1B\\";  // kitty graphics: query only
  std::string q;
  q += "\x1B[?u";       // kitty keyboard protocol: current flags
  q += "\x1B[?2026$p";  // is synchronized output known (DECRQM)
  if (graphics_query) q += kGraphicsQuery;
  // The same query wrapped for the terminal outside; its answer carries the same id and is
  // recognised by the same test in take_reply.
  if (through_tmux) wrap_for_tmux(kGraphicsQuery, q);
  q += "\x1B[14t";  // text area in pixels
  q += "\x1B[16t";  // character cell in pixels
  q += "\x1B[c";    // primary device attributes: last, every terminal answers it
  return q;
}

void take_reply(std::string_view r, Capabilities& caps) {
  if (r.starts_with("\x1B_G")) {
    // The id must be the one sent in the query; an error answer lacks "OK" and leaves the flag
    // off.
    if (r.starts_with("\x1B_Gi=31;") && r.find("OK") != std::string_view::npos)
      caps.kitty_graphics = true;
    return;
  }
  if (!r.starts_with("\x1B[")) return;
  std::string_view body = r.substr(2);
  if (body.starts_with("?")) {
    std::string_view params = body.substr(1);
    if (ends_with(r, "c")) {
      // Ends the main wait in probe(), even if no other query was answered.
      caps.answered = true;
      for (int p : numbers_of(params))
        if (p == 4) caps.sixel = true;
    } else if (ends_with(r, "u")) {
      caps.kitty_keyboard = true;
    } else if (ends_with(r, "$y")) {
      auto n = numbers_of(params);
      // 1 and 2 report the mode as set or reset; either way the terminal knows it.
      if (n.size() >= 2 && n[0] == 2026 && (n[1] == 1 || n[1] == 2)) caps.synchronized = true;
    }
    return;
  }
  if (ends_with(r, "t")) {
    auto n = numbers_of(body);
    // Incomplete or zero sizes are dropped, so the fields keep 0 for "not told". "6;16;8t" passes
    // and gives a cell 16 high and 8 wide.
    if (n.size() < 3 || n[1] <= 0 || n[2] <= 0) return;
    if (n[0] == 6) {  // cell: height; width
      caps.cell_h = n[1];
      caps.cell_w = n[2];
    } else if (n[0] == 4) {  // text area: height; width
      caps.area_h = n[1];
      caps.area_w = n[2];
    }
  }
}

}  // namespace frontend::terminal
