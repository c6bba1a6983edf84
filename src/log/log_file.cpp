#include "log/log_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <functional>
#include <system_error>

#include "base/file_lock.h"
#include "base/file_replace.h"

namespace pennant {
namespace {

namespace fs = std::filesystem;
constexpr std::int64_t kLen = static_cast<std::int64_t>(kLogRecordLength);

std::string quoted(const fs::path& p) {
    return "\"" + p.string() + "\"";
}

std::string readOnlyText(const fs::path& log, int error) {
    return "The log " + quoted(log) + " cannot be written (" + FileOps::describe(error) +
           "): it can be viewed and printed, but not changed.";
}

// `what` is a plain literal so that nothing runs between the failing call
// and the read of errno.
[[noreturn]] void fail(const char* what, const fs::path& p, int error) {
    throw LogError(std::string(what) + " " + quoted(p) + " (" + FileOps::describe(error) + ").");
}

// An open that failed: a directory or a special file is no log at all.
[[noreturn]] void failOpen(const fs::path& p, int error) {
    std::string text = "Could not open the log " + quoted(p) + " (" + FileOps::describe(error) + ").";
    if (error == EISDIR || error == kNotPlainFile) throw LogRefused(text);
    throw LogError(text);
}

// No log of this program grows so long; reading one whole could take all
// the memory there is.
void checkNotOversized(std::int64_t len, const fs::path& log) {
    if (recordsInLength(len) > kMaxLogRecords)
        throw LogRefused("The log " + quoted(log) +
                         " holds more than 32,765 bets, the most a log can hold, so it was not read.");
}

bool refusesWriting(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// Opens an existing log; a missing one is LogMissing.
int openExisting(const fs::path& log, OpenMode mode, FileOps& ops) {
    int fd = ops.open(log, mode);
    if (fd >= 0) return fd;
    int error = errno;
    if (error == ENOENT) throw LogMissing("The log " + quoted(log) + " does not exist.");
    if (mode == OpenMode::ReadWrite && refusesWriting(error)) throw LogError(readOnlyText(log, error));
    failOpen(log, error);
}

std::int64_t lengthOf(int fd, const fs::path& log, FileOps& ops) {
    std::int64_t len = ops.size(fd);
    if (len < 0) fail("Could not read the log", log, errno);
    return len;
}

void checkRecordNumber(std::int64_t n, std::int64_t count, const fs::path& log) {
    if (n < 1 || n > count)
        throw LogError("The log " + quoted(log) + " has no line " + std::to_string(n) + "; it holds " +
                       std::to_string(count) + ".");
}

// Record n's bytes as stored at `fd` in a file of `len` bytes: short when
// the file ends early; nullopt, errno set, when they cannot be read.
std::optional<std::string> storedRecord(FileOps& ops, int fd, std::int64_t n, std::int64_t len) {
    std::int64_t offset = (n - 1) * kLen;
    std::string bytes(static_cast<std::size_t>(std::clamp<std::int64_t>(len - offset, 0, kLen)), '\0');
    std::int64_t got = ops.readAt(fd, bytes.data(), bytes.size(), offset);
    if (got < 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(got));
    return bytes;
}

// A record's bytes from the file's bytes, padded when the file ends early.
std::string recordAt(const std::string& all, std::int64_t n) {
    std::size_t offset = static_cast<std::size_t>((n - 1) * kLen);
    std::string bytes = offset < all.size() ? all.substr(offset, kLogRecordLength) : std::string();
    bytes.resize(kLogRecordLength, ' ');
    return bytes;
}

// Puts back what a failed in-place write may have changed; false when that
// failed too. The file then reads as it was, whether or not the disk can
// keep it so.
bool restore(FileOps& ops, int fd, const std::string& old, std::int64_t offset, std::int64_t len) {
    bool written = ops.writeAt(fd, old.data(), old.size(), offset);
    bool cut = ops.truncate(fd, len);
    ops.sync(fd);
    return written && cut;
}

// The failure of a change whose undo failed as well.
[[noreturn]] void unsettled(const char* what, const fs::path& p, int error) {
    throw LogUnsettled(std::string(what) + " " + quoted(p) + " (" + FileOps::describe(error) +
                       "), and the log could not be put back as it was.");
}

constexpr const char* kInUse = "the log is in use by another copy of Pennant95; try again.";

// Releases the log's lock before the descriptor closes.
class LogLock {
public:
    LogLock(FileOps& ops, int fd) : ops_(ops), fd_(fd) {}
    LogLock(const LogLock&) = delete;
    LogLock& operator=(const LogLock&) = delete;
    ~LogLock() { ops_.unlock(fd_); }

private:
    FileOps& ops_;
    int fd_;
};

// Opens the log through `open` and takes its lock, so that two copies of
// the program change it one at a time. A delete by the other copy renames
// a new file over the log while this one waits, so once locked the
// descriptor must still be the log's; otherwise the log is opened again.
// `prefix` starts any message (what was not done, ending ": ").
int openLocked(FileOps& ops, const fs::path& log, const std::function<int()>& open, const std::string& prefix) {
    auto refused = [&](std::string text) {
        if (prefix.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        return LogError(prefix + text);
    };
    auto deadline = ops.now() + kLockPatience;
    for (;;) {
        int fd = open();
        if (!lockPatiently(ops, fd, log, deadline)) {
            int error = errno;
            ops.close(fd);
            if (error == EWOULDBLOCK) throw refused(kInUse);
            throw refused("could not lock the log " + quoted(log) + " (" + FileOps::describe(error) + ").");
        }
        if (ops.names(fd, log)) return fd;
        ops.unlock(fd);
        ops.close(fd);
        if (ops.now() >= deadline) throw refused(kInUse);
    }
}

}  // namespace

std::int64_t recordsInLength(std::int64_t bytes) {
    std::int64_t whole = bytes / kLen, rest = bytes % kLen;
    // 223 is odd, so a rest is never exactly half a record.
    return 2 * rest > kLen ? whole + 1 : whole;
}

std::int64_t countRecords(const fs::path& log, FileOps& ops) {
    FileHandle file(ops, openExisting(log, OpenMode::Read, ops));
    std::int64_t len = lengthOf(file.get(), log, ops);
    checkNotOversized(len, log);
    return recordsInLength(len);
}

void ensureLogExists(const fs::path& log, FileOps& ops) {
    // An existing log is only read here, so a read-only one is as good.
    int fd = ops.open(log, OpenMode::Read);
    if (fd < 0 && errno == ENOENT) fd = ops.open(log, OpenMode::Create);
    if (fd < 0) failOpen(log, errno);
    FileHandle file(ops, fd);
}

std::string readRecordBytes(const fs::path& log, std::int64_t n, FileOps& ops) {
    FileHandle file(ops, openExisting(log, OpenMode::Read, ops));
    std::int64_t len = lengthOf(file.get(), log, ops);
    checkRecordNumber(n, recordsInLength(len), log);
    std::optional<std::string> bytes = storedRecord(ops, file.get(), n, len);
    if (!bytes) fail("Could not read the log", log, errno);
    bytes->resize(kLogRecordLength, ' ');
    return *bytes;
}

LogRecord readRecord(const fs::path& log, std::int64_t n, FileOps& ops) {
    return LogRecord::fromBytes(readRecordBytes(log, n, ops));
}

std::string readLogBytes(const fs::path& log, FileOps& ops) {
    FileHandle file(ops, openExisting(log, OpenMode::Read, ops));
    std::int64_t len = lengthOf(file.get(), log, ops);
    checkNotOversized(len, log);
    std::string all(static_cast<std::size_t>(len), '\0');
    std::int64_t got = ops.readAt(file.get(), all.data(), all.size(), 0);
    if (got < 0) fail("Could not read the log", log, errno);
    all.resize(static_cast<std::size_t>(got));
    return all;
}

std::vector<std::string> readAllRecordBytes(const fs::path& log, FileOps& ops) {
    std::string all = readLogBytes(log, ops);
    std::int64_t count = recordsInLength(static_cast<std::int64_t>(all.size()));
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(count));
    for (std::int64_t n = 1; n <= count; ++n) records.push_back(recordAt(all, n));
    return records;
}

std::vector<LogRecord> readAllRecords(const fs::path& log, FileOps& ops) {
    return recordsOf(readLogBytes(log, ops));
}

std::vector<LogRecord> recordsOf(std::string_view fileBytes) {
    std::size_t count = static_cast<std::size_t>(recordsInLength(static_cast<std::int64_t>(fileBytes.size())));
    std::vector<LogRecord> records;
    records.reserve(count);
    for (std::size_t k = 0; k < count; ++k)
        records.push_back(LogRecord::fromBytes(fileBytes.substr(k * kLogRecordLength, kLogRecordLength)));
    return records;
}

LogRecordReader::LogRecordReader(std::string_view fileBytes)
    : bytes_(fileBytes),
      count_(static_cast<std::size_t>(recordsInLength(static_cast<std::int64_t>(fileBytes.size())))) {}

LogRecordView LogRecordReader::operator[](std::size_t k) {
    std::string_view bytes = bytes_.substr(k * kLogRecordLength, kLogRecordLength);
    if (bytes.size() == kLogRecordLength && isAsciiBytes(bytes)) return LogRecordView::stored(bytes);
    // Windows-1252 text, or a partial last record, which reads padded.
    converted_ = LogRecord::fromBytes(bytes);
    return LogRecordView(converted_);
}

std::int64_t appendRecord(const fs::path& log, const LogRecord& record, FileOps& ops) {
    bool created = false;
    auto open = [&] {
        created = false;
        int fd = ops.open(log, OpenMode::Append);
        if (fd < 0 && errno == ENOENT) {
            fd = ops.open(log, OpenMode::AppendNew);
            created = fd >= 0;
            if (fd < 0 && errno == EEXIST) fd = ops.open(log, OpenMode::Append);
        }
        if (fd < 0) failOpen(log, errno);
        return fd;
    };
    int fd = openLocked(ops, log, open, "");
    FileHandle file(ops, fd);
    LogLock lock(ops, fd);

    // Taken under the lock: no other copy can append between here and the
    // write, which the append mode puts at the end whatever happens.
    std::int64_t len = lengthOf(fd, log, ops);
    std::int64_t whole = (len + kLen - 1) / kLen;
    if (whole >= kMaxLogRecords)
        throw LogFull("The log " + quoted(log) + " holds " + std::to_string(whole) + " bets, the most a log can hold.");

    // Blanks that complete a partial last record, then the new record.
    std::string tail(static_cast<std::size_t>(whole * kLen - len), ' ');
    tail += record.toBytes();
    auto undo = [&](const char* what) {
        int error = errno;
        // A log this add created is gone again either way once removed.
        bool undone = ops.truncate(fd, len);
        if (created) undone = ops.remove(log) || undone;
        if (!undone) unsettled(what, log, error);
        fail(what, log, error);
    };
    if (!ops.writeAt(fd, tail.data(), tail.size(), len)) undo("Could not write to the log");
    if (!ops.sync(fd)) undo("Could not save the log");
    // A new log's name must survive a power cut as well as its bet.
    if (created) syncDirectoryOf(log, ops);
    return whole + 1;
}

void checkLogWritable(const fs::path& log, FileOps& ops) {
    FileHandle file(ops, openExisting(log, OpenMode::ReadWrite, ops));
}

namespace {

// Whether a record's stored bytes (short at the end of the file) read as
// the ones expected; true when nothing is expected.
bool holdsExpected(std::string stored, const std::string_view* expected) {
    if (!expected) return true;
    stored.resize(kLogRecordLength, ' ');
    return stored == *expected;
}

[[noreturn]] void changed(const fs::path& log) {
    throw LogChanged("The log " + quoted(log) + " has changed since the line was read; nothing was changed.");
}

void replaceChecked(const fs::path& log, std::int64_t n, const std::string_view* expected, const LogRecord& record,
                    FileOps& ops) {
    int fd = openLocked(
        ops, log, [&] { return openExisting(log, OpenMode::ReadWrite, ops); }, "");
    FileHandle file(ops, fd);
    LogLock lock(ops, fd);
    std::int64_t len = lengthOf(fd, log, ops);
    if (expected && (n < 1 || n > recordsInLength(len))) changed(log);
    checkRecordNumber(n, recordsInLength(len), log);

    std::int64_t offset = (n - 1) * kLen;
    std::optional<std::string> stored = storedRecord(ops, fd, n, len);
    if (!stored) fail("Could not read the log", log, errno);
    const std::string& old = *stored;
    if (!holdsExpected(old, expected)) changed(log);

    std::string bytes = record.toBytes();
    if (!ops.writeAt(fd, bytes.data(), bytes.size(), offset)) {
        int error = errno;
        if (!restore(ops, fd, old, offset, len)) unsettled("Could not write to the log", log, error);
        fail("Could not write to the log", log, error);
    }
    if (!ops.sync(fd)) {
        int error = errno;
        if (!restore(ops, fd, old, offset, len)) unsettled("Could not save the log", log, error);
        fail("Could not save the log", log, error);
    }
}

}  // namespace

void replaceRecord(const fs::path& log, std::int64_t n, const LogRecord& record, FileOps& ops) {
    replaceChecked(log, n, nullptr, record, ops);
}

void replaceRecord(const fs::path& log, std::int64_t n, std::string_view expected, const LogRecord& record,
                   FileOps& ops) {
    replaceChecked(log, n, &expected, record, ops);
}

fs::path scratchPathFor(const fs::path& log) {
    return log.parent_path() / kScratchName;
}

namespace {

const std::string kNotDeleted = "The line was not deleted: ";

[[noreturn]] void notDeleted(const char* what, const fs::path& p, int error) {
    throw LogError(kNotDeleted + what + " " + quoted(p) + " (" + FileOps::describe(error) + ").");
}

// Copies bytes [from, to) of the log to the scratch file at `at`, in large
// blocks: the cost of a delete is about one copy of the file.
bool copyRange(FileOps& ops, int in, const fs::path& log, int out, std::int64_t from, std::int64_t to,
               std::int64_t at) {
    constexpr std::int64_t kBlock = 1 << 20;
    std::string buffer(static_cast<std::size_t>(std::min(kBlock, std::max<std::int64_t>(to - from, 0))), '\0');
    for (std::int64_t pos = from; pos < to;) {
        std::size_t n = static_cast<std::size_t>(std::min(kBlock, to - pos));
        std::int64_t got = ops.readAt(in, buffer.data(), n, pos);
        if (got < 0) notDeleted("could not read the log", log, errno);
        if (got != static_cast<std::int64_t>(n)) notDeleted("could not read the log", log, EIO);
        if (!ops.writeAt(out, buffer.data(), n, at + (pos - from))) return false;
        pos += static_cast<std::int64_t>(n);
    }
    return true;
}

// The log itself, not a link to it, is what the rename must replace.
fs::path realPath(const fs::path& log) {
    std::error_code ec;
    if (!fs::is_symlink(log, ec)) return log;
    fs::path real = fs::canonical(log, ec);
    return ec ? log : real;
}

// A scratch file found beside the log was left by an interrupted delete and
// may be the only copy of some log: it is moved aside under a free name,
// never overwritten, and the delete goes on. Returns where it went.
std::optional<fs::path> moveAsideScratch(const fs::path& scratch, FileOps& ops) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(scratch, ec))) return std::nullopt;
    for (int k = 1; k <= 1000; ++k) {
        fs::path aside = scratch;
        aside += "." + std::to_string(k);
        // Claimed exclusively first, so no file of that name is replaced.
        int fd = ops.open(aside, OpenMode::CreateNew);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) notDeleted("could not move aside the earlier scratch file", scratch, errno);
        ops.close(fd);
        if (!ops.rename(scratch, aside)) {
            int error = errno;
            ops.remove(aside);
            notDeleted("could not move aside the earlier scratch file", scratch, error);
        }
        return aside;
    }
    notDeleted("could not move aside the earlier scratch file", scratch, EEXIST);
}

