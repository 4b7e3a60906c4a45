/*
 * Renders the emulated screen as UTF-8 text or hex attributes and puts such dumps, or PNG
 * pictures, into files. check_writable looks at a target ahead of time; write_dump and
 * write_png_dump later take one of two routes. Standard output and existing targets that are not
 * regular files are written in place, the rest goes through replace(), which fills a temporary
 * file in the same folder and renames it over the target. System call failures are kept as errno
 * values until cannot_write turns them into one German line.
 */
#include "frontend/headless/dumps.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/cp437.hpp"

namespace frontend::headless {

std::string screen_text(const platform::Video& video) {
  std::string out;
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int col = 1; col <= platform::kColumns; ++col) {
      std::uint8_t ch = video.text().at(row, col).ch;
      // A printed character wins over a label in the same cell. Label code 0 means there is none,
      // and the blank then stays, which keeps the columns aligned.
      if (ch == ' ' && video.label(row, col).ch != 0) ch = video.label(row, col).ch;
      platform::cp437::append_utf8(out, platform::cp437::to_unicode(ch));
    }
    out += '\n';
  }
  return out;
}

std::string screen_attributes(const platform::Video& video) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // Two digits per cell and a line feed per row: 25 * (80 * 2 + 1) = 4025 bytes.
  out.reserve(platform::kRows * (platform::kColumns * 2 + 1));
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int col = 1; col <= platform::kColumns; ++col) {
      const std::uint8_t a = video.text().at(row, col).attr;
      out += kHex[a >> 4];
      out += kHex[a & 15];
    }
    out += '\n';
  }
  return out;
}

std::string file_error_text(int error_number) {
  struct Text {
    int number;
    const char* text;
  };
  static constexpr Text kTexts[] = {
      {ENOENT, "gibt es nicht"},
      {ENOTDIR, "ein Teil des Pfades ist kein Verzeichnis"},
      {EISDIR, "ist ein Verzeichnis"},
      {EACCES, "keine Berechtigung"},
      {EPERM, "keine Berechtigung"},
      {EROFS, "nur lesbares Dateisystem"},
      {ENOSPC, "der Datenträger ist voll"},
      {EDQUOT, "das Kontingent ist erschöpft"},
      {EFBIG, "die Datei wird zu groß"},
      {ENAMETOOLONG, "der Name ist zu lang"},
      {ELOOP, "zu viele symbolische Verweise"},
      {EIO, "Ein-/Ausgabefehler"},
  };
  // A number without an entry falls through to the C library's own wording.
  for (const Text& t : kTexts)
    if (t.number == error_number) return t.text;
  return std::strerror(error_number);
}

