#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Engine {
namespace {

AtomicFile::FaultHook& Hook() {
    static AtomicFile::FaultHook hook;
    return hook;
}

bool CrashAt(AtomicFile::Step step, std::string* error) {
    if (!Hook() || Hook()(step) != AtomicFile::FaultAction::Crash) return false;
    if (error) *error = std::string("simulated crash after step ") + AtomicFile::StepName(step);
    return true;
}

bool Fail(std::string* error, const std::string& what, const std::string& path, int err) {
    if (error) *error = what + " " + path + ": " + std::strerror(err);
    return false;
}

std::string FolderOf(const std::string& path) {
    auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::string& folder, std::string* error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(error, "Cannot open folder", folder, errno);
    int rc = ::fsync(fd);
    int err = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the rename itself has happened.
    if (rc != 0 && err != EINVAL && err != ENOTSUP) return Fail(error, "Cannot sync", folder, err);
    return true;
}

// Writes the temp file completely and flushes it; leaves it in place on a simulated crash.
bool WriteTemp(const std::string& temp, std::string_view bytes, std::string* error, bool& crashed) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "Cannot create", temp, errno);
    auto abandon = [&] {
        ::close(fd);
        crashed = true;
        return false;
    };
    if (CrashAt(AtomicFile::Step::TempCreated, error)) return abandon();
    const size_t half = bytes.size() / 2;
    bool ok = WriteAll(fd, bytes.data(), half);
    if (ok && CrashAt(AtomicFile::Step::HalfWritten, error)) return abandon();
    ok = ok && WriteAll(fd, bytes.data() + half, bytes.size() - half);
    if (!ok) {
        int err = errno;
        ::close(fd);
        return Fail(error, "Cannot write", temp, err);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return Fail(error, "Cannot sync", temp, err);
    }
    if (::close(fd) != 0) return Fail(error, "Cannot close", temp, errno);
    return true;
}

// Makes `backup` another name of the current `path` (or a copy where links are refused).
bool KeepBackup(const std::string& path, const std::string& backup, std::string* error) {
    const std::string staging = backup + ".tmp";
    ::unlink(staging.c_str());
    if (::link(path.c_str(), staging.c_str()) != 0) {
        std::string copyError;
        auto old = AtomicFile::Read(path, &copyError);
        if (!old) {
            if (error) *error = "Cannot keep a backup of " + path + ": " + copyError;
            return false;
        }
        return AtomicFile::Write(backup, *old, error);
    }
    if (::rename(staging.c_str(), backup.c_str()) != 0) {
        int err = errno;
        ::unlink(staging.c_str());
        return Fail(error, "Cannot rename backup to", backup, err);
    }
    return true;
}

}  // namespace

const char* AtomicFile::StepName(Step step) {
    switch (step) {
        case Step::TempCreated:
            return "TempCreated";
        case Step::HalfWritten:
            return "HalfWritten";
        case Step::Synced:
            return "Synced";
        case Step::BackupLinked:
            return "BackupLinked";
        case Step::Renamed:
            return "Renamed";
        case Step::BeforeDirSync:
            return "BeforeDirSync";
    }
    return "?";
}

void AtomicFile::SetFaultHook(FaultHook hook) {
    Hook() = std::move(hook);
}

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string* error) {
    return Write(path, bytes, std::string(), error);
}

bool AtomicFile::Write(const std::string& path, std::string_view bytes,
                       const std::string& backupPath, std::string* error) {
    const std::string temp = TempPathFor(path);
    bool crashed = false;
    if (!WriteTemp(temp, bytes, error, crashed)) {
        if (!crashed) ::unlink(temp.c_str());
        return false;
    }
    if (CrashAt(Step::Synced, error)) return false;
    if (!backupPath.empty() && Exists(path) && !KeepBackup(path, backupPath, error)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (CrashAt(Step::BackupLinked, error)) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return Fail(error, "Cannot rename temp file over", path, err);
    }
    if (CrashAt(Step::Renamed, error)) return false;
    if (CrashAt(Step::BeforeDirSync, error)) return false;
    return SyncFolder(FolderOf(path), error);
}

std::optional<std::string> AtomicFile::Read(const std::string& path, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, "Cannot open", path, errno);
        return std::nullopt;
    }
    std::string out;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            Fail(error, "Cannot read", path, err);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

bool AtomicFile::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::string> AtomicFile::MoveAside(const std::string& path, std::string_view suffix,
                                                 std::string* error) {
    for (int n = 1; n < 100000; ++n) {
        const std::string target = path + std::string(suffix) + std::to_string(n);
        if (Exists(target)) continue;
        // link() refuses an existing name, so nothing kept aside earlier is ever replaced.
        if (::link(path.c_str(), target.c_str()) == 0) {
            ::unlink(path.c_str());
            return target;
        }
        if (errno == EEXIST) continue;
        if (::rename(path.c_str(), target.c_str()) == 0) return target;
        Fail(error, "Cannot move aside", path, errno);
        return std::nullopt;
    }
    if (error) *error = "No free name to move " + path + " aside";
    return std::nullopt;
}

}  // namespace Engine
