// The command line, the choice of front end, and the start of the program.

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/headless/dumps.hpp"
#include "frontend/headless/headless_driver.hpp"
#include "frontend/headless/key_script.hpp"
#include "frontend/window/window_scale.hpp"
#include "platform/machine.hpp"
#include "platform/render.hpp"
#include "platform/text_file.hpp"
#include "shell/main_program.hpp"
#ifdef RECHNIKA_HAVE_TERMINAL
#include "frontend/terminal/terminal_driver.hpp"
#endif
#ifdef RECHNIKA_HAVE_WINDOW
#include <dlfcn.h>
#endif

extern char** environ;

namespace {

constexpr int kUsageError = 2;
// No person types a longer key script; a longer file is not one (/dev/zero never ends).
constexpr std::size_t kMaxKeyScript = 16u << 20;

constexpr std::string_view kUsage =
    "Aufruf: rechnika                       das Programm in diesem Terminal\n"
    "        rechnika --window              das Programm in einem Fenster\n"
    "        rechnika --adapter ega|egamono|cga|hercules\n"
    "        rechnika --printer DATEI | --printer '|BEFEHL'\n"
    "        rechnika --headless --keys 'SKRIPT' | --keys-file DATEI\n"
    "                 [--screen DATEI|-] [--attrs DATEI|-] [--png DATEI] [--picture DATEI]\n"
    "        rechnika --help | --version\n"
    "\n"
    "--window    ein eigenes Fenster statt des Terminals\n"
    "--adapter   die Grafikkarte des PCs (Groß- und Kleinschreibung egal; sonst ega)\n"
    "--printer   was gedruckt wird, hängt an DATEI (auch /dev/usb/lp0) an oder geht an\n"
    "            BEFEHL; ohne: jede Hardcopy in eine neue Datei RECHNIKA-001.PRN, ...\n"
    "--headless  ohne Bildschirm: Tasten aus einem Skript, am Ende diese Abzüge\n"
    "--keys      das Tastenskript selbst (siehe unten)\n"
    "--keys-file das Tastenskript aus DATEI (höchstens 16 MB)\n"
    "--screen    die Zeichen des Bildschirms (25 Zeilen UTF-8), - für die Standardausgabe\n"
    "--attrs     seine Attribute (25 Zeilen zu 160 Hexziffern)\n"
    "--png       seine Pixel eins zu eins (EGA 640 × 350, CGA 640 × 200, Hercules 720 × 350)\n"
    "--picture   ein Bild, wie das Fenster es zeigt: 4:3 (640 × 480, Hercules 720 × 540)\n"
    "--help, -h  diese Hilfe\n"
    "--version   die Version des Programms\n"
    "\n"
    "Ein Tastenskript wird getippt, wie es dasteht; <Name> ist eine Sondertaste: <Enter>\n"
    "<Esc> <Tab> <S-Tab> <BS> <Del> <Ins> <Home> <End> <PgUp> <PgDn> <Up> <Down> <Left>\n"
    "<Right> <F1> ... <F10> <C-A> ... <C-Z> <Space> <lt> (die Taste <) und <Ahead> (die\n"
    "nächste Taste ist schon getippt, während das Programm an der vorigen arbeitet). Ist\n"
    "das Skript verbraucht, schreibt der Lauf ohne Bildschirm seine Abzüge und endet;\n"
    "übrige Tasten werden gemeldet. Strg-C wirkt wie ESC, im Hauptmenü wie ENDE.\n"
    "\n"
    "Das Handbuch zeigt INFO/Handbuch im Programm; siehe auch man rechnika.\n";

struct Options {
  bool window = false;
  bool headless = false;
  platform::Adapter adapter = platform::Adapter::ega;
  std::optional<std::string> printer;
  std::optional<std::string> keys;
  std::optional<std::string> keys_file;
  std::optional<std::string> screen, attrs, png, picture;
};

// Thrown by parse, read_keys_file and open_front_end, and caught in main, which prints the message
// after "rechnika: ". A new throw has to stay within reach of that first try block.
struct UsageError {
  std::string message;
};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

Options parse(int argc, char** argv) {
  Options o;
  std::vector<std::string_view> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view value;
    bool inline_value = false;
    if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inline_value = true;
    }
    auto take_value = [&]() -> std::string {
      if (inline_value) return std::string(value);
      if (i + 1 >= args.size())
        throw UsageError{"die Option " + std::string(arg) + " braucht einen Wert"};
      return std::string(args[++i]);
    };
    auto take_path = [&](std::optional<std::string>& into) {
      into = take_value();
      if (into->empty())
        throw UsageError{"die Option " + std::string(arg) + " braucht einen Dateinamen"};
    };
    auto no_value = [&] {
      if (inline_value) throw UsageError{"die Option " + std::string(arg) + " nimmt keinen Wert"};
    };
    if (arg == "--help" || arg == "-h") {
      no_value();
      std::cout << kUsage;
      std::exit(0);
    } else if (arg == "--version") {
      no_value();
      std::cout << "RECHNIKA " << RECHNIKA_VERSION << "\n";
      std::exit(0);
    } else if (arg == "--window") {
      no_value();
      o.window = true;
    } else if (arg == "--headless") {
      no_value();
      o.headless = true;
    } else if (arg == "--adapter") {
      const std::string name = take_value();
      if (!platform::parse_adapter(lower(name), o.adapter))
        throw UsageError{"unbekannte Grafikkarte '" + name + "' (ega, egamono, cga oder hercules)"};
    } else if (arg == "--printer") {
      o.printer = take_value();
      if (o.printer->empty() || *o.printer == "|")
        throw UsageError{"--printer braucht eine Datei oder '|BEFEHL'"};
    } else if (arg == "--keys") {
      o.keys = take_value();
    } else if (arg == "--keys-file") {
      take_path(o.keys_file);
    } else if (arg == "--screen") {
      take_path(o.screen);
    } else if (arg == "--attrs") {
      take_path(o.attrs);
    } else if (arg == "--png") {
      take_path(o.png);
    } else if (arg == "--picture") {
      take_path(o.picture);
    } else {
      throw UsageError{"unbekannte Option '" + std::string(args[i]) + "' (siehe rechnika --help)"};
    }
  }
  const bool headless_only = o.keys || o.keys_file || o.screen || o.attrs || o.png || o.picture;
  if (headless_only && !o.headless)
    throw UsageError{
        "--keys, --keys-file, --screen, --attrs, --png und --picture gehen nur mit --headless"};
  if (o.keys && o.keys_file) throw UsageError{"entweder --keys oder --keys-file"};
  if (o.headless && o.window) throw UsageError{"entweder --headless oder --window"};
  return o;
}

