// The paragraphs "Kombinatorik", "Binomialverteilung" and "Hypergeom. Verteilung", and
// the text chart and value table of a distribution.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "input/mask.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "runtime/print.hpp"
#include "stochastik/computations.hpp"
#include "stochastik/state.hpp"
#include "stochastik/stochastik.hpp"

namespace stochastik {
namespace {

using namespace platform::cp437::literals;

// One record per field: row, column, prompt, type.
constexpr std::string_view kBinoMask =
    R"d(18,10,"    n=>#####","n",18,30,"    p=>#####      ( 0 < p < 1 )","r",)d";
constexpr std::string_view kHyperMask =
    R"(18,12,"n=>#####","n",18,30,"m=>#####","n",18,48,"r=>#####","n",)";
constexpr std::string_view kRangeMask = R"(6,40,"k-min=>#####","n",6,55,"bis  k-max=>#####","n",)";

input::Mask mask_of(std::string_view line, int fields) {
  return input::records_mask(
      1, fields, platform::cp437::from_utf8(line),
      {input::Item::row, input::Item::column, input::Item::prompt, input::Item::type});
}

void clear_window1() {
  iolib::setscr(1);
  platform::pc().video.clear_window();
}

void print_lines(std::initializer_list<const char*> lines) {
  for (const char* line : lines)
    runtime::Print() << platform::cp437::from_utf8(line) << runtime::endl;
}

// The explanation's last lines, the same for both distributions.
void print_what_is_computed() {
  print_lines({"- ein Stabdiagramm der Wahrscheinlichkeiten P( X = k )",
               "- ihre numerischen Werte in einem Intervall [k-min;k-max]",
               "- die Wahrscheinlichlichkeit P( k-min ≤ X ≤ k-max)"});
}

// A distribution's paragraph: its page and mask, then until ESC the theory (and the note
// in row 21) with what is computed, the mask until the kept values fit, and `computed`,
// which writes the values above the table and gives the distribution; the distribution
// charted, and a key back to the mask.
struct DistributionParagraph {
  std::string_view title;
  std::string_view mask_line;
  runtime::NumArray& kept;  // one row, a value per field of the mask
  std::initializer_list<const char*> theory;
  std::string_view note;  // UTF-8
  std::function<bool()> fits;
  std::function<detail::Distribution()> computed;
};

void distribution_paragraph(const DistributionParagraph& d) {
  iolib::text(d.title, 1);
  input::Mask mask = mask_of(d.mask_line, d.kept.columns().count());
  for (;;) {
    clear_window1();
    print_lines(d.theory);
    print_what_is_computed();
    if (!d.note.empty()) iolib::disp(21, 6, platform::cp437::from_utf8(d.note), "n");
    do {
      input::matrix_on(mask, d.kept);
    } while (!d.fits());
    clear_window1();
    const detail::Distribution distribution = d.computed();
    histo(distribution.p, distribution.mode);
    iolib::getkey();
  }
}

// One count of kombi: the result grouped, or the overflow note; ESC passes.
void count_line(int row, std::string_view label, bool defined,
                const std::function<double()>& count) {
  iolib::setscr(1);
  platform::pc().video.set_cursor(row, 1);
  std::string result = "  nicht definiert.";
  if (defined) {
    try {
      result = iolib::xzahl_s(count());
    } catch (const runtime::Error& e) {
      if (e.number() == runtime::kEsc) throw;
      result = "  *** overflow ***";
    }
  }
  runtime::Print() << label << result << runtime::endl;
}

}  // namespace

void kombi() {
  // 1. The page and its mask.
  iolib::text("Kombinatorik", 1);
  input::Mask mask(1, 2);
  mask.row(1, 1) = mask.row(1, 2) = 6;
  mask.column(1, 1) = 6;
  mask.column(1, 2) = 20;
  mask.prompt(1, 1) = "n=>#####";
  mask.prompt(1, 2) = "k=>#####";
  mask.type(1, 1) = mask.type(1, 2) = "n";
  runtime::NumArray& kept = detail::state().selection;
  for (;;) {
    clear_window1();
    runtime::Print() << "Berechnet werden alle k-Auswahlen aus n-elementigen Mengen"
                     << runtime::endl;
    do {
      input::matrix_on(mask, kept);
    } while (!(kept(1, 1) > 0 && kept(1, 2) > 0));
    // 2. Each count under its own guard.
    const double n = kept(1, 1), k = kept(1, 2);
    count_line(6, "Geordnet ,  ohne Wh.:   n! / (n-k)! = ", n >= k,
               [&] { return detail::ordered_without_repetition(n, k); });
    count_line(8, "Geordnet ,  mit  Wh.:           n^k = ", true,
               [&] { return detail::ordered_with_repetition(n, k); });
    count_line(10, "Ungeordnet, ohne Wh.:      n über k = "_cp437, n >= k,
               [&] { return detail::binomial_coefficient(n, k); });
    count_line(12, "Ungeordnet, mit  Wh.:  n+k-1 über k = "_cp437, true,
               [&] { return detail::unordered_with_repetition(n, k); });
    count_line(15, "Permutationen von k :            k! = ", true,
               [&] { return detail::permutations(k); });
    // 3. A key back to the mask.
    iolib::getkey();
  }
}

void bino() {
  runtime::NumArray& kept = detail::state().binomial;
  distribution_paragraph({
      .title = "Binomialverteilung",
      .mask_line = kBinoMask,
      .kept = kept,
      .theory = {"Theorie: Aus einer Urne mit einem Anteil p von roten Kugeln werden",
                 "         n Kugel mit Zurücklegen gezogen.  Die Zufallsgröße X gibt",
                 "         an, wieviel rote Kugeln gezogen wurden.",
                 "         Die Wahrscheinlichkeit,  daß  k  der gezogenen Kugeln rot",
                 "         sind, wird mit P(X=k) = b(k;n;p) bezeichnet.", "",
                 "Berechnet werden für eine b(k;n;p) verteilte Zufallsgröße X bei",
                 "festem n und festem p", ""},
      .note = "",
      .fits = [&] { return kept(1, 2) > 0 && kept(1, 2) < 1; },
      .computed =
          [&] {
            const int n = static_cast<int>(kept(1, 1));
            const double p = kept(1, 2);
            runtime::Print() << "n =" << n << runtime::zone << "p =" << p << runtime::endl
                             << runtime::endl;
            const detail::Distribution d = detail::binomial(n, p);
            detail::poll_keyboard();
            return d;
          },
  });
}

void hyper() {
  runtime::NumArray& kept = detail::state().hypergeometric;
  distribution_paragraph({
      .title = "Hypergeometrische Verteilung",
      .mask_line = kHyperMask,
      .kept = kept,
      .theory = {"Theorie: Eine Urne enthält m Kugeln, von denen r rot sind. Es werden",
                 "         n Kugeln ohne Zurücklegen gezogen.  Die Zufallsgröße X gibt",
                 "         an, wieviel rote Kugeln gezogen wurden.",
                 "         Die Wahrscheinlichkeit,  daß  k  der gezogenen Kugeln rot",
                 "         sind, wird mit P(X=k) = h(k,n,m,r) bezeichnet.", "",
                 "Berechnet werden für eine h(k,n,m,r) verteilte Zufallsgröße X bei",
                 "festen n, m und r", ""},
      .note = "Beachten Sie, daß  r < m  und  n < m .",
      .fits =
          [&] {
            const double n = kept(1, 1), m = kept(1, 2), r = kept(1, 3);
            return n * m * r > 0 && n < m && r < m;
          },
      .computed =
          [&] {
            const double n = kept(1, 1), m = kept(1, 2), r = kept(1, 3);
            runtime::Print() << "n =" << n << "  m =" << m << "  r =" << r << runtime::endl
                             << runtime::endl;
            return detail::hypergeometric(static_cast<int>(n), static_cast<int>(m),
                                          static_cast<int>(r));
          },
  });
}

void histo(const runtime::NumArray& p, int mode) {
  const int n = p.rows().upper;
  // 1. From the last rising entry too short to show to the last entry that shows.
  const double scale = 20 / p(mode);
  int first = 0, last = 0;
  for (int k = 1; k <= n; ++k) {
    if (scale * p(k) < 0.4 && p(k) > p(k - 1)) first = k;
    if (scale * p(k) > 0.4) last = k;
  }
  // 2. At most 18 chart lines, and no more than stand below the heading of window 1
  // (two rows) without scrolling it away.
  const int room = std::min(18, platform::pc().video.text_rows() - 3);
  int step = 1;
  while ((last - first + 1) / step > room) ++step;
  // 3. Numbers k of more digits than the images hold widen them.
  const bool wide = n >= 1000;
  for (int k = first; k <= last; k += step) {
    if (!(scale * p(k) > 0.4)) continue;
    const auto bar = static_cast<std::size_t>(std::floor(scale * p(k) + 0.5));
    std::string line = iolib::format_number(wide ? "#####  " : "###  ", k);
    for (std::size_t i = 0; i < bar; ++i) line += "▄"_cp437;
    runtime::Print() << line << runtime::endl;
  }
  // 4. The interval of the table, 0 .. 0 on every call.
  iolib::disp(4, 40, "Wertetabelle im Bereich:     ", "n");
  input::Mask range = mask_of(kRangeMask, 2);
  input::matrix(range);
  const int from = static_cast<int>(range.value(1, 1)), to = static_cast<int>(range.value(1, 2));
  // 5. The table in window 2, a page at a time.
  iolib::setscr(2);
  platform::Video& v = platform::pc().video;
  v.clear_window();
  const int rows = v.text_rows();
  double sum = 0;
  for (int k = std::max(from, first); k <= std::min(to, last); ++k) {
    const std::string_view image =
        n >= 10000 ? "    P( X = ##### ) = #.######" : "    P( X = #### ) = #.######";
    runtime::Print() << iolib::using_s(image, {k, p(k)}) << runtime::endl;
    sum += p(k);
    if (v.cursor_row() >= rows - 2) {
      v.set_cursor(rows - 1, 1);
      runtime::Print() << "Weiter mit ENTER";
      iolib::getkey();
      v.clear_window();
    }
  }
  // 6. The sum of the listed probabilities in the last line.
  v.set_cursor(rows - 1, 1);
  runtime::Print() << iolib::using_s(n >= 10000 ? "    P(#####  ≤ X ≤ ##### ) = #.######"_cp437
                                                : "    P(####  ≤ X ≤ #### ) = #.######"_cp437,
                                     {from, to, sum})
                   << runtime::endl;
}

}  // namespace stochastik
