// The folder INFO: the two text pages and the manual viewer, driven from the menu on the
// headless PC.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "platform/text_file.hpp"
#include "shell/info_pages.hpp"
#include "support/fresh_machine.hpp"
#include "support/headless_run.hpp"
#include "support/screen_text.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::cells_text;
using testing_support::kInverse;
using testing_support::kNormal;
using testing_support::run_program;
using testing_support::Screen;

const std::string kOpenViewer = "<Down><Down><Enter>";  // INFO, third item

// A working directory of its own for each test, removed afterwards.
class InfoPages : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("info_pages_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  static void write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  // A file of n lines "0001 ABC…", "0002 ABC…", …: the number tells the line, the
  // letters the first column shown.
  static std::vector<std::string> numbered(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) {
      char head[16];
      std::snprintf(head, sizeof head, "%04d ", i);
      lines.push_back(
          head + std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"));
    }
    return lines;
  }
  static void write_lines(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\n";
    write(name, bytes);
  }
  fs::path dir_, old_;
};

// The page the viewer must show with line top + 1 on row 4 and column `column` first:
// rows 4-24, columns 3-78, blank past a line's end and past the file's end, class "n".
void expect_page(const std::vector<std::string>& lines, int top, int column,
                 const std::string& what) {
  for (int r = 0; r < 21; ++r) {
    std::string want;
    const std::size_t i = static_cast<std::size_t>(top + r);
    if (i < lines.size() && static_cast<std::size_t>(column - 1) < lines[i].size())
      want = lines[i].substr(static_cast<std::size_t>(column - 1), 76);
    want.resize(76, ' ');
    ASSERT_EQ(cells_text(4 + r, 3, 76), want) << what << ", row " << 4 + r;
    EXPECT_EQ(platform::pc().video.text().at(4 + r, 3).attr, kNormal) << what;
  }
}

TEST_F(InfoPages, AllgemeinesShowsThreeParagraphsAndReturnsOnAKey) {
  Screen s = run_program("<Enter>");
  EXPECT_EQ(s.text(2, 2, 26), "║   RECHNIKA : Allgemeines");
  EXPECT_EQ(s.text(4, 6, 73), std::string(73, ' '));  // the empty line first
  EXPECT_EQ(s.text(5, 6, 30), "RECHNIKA ist kein Lernprogramm");
  // Three paragraphs: text, an empty line, text, an empty line, text.
  std::vector<bool> empty;
  for (int row = 5; row <= 22; ++row) empty.push_back(s.text(row, 6, 73) == std::string(73, ' '));
  int paragraphs = 0;
  for (std::size_t i = 0; i < empty.size(); ++i)
    if (!empty[i] && (i == 0 || empty[i - 1])) ++paragraphs;
  EXPECT_EQ(paragraphs, 3);
  EXPECT_EQ(s.text(24, 6, 15), "Weiter mit PgDn");
  EXPECT_EQ(s.text(24, 66, 10), "ESC = Menü");

  s = run_program("<Enter>x");  // any key returns to the menu, the item still highlighted
  EXPECT_EQ(s.text(11, 2, 15), "║ Allgemeines ║");
  EXPECT_EQ(s.attr(11, 3), kInverse);
}

TEST_F(InfoPages, BedienungShowsItsLinesExactly) {
  const std::vector<std::string> lines = {
      "",
      "Vom Hauptmenue aus  wählt man  mit  ->  bzw. mit  <-  einen der Ordner",
      "INFO, ALGEBRA, GEOMETRIE, ANALYSIS, STOCHASTIK, LIN. ALGEBRA  aus, die",
      "in der Menüleiste aufgeführt sind.",
      "Innerhalb des gewählten Ordners wird mit den Pfeiltasten  ↑ bzw. ↓ ein",
      "ein Paragraphen markiert und mit der  ENTER-Taste  <─┘ aufgerufen.",
      "",
      "Zu Beginn jedes Paragraphen wird eine 'Eingabemaske' dargestellt.  Die",
      "Eingabefelder sind unterstrichen,  das aktive Feld  durch einen Licht-",
      "balken markiert. Der Lichtbalken wird mit den vier Pfeiltasten bewegt.",
      "Sind alle erforderlichen Größen eingegeben,  wird mit der Taste <PgDn>",
      "die nächste Eingabemaske aufgerufen bzw. das Programm gestartet.",
      "Bei mehreren Eingabemasken kann mit  <PgUp>  zurück geblättert werden.",
      "",
      "Eine  ausführliche Programmbeschreibung finden Sie auf der Diskette in",
      "der Datei  RECHNIKA.DOC . Sie kann ausgedruckt,  oder  mit der Routine",
      "INFO/Handbuch gelesen werden.",
      "",
  };
  const Screen s = run_program("<Down><Enter>");
  EXPECT_EQ(s.text(2, 2, 24), "║   RECHNIKA : Bedienung");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = 4 + static_cast<int>(i);
    std::string want = lines[i];
    const std::size_t chars = platform::cp437::from_utf8(want).size();
    want += std::string(73 - chars, ' ');
    EXPECT_EQ(s.text(row, 6, 73), want) << "row " << row;
    EXPECT_EQ(s.attr(row, 6), kNormal) << "row " << row;
  }
  EXPECT_EQ(s.text(24, 6, 15), "Weiter mit PgDn");
  const Screen back = run_program("<Down><Enter><PgDn>");
  EXPECT_EQ(back.attr(12, 3), kInverse);  // Bedienung still highlighted
}

