// Hardcopies: the status loop and its alarm, print screen in the text modes, the byte
// streams of the six raster routines, the control-file copy, the numbered files of the
// default printer, and the paper read back from every raster stream against the screen.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "frontend/headless/key_script.hpp"
#include "iolib/iolib.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "platform/paper.hpp"
#include "runtime/error.hpp"
#include "support/error_of.hpp"
#include "support/headless_run.hpp"
#include "support/png_read.hpp"

namespace {

namespace key = platform::key;
using testing_support::error_of;

// Keys from a script, one group at each wait; records the tunes played, the waits of the
// alarm and the notices.
class RecordingDriver final : public platform::Driver {
 public:
  explicit RecordingDriver(std::string_view script) {
    auto parsed = frontend::headless::parse_key_script(script);
    EXPECT_EQ(parsed.error, "");
    groups_ = std::move(parsed.groups);
  }
  void wait_for_key(platform::Machine& pc) override {
    if (next_ >= groups_.size()) throw platform::InputEnded{0};
    for (int code : groups_[next_++]) pc.keyboard.push(code);
  }
  void poll(platform::Machine&) override {}
  void play(platform::Machine&, std::string_view tune) override { tunes.emplace_back(tune); }
  void wait_for_key_or_time(platform::Machine& pc, int ms) override {
    timed_waits.push_back(ms);
    wait_for_key(pc);
  }
  void notice(platform::Machine&, std::string_view text) override { notices.emplace_back(text); }

  std::vector<std::string> tunes;
  std::vector<int> timed_waits;
  std::vector<std::string> notices;

 private:
  frontend::headless::KeyGroups groups_;
  std::size_t next_ = 0;
};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// Each test in a fresh folder of its own as the working directory, where the default
// printer puts its files and pixcopy finds its control file.
class Hardcopy : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "hardcopy-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern + "/";
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    old_cwd_ = cwd;
    ASSERT_EQ(::chdir(dir_.c_str()), 0);
  }
  void TearDown() override {
    platform::pc().driver = nullptr;
    platform::pc().printer.attach("");
    EXPECT_EQ(::chdir(old_cwd_.c_str()), 0);
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  // A machine with iolib set up, the screen in the mode, the printer attached as given
  // ("" for the numbered files of the folder).
  void start(platform::Adapter adapter, const char* mode, std::string_view script,
             const std::string& printer = "") {
    driver_ = std::make_unique<RecordingDriver>(script);
    platform::Machine& pc = platform::reset_pc(adapter);
    iolib::initialize();
    iolib::init();
    pc.driver = driver_.get();
    if (printer.empty())
      pc.printer.attach_numbered(dir_);
    else
      pc.printer.attach(printer);
    pc.video.set_mode(mode);
    iolib::setscr(0);
  }

  // The whole screen from a picture of random colours; `ink` is the share of pixels not 0.
  void random_screen(unsigned seed, double ink) {
    platform::Video& v = platform::pc().video;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> share(0, 1);
    std::uniform_int_distribution<int> colour(1, 15);
    platform::Picture p;
    p.width = v.width();
    p.height = v.height();
    p.pixels.resize(static_cast<std::size_t>(p.width * p.height));
    for (auto& px : p.pixels) px = share(rng) < ink ? static_cast<std::uint8_t>(colour(rng)) : 0;
    v.set_coords({0, static_cast<double>(p.width - 1), 0, static_cast<double>(p.height - 1)});
    v.show(p, 0, 0, platform::ShowMode::copy);
  }

  RecordingDriver& driver() { return *driver_; }
  std::string dir_;

 private:
  std::string old_cwd_;
  std::unique_ptr<RecordingDriver> driver_;
};

TEST_F(Hardcopy, F9AndF10InATextModeUsePrintScreenAndNoRasterRoutine) {
  for (const char* keys : {"<F9>a", "<F10>a"}) {
    SCOPED_TRACE(keys);
    const std::string path = dir_ + "screen.prn";
    std::remove(path.c_str());
    start(platform::Adapter::ega, "MONO", keys, path);
    iolib::attrprint(1, 1, "Primzahlen", 14);
    EXPECT_EQ(iolib::getkey(), 'a');
    const std::string bytes = read_file(path);
    ASSERT_EQ(bytes.size(), 2u + 25u * 82u);
    EXPECT_EQ(bytes.substr(0, 12), "\r\nPrimzahlen");
    EXPECT_EQ(bytes.find('\x1B'), std::string::npos) << "no printer command, so no bit image";
    ASSERT_EQ(driver().notices.size(), 1u);
    EXPECT_EQ(driver().notices[0].rfind("Hardcopy: " + path, 0), 0u) << driver().notices[0];
  }
}