[[noreturn]] void notDeletedFor(const ReplaceFailure& failure, const fs::path& scratchPath, const fs::path& target);

std::optional<fs::path> deleteChecked(const fs::path& log, std::int64_t n, const std::string_view* expected,
                                      FileOps& ops) {
    fs::path target = realPath(log);
    // Opened for writing, though only read: the rename below would replace
    // a log its owner made read-only.
    auto open = [&] {
        int fd = ops.open(target, OpenMode::ReadWrite);
        if (fd >= 0) return fd;
        int error = errno;
        if (error == ENOENT) throw LogMissing(kNotDeleted + "the log " + quoted(target) + " does not exist.");
        if (refusesWriting(error)) throw LogError(kNotDeleted + readOnlyText(target, error));
        notDeleted("could not open the log", target, error);
    };
    // Held through the rename: a copy waiting to append then finds its
    // descriptor on the old file and opens the new one.
    int logFd = openLocked(ops, target, open, kNotDeleted);
    FileHandle logFile(ops, logFd);
    LogLock lock(ops, logFd);
    std::int64_t len = ops.size(logFd);
    if (len < 0) notDeleted("could not read the log", target, errno);
    std::int64_t count = recordsInLength(len);
    if (expected && (n < 1 || n > count)) changed(target);
    if (n < 1 || n > count)
        throw LogError(kNotDeleted + "the log " + quoted(target) + " has no line " + std::to_string(n) + ".");
    if (expected) {
        std::optional<std::string> stored = storedRecord(ops, logFd, n, len);
        if (!stored) notDeleted("could not read the log", target, errno);
        if (!holdsExpected(*stored, expected)) changed(target);
    }

    fs::path scratchPath = scratchPathFor(target);
    // Every log of a folder shares its scratch name: a delete in another
    // log of the folder must not take this scratch file for a leftover.
    DirectoryLock folder(ops, scratchPath.parent_path());
    if (!folder.taken())
        throw LogError(kNotDeleted + "the folder of the log is in use by another copy of Pennant95; try again.");
    std::optional<fs::path> movedAside = moveAsideScratch(scratchPath, ops);
    std::int64_t cut = (n - 1) * kLen, resume = std::min(n * kLen, len);
    auto copy = [&](int out) {
        return copyRange(ops, logFd, target, out, 0, cut, 0) && copyRange(ops, logFd, target, out, resume, len, cut);
    };
    std::optional<ReplaceFailure> failure = atomicReplace(target, copy, {scratchPath, logFd}, ops);
    if (!failure) return movedAside;
    try {
        notDeletedFor(*failure, scratchPath, target);
    } catch (const LogError& e) {
        if (!movedAside) throw;
        throw LogError(std::string(e.what()) + " " + movedText(scratchPath, *movedAside));
    }
}

}  // namespace

