// The command line, the choice of front end, and the start of the program.

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/headless/dumps.hpp"
#include "frontend/headless/headless_driver.hpp"
#include "frontend/headless/key_script.hpp"
#include "platform/machine.hpp"
#include "platform/render.hpp"
#include "shell/main_program.hpp"
#ifdef RECHNIKA_HAVE_TERMINAL
#include "frontend/terminal/terminal_driver.hpp"
#endif
#ifdef RECHNIKA_HAVE_WINDOW
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#endif

namespace {

// Returned by main when the command line cannot be carried out or no front end opens. A dump that
// fails gives 1 instead.
constexpr int kUsageError = 2;

constexpr std::string_view kUsage =
    "usage: rechnika                       the program in this terminal\n"
    "       rechnika --window              the program in a window\n"
    "       rechnika --adapter ega|egamono|cga|hercules\n"
    "       rechnika --printer FILE | --printer '|COMMAND'\n"
    "       rechnika --headless --keys 'SCRIPT' | --keys-file FILE\n"
    "                [--screen FILE|-] [--attrs FILE|-] [--png FILE]\n"
    "       rechnika --help | --version\n"
    "\n"
    "A key script is typed as it stands; <Name> is one special key: <Enter> <Esc> <Tab>\n"
    "<S-Tab> <BS> <Del> <Ins> <Home> <End> <PgUp> <PgDn> <Up> <Down> <Left> <Right>\n"
    "<F1> ... <F10> <C-A> ... <C-Z> <Space> <lt> (the key <) and <Ahead> (the next key is\n"
    "already typed while the program works on the one before). When the script is used\n"
    "up, the headless run writes its dumps and ends.\n";

// The defaults are a run in the terminal with the ega adapter. An empty text means the option was
// not given; only the script needs have_keys beside it, because --keys '' is a valid script
// without keys.
struct Options {
  bool window = false;
  bool headless = false;
  platform::Adapter adapter = platform::Adapter::ega;
  std::string printer;
  bool have_keys = false;
  std::string keys;
  std::string keys_file;
  std::string screen, attrs, png;
};

// Thrown by parse, read_keys_file and open_front_end, and caught in main, which prints the message
// after "rechnika: ". A new throw has to stay within reach of that first try block.
struct UsageError {
  std::string message;
};

// Goes through the arguments from left to right, so a repeated option overwrites its earlier
// value. Rules between options are checked after the loop, which leaves their order on the command
// line free.
Options parse(int argc, char** argv) {
  Options o;
  std::vector<std::string_view> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view value;
    bool inline_value = false;
    // Only the first '=' splits: --keys=a=b gives the option --keys and the value a=b. An argument
    // without the leading "--" stays whole.
    if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inline_value = true;
    }
    // An inline value counts even when empty. Otherwise the next argument is consumed by moving i,
    // whatever it looks like: in "--keys --headless" the script is "--headless". Call it at most
    // once per option, since a second call would swallow another argument.
    auto take_value = [&]() -> std::string {
      if (inline_value) return std::string(value);
      if (i + 1 >= args.size()) throw UsageError{"option " + std::string(arg) + " needs a value"};
      return std::string(args[++i]);
    };
    auto no_value = [&] {
      if (inline_value) throw UsageError{"option " + std::string(arg) + " takes no value"};
    };
    // --help and --version end the run on the spot, so later arguments are not looked at: "--help
    // --bogus" prints the usage and exits with 0, while "--bogus --help" is an error.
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
      if (!platform::parse_adapter(name, o.adapter))
        throw UsageError{"unknown adapter '" + name + "' (ega, egamono, cga or hercules)"};
    } else if (arg == "--printer") {
      o.printer = take_value();
      // A lone "|" would be a pipe without a command; it is refused here, before a front end has
      // opened.
      if (o.printer.empty() || o.printer == "|") throw UsageError{"--printer needs a file or '|COMMAND'"};
    } else if (arg == "--keys") {
      o.keys = take_value();
      o.have_keys = true;
    } else if (arg == "--keys-file") {
      o.keys_file = take_value();
    } else if (arg == "--screen") {
      o.screen = take_value();
    } else if (arg == "--attrs") {
      o.attrs = take_value();
    } else if (arg == "--png") {
      o.png = take_value();
    } else {
      // Names args[i], not arg, because arg has lost its "=value" part by now. No branch has taken
      // a value, so i still points at the option.
      throw UsageError{"unknown option '" + std::string(args[i]) + "' (see rechnika --help)"};
    }
  }
  const bool headless_only = o.have_keys || !o.keys_file.empty() || !o.screen.empty() ||
                             !o.attrs.empty() || !o.png.empty();
  if (headless_only && !o.headless)
    throw UsageError{"--keys, --keys-file, --screen, --attrs and --png need --headless"};
  if (o.have_keys && !o.keys_file.empty()) throw UsageError{"give either --keys or --keys-file"};
  if (o.headless && o.window) throw UsageError{"give either --headless or --window"};
  return o;
}