TEST_F(Hardcopy, EscBeforeAReadyPrinterPrintsNothing) {
  // A printer that never gets ready: the alarm sounds for as long as it plays, until ESC.
  start(platform::Adapter::ega, "EGAHIRES", "<F9>q<Esc>x", dir_ + "no such folder/printer.prn");
  EXPECT_EQ(iolib::getkey(), 'x');
  EXPECT_EQ(platform::pc().printer.bytes_sent(), 0u);
  EXPECT_EQ(driver().timed_waits, (std::vector<int>{2280, 2280}))
      << "q is read and dropped, then ESC";
  EXPECT_EQ(driver().tunes.size(), 2u);
  EXPECT_EQ(driver().tunes[0], "T1000 A4 P2 A4 P2 A4 P2 A1 P2 A1 P2 A1 P2 A4 P2 A4 P2 A4 P1");
  EXPECT_TRUE(driver().notices.empty());

  // ESC typed ahead stops even a ready printer before its first byte.
  start(platform::Adapter::ega, "EGAHIRES", "<F10><Ahead><Esc>x");
  EXPECT_EQ(iolib::getkey(), 'x');
  EXPECT_EQ(platform::pc().printer.bytes_sent(), 0u);
  EXPECT_FALSE(exists(dir_ + "RECHNIKA-001.PRN"));
  EXPECT_TRUE(driver().tunes.empty());
}

TEST_F(Hardcopy, TwentyFourNeedleEgaPrintsFortyFourBandsOfThreeTimes640Bytes) {
  const std::string path = dir_ + "ega24.prn";
  start(platform::Adapter::ega, "EGAHIRES", "", path);
  random_screen(1, 0.3);
  iolib::hardcopy(1);
  const std::string bytes = read_file(path);
  const std::string header(
      "\x1B"
      "3\x18\n\r\x1B"
      "a\x01\x1B*\x26\x80\x02",
      13);
  constexpr std::size_t kBand = 13 + 3 * 640;
  ASSERT_EQ(bytes.size(), 44 * kBand + 4);
  const platform::Video& v = platform::pc().video;
  for (std::size_t band = 0; band < 44; ++band) {
    ASSERT_EQ(bytes.substr(band * kBand, 13), header) << band;
    // Column 100's 24 dots: 8 pixel rows, each three times.
    std::uint32_t dots = 0;
    for (std::size_t b = 0; b < 3; ++b)
      dots = (dots << 8) | static_cast<std::uint8_t>(bytes[band * kBand + 13 + 100 * 3 + b]);
    for (int k = 0; k < 24; ++k) {
      const int row = static_cast<int>(band) * 8 + k / 3;
      EXPECT_EQ((dots >> (23 - k)) & 1u, row < 350 && v.frame_pixel(100, row) != 0 ? 1u : 0u)
          << band << " " << k;
    }
  }
  EXPECT_EQ(bytes.substr(44 * kBand),
            "\x1B"
            "2\n\r");
}

