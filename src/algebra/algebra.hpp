#pragma once
// Module algebra: the paragraphs of the ALGEBRA folder. Each runs until ESC, which
// leaves it through the error 666.

namespace algebra {

// Fresh module state: the linear system empty, the quartic's coefficients 0.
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

}  // namespace algebra
