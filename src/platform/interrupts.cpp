#include "platform/interrupts.hpp"

#include <sys/statvfs.h>

#include <algorithm>

#include "platform/machine.hpp"

namespace platform {
namespace {

constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kLf = 0x0A;

InterruptResult done() { return {InterruptOutcome::done, 0}; }
InterruptResult not_emulated() { return {InterruptOutcome::not_emulated, 0}; }
InterruptResult critical(int code) { return {InterruptOutcome::critical_error, code}; }

std::uint8_t printer_status(Printer& printer) {
  return printer.ready() ? kPrinterReady : kPrinterNotReady;
}

// Video BIOS. Rows and columns in DH/DL are 0-based; only page 0 exists.
InterruptResult video_bios(Machine& pc, Registers& r) {
  Video& v = pc.video;
  switch (r.ah()) {
    case 0x02:  // set the cursor position
      v.set_bios_cursor((r.dx >> 8) + 1, (r.dx & 0xFF) + 1);
      return done();
    case 0x03:  // read the cursor position
      r.dx =
          static_cast<std::uint16_t>(((v.bios_cursor_row() - 1) << 8) | (v.bios_cursor_col() - 1));
      r.cx = 0x0607;  // the usual underline cursor shape
      return done();
    case 0x09: {  // write a character with attribute CX times at the cursor
      const int row = v.bios_cursor_row();
      for (int i = 0; i < r.cx; ++i)
        v.write_cell(row, v.bios_cursor_col() + i, r.al(), static_cast<std::uint8_t>(r.bx & 0xFF));
      return done();
    }
    case 0x0F:  // current mode: AL mode, AH columns, BH page
      r.ax = static_cast<std::uint16_t>((kColumns << 8) | bios_video_mode(pc));
      r.bx &= 0x00FF;
      return done();
    default: return not_emulated();
  }
}

InterruptResult keyboard_bios(Machine& pc, Registers& r) {
  if (r.ah() != 0x02) return not_emulated();  // shift flags
  r.set_al(pc.keyboard.flags());
  return done();
}

// Printer BIOS on the first parallel port (DX = 0); there is no second port.
InterruptResult printer_bios(Machine& pc, Registers& r) {
  if (r.dx != 0) {
    r.set_ah(kPrinterNotReady);
    return done();
  }
  switch (r.ah()) {
    case 0x00:  // send the byte in AL
      r.set_ah(pc.printer.send(r.al()) ? kPrinterReady : kPrinterNotReady);
      return done();
    case 0x01:  // initialise
    case 0x02:  // status
      r.set_ah(printer_status(pc.printer));
      return done();
    default: return not_emulated();
  }
}

// Print screen: a line end, then every row as its 80 character bytes and a line end.
InterruptResult print_screen(Machine& pc) {
  Printer& p = pc.printer;
  auto line_end = [&p] { return p.send(kCr) && p.send(kLf); };
  bool ok = line_end();
  for (int row = 1; ok && row <= kRows; ++row) {
    for (int col = 1; ok && col <= kColumns; ++col) {
      std::uint8_t ch = pc.video.text().at(row, col).ch;
      ok = p.send(ch == 0 ? ' ' : ch);
    }
    ok = ok && line_end();
  }
  p.flush();
  return done();
}

// Free space of drive C:, which is the working directory.
void disk_space(Registers& r) {
  struct statvfs fs {};
  std::uint64_t free_clusters = 0, total_clusters = 0;
  constexpr std::uint64_t kCluster = 8 * 512;
  if (::statvfs(".", &fs) == 0) {
    free_clusters = fs.f_bavail * fs.f_frsize / kCluster;
    total_clusters = fs.f_blocks * fs.f_frsize / kCluster;
  }
  r.ax = 8;    // sectors per cluster
  r.cx = 512;  // bytes per sector
  r.bx = static_cast<std::uint16_t>(std::min<std::uint64_t>(free_clusters, 0xFFFF));
  r.dx = static_cast<std::uint16_t>(std::min<std::uint64_t>(total_clusters, 0xFFFF));
}

// DOS. Drives A: and B: are floppy drives without a disk; C: is the working directory.
InterruptResult dos(Machine& pc, Registers& r) {
  switch (r.ah()) {
    case 0x05:  // printer output of DL
      if (!pc.printer.send(static_cast<std::uint8_t>(r.dx & 0xFF)))
        return critical(kPrinterOutOfPaper);
      return done();
    case 0x19:  // current drive
      r.set_al(2);
      return done();
    case 0x30:  // DOS version 3.30
      r.ax = 0x1E03;
      r.bx = 0;
      r.cx = 0;
      return done();
    case 0x36: {  // free disk space of drive DL (0 = current, 1 = A:, ...)
      const int drive = r.dx & 0xFF;
      if (drive == 1 || drive == 2) return critical(kDriveNotReady);
      if (drive == 0 || drive == 3)
        disk_space(r);
      else
        r.ax = 0xFFFF;  // invalid drive
      return done();
    }
    default:
      r.ax = 0x0001;  // invalid function
      r.carry = true;
      return done();
  }
}

}  // namespace

VectorTable::VectorTable() {
  // Each vector points into the BIOS or DOS segment at a distinct offset, so that a
  // saved vector can be told from a replaced one.
  for (int i = 0; i < 256; ++i)
    vectors_[static_cast<std::size_t>(i)] = 0xF0000000u + static_cast<std::uint32_t>(i) * 4;
}

int bios_video_mode(const Machine& pc) {
  const VideoMode& m = pc.video.mode_facts();
  return adapter_is_monochrome(pc.video.adapter()) ? m.bios_number_mono : m.bios_number;
}

InterruptResult interrupt(Machine& pc, int number, Registers& regs) {
  Registers r = regs;
  InterruptResult result;
  switch (number) {
    case 0x05: result = print_screen(pc); break;
    case 0x10: result = video_bios(pc, r); break;
    case 0x16: result = keyboard_bios(pc, r); break;
    case 0x17: result = printer_bios(pc, r); break;
    case 0x21: result = dos(pc, r); break;
    default: result = not_emulated(); break;
  }
  if (result.outcome == InterruptOutcome::done) regs = r;
  return result;
}

}  // namespace platform
