#pragma once
// Drawing mask fields and the small display helpers of masks and entry routines.
//
// A prompt holds a field: the image begins at the first "<", ">" or "#" and ends at the
// last "#"; the text before it is the lead text, the text after it the trailing text.
// Texts are code page 437 byte strings.

#include <functional>
#include <string_view>

namespace input {

// Draws one field at (row, column): the lead text in class "n", the content laid out by
// the image in the class given (its first letter counts; "i" edited, "m" marked, "n"
// plain), the trailing text in class "n". Text modes place it on the screen; graphics
// modes at text positions of the current window. An unknown class draws the lead and
// trailing texts only; content too long for the image shows as a row of "*".
void show(int row, int column, std::string_view prompt, std::string_view content,
          std::string_view cls);

// The empty frame of a three-component column vector, five rows from (row, column).
void vrahmen(int row, int column);

// Blanks columns 6-73 of the rows first..last.
void clrline(int first, int last);

// A one-line message box in class "i" with the message at (row, column), its blank
// edges on the rows above and below; waits for a key through getkey (the global keys
// act, ESC leaves with 666) and puts back what it covered, also when ESC leaves.
void meldung(int row, int column, std::string_view message);
// The same, the key read by read_key (a key with worked steps, for one).
void meldung(int row, int column, std::string_view message, const std::function<void()>& read_key);

}  // namespace input
