// The key reader with its global keys, and paging between the pages of a paragraph.

#include "iolib/iolib.hpp"
#include "iolib/state.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"

namespace iolib {
namespace {

namespace key = platform::key;

// The global keys are served on the spot, wherever the program waits for a key, and
// then count as 0. F1 is the help box, F5 the screen editor, F8 the hardcopy through the
// printer control file, F9 and F10 the hardcopies for 9 and 24 needles.
bool serve_global_key(int k) {
  switch (k) {
    case key::f1: help(); return true;
    case key::f5: editor(); return true;
    case key::f8: pixcopy(); return true;
    case key::f9: hardcopy(0); return true;
    case key::f10: hardcopy(1); return true;
    default: return false;
  }
}

void set_flag(std::uint8_t bit, int on) {
  platform::Keyboard& kb = platform::pc().keyboard;
  const std::uint8_t flags = kb.flags();
  kb.set_flags(static_cast<std::uint8_t>(on != 0 ? flags | bit : flags & ~bit));
}

// Caps Lock stays on only while getchr reads, whichever way it is left.
struct CapsLockOn {
  CapsLockOn() { caps_lock(1); }
  ~CapsLockOn() { caps_lock(0); }
  CapsLockOn(const CapsLockOn&) = delete;
  CapsLockOn& operator=(const CapsLockOn&) = delete;
};

int read_key(bool ctrl_c_is_esc) {
  platform::Machine& pc = platform::pc();
  int k = 0;
  while (k <= 0) {
    pc.video.show_cursor(false);
    k = pc.read_key();
    if (k == key::esc || (ctrl_c_is_esc && k == key::ctrl('C'))) {
      while (pc.key_waiting()) pc.read_key();  // every key typed ahead is lost
      runtime::raise(runtime::kEsc);
    }
    if (serve_global_key(k)) k = 0;
  }
  return k;
}

}  // namespace

int getkey() { return read_key(true); }
int getkey_or_ctrl_c() { return read_key(false); }

int getchr(std::string_view allowed) {
  CapsLockOn caps;
  for (;;) {
    const int k = getkey();
    if (allowed == "*") return k;
    if (k < 256 && allowed.find(static_cast<char>(k)) != std::string_view::npos) return k;
  }
}

void num_lock(int on) { set_flag(platform::Keyboard::kNumLockBit, on); }
void caps_lock(int on) { set_flag(platform::Keyboard::kCapsLockBit, on); }

void testflag(int& flag, std::string& text1, std::string& text2) {
  if (flag != 0) return;
  text1.clear();
  text2.clear();
  flag = 1;
}

void weiter(int& page, int k, int page_count) {
  switch (k) {
    case key::f3:  // the drawing page again over the full screen
      if (page == page_count) detail::state().full_screen = 1;
      break;
    case key::f4: detail::state().full_screen = 0; break;
    case key::pgup: --page; break;
    default: ++page; break;
  }
  if (page < 1) page = page_count;
  if (page > page_count) page = 1;
}

void paged(const std::vector<std::function<void(int& key)>>& pages) {
  int page = 1, key = 0;
  for (;;) {
    pages[static_cast<std::size_t>(page - 1)](key);
    weiter(page, key, static_cast<int>(pages.size()));
  }
}

}  // namespace iolib
