#pragma once
// Entry of one field: natural numbers, integers, reals, digits of a positional system and
// function terms; the vector display and the box of the function names.
//
// Each entry routine draws its field through show: the highlight bar (class "i") while
// keys are read through getkey (so the global keys act and ESC leaves with 666), then the
// class given by the first letter of the class text. A class text containing "op" puts
// the routine in operator mode: the calculators' operator keys also end the entry. Every
// routine returns the key that ended the entry.
//
// Texts are code page 437 byte strings.

#include <string>
#include <string_view>

namespace input {

// The number of characters that may be typed into the prompt's field: the position of
// the image's last "#" minus that of its first "<", ">" or "#" (the number of "#" for an
// image that begins with ">"); 0 without an image.
int field_length(std::string_view prompt);

// A number field. The first digit, sign or point typed replaces the shown value. Keys
// that end the entry: ENTER, Ctrl X, F2, Tab, Shift-Tab and the cursor block 327-337;
// in operator mode also " *+-/^XxVv". At most field_length digits are kept. The value
// is the lenient number of the text; a field left without a change keeps its value
// exactly, whatever its text shows.
// getnat: digits only. Backspace removes the last character, Ctrl Y and Del empty the
// field (it shows "0").
int getnat(int row, int column, std::string_view prompt, double& value, std::string_view cls);
// getint adds a sign: "-" toggles it (ends the entry in operator mode); Backspace on "0"
// and Ctrl Y or Del also clear it.
int getint(int row, int column, std::string_view prompt, double& value, std::string_view cls);
// getreal adds "," or "." for the point (one only) and P or p for pi (3.14159). In
// operator mode every key of " *+-/^aceklstvwx" ends the entry at once.
int getreal(int row, int column, std::string_view prompt, double& value, std::string_view cls);

// The digit text of a number in base 2-16 (a base outside is taken as the nearest of
// them). Digits are the first `base` of "0123456789ABCDEF", lower-case letters taken as
// upper case, as many as a value up to 10^12 needs (40 in base 2, 12 in base 10, 10 in
// base 16); the first digit typed replaces the text. Backspace removes a digit, Ctrl Y
// and Del set "0"; leading zeros are dropped. Keys that end the entry: Ctrl B, ENTER,
// Ctrl X, up, down, F2, "*", "+", "-", "/", "^", and upper-case "V" and "X". The field
// is left in class "n"; the caller converts the text.
int getpad(int row, int column, std::string_view prompt, std::string& digits, int base);

// A function term in x, y, z; k stands for y (the parameter of a family of curves).
// Lower-case "abcefgiklnopqrstx0123456789()*+/-^." may be typed (letters in either
// case), up to field_length characters; Ctrl Y empties, Backspace removes the last one.
// ENTER, Ctrl X, Tab, Shift-Tab and the cursor block 327-337 leave the field once the
// term compiles (an empty text is the term 0), with nv its variable count (0 none, 1 x,
// 2 y, 3 z) and the term left compiled in the trees module; until then the message
// "<- Fehler in der Funktion" stands beside the field for a key. A term containing "f"
// or "F" leaves uncompiled, nv and the compiled term unchanged: the paragraph that
// allows it decides what it means.
int getfkt(int row, int column, std::string_view prompt, int& nv, std::string& f,
           std::string_view cls);

// The vector frame at (row, column) with x, y and z rounded to 2 decimals inside it.
void putvek(int row, int column, double x, double y, double z);

// The box of function names and operators at rows 17-21, column 6.
void funktionen();

}  // namespace input