// The first word of a printer command, when it is a plain name the shell would look up;
// empty when the command starts with something only the shell can judge (quotes,
// variables, redirections, an assignment).
std::string command_word(std::string_view command) {
  const std::size_t begin = command.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  const std::size_t end = command.find_first_of(" \t", begin);
  const std::string_view word =
      command.substr(begin, end == std::string_view::npos ? end : end - begin);
  if (word.find_first_of("'\"\\$`;&|()<>*?[]{}~=#!") != std::string_view::npos) return {};
  return std::string(word);
}

// Whether the shell that will run the printer command finds its first word (a program
// on PATH, a path to one, or a word of the shell itself). The word is the shell's
// argument, never part of its script.
bool shell_finds(const std::string& word) {
  const char* argv[] = {"sh", "-c", "command -v -- \"$1\"", "sh", word.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned =
      ::posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return true;  // no shell to ask: the printer will find out itself
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Everything the run will write is looked at before it starts.
void check_files(const Options& o) {
  namespace hl = frontend::headless;
  std::string error;
  if (o.printer) {
    if (o.printer->front() == '|') {
      const std::string word = command_word(std::string_view(*o.printer).substr(1));
      if (!word.empty() && !shell_finds(word))
        throw UsageError{"--printer: den Befehl '" + word + "' gibt es nicht"};
    } else if (!hl::check_writable(*o.printer, hl::FileUse::appended, error)) {
      throw UsageError{"--printer: " + error};
    }
  }
  const std::pair<const char*, const std::optional<std::string>*> dumps[] = {
      {"--screen", &o.screen}, {"--attrs", &o.attrs}, {"--png", &o.png}, {"--picture", &o.picture}};
  for (const auto& [name, path] : dumps)
    if (*path && !hl::check_writable(**path, hl::FileUse::replaced, error))
      throw UsageError{std::string(name) + ": " + error};
}

// The key script of a file; a longer one than kMaxKeyScript is refused after reading
// just past the limit.
std::string read_keys_file(const std::string& path) {
  auto refuse = [&](int error_number) {
    return UsageError{"kann das Tastenskript " + path +
                      " nicht lesen: " + frontend::headless::file_error_text(error_number)};
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw refuse(errno);
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw refuse(EISDIR);
  }
  std::string text;
  std::size_t used = 0;
  for (;;) {
    if (used == text.size())
      text.resize(std::min(kMaxKeyScript + 1, std::max<std::size_t>(4096, used * 2)));
    const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int failure = errno;
      ::close(fd);
      throw refuse(failure);
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
    if (used > kMaxKeyScript) {
      ::close(fd);
      throw UsageError{"das Tastenskript " + path +
                       " ist länger als 16 MB; so viele Tasten tippt niemand"};
    }
  }
  ::close(fd);
  text.resize(used);
  // The line end an editor leaves at the end of a file is not a key.
  if (text.ends_with("\r\n"))
    text.resize(text.size() - 2);
  else if (text.ends_with('\n'))
    text.pop_back();
  return text;
}

// The screen at the 4:3 shape of the PC's monitors, scaled as the window scales it, at
// the smallest size that has a whole window pixel for each screen pixel across (EGA and
// CGA 640 x 480, Hercules 720 x 540).
platform::Image picture_as_shown(const platform::Video& video) {
  const platform::Image screen = platform::render_screen(video);
  const frontend::window::Size size =
      frontend::window::shown_size(screen.width, {screen.width, screen.width * 3 / 4});
  platform::Image out;
  out.width = size.width;
  out.height = size.height;
  frontend::window::scale_image(screen, size, out.rgb);
  return out;
}

// Writes the dumps asked for; returns the exit status.
int write_dumps(const Options& o) {
  namespace hl = frontend::headless;
  const platform::Video& video = platform::pc().video;
  std::string error;
  int status = 0;
  auto report = [&](bool ok) {
    if (!ok) {
      std::cerr << "rechnika: " << error << "\n";
      error.clear();
      status = 1;
    }
  };
  auto picture = [&](const std::string& path, auto render) {
    try {
      report(hl::write_png_dump(path, render(), error));
    } catch (const std::exception& e) {
      error = "kann " + path + " nicht schreiben: " + e.what();
      report(false);
    }
  };
  if (o.screen) report(hl::write_dump(*o.screen, hl::screen_text(video), error));
  if (o.attrs) report(hl::write_dump(*o.attrs, hl::screen_attributes(video), error));
  if (o.png) picture(*o.png, [&] { return platform::render_screen(video); });
  if (o.picture) picture(*o.picture, [&] { return picture_as_shown(video); });
  return status;
}

#ifdef RECHNIKA_HAVE_WINDOW
// The window front end is a module, loaded only for --window: beside the program (a
// build tree, or a copy of the two), else in the library folder of an installation.
std::unique_ptr<platform::Driver> open_window(platform::Adapter adapter, std::string& error) {
  const std::string folder = platform::program_folder();
  const std::string candidates[] = {folder + "rechnika-window.so",
                                    folder + "../" RECHNIKA_MODULE_SUBDIR "/rechnika-window.so"};
  std::string path = candidates[0];
  for (const std::string& candidate : candidates)
    if (::access(candidate.c_str(), F_OK) == 0) {
      path = candidate;
      break;
    }
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    error = std::string("kann das Fenster nicht laden: ") + ::dlerror();
    return nullptr;
  }
  using Open = platform::Driver* (*)(int, std::string*);
  auto open = reinterpret_cast<Open>(::dlsym(module, "rechnika_window_open"));
  if (open == nullptr) {
    error = "kann das Fenster nicht laden: " + path + " hat keinen Einsprungpunkt";
    return nullptr;
  }
  // The module stays loaded for the rest of the run: the driver's code lives in it.
  return std::unique_ptr<platform::Driver>(open(static_cast<int>(adapter), &error));
}
#endif

std::unique_ptr<platform::Driver> open_front_end(const Options& o) {
  std::string error;
  std::unique_ptr<platform::Driver> driver;
  if (o.headless) {
    frontend::headless::ParsedScript parsed = frontend::headless::parse_key_script(
        o.keys_file ? read_keys_file(*o.keys_file) : o.keys.value_or(""));
    if (!parsed.error.empty()) throw UsageError{parsed.error};
    return std::make_unique<frontend::headless::HeadlessDriver>(std::move(parsed.groups));
  }
  if (o.window) {
#ifdef RECHNIKA_HAVE_WINDOW
    driver = open_window(o.adapter, error);
#else
    error = "dieses Programm ist ohne Fenster gebaut";
#endif
  } else {
#ifdef RECHNIKA_HAVE_TERMINAL
    driver = frontend::terminal::open(error);
#else
    error = "dieses Programm ist ohne Terminal gebaut; mit --headless starten";
#endif
  }
  if (!driver) throw UsageError{error};
  return driver;
}

// A headless run ended by SIGINT or SIGTERM ends by that signal, once its dumps are written.
[[noreturn]] void end_by_signal(int sig) {
  std::cout.flush();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
  std::_Exit(128 + sig);
}

}  // namespace

