// The window front end on a real X server (Xvfb): what the window shows, read back with
// xwd, against render_screen; keys from SDL events; closing; the real binary's window
// against its headless PNG.
#ifdef RECHNIKA_HAVE_WINDOW

#include "frontend/window/window_driver.hpp"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "platform/render.hpp"
#include "support/png_read.hpp"

extern char** environ;

// Xlib's text conversion for the window title and D-Bus keep data of their own for the
// life of the process, which LeakSanitizer would report as lost. Only sanitizer builds
// read this.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libX11.so\n";
}

namespace frontend::window {
namespace {

using platform::Adapter;
using platform::Image;
using platform::Rgb;

std::string find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// Starts a program with its standard output and error thrown away; it inherits the
// other open descriptors (Xvfb its -displayfd pipe).
pid_t spawn(const std::vector<std::string>& args) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// An X server of its own for this test process. -displayfd lets the server choose a free
// display number and tell it through a pipe. -noreset: an X server resets when its last
// client leaves and refuses connections meanwhile, which a window opened right after
// another one closed would run into.
class Xvfb {
 public:
  bool start(std::string& error, const std::string& screen = "1600x1200x24") {
    const std::string program = find_program("Xvfb");
    if (program.empty()) {
      error = "Xvfb is not installed";
      return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
      error = "no pipe";
      return false;
    }
    pid_ = spawn({program, "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                  "-nolisten", "tcp", "-noreset"});
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (pid_ > 0 && poll(&p, 1, 10000) > 0) {
      char c;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (number.empty()) {
      error = "Xvfb did not start";
      stop();
      return false;
    }
    display_ = ":" + number;
    return true;
  }
  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Reads an X window dump (XWD, version 7, 24 or 32 bits a pixel in ZPixmap form). Its
// header is big-endian; the pixels are in the byte order the header names.
bool read_xwd(const std::string& path, Image& out, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(file)), {});
  if (d.size() < 100) {
    error = "no window dump in " + path;
    return false;
  }
  const auto u32 = [&d](std::size_t at) {
    return std::uint32_t{d[at]} << 24 | std::uint32_t{d[at + 1]} << 16 |
           std::uint32_t{d[at + 2]} << 8 | std::uint32_t{d[at + 3]};
  };
  const std::uint32_t header = u32(0), version = u32(4), format = u32(8);
  const int width = static_cast<int>(u32(16)), height = static_cast<int>(u32(20));
  const std::uint32_t byte_order = u32(28), bits = u32(44), line = u32(48);
  const std::uint32_t masks[3] = {u32(56), u32(60), u32(64)};
  const std::size_t data = header + std::size_t{u32(76)} * 12;
  if (version != 7 || format != 2 || (bits != 32 && bits != 24) ||
      data + std::size_t{line} * static_cast<std::size_t>(height) > d.size()) {
    error = "unexpected window dump form in " + path;
    return false;
  }
  out.width = width;
  out.height = height;
  out.rgb.clear();
  const std::size_t bytes = bits / 8;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = d.data() + data + static_cast<std::size_t>(y) * line +
                              static_cast<std::size_t>(x) * bytes;
      std::uint32_t v = 0;
      for (std::size_t i = 0; i < bytes; ++i)
        v |= std::uint32_t{p[byte_order == 0 ? i : bytes - 1 - i]} << (8 * i);
      for (std::uint32_t mask : masks) {
        int shift = 0;
        while (mask != 0 && ((mask >> shift) & 1) == 0) ++shift;
        out.rgb.push_back(static_cast<std::uint8_t>((v & mask) >> shift));
      }
    }
  }
  return true;
}

bool dump_window(const std::string& display, Image& out, std::string& error) {
  const std::string path = ::testing::TempDir() + "window_" + std::to_string(getpid()) + ".xwd";
  std::remove(path.c_str());
  const pid_t pid = spawn({find_program("xwd"), "-silent", "-nobdrs", "-display", display, "-name",
                           "RECHNIKA", "-out", path});
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    error = "xwd found no window named RECHNIKA";
    return false;
  }
  const bool ok = read_xwd(path, out, error);
  std::remove(path.c_str());
  return ok;
}

// Whether the window shows the screen at 4:3 in the rectangle at (x0, y0) of the given
// width, with black around it. Across, every screen pixel must fill a whole number of
// window pixels exactly; down, a window row inside one screen row must equal it and a
// row straddling two must lie between them.
std::string compare_shown(const Image& window, const Image& screen, int x0, int y0, int width) {
  const int height = width * 3 / 4;
  std::ostringstream why;
  if (window.width < x0 + width || window.height < y0 + height) {
    why << "window " << window.width << "x" << window.height << " too small for " << width << "x"
        << height << " at " << x0 << "," << y0;
    return why.str();
  }
  if (width % screen.width != 0) return "width not a whole multiple of the screen's";
  const int across = width / screen.width;
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      const Rgb got = window.at(x, y);
      const int wx = x - x0, wy = y - y0;
      if (wx < 0 || wy < 0 || wx >= width || wy >= height) {
        if (!(got == Rgb{})) {
          why << "pixel " << x << "," << y << " outside the picture is not black";
          return why.str();
        }
        continue;
      }
      const int sx = wx / across;
      const long long top = static_cast<long long>(wy) * screen.height;
      const int first = static_cast<int>(top / height);
      const int last = static_cast<int>((top + screen.height - 1) / height);
      const Rgb a = screen.at(sx, first), b = screen.at(sx, last);
      const auto between = [](int v, int p, int q) {
        return v >= std::min(p, q) && v <= std::max(p, q);
      };
      const bool ok = first == last ? got == a
                                    : between(got.r, a.r, b.r) && between(got.g, a.g, b.g) &&
                                          between(got.b, a.b, b.b);
      if (!ok) {
        why << "window pixel " << x << "," << y << " is " << int{got.r} << "," << int{got.g} << ","
            << int{got.b} << " for screen pixel " << sx << "," << first << ".." << last;
        return why.str();
      }
    }
  }
  return {};
}

