// Coloured text through the video BIOS, and interrupts with a full register set guarded
// against DOS critical errors.

#include "iolib/iolib.hpp"
#include "platform/interrupts.hpp"
#include "platform/machine.hpp"

namespace iolib {
namespace {

constexpr int kCriticalErrorVector = 0x24;
// Where the guard handler lives; any value distinct from the vectors DOS installs.
constexpr std::uint32_t kGuardHandler = 0x1000'0024;

constexpr std::size_t kRegisterBlock = 18;

std::uint16_t get_u16(const std::string& block, std::size_t at) {
  if (at + 1 >= block.size()) return 0;
  return static_cast<std::uint16_t>((static_cast<std::uint8_t>(block[at]) << 8) |
                                    static_cast<std::uint8_t>(block[at + 1]));
}

void put_u16(std::string& block, std::size_t at, std::uint16_t v) {
  block[at] = static_cast<char>(v >> 8);
  block[at + 1] = static_cast<char>(v & 0xFF);
}

platform::Registers load(const std::string& block) {
  platform::Registers r;
  std::uint16_t* regs[] = {&r.ax, &r.bx, &r.cx, &r.dx, &r.si, &r.di, &r.bp, &r.ds, &r.es};
  for (std::size_t i = 0; i < 9; ++i) *regs[i] = get_u16(block, i * 2);
  return r;
}

void store(const platform::Registers& r, std::string& block) {
  const std::uint16_t regs[] = {r.ax, r.bx, r.cx, r.dx, r.si, r.di, r.bp, r.ds, r.es};
  if (block.size() < kRegisterBlock) block.resize(kRegisterBlock, '\0');
  for (std::size_t i = 0; i < 9; ++i) put_u16(block, i * 2, regs[i]);
}

}  // namespace

void attrprint(int row, int col, std::string_view text, int attribute) {
  platform::Machine& pc = platform::pc();
  for (std::size_t i = 0; i < text.size(); ++i) {
    platform::Registers r;
    r.set_ah(0x02);  // cursor to (row - 1, col - 1 + i), page 0
    r.dx = static_cast<std::uint16_t>(((row - 1) << 8) | ((col - 1 + static_cast<int>(i)) & 0xFF));
    const int c = col + static_cast<int>(i);
    if (row < 1 || row > platform::kRows || c < 1 || c > platform::kColumns) continue;
    platform::interrupt(pc, 0x10, r);
    r = {};
    r.set_ah(0x09);  // character with attribute, count 1, page 0
    r.set_al(static_cast<std::uint8_t>(text[i]));
    r.bx = static_cast<std::uint16_t>(attribute & 0xFF);
    r.cx = 1;
    platform::interrupt(pc, 0x10, r);
  }
}

int intcall(int number, std::string& registers) {
  platform::Machine& pc = platform::pc();
  // 1. Install the guard for DOS critical errors, keeping the vector it replaces.
  const std::uint32_t saved = pc.vectors.get(kCriticalErrorVector);
  pc.vectors.set(kCriticalErrorVector, kGuardHandler);

  // 2. and 3. Issue the interrupt with the block's registers and write them back.
  platform::Registers regs = load(registers);
  const platform::InterruptResult outcome = platform::interrupt(pc, number, regs);
  int result;
  switch (outcome.outcome) {
    case platform::InterruptOutcome::critical_error:
      // The guard never asks the user: it fails the DOS call with the carry flag set
      // ("fail on critical error") and records the error code.
      regs.ax = 0x0053;
      regs.carry = true;
      store(regs, registers);
      result = -(outcome.critical_code + 1);
      break;
    case platform::InterruptOutcome::not_emulated:
      result = 1;  // the block stays as it was
      break;
    case platform::InterruptOutcome::done:
    default:
      store(regs, registers);
      result = regs.carry ? 1 : 0;
      break;
  }

  // 5. The previous critical-error vector again.
  pc.vectors.set(kCriticalErrorVector, saved);
  return result;
}

}  // namespace iolib
