// The error box: an error that ended a paragraph, shown until a key is pressed.

#include <algorithm>
#include <string>

#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"

namespace iolib {

void fehleranzeige(const runtime::Error& error) {
  if (error.number() == runtime::kEsc) return;
  using namespace platform::cp437::literals;
  std::string message = " Fehler " + std::to_string(error.number()) + ": " + error.text() + " ";
  if (message.size() > 76) message.resize(76);
  const int width = static_cast<int>(message.size());
  const int left = (80 - width - 2) / 2 + 1;
  const int right = left + width + 1;
  const std::string saved = textkeep(left, right, 11, 13);

  std::string top = "╔"_cp437, bottom = "╚"_cp437;
  for (int i = 0; i < width; ++i) {
    top += "═"_cp437;
    bottom += "═"_cp437;
  }
  disp(11, left, top + "╗"_cp437, "i");
  disp(12, left, "║"_cp437 + message + "║"_cp437, "i");
  disp(13, left, bottom + "╝"_cp437, "i");
  platform::pc().read_key();  // read directly: ESC is an ordinary key here
  textshow(saved, left, 11);
}

}  // namespace iolib
