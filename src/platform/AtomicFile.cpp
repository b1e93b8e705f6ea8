#include "platform/AtomicFile.h"

#include "platform/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace Engine {
namespace {

// The test seam is set on the main thread while the cloud copy's writer may be writing: the
// hook itself is only read under its lock, and unarmed writes never take the lock.
AtomicFile::FaultHook& Hook() {
    // A function-local static is built on first use, so the hook can be set from another file's
    // static initialiser.
    static AtomicFile::FaultHook hook;
    return hook;
}
std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}
std::atomic<bool> hookArmed{false};

bool CrashAt(AtomicFile::Step step, std::string* error) {
    // The acquire pairs with the release store in SetFaultHook: a thread that sees true also sees
    // the hook stored before it.
    if (!hookArmed.load(std::memory_order_acquire)) return false;
    AtomicFile::FaultHook hook;
    {
        // The hook is copied under the lock and called after it is released, so a hook may itself
        // call SetFaultHook without deadlocking.
        std::lock_guard lock(HookMutex());
        hook = Hook();
    }
    if (!hook || hook(step) != AtomicFile::FaultAction::Crash) return false;
    if (error) *error = std::string("simulated crash after step ") + AtomicFile::StepName(step);
    return true;
}

// Always returns false so callers can return it directly. The error number is a parameter because
// a cleanup call made before this one may overwrite errno.
bool Fail(std::string* error, const std::string& what, const std::string& path, int err) {
    if (error) *error = what + " " + path + ": " + std::strerror(err);
    return false;
}

std::string FolderOf(const std::string& path) {
    auto parent = std::filesystem::path(path).parent_path();
    // A bare name such as "save.json" has an empty parent, which open() would reject; "." stands
    // for the current folder.
    return parent.empty() ? "." : parent.string();
}

// write() may take fewer bytes than asked: if 4 of 10 are accepted, the loop goes on with the
// remaining 6. An interrupted call is repeated, and size 0 succeeds without writing.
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

// Flushing a file does not flush its directory entry; without this step a power cut could undo a
// finished rename.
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

// Creates a temp file next to `path` that no one else has: O_EXCL refuses a name in use.
int CreateTemp(const std::string& path, std::string& temp, std::string* error) {
    static std::atomic<unsigned> sequence{0};
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The process id keeps two processes apart and the shared counter keeps threads apart. A
        // name left by an earlier process with the same id gives EEXIST, and the next number is
        // tried.
        temp = path + std::string(AtomicFile::kTempMark) + std::to_string(::getpid()) + "-" +
               std::to_string(sequence.fetch_add(1));
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Any error other than a name in use, such as a missing folder, would repeat on each
        // attempt, so it ends the loop at once.
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) Fail(error, "Cannot create", temp, errno);
            return fd;
        }
    }
    Fail(error, "Cannot create a temp file for", path, EEXIST);
    return -1;
}

// Writes a temp file of its own completely and flushes it; leaves it in place on a simulated
// crash.
bool WriteTemp(const std::string& path, std::string& temp, std::string_view bytes,
               std::string* error, bool& crashed) {
    int fd = CreateTemp(path, temp, error);
    if (fd < 0) {
        // An empty name tells Write that there is no temp file of its own to remove.
        temp.clear();
        return false;
    }
    auto abandon = [&] {
        ::close(fd);
        crashed = true;
        return false;
    };
    if (CrashAt(AtomicFile::Step::TempCreated, error)) return abandon();
    // Split so the hook can stop with a partial file on disk: 5 bytes are written as 2, then 3.
    // Empty content passes through both calls unchanged.
    const size_t half = bytes.size() / 2;
    bool ok = WriteAll(fd, bytes.data(), half);
    if (ok && CrashAt(AtomicFile::Step::HalfWritten, error)) return abandon();
    ok = ok && WriteAll(fd, bytes.data() + half, bytes.size() - half);
    if (!ok) {
        int err = errno;
        ::close(fd);
        return Fail(error, "Cannot write", temp, err);
    }
    // Must come before the rename. Otherwise the new name could reach the disk ahead of the data,
    // and a power cut could leave a cut-short file under the real name.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return Fail(error, "Cannot sync", temp, err);
    }
    if (::close(fd) != 0) return Fail(error, "Cannot close", temp, errno);
    return true;
}

// Where links are refused the backup is a copy; the files kept that way are saves, far smaller.
constexpr size_t kLargestBackupCopy = size_t(64) << 20;