// Repeats `attempt` until it succeeds: a window appears and draws asynchronously to the X
// server, so a dump may come before the first picture. The bound (half a minute) only
// ends a test that would never pass; a busy machine under the sanitizers shows a window
// within seconds. It is a time rather than a number of attempts because an attempt
// (a dump of a large window and its comparison) may itself take a second.
std::string eventually(const std::function<std::string()>& attempt) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::string why;
  do {
    why = attempt();
    if (why.empty()) return why;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < deadline);
  return why;
}

void push_key_down(SDL_Scancode scancode, SDL_Keycode keycode, Uint16 modifiers = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = keycode;
  e.key.keysym.mod = modifiers;
  SDL_PushEvent(&e);
}

void push_text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
  SDL_PushEvent(&e);
}

std::vector<int> drain(platform::Keyboard& keyboard) {
  std::vector<int> keys;
  while (keyboard.waiting()) keys.push_back(keyboard.pop());
  return keys;
}

SDL_Window* the_window() {
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

// Chooses SDL's renderer for the windows opened meanwhile (SDL reads SDL_RENDER_DRIVER
// when it creates one); "" leaves the suite's choice.
class RenderDriver {
 public:
  explicit RenderDriver(const char* name) {
    const char* old = std::getenv(kName);
    had_ = old != nullptr;
    if (had_) saved_ = old;
    if (*name != '\0') setenv(kName, name, 1);
  }
  ~RenderDriver() {
    if (had_) {
      setenv(kName, saved_.c_str(), 1);
    } else {
      unsetenv(kName);
    }
  }
  RenderDriver(const RenderDriver&) = delete;
  RenderDriver& operator=(const RenderDriver&) = delete;

 private:
  static constexpr const char* kName = "SDL_RENDER_DRIVER";
  bool had_ = false;
  std::string saved_;
};

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
#if defined(__SANITIZE_ADDRESS__)
    // LeakSanitizer's scan at the end of a run can crash on the dynamic TLS of the OpenGL
    // drivers (its tracer reads a slot that was never allocated). A sanitizer build's
    // window therefore draws with SDL's software renderer, the window's own fallback, and
    // loads no OpenGL library; the debug build's tests cover the accelerated renderer.
    setenv("SDL_RENDER_DRIVER", "software", 1);
#endif
    server_ = new Xvfb;
    if (!server_->start(start_error_)) return;
    setenv("DISPLAY", server_->display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
  }
  static void TearDownTestSuite() {
    server_->stop();
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override {
    if (start_error_ == "Xvfb is not installed") GTEST_SKIP() << start_error_;
    ASSERT_TRUE(start_error_.empty()) << start_error_;
    if (find_program("xwd").empty()) GTEST_SKIP() << "xwd (x11-apps) is not installed";
  }
  // Opens the window on a fresh machine.
  platform::Machine& open_on(Adapter adapter) {
    platform::Machine& pc = platform::reset_pc(adapter);
    std::string error;
    driver_ = open(adapter, error);
    EXPECT_TRUE(driver_) << error << " (adapter " << static_cast<int>(adapter) << ")";
    return pc;
  }
  // Hands over one key so that the driver shows the screen and returns.
  void show(platform::Machine& pc) {
    push_text("#");
    driver_->wait_for_key(pc);
    drain(pc.keyboard);
  }
  // Lets the driver handle the window's events until the dump matches.
  std::string shows(platform::Machine& pc, int x0, int y0, int width) {
    return eventually([&] {
      show(pc);
      Image window;
      std::string error;
      if (!dump_window(server_->display(), window, error)) return error;
      return compare_shown(window, platform::render_screen(pc.video), x0, y0, width);
    });
  }

  static Xvfb* server_;
  static std::string start_error_;
  std::unique_ptr<platform::Driver> driver_;
};

Xvfb* WindowTest::server_ = nullptr;
std::string WindowTest::start_error_;

void put_text(platform::Video& video, int row, int col, std::string_view text, std::uint8_t attr) {
  for (char ch : text) video.text().put(row, col++, {static_cast<std::uint8_t>(ch), attr});
}

TEST_F(WindowTest, TextScreenFillsAFourByThreeWindowOnEveryAdapter) {
  const struct {
    Adapter adapter;
    int width;  // of the window in a 1600 x 1200 display
  } cases[] = {
      {Adapter::ega, 1280},
      {Adapter::cga, 1280},
      {Adapter::hercules, 1440},
  };
  for (const auto& c : cases) {
    platform::Machine& pc = open_on(c.adapter);
    ASSERT_TRUE(driver_);
    put_text(pc.video, 1, 1, "\xC9\xCD\xCD RECHNIKA \xCD\xCD\xBB", 0x1E);
    // clang-format off
    put_text(pc.video, 12, 30, "Gr\x81\xE1" "e \x84\x94\x81", 0x70);
    // clang-format on
    put_text(pc.video, 25, 70, "underlined", 0x01);
    pc.video.set_cursor(3, 5);
    pc.video.show_cursor(true);
    EXPECT_EQ(shows(pc, 0, 0, c.width), "") << platform::adapter_name(c.adapter);
    driver_.reset();
  }
}

TEST_F(WindowTest, GraphicsScreenAndLaterChangesAreShown) {
  platform::Machine& pc = open_on(Adapter::ega);
  ASSERT_TRUE(driver_);
  pc.video.set_mode("EGAHIRES");
  for (int col = 1; col <= 80; col += 3) pc.video.write_cell(5, col, 0xDB, 0x0E);
  EXPECT_EQ(shows(pc, 0, 0, 1280), "");
  // A change is shown at the next poll, without a key being read.
  pc.video.write_cell(20, 40, 'X', 0x0C);
  EXPECT_EQ(eventually([&] {
              std::this_thread::sleep_for(std::chrono::milliseconds(40));
              driver_->poll(pc);
              Image window;
              std::string error;
              if (!dump_window(server_->display(), window, error)) return error;
              return compare_shown(window, platform::render_screen(pc.video), 0, 0, 1280);
            }),
            "");
}

// On the renderer SDL picks (OpenGL where there is one) and on its software renderer,
// the window's fallback where there is none, which draws through the window's surface.
TEST_F(WindowTest, ResizedWindowIsLetterboxed) {
  std::set<std::string> seen;
  for (const char* renderer : {"", "software"}) {
    const RenderDriver choice(renderer);
    platform::Machine& pc = open_on(Adapter::ega);
    ASSERT_TRUE(driver_);
    SDL_Window* window = the_window();
    ASSERT_NE(window, nullptr);
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(window), &info), 0) << SDL_GetError();
    if (*renderer != '\0') {
      EXPECT_STREQ(info.name, renderer);
    }
    if (!seen.insert(info.name).second) {  // SDL's choice was the software renderer
      driver_.reset();
      continue;
    }
    SCOPED_TRACE(info.name);
    put_text(pc.video, 1, 1, "letterbox", 0x4F);
    SDL_SetWindowPosition(window, 0, 0);    // xwd reads only what lies on the screen
    SDL_SetWindowSize(window, 1500, 1000);  // 1280 x 960 centred: bars of 110 and 20
    EXPECT_EQ(shows(pc, 110, 20, 1280), "");
    SDL_SetWindowSize(window, 1000, 1000);  // 640 x 480: bars of 180 and 260
    EXPECT_EQ(shows(pc, 180, 260, 640), "");
    driver_.reset();
  }
}

