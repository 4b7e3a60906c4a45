#pragma once
// Module algebra: the paragraphs of the ALGEBRA folder. Each runs until ESC, which
// leaves it through the error 666.

#include <string>

namespace algebra {

// Fresh module state: the linear system empty, the quartic's coefficients 0, a and b of
// ggT und kgV 0, the stacks of the calculators 0 (0/1 for the fractions).
void initialize();

// "Primzahlen": the primes of an interval, printed one after the other in window 1.
void primzahlen();
// "Primfaktorzerlegung": a natural number as a product of prime powers.
void primfz();
// "Lineare Gleichungssysteme": n linear equations in n variables, n = 1 .. 9.
void lin_sys();
// "Gleichungen 4. Grades": the real solutions of a·x^4 + b·x^3 + c·x^2 + d·x + e = 0.
void glei_4();
// "ggT und kgV": gcd, lcm and the divisor sets of two natural numbers, which the mask
// shows again on the next visit.
void ggt_und_kgv();
// The divisor set of the natural number n < 10^15 at the text cursor of the current
// window: "{", every divisor once in ascending order as a number item with all its
// digits, "}", and the line ended. A waiting key is read between the items (ESC
// raises 666).
void teilermenge(double n);
// "Periodische Dezimalbrüche": a non-periodic part and a period as a fraction.
void dezimalbrueche();

// The reverse-Polish calculators, each on its own stack (kept from one visit to the
// next): "TR für große Zahlen", "TR für Brüche", "TR für Stellenwertsysteme" and
// "TR für komplexe Zahlen". An error of an operation is shown in the x row, which is
// cleared; ESC leaves.
void tr_huge();
void tr_bruch();
void tr_sys();
void tr_cmplx();
// The stack keys: ENTER pushes x (t is lost), X or x exchanges x and y, up rolls
// x -> y -> z -> t -> x, down the other way. Any other key raises 10004 with an empty
// text.
void scrollen(std::string& x, std::string& y, std::string& z, std::string& t, int key);
// The help page of the calculators (F2), over the screen, which comes back after a key.
void rechner();

}  // namespace algebra
