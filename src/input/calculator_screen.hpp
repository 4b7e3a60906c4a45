#pragma once
// The screen of the reverse-Polish calculators and the entry of a fraction into their x
// register.
//
// Texts are code page 437 byte strings.

#include <string>
#include <string_view>

namespace input {

// The calculator screen inside the text page frame, all in class "n": the title and the
// F2 hint on row 4; the registers t, z, y (single frames) and x (double frame) on rows
// 5-16 from column 6, their contents on rows 6, 9, 12 and 15 between columns 7 and 74;
// the operator keys on rows 17-23 from column 6; and from column 30 the panel of the kind,
// the first letter of `kind`: "p" positional systems, "h" huge numbers, "c" complex
// numbers, "b" fractions (any other letter draws none). "p" and "b" have no sign key.
void upn(std::string_view kind);

// The fraction text (laid out by the image, whose "/" parts numerator and denominator)
// edited at (row, column), its decimal value shown at (row, 8). The numerator is an
// integer field of the image part before the "/", the denominator a natural number
// field of the part after it, both in operator mode. Tab, blank, left and right switch
// between them; V or v changes the numerator's sign; ENTER, "*", "+", "-", "/", "^",
// "X", "x", F2, up and down return with the fraction text rebuilt from both parts. Other
// keys stay on the same side. ESC raises 666; a zero denominator raises 3001 when the
// decimal value is shown, a part too long for the image 1000.
int bruch(int row, int column, std::string_view image, std::string& fraction);

}  // namespace input
