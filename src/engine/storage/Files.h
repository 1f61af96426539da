#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zark::engine {

// The suffix of the temporary files that atomic writes leave behind when the
// process dies mid-write; start-up removes them.
inline constexpr const char* kTempSuffix = ".zbtmp";

// Replaces the file at `path` with `bytes` so that a crash at any moment
// leaves either the old or the new content whole: a temporary file in the
// same folder is written, checked, fsynced and renamed into place, and the
// folder is fsynced. Returns an error text, or nothing on success.
std::optional<std::string> WriteFileAtomic(const std::string& path, const std::string& bytes);

struct ReadResult {
  std::optional<std::string> bytes;
  std::string error;  // set when bytes is empty
};
// Reads a whole file, refusing one larger than `maxBytes`.
ReadResult ReadFile(const std::string& path, size_t maxBytes);

// Appends text to a file, creating it and its folders if needed.
std::optional<std::string> AppendToFile(const std::string& path, const std::string& text);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// Why `name` (read from a file) cannot name one folder inside another: a
// separator, "..", a NUL or other control character, or more bytes than a
// file name may have. Nothing when it can; the empty name is the folder itself.
std::optional<std::string> FolderNameProblem(const std::string& name);

// Removes the temporary files of interrupted atomic writes from a folder.
void RemoveStaleTempFiles(const std::string& folder);

// A name beside `path` that no file has yet: path + "." + tag + "-" + time,
// with a counter added when needed.
std::string FreeSiblingName(const std::string& path, const std::string& tag);

}  // namespace zark::engine