TEST_F(WindowTest, KeyEventsReachTheKeyboardAsPcCodes) {
  platform::Machine& pc = open_on(Adapter::ega);
  ASSERT_TRUE(driver_);
  push_key_down(SDL_SCANCODE_F1, SDLK_F1);
  push_key_down(SDL_SCANCODE_A, SDLK_a);
  push_text("a");
  push_key_down(SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE);
  push_text("\xC3\xA4");  // ä
  push_key_down(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT);
  push_key_down(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL);
  // Keypad 8 with the host's Num Lock on: its text "8" is dropped, the PC's Num Lock
  // (off) makes it the up key. With the host's off there is no text, and the next key's
  // text must survive.
  push_key_down(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM);
  push_text("8");
  push_key_down(SDL_SCANCODE_KP_2, SDLK_KP_2);
  push_key_down(SDL_SCANCODE_B, SDLK_b);
  push_text("b");
  driver_->wait_for_key(pc);
  EXPECT_EQ(drain(pc.keyboard), (std::vector<int>{315, 'a', 132, 271, 3, 328, 336, 'b'}));

  pc.keyboard.set_flags(platform::Keyboard::kNumLockBit);
  push_key_down(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM);
  push_text("8");
  push_key_down(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD);
  driver_->wait_for_key(pc);
  EXPECT_EQ(drain(pc.keyboard), (std::vector<int>{'8', '.'}));
}

