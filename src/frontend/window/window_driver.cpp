#include "frontend/window/window_driver.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/window/window_keys.hpp"
#include "frontend/window/window_scale.hpp"
#include "platform/render.hpp"

namespace frontend::window {
namespace {

// A poll shows progress and collects keys at most this often; the program may poll
// before every dot it draws.
constexpr Uint64 kPollIntervalMs = 33;
// A notice stands this long in the window's title.
constexpr Uint64 kNoticeMs = 4000;
constexpr const char* kTitle = "RECHNIKA";

bool set_in_environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

std::string one_line(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

// What the libraries below SDL write to standard error while it looks for a display
// (Wayland's "XDG_RUNTIME_DIR is invalid or not set", X11's "cannot open display") is
// dropped: when no window comes of it, the program's own one line says why.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

class WindowDriver final : public platform::Driver {
 public:
  WindowDriver(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  ~WindowDriver() override {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  void wait_for_key(platform::Machine& pc) override {
    show(pc.video);
    SDL_Event event;
    // Everything already typed is collected before the key is handed over.
    while (SDL_PollEvent(&event) != 0) handle(event, pc);
    while (!closed_ && !pc.keyboard.waiting()) {
      show(pc.video);
      const int wait = title_wait();
      if (wait < 0) {
        if (SDL_WaitEvent(&event) == 0) break;
        handle(event, pc);
      } else if (SDL_WaitEventTimeout(&event, wait) != 0) {
        handle(event, pc);
      }
    }
    if (closed_) throw platform::InputEnded{0};
    if (!pc.keyboard.waiting()) throw platform::InputEnded{1};  // the event queue broke
  }

  // The alarm's wait: events are handled and the screen kept up to date meanwhile.
  void wait_for_key_or_time(platform::Machine& pc, int ms) override {
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(ms, 0));
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event, pc);
    while (!closed_ && !pc.keyboard.waiting()) {
      show(pc.video);
      const Uint64 now = SDL_GetTicks64();
      if (now >= deadline) break;
      int wait = static_cast<int>(deadline - now);
      const int title = title_wait();
      if (title >= 0) wait = std::min(wait, title);
      if (SDL_WaitEventTimeout(&event, wait) != 0) handle(event, pc);
    }
    if (closed_) throw platform::InputEnded{0};
  }

  // The notice stands in the window's title for a few seconds; control characters are
  // left out.
  void notice(platform::Machine&, std::string_view text) override {
    std::string title = std::string(kTitle) + " \xE2\x80\x93 ";  // an en dash
    for (char c : text)
      if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) title += c;
    SDL_SetWindowTitle(window_, title.c_str());
    title_shown_ = true;
    title_until_ = SDL_GetTicks64() + kNoticeMs;
  }

  void poll(platform::Machine& pc) override {
    const Uint64 now = SDL_GetTicks64();
    if (polled_ && now - last_poll_ < kPollIntervalMs) return;
    polled_ = true;
    last_poll_ = now;
    title_wait();
    show(pc.video);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event, pc);
    if (closed_) throw platform::InputEnded{0};
  }

  // The window has no speaker: a tune is not played and takes no time; the window
  // flashes instead (the desktop decides how: its taskbar entry, a short blink).
  void play(platform::Machine&, std::string_view) override {
    SDL_FlashWindow(window_, SDL_FLASH_BRIEFLY);
  }

 private:
  // Puts the title back once the notice has stood its time; returns how long a wait may
  // last before that is due (-1: no notice stands).
  int title_wait() {
    if (!title_shown_) return -1;
    const Uint64 now = SDL_GetTicks64();
    if (now >= title_until_) {
      SDL_SetWindowTitle(window_, kTitle);
      title_shown_ = false;
      return -1;
    }
    return static_cast<int>(title_until_ - now);
  }

  void handle(const SDL_Event& event, platform::Machine& pc) {
    switch (event.type) {
      case SDL_QUIT: closed_ = true; break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
        repaint_ = true;  // exposed, resized, restored: draw the picture again
        break;
      case SDL_KEYDOWN: {
        const KeyMeaning m = key_down_meaning(
            {static_cast<int>(event.key.keysym.scancode), static_cast<int>(event.key.keysym.sym),
             static_cast<unsigned>(event.key.keysym.mod)},
            pc.keyboard.num_lock());
        // SDL sends a key's text right after its key-down event.
        drop_text_ = m.drops_text;
        if (m.code != 0) pc.keyboard.push(m.code);
        break;
      }
      case SDL_TEXTINPUT: {
        if (drop_text_) {
          drop_text_ = false;
          break;
        }
        codes_.clear();
        text_key_codes(event.text.text, codes_);
        for (int code : codes_) pc.keyboard.push(code);
        break;
      }
      default: break;
    }
  }