TEST_F(InfoPages, HandbuchAsksForTheFileName) {
  const Screen s = run_program(kOpenViewer + "ab<BS>c.txt");
  EXPECT_EQ(s.text(2, 2, 58), "║   RECHNIKA : Handbuch (blättern mit PgDn, PgUp, ↑ und ↓)");
  EXPECT_EQ(s.text(4, 6, 51), "Name der Textdatei ( Enter=RECHNIKA.DOC ) : ac.txt ");
  EXPECT_EQ(s.attr(4, 56), kInverse);               // where the next character goes
  EXPECT_EQ(s.text(23, 1, 80), s.text(22, 1, 80));  // no bottom line: paging mode 0
  EXPECT_EQ(s.text(25, 2, 1), "╚");
}

TEST_F(InfoPages, EnterOpensTheManualFromItsFourthColumnATypedNameFromItsFirst) {
  const std::vector<std::string> manual = numbered(30);
  write_lines("RECHNIKA.DOC", manual);
  run_program(kOpenViewer + "<Enter>");
  expect_page(manual, 0, 4, "ENTER");
  run_program(kOpenViewer + "RECHNIKA.DOC<Enter>");
  expect_page(manual, 0, 1, "typed RECHNIKA.DOC");
  run_program(kOpenViewer + "   RECHNIKA.DOC <Enter>");  // outer blanks do not count
  expect_page(manual, 0, 1, "typed with blanks");
  run_program(kOpenViewer + "  <Enter>");
  expect_page(manual, 0, 4, "only blanks");
}

TEST_F(InfoPages, KeysPageScrollAndShiftWithinTheFile) {
  const std::vector<std::string> lines = numbered(50);  // the last page starts at line 30
  write_lines("t.txt", lines);
  struct Case {
    const char* keys;
    int top, column;
  };
  const Case cases[] = {
      {"", 0, 1},
      {"<Up>", 0, 1},  // nothing above the first line
      {"<Down>", 1, 1},
      {"<Down><Down><Down><Up>", 2, 1},
      {"<PgDn>", 21, 1},
      {"<PgDn><PgDn>", 29, 1},  // never past the last line
      {"<PgDn><PgDn><PgDn>", 29, 1},
      {"<PgDn><PgDn><Down>", 29, 1},  // nothing below the last line
      {"<End>", 29, 1},
      {"<End><Down>", 29, 1},
      {"<End><Up>", 28, 1},
      {"<End><PgUp>", 8, 1},
      {"<PgDn><PgUp><PgUp>", 0, 1},
      {"<End><Home>", 0, 1},
      {"<Right>", 0, 2},
      {"<Right><Right><Right><Right><Right><Right><Right><Right><Right><Right><Right>", 0, 10},
      {"<Right><Left><Left>", 0, 1},
      {"<Right><Right><Down><Down><Up>", 1, 3},  // scrolling keeps the column
      {"<End><Right><Up><Up>", 27, 2},
      {"x<F2><Tab><Ins><Del><Enter>", 0, 1},  // other keys are ignored
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kOpenViewer + "t.txt<Enter>" + c.keys);
    EXPECT_EQ(s.text(2, 17, 8), "Handbuch") << c.keys;
    expect_page(lines, c.top, c.column, c.keys);
  }
  // ESC returns to the menu with Handbuch highlighted.
  const Screen s = run_program(kOpenViewer + "t.txt<Enter><PgDn><Esc>");
  EXPECT_EQ(s.text(13, 2, 15), "║ Handbuch    ║");
  EXPECT_EQ(s.attr(13, 3), kInverse);
}

