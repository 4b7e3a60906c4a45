// The edges between the folders of src/: a file includes headers of its own folder, of the
// modules its library links (rechnika_module(NAME DEPENDS ...) in src/CMakeLists.txt), and
// of the layers below them (runtime, platform). The links are read back from the build's
// own libraries, so the CMake targets are the one table of what builds on what.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kLayers = {"platform", "runtime"};

// One #include "..." of a file; paths relative to src/.
struct Include {
  std::string file;
  std::string header;
};

// The folder a path of src/ belongs to: its first component, two under frontend/ (each
// front end is its own library); empty for the files at the top (main.cpp).
std::string folder_of(const std::string& path) {
  const std::size_t a = path.find('/');
  if (a == std::string::npos) return "";
  if (path.compare(0, a, "frontend") != 0) return path.substr(0, a);
  const std::size_t b = path.find('/', a + 1);
  return b == std::string::npos ? "" : path.substr(0, b);
}

// Library name -> folder: rechnika_grid -> grid, rechnika_terminal -> frontend/terminal.
std::string folder_of_library(const std::string& target) {
  static const std::string prefix = "rechnika_";
  if (target.compare(0, prefix.size(), prefix) != 0) return "";
  const std::string name = target.substr(prefix.size());
  if (name == "headless" || name == "terminal" || name == "window") return "frontend/" + name;
  return name;
}

// The links of every folder's library, from the lines "folder:target;target..." the build
// writes; nullopt for a front end the build leaves out. Links to anything that is not a
// folder's library (warning flags, system libraries) are dropped.
using Links = std::map<std::string, std::optional<std::set<std::string>>>;

Links parse_links(const std::string& text) {
  Links links;
  std::map<std::string, std::vector<std::string>> raw;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string folder = line.substr(0, colon);
    const std::string targets = line.substr(colon + 1);
    if (targets == "-") {
      links[folder] = std::nullopt;
      continue;
    }
    std::vector<std::string>& list = raw[folder];
    std::istringstream parts(targets);
    for (std::string t; std::getline(parts, t, ';');) list.push_back(folder_of_library(t));
    links[folder] = std::set<std::string>();
  }
  for (const auto& [folder, list] : raw)
    for (const std::string& f : list)
      if (links.count(f)) links[folder]->insert(f);
  return links;
}

const char* kHowToDeclare =
    "rechnika_module(NAME DEPENDS <the modules it builds on>) in src/CMakeLists.txt";

