// The writer that takes durable writes off the frame: the caller goes on while the disk flushes,
// results come back only when the file is on the disk (or the write failed), in the order asked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/FileWriter.h"
#include "engine/platform/Files.h"
#include "tests/support/FileFlushGate.h"

namespace fs = std::filesystem;
using engine::platform::FileWriter;
using nc::test::FileFlushGate;

namespace {

struct FileWriterTest : ::testing::Test {
    fs::path dir;
    FileFlushGate gate;
    FileWriter writer;  // last: finished and stopped before the gate puts the calls back
    void SetUp() override {
        dir = fs::temp_directory_path() / ("nc_file_writer_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        gate.Open();
        writer.FinishAll();
        fs::remove_all(dir);
    }
    std::string Path(const char* name) const { return (dir / name).string(); }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }
};

}  // namespace

// The caller is back at once while the flush is held; nothing is told until the file is on the
// disk; two writes of one file in a row land in order and the later one stays.
TEST_F(FileWriterTest, TheCallerGoesOnAndHearsOnlyOnceTheFileIsDurable) {
    const std::string file = Path("Profile");
    std::vector<std::string> told;
    gate.Close();
    writer.Write(file, "first", [&](const FileWriter::Result& r) { told.push_back((r.ok ? "ok " : "failed ") + r.path); });
    std::string bytes = "second";
    writer.Write(file, bytes, [&](const FileWriter::Result& r) { told.push_back(r.ok ? "ok second" : "failed second"); });
    bytes = "changed after asking";  // the writer has its own copy
    gate.UntilHeld();
    writer.Deliver();
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(writer.Busy());
    EXPECT_FALSE(fs::exists(file));  // the first write is still in its flush
    gate.Open();
    writer.WaitWritten();
    EXPECT_TRUE(told.empty());  // done calls wait for the next delivery
    writer.Deliver();
    EXPECT_EQ(told, (std::vector<std::string>{"ok " + file, "ok second"}));
    EXPECT_FALSE(writer.Busy());
    EXPECT_EQ(engine::platform::ReadAllText(file).value(), "second");
    EXPECT_EQ(Entries(), std::vector<std::string>{"Profile"});
}

// A write that cannot be made durable is told as a failure naming the file; the old file stays
// whole and no temporary file is left.
TEST_F(FileWriterTest, AFailedWriteIsToldAsOneAndKeepsTheOldFile) {
    const std::string file = Path("Profile");
    ASSERT_TRUE(engine::platform::WriteAllTextAtomic(file, "kept"));
    struct Case {
        const char* what;
        FileFlushGate::Fails fails;
        int error;
    };
    const Case cases[] = {{"flush", FileFlushGate::Fails::FileFlush, EIO}, {"rename", FileFlushGate::Fails::Rename, ENOSPC}};
    for (const auto& c : cases) {
        gate.Fail(c.fails, c.error);
        bool ok = true;
        std::string error;
        writer.Write(file, "new", [&](const FileWriter::Result& r) {
            ok = r.ok;
            error = r.error;
        });
        writer.FinishAll();
        EXPECT_FALSE(ok) << c.what;
        EXPECT_NE(error.find(file), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(std::strerror(c.error)), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(engine::platform::ReadAllText(file).value(), "kept") << c.what;
        EXPECT_EQ(Entries(), std::vector<std::string>{"Profile"}) << c.what;
    }
}

// Waiting for one file waits for its last write, not for every other file's.
TEST_F(FileWriterTest, FinishingOneFileWaitsForItsLastWrite) {
    const std::string a = Path("A"), b = Path("B");
    writer.Write(a, "a1");
    writer.Write(a, "a2");
    writer.FinishPath(a);
    EXPECT_EQ(engine::platform::ReadAllText(a).value(), "a2");
    gate.Close();
    writer.Write(b, "b");
    gate.UntilHeld();
    writer.FinishPath(a);  // nothing of A is waiting: back at once although B is held
    EXPECT_TRUE(writer.Busy());
    gate.Open();
    writer.FinishPath(b);
    EXPECT_EQ(engine::platform::ReadAllText(b).value(), "b");
}