TEST_F(InfoPages, ShortFilesStandOnOnePagePaddedWithEmptyLines) {
  for (const int n : {0, 3, 20, 21, 22}) {
    const std::vector<std::string> lines = numbered(n);
    write_lines("kurz.txt", lines);
    for (const char* keys : {"", "<Down>", "<PgDn>", "<End>", "<End><Up>", "<Up>"}) {
      run_program(kOpenViewer + "kurz.txt<Enter>" + keys);
      const int last_top = std::max(n - 21, 0);
      const std::string k = keys;
      const int top = k == "<Down>" || k == "<PgDn>" || k == "<End>" ? last_top : 0;
      expect_page(lines, top, 1, std::to_string(n) + " lines, " + k);
    }
  }
}

TEST_F(InfoPages, LongFilesAreShownInFull) {
  // Beyond 1800 lines nothing is cut off or refused: every line can be reached.
  const std::vector<std::string> lines = numbered(2500);
  write_lines("lang.txt", lines);
  struct Case {
    const char* keys;
    int top;
  };
  const Case cases[] = {
      {"<End>", 2479}, {"<End><Up>", 2478}, {"<End><PgUp>", 2458}, {"<End><Down>", 2479}};
  for (const Case& c : cases) {
    run_program(kOpenViewer + "lang.txt<Enter>" + c.keys);
    expect_page(lines, c.top, 1, c.keys);
  }
  std::string pages;
  for (int k = 0; k < 86; ++k) pages += "<PgDn>";  // line 1807 on top
  run_program(kOpenViewer + "lang.txt<Enter>" + pages);
  expect_page(lines, 86 * 21, 1, "86 pages on");
}

TEST_F(InfoPages, TheGlobalKeysActOnThePageAndLeaveItAsItWas) {
  write_lines("t.txt", numbered(50));
  const Screen page = run_program(kOpenViewer + "t.txt<Enter><PgDn>");
  const Screen help = run_program(kOpenViewer + "t.txt<Enter><PgDn><F1>");
  EXPECT_NE(help.rows, page.rows);  // the help box over the page
  // A key closes the help; the page and its keys go on.
  EXPECT_EQ(run_program(kOpenViewer + "t.txt<Enter><PgDn><F1>x").rows, page.rows);
  // The hardcopies print the page as it stands and leave it so.
  const std::string printer = (dir_ / "drucker.prn").string();
  EXPECT_EQ(
      run_program(kOpenViewer + "t.txt<Enter><PgDn><F9><F10>", platform::Adapter::ega, printer)
          .rows,
      page.rows);
  std::ifstream in(printer, std::ios::binary);
  const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(printed.find(numbered(50)[21].substr(0, 76)), std::string::npos);
  run_program(kOpenViewer + "t.txt<Enter><PgDn><F1>x<Down>");
  expect_page(numbered(50), 22, 1, "after the help");
}

TEST_F(InfoPages, Utf8FilesAreShownWithTheirCharacters) {
  write("u.txt", "Größe: ½·x² → ∞ │ Maß\n\tTabulator\n");
  const Screen s = run_program(kOpenViewer + "u.txt<Enter><Right>");
  EXPECT_EQ(s.text(4, 3, 20), "röße: ½·x² → ∞ │ Maß");
  EXPECT_EQ(s.text(5, 3, 16), "       Tabulator");
}

TEST_F(InfoPages, AFileThatCannotBeReadEndsInTheErrorBox) {
  fs::create_directory("ordner");
  struct Case {
    const char* name;
    const char* text;
  };
  for (const Case& c :
       {Case{"fehlt.txt", "No such file."}, Case{"ordner", "Trouble using disk or printer."}}) {
    const Screen s = run_program(kOpenViewer + c.name + "<Enter>");
    EXPECT_NE(s.text(13, 21, 40).find(c.text), std::string::npos)
        << c.name << ": " << s.text(13, 21, 40);
    // After the box, the menu again with Handbuch highlighted.
    const Screen after = run_program(kOpenViewer + c.name + "<Enter>x");
    EXPECT_EQ(after.attr(13, 3), kInverse) << c.name;
  }
  fs::current_path(old_);
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  fs::current_path(dir_);
  // Without RECHNIKA.DOC anywhere it is looked for, ENTER ends the same way (the test
  // binary's own folder holds no manual).
  bool anywhere = false;
  for (const std::string& folder : shell::manual_folders())
    anywhere = anywhere || (!folder.empty() && fs::exists(fs::path(folder) / "RECHNIKA.DOC"));
  if (!anywhere) {
    const Screen s = run_program(kOpenViewer + "<Enter>");
    EXPECT_NE(s.text(13, 21, 40).find("No such file."), std::string::npos) << s.text(13, 21, 40);
  }
}

