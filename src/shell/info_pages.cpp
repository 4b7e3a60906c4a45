// The two text pages of the folder INFO.

#include <initializer_list>
#include <string>
#include <string_view>

#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "runtime/print.hpp"
#include "shell/info_pages.hpp"

namespace shell {
namespace {

using namespace platform::cp437::literals;

// The second argument of iolib::text for both pages here, which end on a key; handbuch, which
// pages with PgDn, passes 0.
constexpr int kWeiterMitPgDn = 1;
// These bytes are already code page 437, so they are joined to the converted literals with + and
// need no _cp437 themselves.
const std::string kUp = "\x18", kDown = "\x19";  // the arrow glyphs of code page 437

// The page frame with the title, then the lines in window 1 after one empty line ("" is
// an empty line; none is longer than 70 characters), then one key.
void page_of_lines(std::string_view title, std::initializer_list<std::string> lines) {
  iolib::text(title, kWeiterMitPgDn);
  runtime::Print() << runtime::endl;
  // Nothing is paged: if the line ends outnumber the rows of the window, it scrolls and the first
  // lines are lost. bedienung is the longer page, with 16 lines and the empty one before them.
  for (const std::string& line : lines) runtime::Print() << line << runtime::endl;
  // Holds the page on the screen; without it the menu loop would set the screen mode again at
  // once. The key itself is not looked at.
  iolib::getkey();
}

}  // namespace

// A line with an umlaut needs the _cp437 suffix, because print_text draws one glyph for each byte
// and an umlaut in UTF-8 has two. Lines of plain ASCII do without it.
void allgemeines() {
  page_of_lines("Allgemeines",
                {
                    "RECHNIKA ist kein Lernprogramm, sondern ein Assistent: für Lehrer,"_cp437,
                    "für Schüler und für alle, denen auch außerhalb der Schule"_cp437,
                    "mathematische Aufgaben begegnen. Man wählt die Aufgabe, gibt die"_cp437,
                    "bekannten Größen ein, und das Programm rechnet. Auch wer als Schüler"_cp437,
                    "nur seine Hausaufgaben damit nachprüft, lernt dabei: Wo das Ergebnis"_cp437,
                    "von der eigenen Rechnung abweicht, lohnt es sich, den Fehler zu",
                    "suchen.",
                    "",
                    "Die Verfahren des Programms sind über mehrere Jahre hinweg gesammelt"_cp437,
                    "und erprobt worden. Wer sich weitere Arten von Aufgaben wünscht, ist"_cp437,
                    "herzlich eingeladen, Vorschläge zu machen."_cp437,
                    "",
                    "RECHNIKA wird fortlaufend überarbeitet und um neue Paragraphen"_cp437,
                    "erweitert. Welche Paragraphen es heute gibt, steht im Handbuch.",
                });
}

// Double blanks fill the long lines to 70 columns, so a changed word means spreading the blanks
// anew. The line with the arrows counts 58 + 1 + 6 + 1 + 4 = 70, each arrow being one byte. The
// folder names are typed in by hand and do not follow a change in menu_data.
void bedienung() {
  page_of_lines("Bedienung",
                {
                    "Vom Hauptmenue aus  wählt man  mit  ->  bzw. mit  <-  einen der Ordner"_cp437,
                    "INFO, ALGEBRA, GEOMETRIE, ANALYSIS, STOCHASTIK, LIN. ALGEBRA  aus, die",
                    "in der Menüleiste aufgeführt sind."_cp437,
                    "Innerhalb des gewählten Ordners wird mit den Pfeiltasten  "_cp437 + kUp +
                        " bzw. " + kDown + " ein",
                    "ein Paragraphen markiert und mit der  ENTER-Taste  <─┘ aufgerufen."_cp437,
                    "",
                    "Zu Beginn jedes Paragraphen wird eine 'Eingabemaske' dargestellt.  Die",
                    "Eingabefelder sind unterstrichen,  das aktive Feld  durch einen Licht-",
                    "balken markiert. Der Lichtbalken wird mit den vier Pfeiltasten bewegt.",
                    "Sind alle erforderlichen Größen eingegeben,  wird mit der Taste <PgDn>"_cp437,
                    "die nächste Eingabemaske aufgerufen bzw. das Programm gestartet."_cp437,
                    "Bei mehreren Eingabemasken kann mit  <PgUp>  zurück geblättert werden."_cp437,
                    "",
                    "Eine  ausführliche Programmbeschreibung finden Sie auf der Diskette in"_cp437,
                    "der Datei  RECHNIKA.DOC . Sie kann ausgedruckt,  oder  mit der Routine",
                    "INFO/Handbuch gelesen werden.",
                });
}

}  // namespace shell
