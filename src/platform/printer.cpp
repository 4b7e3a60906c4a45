#include "platform/printer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

std::string numbered(const std::string& stem, int n, const char* ext) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", n);
  return stem + digits + ext;
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// A new file, never one that is there already (O_EXCL: no other program can slip a file
// in between the test and the creation).
std::FILE* create_new(const std::string& path, int& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = errno;
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, "wb");
  if (f == nullptr) {
    error = errno;
    ::close(fd);
    ::unlink(path.c_str());
  }
  return f;
}

// The name of a picture beside a named file: its name without the extension.
std::string picture_stem(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  const std::size_t dot = file.rfind('.');
  const bool has_ext =
      dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
  return (has_ext ? file.substr(0, dot) : file) + "-";
}

}  // namespace

Printer::~Printer() { close(); }

void Printer::attach(std::string spec) {
  close();
  spec_ = std::move(spec);
  kind_ = spec_.empty() ? Kind::none : spec_.front() == '|' ? Kind::command : Kind::file;
  failed_ = false;
  next_picture_ = 1;
}

void Printer::attach_numbered(std::string folder) {
  close();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  spec_ = std::move(folder);
  kind_ = Kind::numbered;
  failed_ = false;
  next_number_ = 1;
}

bool Printer::open_numbered() {
  const std::string stem = spec_ + "RECHNIKA-";
  for (int n = next_number_; n < 100000; ++n) {
    // A number whose picture is taken is skipped too, so that the pair keeps its number.
    if (exists(numbered(stem, n, ".png"))) continue;
    const std::string path = numbered(stem, n, ".PRN");
    int error = 0;
    sink_ = create_new(path, error);
    if (sink_ != nullptr) {
      sink_name_ = path;
      number_ = n;
      next_number_ = n + 1;
      regular_ = true;
      start_size_ = 0;
      return true;
    }
    if (error != EEXIST) return false;
  }
  return false;
}

bool Printer::open() {
  if (sink_ != nullptr) return true;
  if (failed_) return false;
  regular_ = false;
  switch (kind_) {
    case Kind::none: return false;
    case Kind::numbered: return open_numbered();
    case Kind::command:
      // Running the command is the job of this option: the user names it on the command
      // line to pipe the printer's bytes into it, once for every hardcopy.
      // A command that ends before it has read everything must not end the program: its
      // pipe then fails the write instead.
      std::signal(SIGPIPE, SIG_IGN);
      sink_ = ::popen(spec_.c_str() + 1, "w");
      sink_name_ = spec_.substr(1);
      return sink_ != nullptr;
    case Kind::file: {
      const int fd = ::open(spec_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
      if (fd < 0) return false;
      struct stat st {};
      if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        regular_ = true;
        start_size_ = static_cast<long long>(st.st_size);
      }
      sink_ = ::fdopen(fd, "ab");
      if (sink_ == nullptr) {
        ::close(fd);
        return false;
      }
      sink_name_ = spec_;
      return true;
    }
  }
  return false;
}

bool Printer::close() {
  if (sink_ == nullptr) return true;
  bool ok = std::fflush(sink_) == 0 && std::ferror(sink_) == 0 && !failed_;
  if (kind_ == Kind::command) {
    const int status = ::pclose(sink_);
    ok = ok && status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  } else {
    // What a failed hardcopy added to a file is taken back (where the file lets it be
    // cut; the failure is reported either way); a new numbered file goes entirely.
    if (!ok && regular_ && kind_ == Kind::file &&
        ::ftruncate(::fileno(sink_), static_cast<off_t>(start_size_)) != 0)
      ok = false;
    if (std::fclose(sink_) != 0) ok = false;
    if (!ok && kind_ == Kind::numbered) ::unlink(sink_name_.c_str());
  }
  sink_ = nullptr;
  return ok;
}

bool Printer::ready() {
  if (sink_ == nullptr) failed_ = false;  // every status test tries the sink afresh
  return open();
}

bool Printer::send(std::uint8_t byte) {
  if (!open()) {
    failed_ = true;
    return false;
  }
  if (std::fputc(byte, sink_) == EOF) {
    failed_ = true;
    return false;
  }
  ++sent_;
  if (in_job_ && regular_) job_.push_back(byte);
  return true;
}

void Printer::flush() {
  if (sink_ != nullptr && std::fflush(sink_) != 0) failed_ = true;
}

void Printer::begin_job(PrinterModel model) {
  in_job_ = true;
  model_ = model;
  job_.clear();
}

std::string Printer::picture_name() {
  if (kind_ == Kind::numbered) return numbered(spec_ + "RECHNIKA-", number_, ".png");
  const std::string stem = picture_stem(spec_);
  while (next_picture_ < 100000 && exists(numbered(stem, next_picture_, ".png"))) ++next_picture_;
  return numbered(stem, next_picture_++, ".png");
}

JobEnd Printer::end_job() {
  JobEnd end;
  const bool was_open = sink_ != nullptr;
  const bool regular = regular_;
  end.where = sink_name_;
  end.printed = was_open;
  end.ok = close() || !was_open;
  if (!was_open && failed_) end.ok = false;
  failed_ = false;
  in_job_ = false;
  if (end.ok && end.printed && regular && !job_.empty()) {
    std::string path = picture_name();
    int error = 0;
    std::FILE* f = create_new(path, error);
    if (f == nullptr) {
      end.picture_error = path + ": " + std::strerror(error);
    } else {
      std::string why;
      bool written = false;
      try {
        written = write_paper_png(read_paper(job_, model_), f, why);
      } catch (const std::exception& e) {
        why = e.what();
      }
      if (std::fclose(f) != 0 && written) {
        written = false;
        why = std::strerror(errno);
      }
      if (written) {
        end.picture = path;
      } else {
        ::unlink(path.c_str());
        end.picture_error = path + ": " + why;
      }
    }
  }
  job_.clear();
  job_.shrink_to_fit();
  return end;
}

}  // namespace platform