TEST_F(WindowTest, ANoticeStandsInTheTitleAndTheAlarmWaitEndsAtAKey) {
  platform::Machine& pc = open_on(Adapter::ega);
  ASSERT_TRUE(driver_);
  SDL_Window* window = the_window();
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "RECHNIKA");
  driver_->notice(pc, "Hardcopy: RECHNIKA-001.PRN\n");
  EXPECT_STREQ(SDL_GetWindowTitle(window), "RECHNIKA \xE2\x80\x93 Hardcopy: RECHNIKA-001.PRN");
  // The alarm's wait of a minute ends at the key; one of no time ends without a key.
  push_key_down(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
  driver_->wait_for_key_or_time(pc, 60000);
  EXPECT_EQ(drain(pc.keyboard), (std::vector<int>{27}));
  driver_->wait_for_key_or_time(pc, 0);
  EXPECT_TRUE(drain(pc.keyboard).empty());
}

TEST_F(WindowTest, ClosingTheWindowEndsTheRunCleanly) {
  platform::Machine& pc = open_on(Adapter::ega);
  ASSERT_TRUE(driver_);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  try {
    driver_->wait_for_key(pc);
    ADD_FAILURE() << "wait_for_key returned after the window was closed";
  } catch (const platform::InputEnded& end) {
    EXPECT_EQ(end.exit_status, 0);
  }
  // A computation polling afterwards ends as well.
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  EXPECT_THROW(driver_->poll(pc), platform::InputEnded);
}

