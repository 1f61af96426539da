/*
 * Replaces, appends, reads, probes and tidies files, mostly handing failures back as error text
 * for the caller to log or show. An atomic write works on a sibling named with kTempSuffix, and
 * the clean-up finds leftovers by that same suffix, so the two must keep sharing the constant.
 * Helpers that build text from errno must run right after the failed call.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/core/UtcTime.h"

namespace zark::engine {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// One write call may take only part of the bytes, so the loop goes on from where it stopped. A
// signal (EINTR) means try again; a result of 0 counts as failure, as retrying might never end.
// Empty content succeeds without a write.
bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A rename changes the folder, not the file, so the folder needs its own fsync before the new name
// is sure to survive a crash.
std::optional<std::string> SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return ErrnoText("cannot open folder", folder);
  int rc = ::fsync(fd);
  ::close(fd);
  if (rc != 0) return ErrnoText("cannot sync folder", folder);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteFileAtomic(const std::string& path, const std::string& bytes) {
  fs::path target(path);
  // A bare name such as "a.json" has no parent path; its folder is the current one.
  std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  std::string temp = path + kTempSuffix;

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return ErrnoText("cannot create", temp);
  if (!WriteAll(fd, bytes)) {
    // The text is built before close and unlink, since either may change errno.
    auto error = ErrnoText("cannot write", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return error;
  }
  // The bytes must reach the disk before the rename, or a crash could leave the final name on
  // incomplete content.
  if (::fsync(fd) != 0) {
    auto error = ErrnoText("cannot sync", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return error;
  }
  if (::close(fd) != 0) {
    auto error = ErrnoText("cannot close", temp);
    ::unlink(temp.c_str());
    return error;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    auto error = ErrnoText("cannot rename into place", path);
    ::unlink(temp.c_str());
    return error;
  }
  // The new content is already in place here, so an error means only that it may not outlast a
  // crash.
  return SyncFolder(folder);
}

ReadResult ReadFile(const std::string& path, size_t maxBytes) {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec) return {std::nullopt, "cannot read " + path + ": " + ec.message()};
  // Checked before the buffer is allocated; a file of exactly maxBytes passes.
  if (size > maxBytes) {
    return {std::nullopt,
            path + " is " + std::to_string(size) + " bytes, over the limit of " + std::to_string(maxBytes)};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, "cannot open " + path};
  std::string bytes(static_cast<size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  if (static_cast<size_t>(in.gcount()) != size) return {std::nullopt, "short read of " + path};
  return {std::move(bytes), {}};
}

std::optional<std::string> AppendToFile(const std::string& path, const std::string& text) {
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) return "cannot open " + path + " for appending";
  out << text;
  // Pushes buffered text out so that a full disk shows in the check below.
  out.flush();
  if (!out) return "cannot append to " + path;
  return std::nullopt;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool FolderExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::optional<std::string> FolderNameProblem(const std::string& name) {
  if (name.size() > NAME_MAX) return "it is " + std::to_string(name.size()) + " bytes long";
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return "it holds a separator";
  if (name.find("..") != std::string::npos) return "it holds \"..\"";
  for (const char c : name) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
    // count as control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "it holds a control character";
  }
  return std::nullopt;
}

void RemoveStaleTempFiles(const std::string& folder) {
  std::error_code ec;
  const std::string suffix = kTempSuffix;
  // The error_code forms throughout: a folder that vanishes mid-walk ends the walk, not the game.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code removeError;
    // A file named just ".zbtmp" stays. The separate error_code keeps one failed removal from
    // ending the walk.
    if (name.size() > suffix.size() && name.ends_with(suffix) && it->is_regular_file(removeError)) {
      fs::remove(it->path(), removeError);
    }
  }
}

std::string FreeSiblingName(const std::string& path, const std::string& tag) {
  std::string base = path + "." + tag + "-" + FormatUtc(std::time(nullptr), "%Y%m%d-%H%M%S");
  std::string name = base;
  std::error_code ec;
  // A taken name gets "-2", then "-3". Nothing is created, so the name is free only until someone
  // else uses it.
  for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace zark::engine
