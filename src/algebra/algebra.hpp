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

}  // namespace algebra
