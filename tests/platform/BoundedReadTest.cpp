// The one reader of outside files: what a file is and how big it is are looked at before a byte
// is read, and no more than the limit is ever read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/BoundedRead.h"

namespace {

using Engine::AtomicFile;
using Engine::BoundedRead;

class BoundedReadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/wardly-bounded-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

void Put(const std::string& path, const std::string& bytes) {
    // The temporary stream is destroyed at the end of this statement, so the file is complete and
    // closed before the caller reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// One row of the table: make puts something, or nothing, at the path, and the reader must then
// answer with the given status under the given limit. An empty says matches any error text,
// because find of an empty string returns 0; the Ok rows rely on the separate check that the error
// is empty.
struct ReadCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    size_t limit;
    BoundedRead::Status status;
    const char* says;  // part of the error line
};

TEST_F(BoundedReadTest, EachKindOfFileGetsItsAnswerWithoutReadingWhatItRefuses) {
    // The limit is inclusive: 16 bytes pass under a limit of 16, and 17 do not. The FIFO row would
    // hang in a plain blocking open, which waits for a writer, and /dev/zero never reaches an end,
    // so both need an answer based on the kind of file.
    const ReadCase cases[] = {
        {"a small file", [](const std::string& p) { Put(p, "hello"); }, 16, BoundedRead::Status::Ok,
         ""},
        {"exactly the limit", [](const std::string& p) { Put(p, std::string(16, 'x')); }, 16,
         BoundedRead::Status::Ok, ""},
        {"an empty file", [](const std::string& p) { Put(p, ""); }, 16, BoundedRead::Status::Ok, ""},
        {"one byte over", [](const std::string& p) { Put(p, std::string(17, 'x')); }, 16,
         BoundedRead::Status::TooBig, "17 bytes, over the limit of 16"},
        {"nothing there", [](const std::string&) {}, 16, BoundedRead::Status::Missing, "Cannot open"},
        {"a dangling link",
         [](const std::string& p) { std::filesystem::create_symlink(p + ".nowhere", p); }, 16,
         BoundedRead::Status::Missing, "Cannot open"},
        {"a FIFO with no writer", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         16, BoundedRead::Status::NotRegular, "is a FIFO, not a regular file"},
        {"a link to /dev/zero",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }, 16,
         BoundedRead::Status::NotRegular, "is a character device"},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, 16,
         BoundedRead::Status::NotRegular, "is a folder"},
        {"a sparse 2 GB file",
         [](const std::string& p) {
             const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644);
             ASSERT_GE(fd, 0);
             // Sets the length without writing data, so the 2147483648 bytes take up hardly any
             // disk. The cast to off_t comes before the shift because 2 << 30 does not fit a
             // 32-bit int.
             ASSERT_EQ(::ftruncate(fd, off_t(2) << 30), 0);
             ::close(fd);
         },
         16u << 20, BoundedRead::Status::TooBig, "2147483648 bytes, over the limit of 16777216"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new name per row (f0, f1 and so on), so nothing made for one case stands in the way of
        // the next.
        const std::string path = dir + "/f" + std::to_string(n++);
        c.make(path);
        const BoundedRead r = BoundedRead::File(path, c.limit);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        if (r.ok()) {
            EXPECT_TRUE(r.error.empty());
        } else {
            // A refusal must hand back no partial content, and its message must name the path.
            EXPECT_TRUE(r.bytes.empty());
            EXPECT_NE(r.error.find(path), std::string::npos) << r.error;
        }
    }
    // The table checks status and error but not the content of accepted files, so that is done
    // here. The same 10 bytes then go through AtomicFile::Read with a limit of 4, which must
    // refuse them with the same wording.
    Put(dir + "/text", "some bytes");
    EXPECT_EQ(BoundedRead::File(dir + "/text", 100).bytes, "some bytes");
    std::string error;
    EXPECT_FALSE(AtomicFile::Read(dir + "/text", 4, &error));
    EXPECT_NE(error.find("over the limit of 4"), std::string::npos) << error;
}

// A backup that already is the current file (another writer of the folder left it so): the
// rename of the staging link onto it does nothing, and the staging name must not stay behind.
TEST_F(BoundedReadTest, ABackupThatIsAlreadyTheFileLeavesNoStagingLink) {
    const std::string path = dir + "/game.save";
    const std::string backup = path + ".bak";
    Put(path, "old");
    // A hard link makes both names one file, so the backup step finds its work already done.
    ASSERT_EQ(::link(path.c_str(), backup.c_str()), 0);
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(path, "new", backup, &error)) << error;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    // A directory iterator gives entries in no fixed order. Comparing the whole sorted list
    // catches a leftover under any name.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"game.save", "game.save.bak"}));
    EXPECT_EQ(BoundedRead::File(path, 100).bytes, "new");
    // The two names shared one file, so "old" here shows that the write put a new file under the
    // path; writing in place would have changed the backup too.
    EXPECT_EQ(BoundedRead::File(backup, 100).bytes, "old");
}

}  // namespace