// The real program: its window shows what its headless run writes as PNG at the first
// key request, and SIGTERM (as from closing) ends it with status 0.
TEST_F(WindowTest, RealBinaryWindowMatchesItsHeadlessPng) {
  const std::string png =
      ::testing::TempDir() + "window_headless_" + std::to_string(getpid()) + ".png";
  const std::string command = std::string(RECHNIKA_BINARY) + " --headless --keys '' --png " + png;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  Image headless;
  std::string error;
  ASSERT_TRUE(testing_png::read_png(png, headless, error)) << error;
  std::remove(png.c_str());

  // A sanitizer build of the program cannot tell the graphics libraries' one-time
  // allocations, unloaded when the window closes, from its own leaks; the headless tests
  // check those.
  setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
  const pid_t pid = spawn({RECHNIKA_BINARY, "--window"});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(eventually([&] {
              Image window;
              std::string why;
              if (!dump_window(server_->display(), window, why)) return why;
              return compare_shown(window, headless, 0, 0, 1280);
            }),
            "");
  kill(pid, SIGTERM);
  int status = -1;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  if (WIFEXITED(status)) {
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

// The real program's 4:3 picture is what its window shows when the display leaves room
// for one window pixel per screen pixel across only (an 800 x 600 display): pixel for
// pixel, on every adapter. The window and the picture share their scaling; this shows
// that the picture takes the window's size and shape as well.
TEST(WindowPicture, RealBinaryPictureIsWhatItsWindowShows) {
  if (find_program("Xvfb").empty() || find_program("xwd").empty())
    GTEST_SKIP() << "Xvfb or xwd (x11-apps) is not installed";
  Xvfb small;
  std::string error;
  ASSERT_TRUE(small.start(error, "800x600x24")) << error;
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display != nullptr ? display : "";
  setenv("DISPLAY", small.display().c_str(), 1);
  setenv("LSAN_OPTIONS", "detect_leaks=0", 1);  // as for the window test above
  const struct {
    const char* adapter;
    int width, height;
  } cases[] = {{"ega", 640, 480}, {"egamono", 640, 480}, {"cga", 640, 480}, {"hercules", 720, 540}};
  for (const auto& c : cases) {
    const std::string png =
        ::testing::TempDir() + "window_picture_" + std::to_string(getpid()) + ".png";
    const std::string command = std::string(RECHNIKA_BINARY) + " --headless --adapter " +
                                c.adapter + " --keys '' --picture " + png;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Image picture;
    ASSERT_TRUE(testing_png::read_png(png, picture, error)) << error;
    std::remove(png.c_str());
    EXPECT_EQ(picture.width, c.width) << c.adapter;
    EXPECT_EQ(picture.height, c.height) << c.adapter;

    const pid_t pid = spawn({RECHNIKA_BINARY, "--window", "--adapter", c.adapter});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(eventually([&] {
                Image window;
                std::string why;
                if (!dump_window(small.display(), window, why)) return why;
                if (window.width != picture.width || window.height != picture.height)
                  return "window " + std::to_string(window.width) + "x" +
                         std::to_string(window.height);
                for (int y = 0; y < window.height; ++y)
                  for (int x = 0; x < window.width; ++x)
                    if (!(window.at(x, y) == picture.at(x, y)))
                      return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
                return std::string();
              }),
              "")
        << c.adapter;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  small.stop();
  if (saved.empty()) {
    unsetenv("DISPLAY");
  } else {
    setenv("DISPLAY", saved.c_str(), 1);
  }
}

TEST(WindowWithoutDisplay, OpenFailsWithOneClearLine) {
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display != nullptr ? display : "";
  unsetenv("WAYLAND_DISPLAY");
  for (const char* value : {"", ":4242"}) {  // none, and one that no server serves
    setenv("DISPLAY", value, 1);
    std::string error;
    auto driver = open(Adapter::ega, error);
    EXPECT_EQ(driver, nullptr) << "DISPLAY=" << value;
    EXPECT_NE(error.find("kann kein Fenster öffnen"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
  if (saved.empty()) {
    unsetenv("DISPLAY");
  } else {
    setenv("DISPLAY", saved.c_str(), 1);
  }
}

}  // namespace
}  // namespace frontend::window

#endif  // RECHNIKA_HAVE_WINDOW
