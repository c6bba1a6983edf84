// The one place the log touches the operating system's file calls: the
// standard library has no way to sync a file or a directory to the disk.
#include "base/file_ops.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

namespace pennant {

int FileOps::open(const std::filesystem::path& path, OpenMode mode) {
    int flags = O_CLOEXEC;
    switch (mode) {
        case OpenMode::Read:
            flags |= O_RDONLY;
            break;
        case OpenMode::ReadWrite:
            flags |= O_RDWR;
            break;
        case OpenMode::Create:
            flags |= O_RDWR | O_CREAT;
            break;
        case OpenMode::CreateNew:
            flags |= O_WRONLY | O_CREAT | O_EXCL;
            break;
        case OpenMode::Directory:
            flags |= O_RDONLY | O_DIRECTORY;
            break;
        case OpenMode::Append:
            flags |= O_RDWR | O_APPEND;
            break;
        case OpenMode::AppendNew:
            flags |= O_RDWR | O_APPEND | O_CREAT | O_EXCL;
            break;
    }
    if (mode != OpenMode::Directory) {
        // Checked before the open: opening a pipe for reading waits until a
        // writer comes, and a device is no file at all.
        struct stat st;
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            errno = S_ISDIR(st.st_mode) ? EISDIR : kNotPlainFile;
            return -1;
        }
        // And the open itself never waits, in case the name changed since.
        flags |= O_NONBLOCK;
    }
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == EWOULDBLOCK && (flags & O_NONBLOCK) != 0) {
        // A plain file another program holds a lease on: wait for the lease
        // to be broken, as an ordinary open does.
        do {
            fd = ::open(path.c_str(), flags & ~O_NONBLOCK, 0666);
        } while (fd < 0 && errno == EINTR);
    }
    if (fd < 0 && errno == ENXIO) errno = kNotPlainFile;  // a pipe nobody reads, a device that is not there
    if (fd >= 0 && mode != OpenMode::Directory) {
        // What was opened must be a plain file; the check before the open
        // only spares a device the open.
        struct stat st;
        bool known = ::fstat(fd, &st) == 0;
        int error = 0;
        if (known && !S_ISREG(st.st_mode)) error = S_ISDIR(st.st_mode) ? EISDIR : kNotPlainFile;
        // A plain file is read and written in the ordinary, blocking way.
        if (error == 0 && (!known || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)) error = errno;
        if (error != 0) {
            ::close(fd);
            errno = error;
            return -1;
        }
    }
    return fd;
}

bool FileOps::close(int fd) {
    return ::close(fd) == 0;
}

std::int64_t FileOps::size(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return -1;
    return st.st_size;
}

std::int64_t FileOps::readAt(int fd, char* buffer, std::size_t count, std::int64_t offset) {
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::pread(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(done);
}

bool FileOps::writeAt(int fd, const char* buffer, std::size_t count, std::int64_t offset) {
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::pwrite(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool FileOps::truncate(int fd, std::int64_t length) {
    return ::ftruncate(fd, static_cast<off_t>(length)) == 0;
}

bool FileOps::sync(int fd) {
    if (::fsync(fd) == 0) return true;
    // Some file systems cannot sync a directory; its entries are then as
    // safe as that file system makes them.
    return errno == EINVAL || errno == EROFS;
}

bool FileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool FileOps::remove(const std::filesystem::path& path) {
    return ::unlink(path.c_str()) == 0;
}

bool FileOps::copyPermissions(int fd, int model) {
    struct stat st;
    if (::fstat(model, &st) != 0) return false;
    return ::fchmod(fd, st.st_mode & 07777) == 0;
}

bool FileOps::lock(int fd, bool wait) {
    int result;
    do {
        result = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool FileOps::unlock(int fd) {
    return ::flock(fd, LOCK_UN) == 0;
}

bool FileOps::names(int fd, const std::filesystem::path& path) {
    struct stat open, named;
    if (::fstat(fd, &open) != 0 || ::stat(path.c_str(), &named) != 0) return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

std::chrono::steady_clock::time_point FileOps::now() {
    return std::chrono::steady_clock::now();
}

void FileOps::pause(std::chrono::milliseconds length) {
    std::this_thread::sleep_for(length);
}

std::string FileOps::describe(int error) {
    if (error == kNotPlainFile) return "it is a pipe, a device or another special file, not a plain file";
    return std::strerror(error);
}

FileOps& systemFileOps() {
    static FileOps ops;
    return ops;
}

}  // namespace pennant
