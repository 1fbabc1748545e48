#include "setup/InstallFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace plenk {

bool GoesToPuzzles(std::string_view name) {
    return name.find(".plz") != std::string_view::npos || name.find(".bys") != std::string_view::npos;
}

SetupFile SetupFile::OpenSource(const std::string& name) {
    SetupFile file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (file.IsOpen() && (::fstat(file.fd_, &info) != 0 || !S_ISREG(info.st_mode))) return SetupFile(-1);
    return file;
}

SetupFile SetupFile::CreateDestination(const std::string& path, mode_t permissions) {
    SetupFile file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, permissions));
    // A replaced file keeps its old bits through O_TRUNC: give it the source's (only a
    // file; a device the name leads to is left as it is).
    struct stat info {};
    if (file.IsOpen() && ::fstat(file.fd_, &info) == 0 && S_ISREG(info.st_mode) && ::fchmod(file.fd_, permissions) != 0)
        return SetupFile(-1);
    return file;
}

SetupFile::SetupFile(SetupFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

SetupFile& SetupFile::operator=(SetupFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

SetupFile::~SetupFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::int64_t SetupFile::Size() const {
    struct stat info {};
    return ::fstat(fd_, &info) == 0 ? info.st_size : 0;
}

mode_t SetupFile::Permissions() const {
    struct stat info {};
    return ::fstat(fd_, &info) == 0 ? info.st_mode & 0777 : 0644;
}

long SetupFile::Read(char* buffer, std::size_t size) {
    ssize_t got;
    do got = ::read(fd_, buffer, size);
    while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
}

long SetupFile::Write(const char* buffer, std::size_t size) {
    ssize_t put;
    do put = ::write(fd_, buffer, size);
    while (put < 0 && errno == EINTR);
    return static_cast<long>(put);
}

}  // namespace plenk