TEST_F(Hardcopy, NineNeedleCgaPrintsEveryPixelRowTwice) {
  const std::string path = dir_ + "cga9.prn";
  start(platform::Adapter::cga, "HIRES", "", path);
  random_screen(2, 0.5);
  iolib::hardcopy(0);
  const std::string bytes = read_file(path);
  // Lines of the line header, no blanks, the bit image's header and 640 bytes; bands of
  // three lines until the 400 dot rows are covered (17 bands, 408 dot rows); the trailer,
  // then the device's ESC "2" with its line end.
  const std::string header(
      "\x1B"
      "3\x18\x1B*\x04\x80\x02",
      8);
  constexpr std::size_t kLine = 8 + 640;
  ASSERT_EQ(bytes.size(), 17 * 3 * kLine + 2 + 4);
  EXPECT_EQ(bytes.substr(17 * 3 * kLine),
            "\n\r\x1B"
            "2\r\n");
  const platform::Video& v = platform::pc().video;
  for (std::size_t line = 0; line < 51; ++line) {
    ASSERT_EQ(bytes.substr(line * kLine, 8), header) << line;
    for (int x = 0; x < 640; x += 7) {
      const auto byte =
          static_cast<std::uint8_t>(bytes[line * kLine + 8 + static_cast<std::size_t>(x)]);
      for (int k = 0; k < 8; ++k) {
        const int dot_row = static_cast<int>(line) * 8 + k;
        const bool ink = dot_row < 400 && v.frame_pixel(x, dot_row / 2) != 0;
        ASSERT_EQ((byte >> (7 - k)) & 1, ink ? 1 : 0)
            << "line " << line << " column " << x << " dot " << k;
      }
    }
  }
}

TEST_F(Hardcopy, PixcopyBandsFollowTheControlFileAndNeverSend26) {
  std::ofstream("rechnika.prn") << "2\n27\n64\n5\n27\n42\n4\n128\n2\n1\n0\n";  // any letter case
  const std::string path = dir_ + "pix.prn";
  start(platform::Adapter::ega, "EGAHIRES", "<F8>a", path);
  random_screen(3, 0.5);
  // Column 0 of the top band: rows 0-7 from the top as 0001 1010 would be 26.
  platform::Video& v = platform::pc().video;
  platform::Picture column;
  column.width = 1;
  column.height = 8;
  column.pixels = {0, 0, 0, 5, 9, 0, 14, 0};
  v.show(column, 0, 342, platform::ShowMode::copy);
  const int window = iolib::askscr();
  EXPECT_EQ(iolib::getkey(), 'a');
  EXPECT_EQ(iolib::askscr(), window);
  const std::string bytes = read_file(path);
  // The initialisation and its line end, then 44 bands of rows 350-343 ... 6 to -1: the
  // prefix, 640 bytes and a line end.
  constexpr std::size_t kBand = 5 + 640 + 2;
  ASSERT_EQ(bytes.size(), 4 + 44 * kBand);
  EXPECT_EQ(bytes.substr(0, 4), "\x1B@\r\n");
  for (std::size_t band = 0; band < 44; ++band) {
    const std::string b = bytes.substr(4 + band * kBand, kBand);
    ASSERT_EQ(b.substr(0, 5), "\x1B*\x04\x80\x02") << band;
    ASSERT_EQ(b.substr(kBand - 2), "\r\n") << band;
    EXPECT_EQ(b.substr(5, 640).find('\x1A'), std::string::npos) << band;
  }
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[4 + 5]), 30);
  // The last band holds rows 6 down to -1: 5 and 4 ... 0 of the screen's bottom, then two
  // rows below it, which print white.
  for (std::size_t x = 0; x < 640; ++x) {
    const auto byte = static_cast<std::uint8_t>(bytes[4 + 43 * kBand + 5 + x]);
    EXPECT_EQ(byte & 0x03, 0) << x;
    EXPECT_EQ((byte >> 2) & 1, v.frame_pixel(static_cast<int>(x), 349) != 0 ? 1 : 0) << x;
  }
}

TEST_F(Hardcopy, AMissingShortOrMalformedControlFileRaisesItsError) {
  struct Case {
    const char* contents;  // nullptr: no file
    int error;
  };
  const Case cases[] = {
      {nullptr, runtime::kNoSuchFile},
      {"2\n27\n64\n1\n", runtime::kEndOfFile},            // the band prefix breaks off
      {"2\n27\n64\n1\n42\n", runtime::kEndOfFile},        // no third group
      {"1\n27\n1\n42\nzwei\n", runtime::kDiskOrPrinter},  // not a number
      {"1\n256\n1\n42\n0\n", runtime::kDiskOrPrinter},    // not a byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents == nullptr ? "none" : c.contents);
    std::remove("RECHNIKA.PRN");
    if (c.contents != nullptr) std::ofstream("RECHNIKA.PRN") << c.contents;
    start(platform::Adapter::ega, "EGAHIRES", "<F8>a");
    EXPECT_EQ(error_of([] { iolib::getkey(); }), c.error);
    EXPECT_EQ(platform::pc().printer.bytes_sent(), 0u);
    EXPECT_FALSE(exists(dir_ + "RECHNIKA-001.PRN"));
  }
}

