#pragma once
// iolib: the program's one way to the screen and the keyboard. Numbered windows, named
// attribute classes, the graphics mode chosen at start, the text and graphics page
// frames, the key reader with its global keys, and the machine-level routines that save
// and restore text-screen rectangles, write coloured text and call interrupts.
//
// Texts are code page 437 byte strings throughout.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {
class Error;
}

namespace iolib {

// iolib's own error; ESC is runtime::kEsc (666) and an overflow in a number text
// runtime::kOverflow (1000).
inline constexpr int kNoCanvas = 118;  // "No canvas window yet."

// --- module -------------------------------------------------------------------------
// The module initialiser: fresh module state; writes "RECHNIKA ." on the plain screen.
void initialize();

// --- machine level: text blocks, coloured text, interrupts ------------------------------
// Text block: bytes 0-1 rows, 2-3 columns (16-bit big-endian), 4-7 untouched, then the
// cells row by row, character byte then attribute byte.
//
// mode = 0: sets mode to the block size the rectangle needs (rows * columns * 2 + 8).
// mode < 0: saves the rectangle into block (unchanged when block is too short).
// mode > 0: restores block with its top-left cell at the rectangle's top-left corner,
//           clipped at the right and bottom edges of the screen.
// Rows are clamped to 1..25 and columns to 1..80 before each pair is sorted.
void textmove(int& mode, int col1, int col2, int row1, int row2, std::string& block);
// Writes text from (row, col) to the right, every character with the attribute; no
// wrapping; characters beyond the screen are dropped.
void attrprint(int row, int col, std::string_view text, int attribute);
// Issues interrupt `number` with the registers of the 18-byte block (AX BX CX DX SI DI
// BP DS ES, each 16-bit big-endian), writes them back, and returns 0 (carry clear),
// 1 (carry set) or -(code + 1) for a DOS critical error of the given code.
int intcall(int number, std::string& registers);

// The rectangle's text block, sized first.
std::string textkeep(int col1, int col2, int row1, int row2);
// Puts a text block back with its top-left cell at (row, col).
void textshow(const std::string& block, int col, int row);

// --- screen ----------------------------------------------------------------------------
// Opens windows 1-6, chooses the graphics mode, sets the attribute classes.
void init();
// The attribute byte of a class ("n", "m", "h", "i", "r"; the first letter counts), or
// -1 for an unknown class.
int attribute(std::string_view cls);
// Writes text at the absolute screen position in the attribute of the class; an
// unknown class writes nothing.
void disp(int row, int col, std::string_view text, std::string_view cls);
// Selects window 1-6, any other number window 0; remembers it; fg = class "n", bg = 0.
void setscr(int window);
int askscr();
int askvoll();
// The graphics mode chosen by init ("EGAHIRES", "EGAMONO", "HIRES" or "HERCULES").
const std::string& graphics_mode();
// Switches to the graphics mode and selects window 0.
void graphmode();
// The text page frame. paging_mode 0: no bottom line; 1: "Weiter mit PgDn"; 2: the
// PgDn/PgUp line; 1 and 2 also "ESC = Menü". Leaves window 1 selected and cleared.
void text(std::string_view title, int paging_mode);
// The graphics page frame; leaves window 1 selected and cleared.
void graphik(std::string_view title);
// Close window 5, 6 or 3, open it again on the screen fractions and select it.
void opencanvas(double left, double right, double bottom, double top);
void openuserwindow(double left, double right, double bottom, double top);
void openwindow3(double left, double right, double bottom, double top);
// Selects window 5; raises kNoCanvas when it cannot be selected.
void gotocanvas();
void gotouserwindow();

struct CharSize {
  int cell_width;
  int cell_height;
  int width;  // of the current window, pixels
  int height;
  int rows;  // text cells
  int columns;
};
CharSize charsize();

// Text at a point of the current window in a graphics mode, combined by exclusive or.
void plottext(double x, double y, std::string_view text);
// In "HIRES" only: makes the lines of the current window bolder; with 1 also draws the
// window's left and right edges.
void highlight(int on);

// --- keyboard ----------------------------------------------------------------------------
// Reads a key, serving the global keys; ESC empties the type-ahead and raises 666. Ctrl-C
// (key 3) is a second ESC, the way out a terminal user knows.
int getkey();
// The same, but Ctrl-C comes back as key 3 instead of raising 666: the main menu, where
// ESC does nothing, ends the program with it.
int getkey_or_ctrl_c();
// Reads one character out of the allowed set ("*": any key), with Caps Lock on meanwhile.
int getchr(std::string_view allowed);
void num_lock(int on);
void caps_lock(int on);
// When flag is 0: empties both texts and sets flag to 1; otherwise nothing.
void testflag(int& flag, std::string& text1, std::string& text2);
// Paging between the pages of a paragraph: F3 on the last page sets the full-screen
// flag, F4 clears it, PgUp goes back, any other key on; pages wrap around.
void weiter(int& page, int key, int page_count);
// The pages of a paragraph, from the first: pages[k - 1] draws page k and stores the key
// that left it, and weiter pages on. Only an error ends it (ESC raises 666).
[[noreturn]] void paged(const std::vector<std::function<void(int& key)>>& pages);

// --- hardcopy -------------------------------------------------------------------------
// Prints the screen: needles 0 for a 9-needle printer, 1 for a 24-needle one. Waits for
// a ready printer first, sounding the alarm between the status tests; ESC (or Ctrl-C)
// ends the wait and nothing is printed. The text modes go through print screen, the
// graphics modes through the adapter's raster routine. Raises 9002 when the printer's
// sink fails; otherwise the front end is told where the hardcopy went.
void hardcopy(int needles);
// Prints a graphics screen in bands of eight pixel rows through the printer commands of
// the control file RECHNIKA.PRN (three groups, each a count and that many byte values,
// one number a line: the initialisation, the band prefix, a third one not used); a byte
// 26 is sent as 30. Raises the file's errors: 9003 missing, 9001 refused, 8011 short,
// 9002 a line that is no number 0-255, or a failing sink. In a text mode: hardcopy(0).
void pixcopy();
// The raster routines: the frame buffer of their adapter in the printer's bit-image mode.
void hc24ega();
void hc9ega();
void hc24herc();
void hc9herc();
void hc24cga();
void hc9cga();

// --- help, editor and errors --------------------------------------------------------------
// The legend of the global keys in a box until a key is pressed (F1); the screen comes
// back as it was.
void help();
// Free text over whatever the screen shows, until F6 (F5). The typed text stays.
void editor();
// Shows an error that ended a paragraph in a box until a key is pressed; silent for ESC.
void fehleranzeige(const runtime::Error& error);

}  // namespace iolib
