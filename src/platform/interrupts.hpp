#pragma once
// The software interrupts of the virtual PC: the parts of the video BIOS (10h), the
// keyboard BIOS (16h), the printer BIOS (17h), the print-screen service (5) and DOS (21h)
// that the program calls. Every other interrupt, and every function not listed, leaves
// the registers as they are and reports itself as not done.

#include <array>
#include <cstdint>

namespace platform {

class Machine;

struct Registers {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, bp = 0, ds = 0, es = 0;
  bool carry = false;

  std::uint8_t ah() const { return static_cast<std::uint8_t>(ax >> 8); }
  std::uint8_t al() const { return static_cast<std::uint8_t>(ax & 0xFF); }
  void set_ah(std::uint8_t v) { ax = static_cast<std::uint16_t>((v << 8) | (ax & 0xFF)); }
  void set_al(std::uint8_t v) { ax = static_cast<std::uint16_t>((ax & 0xFF00) | v); }
};

enum class InterruptOutcome {
  done,            // the service ran; the registers hold its results
  not_emulated,    // no such service here; the registers are unchanged
  critical_error,  // a DOS call met a failing device; the critical-error code is given
};

struct InterruptResult {
  InterruptOutcome outcome = InterruptOutcome::done;
  int critical_code = 0;  // DOS codes: 2 drive not ready, 9 printer out of paper, ...
};

// DOS critical-error codes the virtual PC produces.
inline constexpr int kDriveNotReady = 2;
inline constexpr int kPrinterOutOfPaper = 9;

// Printer status bytes in AH: ready = not busy (bit 7), selected (bit 4); not ready =
// I/O error (bit 3).
inline constexpr std::uint8_t kPrinterReady = 0x90;
inline constexpr std::uint8_t kPrinterNotReady = 0x08;

// The BIOS video mode number the mode service (10h, function 0Fh) reports for a mode
// name: 7 for the monochrome text mode on monochrome adapters, 3 for colour text, 2 for
// "BW80", 6 "HIRES", 4 "MEDRES", 10h "EGAHIRES", 0Fh "EGAMONO"; Hercules graphics is not
// a BIOS mode and reports 7.
int bios_video_mode(const Machine& pc);

// Issues interrupt `number`. A DOS call that meets a critical error does not call the
// critical-error handler itself: it returns critical_error, and the caller decides what
// the handler does (the program's guard makes the call fail with the carry flag set).
InterruptResult interrupt(Machine& pc, int number, Registers& regs);

// The interrupt vector table at 0000:0000 (segment:offset per vector). Only what is
// installed through set_vector changes; the program saves and restores vector 24h.
class VectorTable {
 public:
  VectorTable();
  std::uint32_t get(int number) const { return vectors_[static_cast<std::uint8_t>(number)]; }
  void set(int number, std::uint32_t v) { vectors_[static_cast<std::uint8_t>(number)] = v; }

 private:
  std::array<std::uint32_t, 256> vectors_{};
};

}  // namespace platform