// Makes `backup` another name of the current `path` (or a copy where links are refused).
bool KeepBackup(const std::string& path, const std::string& backup, std::string* error) {
    static std::atomic<unsigned> sequence{0};
    const std::string staging = backup + std::string(AtomicFile::kTempMark) +
                                std::to_string(::getpid()) + "-b" +
                                std::to_string(sequence.fetch_add(1));
    ::unlink(staging.c_str());
    if (::link(path.c_str(), staging.c_str()) != 0) {
        std::string copyError;
        auto old = AtomicFile::Read(path, kLargestBackupCopy, &copyError);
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
    // Renaming a link onto a name of the same file (the backup already is the current file, as
    // another writer of it left it) does nothing and leaves the staging name behind.
    ::unlink(staging.c_str());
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
    std::lock_guard lock(HookMutex());
    Hook() = std::move(hook);
    // Armed last, once the hook is in place. An empty hook converts to false, which switches the
    // seam off again.
    hookArmed.store(static_cast<bool>(Hook()), std::memory_order_release);
}

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string* error) {
    return Write(path, bytes, std::string(), error);
}

// False does not always mean the old content is still there: if the folder sync fails, the rename
// has already happened and the new content is in place.
bool AtomicFile::Write(const std::string& linkOrPath, std::string_view bytes,
                       const std::string& backupPath, std::string* error) {
    // A file the player linked elsewhere (a synced folder) is written where the link points,
    // and the link stays a link.
    std::string path = linkOrPath;
    struct stat st {};
    // lstat() examines the link itself where stat() would follow it. From here on the temp file
    // and the folder sync use the resolved folder, because rename() cannot cross file systems.
    if (::lstat(linkOrPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        auto target = std::filesystem::weakly_canonical(linkOrPath, ec);
        if (ec) return Fail(error, "Cannot follow the link", linkOrPath, ec.value());
        path = target.string();
    }
    std::string temp;
    bool crashed = false;
    if (!WriteTemp(path, temp, bytes, error, crashed)) {
        // An ordinary failure removes the temp file; a simulated crash leaves it, as a real one
        // would.
        if (!crashed && !temp.empty()) ::unlink(temp.c_str());
        return false;
    }
    if (CrashAt(Step::Synced, error)) return false;
    // The backup has to be made before the rename, which takes the name away from the old content.
    // A first write has no old file and skips this.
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

// Accepts "save.json.tmp-412-7" and "save.json.bak.tmp-412-b3", and any name ending in ".tmp" with
// something before it. "save.json.tmp-412" has no second part and is refused.
bool AtomicFile::IsTempName(std::string_view fileName) {
    if (fileName.size() > 4 && fileName.substr(fileName.size() - 4) == ".tmp") return true;
    const size_t mark = fileName.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    // "<name>.tmp-<process>-<n>" (a backup's staging name has "b" before its n).
    const std::string_view rest = fileName.substr(mark + kTempMark.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 >= rest.size()) return false;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (i == dash || (i == dash + 1 && c == 'b')) continue;
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Matches by name alone, whichever process made the file, so run it while no write is under way in
// the folder. A folder that cannot be opened gives an empty list.
std::vector<std::string> AtomicFile::RemoveStaleTemps(const std::string& folder) {
    std::vector<std::string> removed;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // is_regular_file() follows links, so links need the second test to be left alone.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (!IsTempName(name)) continue;
        if (::unlink(it->path().c_str()) == 0) removed.push_back(it->path().string());
    }
    return removed;
}

std::optional<std::string> AtomicFile::Read(const std::string& path, size_t maxBytes,
                                            std::string* error) {
    BoundedRead r = BoundedRead::File(path, maxBytes);
    if (!r.ok()) {
        if (error) *error = std::move(r.error);
        return std::nullopt;
    }
    return std::move(r.bytes);
}

bool AtomicFile::Exists(const std::string& path) {
    struct stat st {};
    // stat() follows links, so a link whose target is gone counts as absent.
    return ::stat(path.c_str(), &st) == 0;
}

// Numbers start at 1: with suffix ".bad", "save.json" becomes "save.json.bad1", or
// "save.json.bad2" if the first is taken. Returns the name used.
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
        // The name was taken after the check above, or is a dangling link that Exists does not
        // see; try the next number.
        if (errno == EEXIST) continue;
        // For file systems that refuse hard links.
        if (::rename(path.c_str(), target.c_str()) == 0) return target;
        Fail(error, "Cannot move aside", path, errno);
        return std::nullopt;
    }
    if (error) *error = "No free name to move " + path + " aside";
    return std::nullopt;
}

}  // namespace Engine
