#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Whole-file writes that a crash cannot tear: the bytes go to a temp file in the same folder,
// are flushed to the disk, and the temp file is renamed over the target, so the target holds
// either the old or the new bytes at every instant. Optionally the old target is kept as a
// backup (hard link, so it costs no copy) before the rename.
class AtomicFile {
  public:
    // Points of a write at which tests can simulate a crash.
    enum class Step {
        TempCreated,    // the temp file exists, empty
        HalfWritten,    // half the bytes are in the temp file
        Synced,         // all bytes written and flushed to the disk
        BackupLinked,   // the old file is also reachable under the backup name
        Renamed,        // the temp file has replaced the target
        BeforeDirSync,  // about to flush the folder entry
    };
    enum class FaultAction { Continue, Crash };
    using FaultHook = std::function<FaultAction(Step)>;

    // Writes `bytes` to `path`. With a `backupPath`, an existing file at `path` is first kept
    // under that name. On failure returns false and describes it in `error`.
    static bool Write(const std::string& path, std::string_view bytes, std::string* error);
    static bool Write(const std::string& path, std::string_view bytes,
                      const std::string& backupPath, std::string* error);
    // The whole file, or none with the reason in `error`: missing, not a regular file (a FIFO,
    // a device, a link to one) or over `maxBytes` (refused before anything is read).
    static std::optional<std::string> Read(const std::string& path, size_t maxBytes,
                                           std::string* error);
    static bool Exists(const std::string& path);
    // Renames `path` to "<path><suffix><n>" with the first n from 1 that is free, never
    // replacing an existing file. Returns the new path, or none with the reason in `error`.
    static std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix,
                                                std::string* error);
    // Every write has a temp file of its own, "<path>.tmp-<process>-<n>", so two writers of one
    // file (a second game on the folder, a stray tool) never write into each other's bytes.
    static constexpr std::string_view kTempMark = ".tmp-";
    // True for the names of temp files an interrupted write leaves behind (this build's and the
    // older fixed "<path>.tmp").
    static bool IsTempName(std::string_view fileName);
    // Deletes the temp files left in `folder` by writes that never finished. Only safe while no
    // one else can write there (the data folder's lock is held). Returns the paths removed.
    static std::vector<std::string> RemoveStaleTemps(const std::string& folder);

    // Test seam: called at every step; Crash abandons the write there, leaving the files as a
    // killed process would. An empty hook restores normal writes.
    static void SetFaultHook(FaultHook hook);
    static const char* StepName(Step step);
};

}  // namespace Engine
