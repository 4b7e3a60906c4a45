#pragma once
// The printer on the first parallel port: a byte sink that is a file, a device such as
// /dev/usb/lp0, a command the bytes are piped to, or a new numbered file for each
// hardcopy. A hardcopy is a job: the sink is opened at its status test or first byte and
// closed at its end, so that a print queue gets one job per hardcopy and a file is on
// disk when the hardcopy is reported. Beside a hardcopy that went into a regular file
// the printer leaves a PNG of the paper, read back from the bytes (platform/paper.hpp).

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/paper.hpp"

namespace platform {

// How a hardcopy ended.
struct JobEnd {
  bool ok = true;             // every byte reached the sink; false: nothing is reported printed
  bool printed = false;       // bytes were sent
  std::string where;          // the file, device or command
  std::string picture;        // the PNG beside it, or ""
  std::string picture_error;  // why no PNG was written, when one was due
};

class Printer {
 public:
  Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer();

  // "FILE" appends to the file or device, "|COMMAND" pipes each hardcopy to the command
  // run by /bin/sh. An empty spec means no printer is attached (never ready).
  void attach(std::string spec);
  // Each hardcopy into a new file FOLDER/RECHNIKA-001.PRN, -002, ..., created so that it
  // never replaces a file (nor one whose PNG name is taken); its PNG has the same number.
  void attach_numbered(std::string folder);
  const std::string& spec() const { return spec_; }

  // Ready when the sink is open or can be opened now (it then stays open for the job).
  bool ready();
  // Sends one byte unchanged; false when the sink cannot take it. After a failure the
  // job's further bytes are refused at once.
  bool send(std::uint8_t byte);
  // Flushes what has been sent.
  void flush();
  std::uint64_t bytes_sent() const { return sent_; }

  // A hardcopy for a printer of the model's needles begins; its bytes are kept for the
  // paper's picture when they go into a regular file.
  void begin_job(PrinterModel model);
  // Ends the hardcopy: closes the sink (a command's exit status other than 0 counts as a
  // failure), takes back what a failed hardcopy added to a file, and writes the PNG.
  JobEnd end_job();

 private:
  enum class Kind { none, file, numbered, command };
  bool open();
  bool open_numbered();
  // Closes the sink; false when buffered bytes could not be written or the command failed.
  bool close();
  std::string picture_name();

  Kind kind_ = Kind::none;
  std::string spec_;
  std::FILE* sink_ = nullptr;
  std::string sink_name_;
  bool regular_ = false;      // the sink is a regular file
  long long start_size_ = 0;  // its size before this job
  bool failed_ = false;       // a byte of this job could not be written
  std::uint64_t sent_ = 0;
  int next_number_ = 1;   // numbered files: the next number to try
  int number_ = 0;        // and the one taken
  int next_picture_ = 1;  // the pictures beside a named file
  bool in_job_ = false;
  PrinterModel model_ = PrinterModel::nine_needles;
  std::vector<std::uint8_t> job_;
};

}  // namespace platform