int main(int argc, char** argv) {
  // A printer command that ends early must not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  Options options;
  std::unique_ptr<platform::Driver> driver;
  try {
    options = parse(argc, argv);
    // From here on a signal ends a headless run with the dumps of that moment.
    if (options.headless) frontend::headless::catch_ending_signals();
    check_files(options);
    driver = open_front_end(options);
  } catch (const UsageError& e) {
    std::cerr << "rechnika: " << e.message << "\n";
    return kUsageError;
  }

  platform::Machine& pc = platform::reset_pc(options.adapter);
  pc.driver = driver.get();
  // Without --printer each hardcopy becomes a new numbered file in the working directory.
  if (options.printer)
    pc.printer.attach(*options.printer);
  else
    pc.printer.attach_numbered("");
  int status = 0;
  try {
    shell::main_program();
  } catch (const platform::InputEnded& end) {
    status = end.exit_status;
  }
  if (options.headless) {
    const int sig = frontend::headless::ending_signal();
    if (sig == 0) {
      const auto left =
          static_cast<const frontend::headless::HeadlessDriver&>(*driver).keys_left(pc);
      if (left > 0)
        std::cerr << "rechnika: " << left << (left == 1 ? " Taste" : " Tasten")
                  << " nicht verwendet\n";
    }
    const int dump_status = write_dumps(options);
    if (sig != 0) end_by_signal(sig);
    if (status == 0) status = dump_status;
  }
  pc.driver = nullptr;
  driver.reset();
  return status;
}