namespace {

// "a/b.txt" gives "a" and "b.txt" gives ".". "/b.txt" needs its own case, since cutting at the
// slash would leave an empty name instead of the root.
std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string cannot_write(const std::string& path, int error_number) {
  return "kann " + path + " nicht schreiben: " + file_error_text(error_number);
}

// The file a replacement goes to: a symbolic link is followed, so the file it names is
// replaced and the link stays.
std::string replaced_file(const std::string& path) {
  struct stat st {};
  // lstat looks at the link itself; stat would follow it and never report a link.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  // realpath allocates the result, so it is copied and then freed here.
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;
  std::string out(real);
  std::free(real);
  return out;
}

// Whether the file is written in place: standard output, and what is there but is no
// regular file (a terminal, a pipe, /dev/null) cannot be replaced by renaming.
bool written_in_place(const std::string& path) {
  if (path == "-") return true;
  struct stat st {};
  // A path that does not exist fails stat and so counts as replaceable; replace() then creates it.
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// A new file beside `target`, open for writing; -1 with errno set when none can be made.
int temporary_beside(const std::string& target, std::string& temporary) {
  const std::size_t slash = target.rfind('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  // For "out/a.png" the pattern is "out/.a.png.XXXXXX". mkstemp overwrites the X's in the string
  // itself, which is how the caller learns the name. The folder must be the target's, because
  // rename cannot cross file systems.
  temporary = folder + "." + name + ".XXXXXX";
  return ::mkstemp(temporary.data());
}

// The mode a new file gets from open(): 0666 less the umask; an existing file keeps its own.
mode_t mode_for(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  // The umask can only be read by setting it, so it is put back at once. With 022 a new file gets
  // 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than offered, so the loop goes on from `done`. EINTR is no
    // failure: the handlers of catch_ending_signals are installed without SA_RESTART and can
    // interrupt a write.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes the new file with `fill` (which gets its open descriptor and its name, and
// leaves errno set when it fails), then renames it over the target.
template <typename Fill>
bool replace(const std::string& path, std::string& error, Fill fill) {
  const std::string target = replaced_file(path);
  std::string temporary;
  const int fd = temporary_beside(target, temporary);
  if (fd < 0) {
    error = cannot_write(path, errno);
    return false;
  }
  errno = 0;
  // mkstemp creates the file with mode 0600, hence the fchmod. fsync comes before the rename so
  // that the target's name does not pass to data still on its way to disk. The chain stops at the
  // first step that fails.
  bool ok = ::fchmod(fd, mode_for(target)) == 0 && fill(fd, temporary) && ::fsync(fd) == 0;
  // Taken before close and unlink can change errno.
  int failure = errno != 0 ? errno : EIO;
  // The descriptor is closed in either case, but an error here counts only if nothing failed
  // earlier, so the first cause is the one reported.
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    if (error.empty()) error = cannot_write(path, failure);
  }
  return ok;
}

}  // namespace

bool check_writable(const std::string& path, FileUse use, std::string& error) {
  if (path == "-") return true;
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    error = cannot_write(path, EISDIR);
    return false;
  }
  if (exists && ::access(path.c_str(), W_OK) != 0) {
    error = cannot_write(path, errno);
    return false;
  }
  // Appending or writing in place creates no new name, so the folder's permissions do not matter.
  // A regular file to be replaced goes on to the folder checks even though it exists.
  if (exists && (use == FileUse::appended || !S_ISREG(st.st_mode))) return true;
  // The link is followed as in replace(), so the folder checked is the one that will hold the
  // temporary file.
  const std::string folder = folder_of(replaced_file(path));
  struct stat fst {};
  if (::stat(folder.c_str(), &fst) != 0) {
    error = "kann " + path + " nicht schreiben: das Verzeichnis " + folder + " gibt es nicht";
    return false;
  }
  if (!S_ISDIR(fst.st_mode)) {
    error = cannot_write(path, ENOTDIR);
    return false;
  }
  // Making and renaming an entry needs both write and search permission on the folder.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    error = "kann " + path + " nicht schreiben: keine Berechtigung im Verzeichnis " + folder;
    return false;
  }
  return true;
}

bool write_dump(const std::string& path, const std::string& text, std::string& error) {
  if (written_in_place(path)) {
    const bool out = path == "-";
    // There is no O_CREAT because written_in_place has just found the path to exist.
    const int fd = out ? STDOUT_FILENO : ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
      error = cannot_write(path, errno);
      return false;
    }
    // Text still in stdio's buffer must go out before the direct write to the descriptor, or the
    // order would be reversed.
    if (out) std::fflush(stdout);
    bool ok = write_all(fd, text);
    int failure = errno;
    if (!out && ::close(fd) != 0 && ok) {
      ok = false;
      failure = errno;
    }
    if (!ok) error = cannot_write(path == "-" ? "die Standardausgabe" : path, failure);
    return ok;
  }
  return replace(path, error, [&](int fd, const std::string&) { return write_all(fd, text); });
}

bool write_png_dump(const std::string& path, const platform::Image& image, std::string& error) {
  std::string why;
  if (written_in_place(path)) {
    errno = 0;
    if (platform::write_png(image, path == "-" ? "/dev/stdout" : path, why)) return true;
    error = cannot_write(path == "-" ? "die Standardausgabe" : path, errno != 0 ? errno : EIO);
    return false;
  }
  // write_png works by file name, so the descriptor is ignored here; replace() still needs it for
  // fchmod, fsync and close.
  return replace(path, error, [&](int, const std::string& temporary) {
    return platform::write_png(image, temporary, why);
  });
}

}  // namespace frontend::headless