std::optional<fs::path> deleteRecord(const fs::path& log, std::int64_t n, FileOps& ops) {
    return deleteChecked(log, n, nullptr, ops);
}

std::optional<fs::path> deleteRecord(const fs::path& log, std::int64_t n, std::string_view expected, FileOps& ops) {
    return deleteChecked(log, n, &expected, ops);
}

std::string movedText(const fs::path& scratch, const fs::path& movedTo) {
    return "An earlier delete left the scratch file " + quoted(scratch) +
           " behind; it may hold a copy of a log, and was moved to " + quoted(movedTo) + ".";
}

namespace {

[[noreturn]] void notDeletedFor(const ReplaceFailure& failure, const fs::path& scratchPath, const fs::path& target) {
    switch (failure.step) {
        case ReplaceStep::CreateScratch:
            // It may be the only copy of some log, left by an interrupted
            // delete: never overwrite it.
            if (failure.error == EEXIST)
                throw LogError(kNotDeleted + "the file " + quoted(scratchPath) +
                               " already exists and may hold a log. Move or rename it, then try again.");
            notDeleted("could not create the scratch file", scratchPath, failure.error);
        case ReplaceStep::Write:
            notDeleted("could not write the scratch file", scratchPath, failure.error);
        case ReplaceStep::Sync:
        case ReplaceStep::Close:
            notDeleted("could not save the scratch file", scratchPath, failure.error);
        case ReplaceStep::Rename:
            break;
    }
    notDeleted("could not replace the log", target, failure.error);
}

}  // namespace

}  // namespace pennant