  // Renders the screen again when it changed, scales it when the screen or the window
  // changed, and presents it letterboxed on black.
  void show(const platform::Video& video) {
    const bool changed = !rendered_ || &video != video_ || video.generation() != generation_;
    if (changed) {
      screen_ = platform::render_screen(video);
      video_ = &video;
      generation_ = video.generation();
      rendered_ = true;
    }
    Size output;
    if (SDL_GetRendererOutputSize(renderer_, &output.width, &output.height) != 0) return;
    const Size target = shown_size(screen_.width, output);
    if (target.width <= 0) return;
    if (texture_ == nullptr || !(target == texture_size_)) {
      if (texture_ != nullptr) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                   target.width, target.height);
      if (texture_ == nullptr) return;
      texture_size_ = target;
      scaled_ = false;
    }
    if (changed || !scaled_) {
      scale_image(screen_, target, pixels_);
      SDL_UpdateTexture(texture_, nullptr, pixels_.data(), target.width * 3);
      scaled_ = true;
      repaint_ = true;
    }
    if (!repaint_ && output == output_) return;
    output_ = output;
    const SDL_Rect place{(output.width - target.width) / 2, (output.height - target.height) / 2,
                         target.width, target.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &place);
    SDL_RenderPresent(renderer_);
    repaint_ = false;
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  Size texture_size_;
  Size output_;
  platform::Image screen_;
  std::vector<std::uint8_t> pixels_;
  const platform::Video* video_ = nullptr;
  std::uint64_t generation_ = 0;
  bool rendered_ = false;
  bool scaled_ = false;
  bool repaint_ = true;
  bool closed_ = false;
  bool drop_text_ = false;
  bool polled_ = false;
  Uint64 last_poll_ = 0;
  bool title_shown_ = false;
  Uint64 title_until_ = 0;
  std::vector<int> codes_;
};

}  // namespace

std::unique_ptr<platform::Driver> open(platform::Adapter adapter, std::string& error) {
  const bool driver_chosen = set_in_environment("SDL_VIDEODRIVER");
  if (!driver_chosen && !set_in_environment("DISPLAY") && !set_in_environment("WAYLAND_DISPLAY")) {
    error = "kann kein Fenster öffnen: keine Anzeige (DISPLAY ist nicht gesetzt)";
    return nullptr;
  }
  // The picture arrives scaled to its final size; the renderer only copies it.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The program mostly waits for keys; the desktop's screen saver may come on meanwhile.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  int init = 0;
  {
    QuietStderr quiet;
    init = SDL_InitSubSystem(SDL_INIT_VIDEO);
  }
  if (init != 0) {
    error = one_line("kann kein Fenster öffnen: " + std::string(SDL_GetError()));
    return nullptr;
  }
  // SDL falls back to drawing into memory when it finds no display; nobody would see
  // that window.
  const std::string video_driver = SDL_GetCurrentVideoDriver();
  if (!driver_chosen && (video_driver == "offscreen" || video_driver == "dummy")) {
    SDL_Quit();
    error = "kann kein Fenster öffnen: keine Anzeige erreichbar";
    return nullptr;
  }
  // The software renderer, the fallback below (or the one SDL_RENDER_DRIVER chooses),
  // draws into the window's surface. Left to itself, SDL shows that surface through a
  // hidden OpenGL renderer: that loads the very libraries the fallback does without, and
  // after a resize (1280 x 960 to 1500 x 1000, Mesa on Xvfb) it showed the whole picture
  // 78 rows too high, bars and all. X11 shows the surface directly; Wayland has no other
  // way.
  if (video_driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int screen_width = platform::adapter_geometry(adapter).width;
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1024, 768};
  const Size size = initial_size(screen_width, {usable.w, usable.h});
  SDL_Window* window =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    error = one_line("kann kein Fenster öffnen: " + std::string(SDL_GetError()));
    SDL_Quit();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    error = one_line("kann im Fenster nicht zeichnen: " + std::string(SDL_GetError()));
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, screen_width / 2, screen_width * 3 / 8);
  SDL_StartTextInput();
  return std::make_unique<WindowDriver>(window, renderer);
}

}  // namespace frontend::window