// Everything wrong with the includes and the links, one sentence each; empty when the
// tree keeps its edges.
std::vector<std::string> edge_problems(const Links& links, const std::vector<Include>& includes) {
  std::vector<std::string> problems;
  const auto linked = [&](const std::string& f) -> const std::set<std::string>& {
    static const std::set<std::string> none;
    const auto it = links.find(f);
    return it == links.end() || !it->second ? none : *it->second;
  };
  const auto list = [](const std::set<std::string>& s) {
    std::string out;
    for (const std::string& x : s) out += (out.empty() ? "" : ", ") + x;
    return out.empty() ? std::string("none") : out;
  };

  // Folders with sources but without a library.
  std::set<std::string> undeclared;
  for (const Include& inc : includes) {
    const std::string f = folder_of(inc.file);
    if (!f.empty() && !links.count(f) && undeclared.insert(f).second)
      problems.push_back("src/" + f + " holds sources but has no library of its own: add " +
                         "rechnika_module(" + f +
                         " DEPENDS <the modules it builds on>) to src/CMakeLists.txt");
  }

  // Includes no edge allows; which module edges are used.
  std::map<std::string, std::set<std::string>> used;
  for (const Include& inc : includes) {
    const std::string f = folder_of(inc.file);
    const std::string g = folder_of(inc.header);
    if (f.empty() || g.empty() || g == f || undeclared.count(f)) continue;
    const auto own = links.find(f);
    if (own != links.end() && !own->second) continue;  // a front end this build leaves out
    std::set<std::string> allowed = linked(f);
    for (const std::string& d : linked(f))
      if (kLayers.count(d))
        for (const std::string& below : linked(d)) allowed.insert(below);
    if (allowed.count(g)) {
      used[f].insert(g);
      continue;
    }
    if (!links.count(g) && !undeclared.count(g)) continue;  // not a folder of ours
    std::string p = "src/" + inc.file + " includes " + inc.header + ", but " + f +
                    " does not build on " + g + " (its library links: " + list(linked(f)) + "). ";
    if (kLayers.count(f) || f.compare(0, 9, "frontend/") == 0)
      p += "Leave the include out: " + f + " lies below the modules.";
    else
      p += "Leave the include out, or, if " + g + " lies below " + f +
           ", name it in rechnika_module(" + f + " DEPENDS ...) in src/CMakeLists.txt.";
    problems.push_back(p);
  }

  // Module edges nothing uses.
  for (const auto& [f, to] : links) {
    if (!to || kLayers.count(f) || f.compare(0, 9, "frontend/") == 0) continue;
    for (const std::string& d : *to)
      if (!kLayers.count(d) && !used[f].count(d))
        problems.push_back(f + " names " + d + " in its DEPENDS, but no file of src/" + f +
                           " includes a header of " + d + ": drop it from rechnika_module(" + f +
                           " ...).");
  }

  // Circles: a library that builds on itself through others.
  std::map<std::string, int> mark;  // 1 on the path, 2 done
  std::vector<std::string> path;
  const std::function<void(const std::string&)> visit = [&](const std::string& f) {
    mark[f] = 1;
    path.push_back(f);
    for (const std::string& d : linked(f)) {
      if (mark[d] == 1) {
        std::string circle;
        for (auto it = std::find(path.begin(), path.end(), d); it != path.end(); ++it)
          circle += *it + " -> ";
        problems.push_back("The libraries build on each other in a circle: " + circle + d + ".");
      } else if (mark[d] == 0) {
        visit(d);
      }
    }
    path.pop_back();
    mark[f] = 2;
  };
  for (const auto& [f, to] : links)
    if (mark[f] == 0) visit(f);
  return problems;
}

// --- the checker on small trees ----------------------------------------------------------

const char* kBase =
    "platform:rechnika_warnings;PNG::PNG\n"
    "runtime:rechnika_platform\n"
    "iolib:rechnika_runtime\n"
    "trees:rechnika_runtime\n"
    "input:rechnika_runtime;rechnika_iolib;rechnika_trees\n"
    "algebra:rechnika_runtime;rechnika_input\n"
    "frontend/terminal:rechnika_platform;ZLIB::ZLIB\n"
    "frontend/window:-\n";

// The files of kBase's tree, each folder's edges used once.
// clang-format off
const std::vector<Include> kCleanTree = {
    {"iolib/screen.cpp", "runtime/error.hpp"},     {"iolib/screen.cpp", "platform/machine.hpp"},
    {"iolib/screen.cpp", "iolib/state.hpp"},       {"input/mask.cpp", "iolib/iolib.hpp"},
    {"input/mask.cpp", "trees/trees.hpp"},         {"input/mask.cpp", "platform/keys.hpp"},
    {"algebra/primes.cpp", "input/mask.hpp"},      {"runtime/print.cpp", "platform/video.hpp"},
    {"frontend/terminal/driver.cpp", "platform/machine.hpp"},
    {"frontend/terminal/driver.cpp", "frontend/terminal/decoder.hpp"},
    {"main.cpp", "frontend/terminal/driver.hpp"},
};
// clang-format on

struct EdgeCase {
  const char* name;
  std::string extra_links;              // appended to kBase
  std::vector<Include> extra_includes;  // appended to kCleanTree
  std::vector<std::string> expected;    // a piece of each problem, in order; none: clean
};