// From the menu: F8 on the drawing of Vielecke without a usable control file ends the
// paragraph through the error box; the next key leaves the box for the menu.
TEST_F(Hardcopy, F8WithoutAUsableControlFileEndsTheParagraphInTheErrorBox) {
  const std::string drawing =
      "<Right><Right><Down><Down><Down><Enter>0<Enter>0<Enter>4<Enter>0<Enter>4<Enter>3<Enter><"
      "PgDn>";
  struct Case {
    const char* contents;  // nullptr: no file
    const char* text;
  };
  const Case cases[] = {
      {nullptr, "No such file."},
      {"2\n27\n64\n5\n27\n42\n", "Reading past end of file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::remove("RECHNIKA.PRN");
    if (c.contents != nullptr) std::ofstream("RECHNIKA.PRN") << c.contents;
    const testing_support::Screen box =
        testing_support::run_program(drawing + "<F8>", platform::Adapter::ega, dir_ + "box.prn");
    bool shown = false;
    for (int row = 1; row <= 25; ++row)
      shown =
          shown || box.rows[static_cast<std::size_t>(row - 1)].find(c.text) != std::string::npos;
    EXPECT_TRUE(shown) << "the error box";
    const testing_support::Screen menu =
        testing_support::run_program(drawing + "<F8>x", platform::Adapter::ega, dir_ + "box.prn");
    EXPECT_EQ(menu.text(9, 4, 4), "INFO") << "back on the menu";
    EXPECT_FALSE(exists(dir_ + "box.prn"));
  }
}

TEST_F(Hardcopy, DefaultPrinterNumbersItsFilesAndNeverReplacesOne) {
  std::ofstream(dir_ + "RECHNIKA-001.PRN") << "mine";
  std::ofstream(dir_ + "RECHNIKA-002.png") << "mine too";
  start(platform::Adapter::ega, "MONO", "<F9><F9><F10>a");
  EXPECT_EQ(iolib::getkey(), 'a');
  EXPECT_EQ(read_file(dir_ + "RECHNIKA-001.PRN"), "mine");
  EXPECT_EQ(read_file(dir_ + "RECHNIKA-002.png"), "mine too");
  EXPECT_FALSE(exists(dir_ + "RECHNIKA-002.PRN"));
  for (const char* n : {"003", "004", "005"}) {
    EXPECT_EQ(read_file(dir_ + "RECHNIKA-" + n + ".PRN").size(), 2u + 25u * 82u) << n;
    EXPECT_TRUE(exists(dir_ + "RECHNIKA-" + n + ".png")) << n;
  }
  ASSERT_EQ(driver().notices.size(), 3u);
  EXPECT_EQ(driver().notices[2],
            "Hardcopy: " + dir_ + "RECHNIKA-005.PRN, Bild: " + dir_ + "RECHNIKA-005.png");
}

TEST_F(Hardcopy, AFailingSinkRaisesThePrinterErrorAndReportsNothing) {
  // The command reads nothing and fails: what was written is not taken for printed.
  start(platform::Adapter::ega, "EGAHIRES", "<F10>a", "|exit 3");
  EXPECT_EQ(error_of([] { iolib::getkey(); }), runtime::kDiskOrPrinter);
  EXPECT_TRUE(driver().notices.empty());
  // A full disk.
  if (exists("/dev/full")) {
    start(platform::Adapter::ega, "EGAHIRES", "<F9>a", "/dev/full");
    EXPECT_EQ(error_of([] { iolib::getkey(); }), runtime::kDiskOrPrinter);
    EXPECT_TRUE(driver().notices.empty());
  }
}

// The differential test of the raster routines: the sheet read back from the PNG beside
// the hardcopy, with the interpreter of the printer's commands, is the screen, every
// pixel row repeated as the routine repeats it, at the place the commands put it.
struct Routine {
  const char* name;
  platform::Adapter adapter;
  const char* mode;
  int needles;  // as hardcopy takes it: 0 for 9, 1 for 24
  int vertical_repeat;
  int dot_width;  // sheet pixels per printer column
  int left, top;  // where the picture lies on the sheet
};

class HardcopyPaper : public Hardcopy, public ::testing::WithParamInterface<Routine> {};

TEST_P(HardcopyPaper, SheetReadBackIsTheScreen) {
  const Routine& r = GetParam();
  start(r.adapter, r.mode, "");
  random_screen(static_cast<unsigned>(r.vertical_repeat * 10 + r.needles), 0.4);
  iolib::hardcopy(r.needles);
  platform::Image sheet;
  std::string error;
  ASSERT_TRUE(testing_png::read_png(dir_ + "RECHNIKA-001.png", sheet, error)) << error;
  const platform::Video& v = platform::pc().video;
  const int w = v.width(), h = v.height();
  ASSERT_GE(sheet.width, r.left + w * r.dot_width);
  ASSERT_GE(sheet.height, r.top + h * r.vertical_repeat);
  auto ink = [&](int x, int y) { return sheet.at(x, y) == platform::Rgb{0, 0, 0}; };
  long wrong = 0;
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      const int px = (x - r.left) / r.dot_width, py = (y - r.top) / r.vertical_repeat;
      const bool inside = x >= r.left && y >= r.top && px < w && py < h;
      const bool want = inside && v.frame_pixel(px, py) != 0;
      if (ink(x, y) != want && ++wrong <= 5) ADD_FAILURE() << "sheet pixel " << x << ", " << y;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// 24 needles: 180 dots an inch both ways, so a column of mode 38 (90 an inch) is two
// pixels wide; one empty line feed of 24/180 inch first; 640 columns centred on the
// 8-inch line (80 pixels each side). 9 needles: 72 dots an inch down, the columns at the
// density of the mode (80 or 90 an inch), 8 inches exactly, from the top.
INSTANTIATE_TEST_SUITE_P(
    Routines, HardcopyPaper,
    ::testing::Values(Routine{"hc24ega", platform::Adapter::ega, "EGAHIRES", 1, 3, 2, 80, 24},
                      Routine{"hc9ega", platform::Adapter::ega, "EGAHIRES", 0, 1, 1, 0, 0},
                      // The monochrome EGA's screen has the colour one's size and layout.
                      Routine{"hc24ega_on_egamono", platform::Adapter::egamono, "EGAHIRES", 1, 3, 2,
                              80, 24},
                      Routine{"hc24herc", platform::Adapter::hercules, "HERCULES", 1, 3, 2, 0, 24},
                      Routine{"hc9herc", platform::Adapter::hercules, "HERCULES", 0, 1, 1, 0, 0},
                      Routine{"hc24cga", platform::Adapter::cga, "HIRES", 1, 5, 2, 80, 24},
                      Routine{"hc9cga", platform::Adapter::cga, "HIRES", 0, 2, 1, 0, 0}),
    [](const ::testing::TestParamInfo<Routine>& p) { return std::string(p.param.name); });

TEST_F(Hardcopy, PrintScreenSheetShowsTheCharactersInThePrintersCells) {
  start(platform::Adapter::ega, "MONO", "<F9>a");
  iolib::attrprint(3, 5, "X", 7);
  EXPECT_EQ(iolib::getkey(), 'a');
  platform::Image sheet;
  std::string error;
  ASSERT_TRUE(testing_png::read_png(dir_ + "RECHNIKA-001.png", sheet, error)) << error;
  // 80 dots an inch across, 72 down: cells of 8 x 12 pixels, a line feed above the first
  // row. Only the cell of row 3, column 5 has ink.
  EXPECT_EQ(sheet.width, 640);
  for (int y = 0; y < sheet.height; ++y)
    for (int x = 0; x < sheet.width; ++x) {
      const bool in_cell = x >= 4 * 8 && x < 5 * 8 && y >= 12 + 2 * 12 && y < 12 + 3 * 12;
      if (!in_cell) {
        ASSERT_NE(sheet.at(x, y), (platform::Rgb{0, 0, 0})) << x << ", " << y;
      }
    }
  int dots = 0;
  for (int y = 36; y < 48; ++y)
    for (int x = 32; x < 40; ++x) dots += sheet.at(x, y) == platform::Rgb{0, 0, 0} ? 1 : 0;
  EXPECT_GT(dots, 8);
}

}  // namespace
