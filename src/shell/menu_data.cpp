// The title screen and the folder menu as constant data lines: the 13 lines of the title
// screen (rows 1-10 and 23-25), the folder count, then per folder the item count, the bar
// column, the title as it stands in the bar, the top edge of its box and the items.
// An item written in parentheses is disabled.

#include "shell/menu_data.hpp"

namespace shell {

// The lines form one sequential stream, read in order by menue::titel and then by the table
// reader, so a count must match the entries after it: ALGEBRA's 10 covers three lines of 4, 3 and
// 3 items. One item too many or too few would shift every later read. Folder and item positions
// are also the indexes the main program dispatches on, with ENDE as folder 7, so reordering here
// means changing its table as well.
const std::vector<std::string_view>& menu_data() {
  // clang-format off
  static const std::vector<std::string_view> lines = {
    R"d("╔═══════════════════════════════════════════════════════════════════════════╗")d",
    R"d("║           ┌───┐  ┌────  ┌────  ┐   ┌  ┌┐  ┌  ─┬─  ┐  ┌┘  ┌───┐            ║")d",
    R"d("║           │   │  │      │      │   │  ││  │   │   │ ┌┘   │   │            ║")d",
    R"d("║           ├──┬┘  ├───   │      ├───┤  │└┐ │   │   ├─┤    ├───┤            ║")d",
    R"d("║           │  └┐  │      │      │   │  │ └┐│   │   │ └┐   │   │            ║")d",
    R"d("║           │   │  │      │      │   │  │  ││   │   │  └┐  │   │            ║")d",
    R"d("║           ┘   └  └────  └────  ┘   └  ┘  └┘  ─┴─  ┘   └  ┘   └            ║")d",
    R"d("╠══════╦═════════╦═══════════╦══════════╦════════════╦═════════════╦════════╣")d",
    R"d("║ INFO ║ ALGEBRA ║ GEOMETRIE ║ ANALYSIS ║ STOCHASTIK ║ LIN.ALGEBRA ║  ENDE  ║")d",
    R"d("╚══════╩═════════╩═══════════╩══════════╩════════════╩═════════════╩════════╝")d",
    R"d("╔═══════════╦═══════════════════════════════════════════════════════════════╗")d",
    R"d("║ Vers.     ║ Ein Mathematik-Assistent für Lehrer, Schüler und alle Rechner ║")d",
    R"d("╚═══════════╩═══════════════════════════════════════════════════════════════╝")d",
    R"d(7)d",
    R"d(3, 2, " INFO ", "╠══════╩══════╦")d",
    R"d("Allgemeines", "Bedienung", "Handbuch")d",
    R"d(10, 9, " ALGEBRA ", "╬═════════╩═══════════╩═════╦")d",
    R"d("Primzahlen", "Primfaktorzerlegung", "ggT und kgV", "Periodische Dezimalbrüche")d",
    R"d("Lineare Gleichungssysteme", "Gleichungen 4. Grades", "TR für große Zahlen")d",
    R"d("TR für Brüche", "TR für Stellenwertsysteme", "TR für komplexe Zahlen")d",
    R"d(12, 19, " GEOMETRIE ", "╬═══════════╩══════════╩══════╦")d",
    R"d("Rechtwinklige Dreiecke", "Dreiecke aus drei Größen", "Dreiecke aus drei Punkten")d",
    R"d("Vielecke", "Abbildungen", "Koordinatensysteme", "Ebene durch drei Punkte")d",
    R"d("Kugel durch vier Punkte", "Schnitt von zwei Geraden", "Schnitt von zwei Ebenen")d",
    R"d("Schnitt von zwei Kugeln", "Schnitt von Ebene und Kugel")d",
    R"d(7, 31, " ANALYSIS ", "╬══════════╩═════════╦")d",
    R"d("Polynome", "Funktionsplotter I", "Funktionsplotter II", "Kurvenscharen")d",
    R"d("Kurvendiskussion", "Integralrechnung", "Parameterkurven")d",
    R"d(6, 42, " STOCHASTIK ", "╬════════════╩══════════╦")d",
    R"d("Statistik", "Regression", "Kombinatorik", "Binomialverteilung")d",
    R"d("Hypergeom. Verteilung", "(Normalverteilung     )")d",
    R"d(7, 55, " LIN.ALGEBRA ", "╬═════════════╩════════╣")d",
    R"d("Lin. Gleichungssyst.", "Linearkombination", "Skalarprodukt", "Vektorprodukt")d",
    R"d("Spatprodukt", "Matrizeninversion", "Matrizenmultiplikat.")d",
    R"d(1, 69, "  ENDE  ", "╦═════════╩════════╣")d",
    R"d("Programm beenden")d",
  };
  // clang-format on
  return lines;
}

}  // namespace shell
