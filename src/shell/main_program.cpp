#include "shell/main_program.hpp"

#include <array>
#include <exception>
#include <string_view>

#include "algebra/algebra.hpp"
#include "analysis/analysis.hpp"
#include "complib/complib.hpp"
#include "geo1/geo1.hpp"
#include "geo2/geo2.hpp"
#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "hugelib/hugelib.hpp"
#include "iolib/iolib.hpp"
#include "lineare_algebra/lineare_algebra.hpp"
#include "mat1/mat1.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "shell/info_pages.hpp"
#include "shell/menue.hpp"
#include "stochastik/stochastik.hpp"
#include "trees/trees.hpp"

namespace shell {
namespace {

constexpr std::string_view kVersion = "6.3";
constexpr int kEnde = 7;

// The module initialisers in their fixed order: menue, graflib, grid, mat1, trees,
// complib, hugelib, iolib, algebra, geo1, geo2, analysis, lineare_algebra, stochastik.
// A module joins the table where it stands in that order once it exists.
using Initialiser = void (*)();
constexpr auto kInitialisers = std::to_array<Initialiser>({
    menue::initialize,
    graflib::initialize,
    grid::initialize,
    mat1::initialize,
    trees::initialize,
    complib::initialize,
    hugelib::initialize,
    iolib::initialize,
    algebra::initialize,
    geo1::initialize,
    geo2::initialize,
    analysis::initialize,
    lineare_algebra::initialize,
    stochastik::initialize,
});

// The routine of every item of every folder, in menu order; nullptr until the
// paragraph exists.
struct FolderParagraphs {
  std::array<Paragraph, 12> items{};
};
// clang-format off
constexpr std::array<FolderParagraphs, 7> kParagraphs = {{
    {{allgemeines, bedienung, handbuch}},  // INFO
    {{algebra::primzahlen, algebra::primfz, algebra::ggt_und_kgv, algebra::dezimalbrueche,
      algebra::lin_sys, algebra::glei_4, algebra::tr_huge, algebra::tr_bruch, algebra::tr_sys,
      algebra::tr_cmplx}},  // ALGEBRA
    {{geo1::dreiecke1, geo1::dreiecke2, geo1::dreiecke3, geo1::vielecke, geo1::abbildungen,
      geo1::koordinatensysteme, geo2::ebene, geo2::kugel, geo2::schnittpunkt, geo2::schnittgerade,
      geo2::schnittebene, geo2::schnittkreis}},  // GEOMETRIE
    {{analysis::polynome, analysis::fplot, analysis::xplot, analysis::schar, analysis::kudis,
      analysis::integ, analysis::para}},  // ANALYSIS
    {{stochastik::stat, stochastik::regres, stochastik::kombi, stochastik::bino,
      stochastik::hyper}},  // STOCHASTIK (item 6 is disabled)
    {{algebra::lin_sys, lineare_algebra::linkomb, lineare_algebra::sprod, lineare_algebra::vprod,
      lineare_algebra::spat, lineare_algebra::matinv, lineare_algebra::matmult}},  // LIN.ALGEBRA
    {},  // ENDE
}};
// clang-format on

}  // namespace

void initialize_modules() {
  for (Initialiser init : kInitialisers) init();
}

Paragraph paragraph(int folder, int item) {
  if (folder < 1 || folder > static_cast<int>(kParagraphs.size())) return nullptr;
  const auto& items = kParagraphs[static_cast<std::size_t>(folder - 1)].items;
  if (item < 1 || item > static_cast<int>(items.size())) return nullptr;
  return items[static_cast<std::size_t>(item - 1)];
}

void main_program() {
  initialize_modules();
  iolib::init();
  int folder = 1, item = 1;
  for (;;) {
    try {
      menue::menue(kVersion, folder, item);
      if (folder == kEnde) {
        iolib::setscr(0);
        platform::pc().video.clear_window();
        return;
      }
      if (Paragraph p = paragraph(folder, item)) p();
    } catch (const runtime::Error& e) {
      iolib::fehleranzeige(e);  // silent for ESC
    } catch (const std::exception& e) {
      // A failure of the machine itself (a font that cannot be read, memory): shown in
      // the same box, so the user keeps the program.
      iolib::fehleranzeige(runtime::Error(0, e.what()));
    }
    platform::pc().video.set_mode("MONO");
  }
}

}  // namespace shell
