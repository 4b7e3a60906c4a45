/*
 * Gives names to the int codes that the keyboard queue carries; character codes stay below 256, so
 * one comparison separates them from the other keys.
 */
#pragma once
// Key codes: the character code for character keys, 256 + scan code for the others.

namespace platform::key {

inline constexpr int ctrl_b = 2;
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int ctrl_x = 24;
inline constexpr int ctrl_y = 25;
inline constexpr int esc = 27;
inline constexpr int space = 32;

// 256 + scan code 15; plain Tab is the character code 9.
inline constexpr int shift_tab = 271;
inline constexpr int f1 = 315;  // F1..F10 are 315..324
inline constexpr int f2 = 316;
inline constexpr int f3 = 317;
inline constexpr int f4 = 318;
inline constexpr int f5 = 319;
inline constexpr int f6 = 320;
inline constexpr int f7 = 321;
inline constexpr int f8 = 322;
inline constexpr int f9 = 323;
inline constexpr int f10 = 324;
inline constexpr int home = 327;
inline constexpr int up = 328;
inline constexpr int pgup = 329;
inline constexpr int left = 331;
inline constexpr int right = 333;
inline constexpr int end = 335;
inline constexpr int down = 336;
inline constexpr int pgdn = 337;
inline constexpr int ins = 338;
inline constexpr int del = 339;

// Expects a capital: 'B' gives 66 - 65 + 1 = 2, the same as ctrl_b.
constexpr int ctrl(char letter) { return letter - 'A' + 1; }  // Ctrl A..Z give 1..26
// n counts from 1: 10 gives 315 + 10 - 1 = 324, the same as f10.
constexpr int function(int n) { return f1 + n - 1; }          // F1..F10

}  // namespace platform::key