TEST_F(InfoPages, BinaryFilesAreShownAsCodePage437Glyphs) {
  std::mt19937 random(24);
  std::string bytes;
  for (int i = 0; i < 40000; ++i) bytes += static_cast<char>(random() % 256);
  bytes[100] = '\0';
  write("bin.dat", bytes);
  const platform::TextFile file = platform::read_text_file("bin.dat");
  ASSERT_EQ(file.status, platform::FileStatus::ok);
  for (const char* keys : {"", "<PgDn><Down>", "<End><Right><Right><Right>", "<End><Up><Home>"}) {
    const Screen s = run_program(kOpenViewer + "bin.dat<Enter>" + keys);
    EXPECT_EQ(s.text(2, 17, 8), "Handbuch") << keys;
  }
  run_program(kOpenViewer + "bin.dat<Enter><PgDn><Right>");
  expect_page(file.lines, std::min(21, std::max(static_cast<int>(file.lines.size()) - 21, 0)), 2,
              "binary");
}

// The real program finds the manual from a working directory that holds nothing: in a
// build tree beside its binary.
TEST_F(InfoPages, TheProgramFindsItsManualFromAnEmptyWorkingDirectory) {
  const std::string source = std::string(RECHNIKA_SOURCE_DIR) + "/doc/RECHNIKA.DOC";
  const platform::TextFile manual = platform::read_text_file(source);
  ASSERT_EQ(manual.status, platform::FileStatus::ok);
  const std::string screen = (dir_ / "screen.txt").string();
  const std::string command = std::string(RECHNIKA_BINARY) +
                              " --headless --keys '<Down><Down><Enter><Enter><PgDn>' --screen " +
                              screen;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(screen);
  std::vector<std::string> rows;
  for (std::string row; std::getline(in, row);) rows.push_back(platform::cp437::from_utf8(row));
  ASSERT_EQ(rows.size(), 25u);
  const int top =
      std::min(21, std::max(static_cast<int>(manual.lines.size()) - 21, 0));  // after PgDn
  for (int r = 0; r < 21; ++r) {
    std::string want;
    const std::size_t i = static_cast<std::size_t>(top + r);
    if (i < manual.lines.size() && manual.lines[i].size() > 3) want = manual.lines[i].substr(3, 76);
    want.resize(76, ' ');
    EXPECT_EQ(rows[static_cast<std::size_t>(4 + r - 1)].substr(2, 76), want) << "row " << 4 + r;
  }
}

// Installed, the program finds its manual in the data folder beside its bin folder, from
// a working directory that holds nothing.
TEST_F(InfoPages, TheInstalledProgramFindsItsManualInItsDataFolder) {
  const fs::path build = fs::path(RECHNIKA_BINARY).parent_path().parent_path();
  const fs::path prefix = dir_ / "prefix";
  const std::string install = "cmake --install '" + build.string() + "' --prefix '" +
                              prefix.string() + "' > install.log 2>&1";
  ASSERT_EQ(std::system(install.c_str()), 0) << install;
  const fs::path installed = prefix / "share" / "rechnika" / "RECHNIKA.DOC";
  ASSERT_TRUE(fs::exists(installed));
  ASSERT_FALSE(fs::exists(prefix / "bin" / "RECHNIKA.DOC"));
  // A data folder under the prefix the program was built for would be found first.
  const std::string built_for = shell::manual_folders().front();
  if (!built_for.empty() && fs::exists(fs::path(built_for) / "RECHNIKA.DOC"))
    GTEST_SKIP() << "a manual is installed in " << built_for;
  // The installed manual replaced by one whose lines tell where they come from.
  const std::vector<std::string> lines = numbered(30);
  write_lines(installed.string(), lines);
  fs::create_directory("leer");
  const std::string run = "cd leer && '" + (prefix / "bin" / "rechnika").string() +
                          "' --headless --keys '<Down><Down><Enter><Enter>' --screen ../screen.txt";
  ASSERT_EQ(std::system(run.c_str()), 0) << run;
  std::ifstream in("screen.txt");
  std::vector<std::string> rows;
  for (std::string row; std::getline(in, row);) rows.push_back(platform::cp437::from_utf8(row));
  ASSERT_EQ(rows.size(), 25u);
  for (int r = 0; r < 21; ++r) {
    std::string want = static_cast<std::size_t>(r) < lines.size()
                           ? lines[static_cast<std::size_t>(r)].substr(3, 76)
                           : "";
    want.resize(76, ' ');
    EXPECT_EQ(rows[static_cast<std::size_t>(4 + r - 1)].substr(2, 76), want) << "row " << 4 + r;
  }
}

}  // namespace
