#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace Engine {

namespace {

std::atomic<unsigned long long> s_temporaries{0};

bool Fail(std::string* error, const std::string& what, int err) {
    if (error) *error = what + ": " + std::generic_category().message(err);
    return false;
}

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

// The pid keeps concurrent processes apart and the counter keeps threads and successive writes
// apart; O_EXCL steps over a stale temporary whose pid has been recycled since a crash.
int CreateTemporary(const std::filesystem::path& folder, const std::string& name, std::filesystem::path& temp) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        temp = folder / ("." + name + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(s_temporaries++));
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Fills the temporary and makes its content durable before it may take the target's name.
bool FillTemporary(int fd, const std::filesystem::path& target, std::string_view bytes, int& err) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0) {
        err = errno;
        ::close(fd);
        return false;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        err = errno;
        ::close(fd);
        return false;
    }
    bool ok = (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) &&
              std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    if (!ok) err = errno;
    if (std::fclose(file) != 0 && ok) {
        err = errno;
        ok = false;
    }
    return ok;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    if (!path.has_filename()) return Fail(error, "no file name in " + Quoted(path), EINVAL);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return Fail(error, "cannot create the folder " + Quoted(folder), ec.value());

    std::filesystem::path temp;
    const int fd = CreateTemporary(folder, path.filename().string(), temp);
    int err = errno;
    if (fd < 0) return Fail(error, "cannot create a temporary file in " + Quoted(folder), err);

    if (!FillTemporary(fd, path, bytes, err)) {
        ::unlink(temp.c_str());
        return Fail(error, "cannot write " + Quoted(temp), err);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return Fail(error, "cannot replace " + Quoted(path), err);
    }

    // The rename itself lives in the folder: until the folder is synced a power loss can undo it.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    err = errno;
    if (dir < 0) return Fail(error, "cannot open the folder " + Quoted(folder) + " to sync it", err);
    // EINVAL: the file system has no way to sync a folder, and nothing more can be done.
    const bool synced = ::fsync(dir) == 0 || errno == EINVAL;
    err = errno;
    ::close(dir);
    if (!synced) return Fail(error, "cannot sync the folder " + Quoted(folder), err);
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        Fail(error, "cannot open " + Quoted(path), err);
        return std::nullopt;
    }
    std::string bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) bytes.reserve(static_cast<size_t>(info.st_size));

    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (const int err = errno; err != EINTR) {
            Fail(error, "cannot read " + Quoted(path), err);
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace Engine
