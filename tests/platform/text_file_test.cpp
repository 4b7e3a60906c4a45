// Reading text files: line ends, code pages, names and errors.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/text_file.hpp"
#include "runtime/error.hpp"
#include "runtime/text_files.hpp"

namespace {

namespace fs = std::filesystem;

class TextFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("text_files_" + std::to_string(::getpid()));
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
  fs::path dir_, old_;
};

TEST_F(TextFiles, LineFormsAndCodePages) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // clang-format off
  const Case cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},              // CR LF, and a last line without an end
      {"a\n\nb\n", {"a", "", "b"}},
      {"", {}},
      {"x\x1Ay\nz", {"x"}},                // byte 26 ends the file
      {"a\tb\t\tc", {"a       b               c"}},
      {"Gr\xC3\xB6\xC3\x9F" "e", {"Gr\x94\xE1" "e"}},   // UTF-8 text becomes code page 437
      // and keeps its line ends and tabs
      {"Gr\xC3\xB6\xC3\x9F" "e\r\nzwei\tZeilen\n", {"Gr\x94\xE1" "e", "zwei    Zeilen"}},
      {"Gr\x94\xE1" "e", {"Gr\x94\xE1" "e"}},           // code page 437 stays
  };
  // clang-format on
  for (const Case& c : cases) {
    write("t.txt", c.bytes);
    const platform::TextFile f = platform::read_text_file("t.txt");
    EXPECT_EQ(f.status, platform::FileStatus::ok);
    EXPECT_EQ(f.lines, c.lines) << c.bytes;
  }
}

TEST_F(TextFiles, NamesIgnoreLetterCase) {
  write("rechnika.doc", "Handbuch\n");
  EXPECT_EQ(runtime::read_text_file("RECHNIKA.DOC"), std::vector<std::string>{"Handbuch"});
}

TEST_F(TextFiles, FailuresRaiseTheNumberedFileErrors) {
  auto number_of = [](const std::string& name) {
    try {
      runtime::read_text_file(name);
    } catch (const runtime::Error& e) {
      return e.number();
    }
    return 0;
  };
  EXPECT_EQ(number_of("missing.txt"), 9003);
  fs::create_directory("folder");
  EXPECT_EQ(number_of("folder"), 9002);  // a folder cannot be read as a file
  // Root reads every file.
  if (::geteuid() != 0) {
    write("locked.txt", "x");
    fs::permissions("locked.txt", fs::perms::none);
    EXPECT_EQ(number_of("locked.txt"), 9001);
  }
}

TEST_F(TextFiles, AFileOfSeveralPlacesIsTakenFromTheFirstThatHoldsIt) {
  fs::create_directories("a");
  fs::create_directories("b/RECHNIKA.DOC");  // a folder of that name: the file fails to read
  fs::create_directories("c");
  write("c/RECHNIKA.DOC", "aus c\n");
  const std::string a = (dir_ / "a").string(), b = (dir_ / "b").string(), c = (dir_ / "c").string();
  struct Case {
    std::vector<std::string> folders;
    std::vector<std::string> lines;  // empty: the error below
    int error;
  };
  // clang-format off
  const Case cases[] = {
      {{a, "", c}, {"aus c"}, 0},  // a lacks it, an empty folder is passed over
      {{c + "/", a}, {"aus c"}, 0},
      {{a, b, c}, {}, 9002},        // b holds something of that name: its error counts
      {{a}, {}, 9003},
      {{}, {}, 9003},
  };
  // clang-format on
  for (const Case& k : cases) {
    std::vector<std::string> got;
    int error = 0;
    try {
      got = runtime::read_text_file("RECHNIKA.DOC", k.folders);
    } catch (const runtime::Error& e) {
      error = e.number();
    }
    EXPECT_EQ(error, k.error) << k.folders.size();
    EXPECT_EQ(got, k.lines) << k.folders.size();
  }
  // The working directory comes first, with letter case ignored.
  write("Rechnika.doc", "hier\n");
  EXPECT_EQ(runtime::read_text_file("RECHNIKA.DOC", std::vector<std::string>{c}),
            std::vector<std::string>{"hier"});
}

}  // namespace
