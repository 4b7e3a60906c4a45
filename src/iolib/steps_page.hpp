#pragma once
// The worked steps of a result ("Rechenweg"): how a result page's result was reached,
// line by line as a pupil writes it, on a text page of its own that F7 opens from the
// result page and any other key closes again.
//
// Lines are code page 437 texts. A line wider than the page's 73 columns is broken
// before its last blank that fits; the rest goes on in the next row, indented by four.

#include <functional>
#include <string>
#include <vector>

namespace iolib {

using StepLines = std::vector<std::string>;

inline constexpr int kStepRows = 19;     // screen rows 4 to 22
inline constexpr int kStepColumns = 73;  // screen columns 6 to 78

// The rows the page shows for the lines, long lines broken.
StepLines step_rows(const StepLines& lines);

// The page "Rechenweg" with the rows from the first. When they do not fit into the 19
// rows, PgDn and PgUp page by 19 rows, the arrows up and down by one, Home and End go to
// the first and the last page; the bottom line says which rows stand. Where the rows fit,
// those keys change nothing. Any other key, ESC too, ends the page (the key is used up);
// the global keys act on it as everywhere.
void rechenweg(const StepLines& lines);

// The key of a result page whose result has worked steps, read with getkey. While it
// waits, "F7 = Rechenweg" stands in the title row beside "F1 = Help" (only where those
// cells are blank). F7 shows the steps that `steps` makes and then puts the result page
// back as it was: a text page from a copy of the screen, a graphics page by `redraw`,
// or without one from a copy of the whole graphics screen (pixels, text record, windows).
// Returns the first other key; on a text page the announcement is taken away first.
int getkey_with_steps(const std::function<StepLines()>& steps,
                      const std::function<void()>& redraw = {});

}  // namespace iolib
