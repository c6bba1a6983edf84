// Whole-file reading, and the one way any file of the program is replaced:
// a scratch file in the target's directory is written and synced, renamed
// over the target, and the directory is synced, so the target is always
// either the old file or the complete new one, even after a power cut.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_ops.h"

namespace pennant {

// The most a settings file or a slip can hold: theirs are a few hundred
// bytes, and anything far longer is some other file.
inline constexpr std::int64_t kSmallFileLimit = 1 << 20;

// A small file read whole: its bytes, or the errno that stopped the read
// (ENOENT when it is missing, EFBIG when it is longer than the limit).
struct FileRead {
    std::optional<std::string> bytes;
    int error = 0;
};
FileRead readSmallFile(const std::filesystem::path& path, std::int64_t limit = kSmallFileLimit,
                       FileOps& ops = systemFileOps());

// The file's bytes, or nullopt when it is missing, cannot be read, is no
// plain file (never waiting on a pipe) or is longer than `limit`.
std::optional<std::string> readFileBytes(const std::filesystem::path& path, std::int64_t limit = kSmallFileLimit,
                                         FileOps& ops = systemFileOps());

enum class ReplaceStep { CreateScratch, Write, Sync, Close, Rename };

struct ReplaceFailure {
    ReplaceStep step;
    int error;                   // errno of the step that failed
    std::filesystem::path file;  // the scratch file, or the target for Rename
};

struct ReplaceOptions {
    // The scratch file to create (never overwriting one that exists); empty
    // for a fresh name beside the target.
    std::filesystem::path scratch;
    // A descriptor whose permission bits the new file takes, or -1.
    int permissionsFrom = -1;
};

// Writes the new content through `write` (given the scratch file's
// descriptor; false means it failed with errno set, and it may throw its
// own error instead), then syncs, closes and renames the scratch file over
// `target` and syncs the directory. On any failure the scratch file is
// removed and the target is as it was.
std::optional<ReplaceFailure> atomicReplace(const std::filesystem::path& target, const std::function<bool(int)>& write,
                                            const ReplaceOptions& options = {}, FileOps& ops = systemFileOps());

// atomicReplace with these bytes as the content. Returns nullopt on
// success, otherwise the reason in words for a message box.
std::optional<std::string> replaceFile(const std::filesystem::path& path, std::string_view bytes,
                                       FileOps& ops = systemFileOps());

// Syncs the directory that holds `file`, so a new or renamed entry
// survives a power cut. A directory that cannot be synced is left as the
// file system keeps it.
void syncDirectoryOf(const std::filesystem::path& file, FileOps& ops = systemFileOps());

}  // namespace pennant
