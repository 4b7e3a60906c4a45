// The paragraph "Funktionsplotter I": up to five functions, each with its first and
// second derivative if wanted, in one coordinate system.

#include <cctype>
#include <string>
#include <string_view>

#include "analysis/analysis.hpp"
#include "analysis/plotting.hpp"
#include "analysis/state.hpp"
#include "input/mask.hpp"
#include "input/value_entry.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/print.hpp"

namespace analysis {
namespace detail {

using namespace platform::cp437::literals;

namespace {

constexpr int kFunctions = 5;
constexpr double kHighestStyle = 4;
constexpr std::string_view kTitle = "Funktionsplotter I";

// The line-style samples: characters 5s .. 5s + 4 (from 1) show style s = 1 .. 4.
const std::string& style_samples() {
  static const std::string s = "    ─────- - -∙∙∙∙∙∙-∙-∙"_cp437;
  return s;
}
std::string style_sample(int s) {
  return style_samples().substr(static_cast<std::size_t>(5 * s - 1), 5);
}

// A function is drawn and listed when it has a term and any of its curves a style.
bool shown(int n) {
  const runtime::NumArray& styles = state().styles;
  return !state().terms[static_cast<std::size_t>(n - 1)].empty() &&
         (styles(n, 1) > 0 || styles(n, 2) > 0 || styles(n, 3) > 0);
}

// Page 1: the terms and the line styles of f, f' and f''.
void fplot1(int& key) {
  iolib::text(kTitle, 2);
  iolib::disp(4, 6, "Geben Sie die Funktionsterme und die Linienart ein,", "n");
  iolib::disp(5, 6, "in der die Kurven gezeichnet werden sollen.", "n");
  iolib::disp(6, 63, "Linienart für"_cp437, "n");
  iolib::disp(7, 66, "f   f'  f\"", "n");
  iolib::disp(14, 6, "Erlaubt sind auch zusammengesetzte Funktionen wie:", "n");
  iolib::disp(15, 6, "f3(x) = f1 + f2,  f4(x) = f1 * f2,  oder  f5(x) = f1(f2).", "n");
  constexpr const char* kBox[] = {"┌──── Linienarten ────┐", "│ 0: nicht gezeichnet │",
                                  "│ 1: ───── , 2: - - - │", "│ 3: ∙∙∙∙∙ , 4: ∙-∙-∙ │",
                                  "└─────────────────────┘"};
  for (int i = 0; i < 5; ++i) iolib::disp(17 + i, 52, platform::cp437::from_utf8(kBox[i]), "n");
  input::funktionen();

  input::Mask mask(kFunctions, 4);
  for (int n = 1; n <= kFunctions; ++n) {
    for (int j = 1; j <= 4; ++j) mask.row(n, j) = n + 7;
    mask.column(n, 1) = 6;
    mask.prompt(n, 1) = "f" + std::to_string(n) + "(x)" + kTermField;
    mask.type(n, 1) = "f";
    mask.text(n, 1) = state().terms[static_cast<std::size_t>(n - 1)];
    for (int j = 2; j <= 4; ++j) {
      mask.column(n, j) = 57 + 4 * j;
      mask.prompt(n, j) = ">#";
      mask.type(n, j) = "n";
    }
  }
  runtime::NumArray& styles = state().styles;
  styles(1, 1) = 1;
  for (int n = 1; n <= kFunctions; ++n)
    for (int j = 2; j <= 4; ++j) mask.value(n, j) = styles(n, j - 1);
  // The fields take one digit, the line styles are 0-4: a higher one keeps the mask
  // open; PgUp goes back with the styles as they were.
  auto refused = [&] {
    for (int n = 1; n <= kFunctions; ++n)
      for (int j = 2; j <= 4; ++j)
        if (mask.value(n, j) > kHighestStyle) return true;
    return false;
  };
  do key = input::matrix(mask);
  while (key != platform::key::pgup && refused());
  for (int n = 1; n <= kFunctions; ++n) {
    state().terms[static_cast<std::size_t>(n - 1)] = mask.text(n, 1);
    for (int j = 2; j <= 4; ++j)
      if (mask.value(n, j) <= kHighestStyle) styles(n, j - 1) = mask.value(n, j);
  }
}

// The legend in window 4: each shown function's term and a sample of each of its
// curves, an empty line between functions. Where long terms would run into the
// "Auflösung" line at row 18, the legend is written again without the empty lines.
void legend() {
  platform::Video& v = platform::pc().video;
  constexpr int kResolutionRow = 18;
  for (const bool spaced : {true, false}) {
    v.clear_window();
    for (int n = 1; n <= kFunctions; ++n) {
      if (!shown(n)) continue;
      const std::string f = "f" + std::to_string(n);
      runtime::Print() << f + "(x)=";
      iolib::putterm(state().terms[static_cast<std::size_t>(n - 1)]);
      runtime::Print() << runtime::endl;
      static constexpr const char* kMarks[] = {" ", "'", "\""};
      for (int j = 1; j <= 3; ++j) {
        const double s = state().styles(n, j);
        if (s > 0) runtime::Print() << f + kMarks[j - 1] + style_sample(static_cast<int>(s)) + "  ";
      }
      runtime::Print() << runtime::endl;
      if (spaced) runtime::Print() << runtime::endl;
    }
    // The cursor stands below the trailing empty line; a legend that scrolled the
    // window leaves it on the last row.
    if (v.cursor_row() <= kResolutionRow) break;
  }
}

// Page 3: the drawing, and the key that ends it.
void fplot2(int& key) {
  fplot_page();
  key = iolib::getkey();
}

}  // namespace

void fplot_page() {
  const runtime::NumArray& a = state().range_a;
  const bool full = drawing_page("Funktionsplotter", a, legend);
  for (int n = 1; n <= kFunctions; ++n) {
    if (state().terms[static_cast<std::size_t>(n - 1)].empty()) continue;
    const std::string term = composite_term(n);
    for (int order = 0; order <= 2; ++order) {
      const double s = state().styles(n, order + 1);
      if (s > 0) plotabl(order, term, 0, s);
    }
  }
  iolib::highlight(1);
  if (!full) {
    print_points(state().resolution, state().samples);
  } else {
    runtime::Print out = caption();
    for (int n = 1; n <= kFunctions; ++n)
      if (shown(n))
        out << "f" + std::to_string(n) + "(x)=" + state().terms[static_cast<std::size_t>(n - 1)]
            << runtime::endl;
  }
}

std::string replace_variable(std::string_view term, std::string_view by) {
  auto letter = [&](std::size_t i) {
    return i < term.size() && std::isalpha(static_cast<unsigned char>(term[i])) != 0;
  };
  std::string out;
  for (std::size_t i = 0; i < term.size(); ++i) {
    const bool variable =
        (term[i] == 'x' || term[i] == 'X') && !(i > 0 && letter(i - 1)) && !letter(i + 1);
    if (variable) {
      out += by;
    } else {
      out += term[i];
    }
  }
  return out;
}

std::string composite_term(int n) {
  const std::string& term = state().terms[static_cast<std::size_t>(n - 1)];
  if (term.find_first_of("fF") == std::string::npos) return term;
  const std::size_t first = term.find_first_not_of(' ');
  const std::size_t o = first == std::string::npos ? first : term.find_first_of("+-*/^(", first);
  const std::size_t i = term.find_first_of("12345"), j = term.find_last_of("12345");
  // Without a function number the term stays as it is, and the compiler refuses it.
  if (i == std::string::npos) return term;
  auto stored = [&](std::size_t at) {
    return "(" + state().terms[static_cast<std::size_t>(term[at] - '1')] + ")";
  };
  const std::string a = stored(i), b = stored(j);
  if (o != std::string::npos && term[o] == '(') return replace_variable(a, b);
  return a + (o == std::string::npos ? std::string() : std::string(1, term[o])) + b;
}

}  // namespace detail

void fplot() {
  iolib::paged({detail::fplot1,
                [](int& key) { detail::range(detail::state().range_a, detail::kTitle, key); },
                detail::fplot2});
}

}  // namespace analysis