// Binary mode keeps the bytes as they stand, and just one line end is dropped: "ab\n\n" becomes
// "ab\n".
std::string read_keys_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError{"cannot read key script " + path};
  std::ostringstream s;
  s << in.rdbuf();
  // The input stream is tested, not s: copying an empty file sets the fail state of s, yet an
  // empty file is a valid script without keys.
  if (in.bad()) throw UsageError{"cannot read key script " + path};
  std::string text = s.str();
  // The line end an editor leaves at the end of a file is not a key.
  if (text.ends_with("\r\n"))
    text.resize(text.size() - 2);
  else if (text.ends_with('\n'))
    text.pop_back();
  return text;
}

// Writes the dumps asked for; returns the exit status.
int write_dumps(const Options& o) {
  const platform::Video& video = platform::pc().video;
  std::string error;
  int status = 0;
  // The argument is evaluated before the body runs, so error already holds the message of the dump
  // that failed. A failure sets status to 1 and the remaining dumps are still written.
  auto report = [&](bool ok) {
    if (!ok) {
      std::cerr << "rechnika: " << error << "\n";
      status = 1;
    }
  };
  if (!o.screen.empty()) report(frontend::headless::write_dump(o.screen, frontend::headless::screen_text(video), error));
  if (!o.attrs.empty()) report(frontend::headless::write_dump(o.attrs, frontend::headless::screen_attributes(video), error));
  if (!o.png.empty()) {
    // An exception while drawing or writing the picture becomes an ordinary failed dump, so it
    // does not escape from main.
    try {
      report(platform::write_png(platform::render_screen(video), o.png, error));
    } catch (const std::exception& e) {
      error = e.what();
      report(false);
    }
  }
  return status;
}

#ifdef RECHNIKA_HAVE_WINDOW
// The window front end is a module beside the program, loaded only for --window.
std::unique_ptr<platform::Driver> open_window(platform::Adapter adapter, std::string& error) {
  char self[PATH_MAX];
  // readlink writes no terminating zero, so the length n delimits the path. When it fails,
  // "./rechnika" stands in and the module is looked for in the current directory.
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string("./rechnika");
  // Cuts after the last slash and keeps it: "/opt/r/rechnika" becomes "/opt/r/".
  dir.resize(dir.rfind('/') + 1);
  const std::string path = dir + "rechnika-window.so";
  // RTLD_NOW resolves the module's functions at once, so a missing one is reported here and not in
  // the middle of the run.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    error = std::string("cannot load the window front end: ") + ::dlerror();
    return nullptr;
  }
  using Open = platform::Driver* (*)(int, std::string*);
  // The compiler cannot check this cast: the signature in Open and the module's entry point must
  // be changed together.
  auto open = reinterpret_cast<Open>(::dlsym(module, "rechnika_window_open"));
  if (open == nullptr) {
    error = "cannot load the window front end: " + path + " has no entry point";
    return nullptr;
  }
  // The module stays loaded for the rest of the run: the driver's code lives in it.
  return std::unique_ptr<platform::Driver>(open(static_cast<int>(adapter), &error));
}
#endif

// Never returns null: a front end that does not open leaves its reason in error, which is thrown
// at the end as a UsageError.
std::unique_ptr<platform::Driver> open_front_end(const Options& o) {
  std::string error;
  std::unique_ptr<platform::Driver> driver;
  if (o.headless) {
    // With neither --keys nor --keys-file the script is the empty text.
    const std::string script = o.keys_file.empty() ? o.keys : read_keys_file(o.keys_file);
    frontend::headless::ParsedScript parsed = frontend::headless::parse_key_script(script);
    if (!parsed.error.empty()) throw UsageError{parsed.error};
    return std::make_unique<frontend::headless::HeadlessDriver>(std::move(parsed.groups));
  }
  if (o.window) {
#ifdef RECHNIKA_HAVE_WINDOW
    driver = open_window(o.adapter, error);
#else
    error = "this build has no window front end";
#endif
  } else {
#ifdef RECHNIKA_HAVE_TERMINAL
    driver = frontend::terminal::open(error);
#else
    error = "the terminal front end is not built yet; use --headless";
#endif
  }
  if (!driver) throw UsageError{error};
  return driver;
}

}  // namespace

int main(int argc, char** argv) {
  // A printer command that ends early must not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  Options options;
  std::unique_ptr<platform::Driver> driver;
  try {
    options = parse(argc, argv);
    driver = open_front_end(options);
  } catch (const UsageError& e) {
    std::cerr << "rechnika: " << e.message << "\n";
    return kUsageError;
  }

  // Reached only with valid options and an open front end. The machine gets a plain pointer to the
  // driver; the unique_ptr here keeps ownership, so the driver must outlive main_program.
  platform::Machine& pc = platform::reset_pc(options.adapter);
  pc.driver = driver.get();
  pc.printer.attach(options.printer);
  int status = 0;
  try {
    shell::main_program();
  } catch (const platform::InputEnded& end) {
    status = end.exit_status;
  }
  // The dumps show the screen as the program left it. Its own exit status goes first: 3 stays 3
  // even if a dump fails, 0 then becomes 1.
  if (options.headless) {
    const int dump_status = write_dumps(options);
    if (status == 0) status = dump_status;
  }
  // Cleared before the driver is destroyed, so that the machine, which is not destroyed here,
  // holds no dangling pointer.
  pc.driver = nullptr;
  driver.reset();
  return status;
}