// clang-format off
const EdgeCase kEdgeCases[] = {
    {"CleanTree", "", {}, {}},
    {"UpwardInclude",
     "",
     {{"iolib/editor.cpp", "input/field_display.hpp"}},
     {"src/iolib/editor.cpp includes input/field_display.hpp, but iolib does not build on input"}},
    {"ModuleReachedOnlyThroughAnother",
     "",
     {{"algebra/primes.cpp", "iolib/iolib.hpp"}},
     {"algebra does not build on iolib (its library links: input, runtime)"}},
    {"RuntimeReachingAModule", "", {{"runtime/print.cpp", "iolib/iolib.hpp"}},
     {"runtime does not build on iolib"}},
    {"FrontEndReachingAModule",
     "",
     {{"frontend/terminal/driver.cpp", "iolib/iolib.hpp"}},
     {"frontend/terminal does not build on iolib"}},
    {"FrontEndReachingAnother",
     "frontend/headless:rechnika_platform\n",
     {{"frontend/terminal/driver.cpp", "frontend/headless/dumps.hpp"}},
     {"frontend/terminal does not build on frontend/headless"}},
    {"FrontEndLeftOutOfTheBuild", "", {{"frontend/window/window.cpp", "iolib/iolib.hpp"}}, {}},
    {"FolderWithoutLibrary",
     "",
     {{"geo1/triangles.cpp", "iolib/iolib.hpp"}, {"algebra/primes.cpp", "geo1/geo1.hpp"}},
     {"src/geo1 holds sources but has no library of its own: add rechnika_module(geo1 DEPENDS",
      "algebra does not build on geo1"}},
    {"EdgeNothingUses",
     "grid:rechnika_runtime;rechnika_iolib;rechnika_trees\n",
     {{"grid/frame.cpp", "iolib/iolib.hpp"}},
     {"grid names trees in its DEPENDS, but no file of src/grid includes a header of trees"}},
    {"Circle",
     "geo1:rechnika_runtime;rechnika_geo2\ngeo2:rechnika_runtime;rechnika_geo1\n",
     {{"geo1/a.cpp", "geo2/b.hpp"}, {"geo2/b.cpp", "geo1/a.hpp"}},
     {"in a circle: geo1 -> geo2 -> geo1"}},
};
// clang-format on

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class ModuleEdgeChecker : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ModuleEdgeChecker, ReportsWhatBreaksTheEdges) {
  const EdgeCase& c = GetParam();
  std::vector<Include> includes = kCleanTree;
  includes.insert(includes.end(), c.extra_includes.begin(), c.extra_includes.end());
  const std::vector<std::string> problems =
      edge_problems(parse_links(kBase + c.extra_links), includes);
  ASSERT_EQ(problems.size(), c.expected.size()) << ::testing::PrintToString(problems);
  for (std::size_t i = 0; i < problems.size(); ++i)
    EXPECT_NE(problems[i].find(c.expected[i]), std::string::npos) << problems[i];
}

INSTANTIATE_TEST_SUITE_P(Cases, ModuleEdgeChecker, ::testing::ValuesIn(kEdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& p) {
                           return std::string(p.param.name);
                         });

// --- the tree itself -----------------------------------------------------------------------

std::vector<Include> includes_of_tree(const fs::path& src) {
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> includes;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(src)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".hpp" && ext != ".h")) continue;
    const std::string file = e.path().lexically_relative(src).generic_string();
    std::ifstream in(e.path());
    std::smatch m;
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, m, include)) includes.push_back({file, m[1].str()});
  }
  return includes;
}

TEST(ModuleEdges, EveryIncludeFollowsAnEdgeOfTheBuild) {
  std::ifstream in(RECHNIKA_MODULE_EDGES);
  ASSERT_TRUE(in) << "the build writes " << RECHNIKA_MODULE_EDGES;
  std::stringstream text;
  text << in.rdbuf();
  const Links links = parse_links(text.str());
  for (const char* f : {"platform", "runtime", "iolib", "input", "shell", "frontend/headless"})
    ASSERT_TRUE(links.count(f)) << f << " missing from " << RECHNIKA_MODULE_EDGES;
  ASSERT_TRUE(links.at("input") && links.at("input")->count("iolib"))
      << "input's library links iolib";

  const std::vector<Include> includes = includes_of_tree(fs::path(RECHNIKA_SOURCE_DIR) / "src");
  ASSERT_GT(includes.size(), 100u) << "the sources were not found";
  std::string report;
  for (const std::string& p : edge_problems(links, includes)) report += p + "\n";
  EXPECT_EQ(report, "") << "How a module is declared: " << kHowToDeclare;
}

}  // namespace
