#include "base/file_replace.h"

#include <cerrno>
#include <random>

#include "base/file_lock.h"

namespace pennant {
namespace fs = std::filesystem;

namespace {

// A scratch name beside the target that no other file has: created
// exclusively, so an existing file of that name is never overwritten.
int createFreshScratch(const fs::path& target, fs::path& scratch, FileOps& ops) {
    std::random_device seed;
    std::mt19937 gen(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        scratch = target;
        scratch += ".tmp" + std::to_string(gen() % 1000000);
        int fd = ops.open(scratch, OpenMode::CreateNew);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The scratch file while it is written: removed again unless it has become
// the target, whichever way the replace ends.
class Scratch {
public:
    Scratch(FileOps& ops, fs::path path, int fd) : ops_(ops), path_(std::move(path)), fd_(fd) {}
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        if (renamed_) return;
        if (fd_ >= 0) ops_.close(fd_);
        int saved = errno;  // the caller reports the error that ended the replace
        ops_.remove(path_);
        errno = saved;
    }
    int fd() const { return fd_; }
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ops_.close(fd);
    }
    void renamed() { renamed_ = true; }

private:
    FileOps& ops_;
    fs::path path_;
    int fd_;
    bool renamed_ = false;
};

}  // namespace

FileRead readSmallFile(const fs::path& path, std::int64_t limit, FileOps& ops) {
    FileHandle file(ops, ops.open(path, OpenMode::Read));
    if (file.get() < 0) return {std::nullopt, errno};
    std::int64_t len = ops.size(file.get());
    if (len < 0) return {std::nullopt, errno};
    if (len > limit) return {std::nullopt, EFBIG};
    std::string bytes(static_cast<std::size_t>(len), '\0');
    std::int64_t got = ops.readAt(file.get(), bytes.data(), bytes.size(), 0);
    if (got < 0) return {std::nullopt, errno};
    bytes.resize(static_cast<std::size_t>(got));
    return {std::move(bytes), 0};
}

std::optional<std::string> readFileBytes(const fs::path& path, std::int64_t limit, FileOps& ops) {
    return readSmallFile(path, limit, ops).bytes;
}

void syncDirectoryOf(const fs::path& file, FileOps& ops) {
    fs::path dir = file.parent_path();
    int fd = ops.open(dir.empty() ? fs::path(".") : dir, OpenMode::Directory);
    if (fd < 0) return;
    ops.sync(fd);
    ops.close(fd);
}

std::optional<ReplaceFailure> atomicReplace(const fs::path& target, const std::function<bool(int)>& write,
                                            const ReplaceOptions& options, FileOps& ops) {
    fs::path scratchPath = options.scratch;
    int fd =
        scratchPath.empty() ? createFreshScratch(target, scratchPath, ops) : ops.open(scratchPath, OpenMode::CreateNew);
    if (fd < 0) return ReplaceFailure{ReplaceStep::CreateScratch, errno ? errno : EEXIST, scratchPath};
    Scratch scratch(ops, scratchPath, fd);
    // A copy that reads like the file it replaces; not worth failing for.
    if (options.permissionsFrom >= 0) ops.copyPermissions(fd, options.permissionsFrom);

    auto failed = [&](ReplaceStep step, const fs::path& file) {
        return ReplaceFailure{step, errno ? errno : EIO, file};
    };
    errno = 0;
    if (!write(fd)) return failed(ReplaceStep::Write, scratchPath);
    if (!ops.sync(fd)) return failed(ReplaceStep::Sync, scratchPath);
    if (!scratch.close()) return failed(ReplaceStep::Close, scratchPath);
    if (!ops.rename(scratchPath, target)) return failed(ReplaceStep::Rename, target);
    scratch.renamed();
    // The target now holds the new content whatever happens here; syncing
    // the directory only makes the new entry survive a power cut.
    syncDirectoryOf(target, ops);
    return std::nullopt;
}

std::optional<std::string> replaceFile(const fs::path& path, std::string_view bytes, FileOps& ops) {
    // A link the user made stays a link: the file it names is replaced.
    fs::path target = path;
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        fs::path real = fs::canonical(path, ec);
        if (!ec) target = real;
    }
    // One scratch name per file: a save killed part-way leaves at most one,
    // and the next save replaces it.
    fs::path scratch = target;
    scratch += ".tmp";
    // Another copy saving the same file at the same moment must not take
    // this scratch file for a leftover, nor this one remove its own.
    DirectoryLock folder(ops, target.parent_path());
    if (!folder.taken()) return std::string("the folder is in use by another copy of Pennant95");
    ops.remove(scratch);
    // The new file keeps the permissions the user gave the old one.
    FileHandle old(ops, ops.open(target, OpenMode::Read));
    auto failure = atomicReplace(
        target, [&](int fd) { return ops.writeAt(fd, bytes.data(), bytes.size(), 0); }, {scratch, old.get()}, ops);
    if (!failure) return std::nullopt;
    return FileOps::describe(failure->error);
}

}  // namespace pennant
