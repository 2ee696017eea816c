/*
 * Writes and reads save files on the real file system inside temporary folders. Both file
 * functions report failure as text, with an empty string for success, and the tests compare that
 * text. The failures come from real obstacles: a file in place of a folder, a size limit, a named
 * pipe. Where a save fails with an earlier file present, that file is read again to show that it
 * is unchanged.
 */
#include "window/savegame.h"

#include "phases.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/resource.h>

namespace zestoria::testing {
namespace {

// Gives marker text when the file cannot be opened, so a lost file does not compare equal to an
// empty one.
QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

QByteArray a_save() {
    Table t;
    lose_spin(t, Offer::nudge);
    return savegame::encode(t.machine.state(), t.machine.panel());
}

TEST(SaveFiles, WrittenThenReadBackUnchanged) {
    QTemporaryDir dir;
    const QString path = dir.filePath("zestoria.zestoria");
    const QByteArray bytes = a_save();
    // The first write puts a file in the way, so the second has to replace it.
    EXPECT_EQ(savegame::save_to_file(path, "an earlier save"), "");
    EXPECT_EQ(savegame::save_to_file(path, bytes), "");
    const savegame::Loaded loaded = savegame::load_from_file(path);
    EXPECT_EQ(loaded.error, "");
    EXPECT_EQ(loaded.bytes, bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"zestoria.zestoria"})
        << "no temporary file is left behind";
}

TEST(SaveFiles, AFolderThatCannotBeWrittenFailsWithAReason) {
    QTemporaryDir dir;
    const QString earlier = dir.filePath("earlier.zestoria");
    ASSERT_EQ(savegame::save_to_file(earlier, a_save()), "");
    const QByteArray before = read_all(earlier);

    QFile plain(dir.filePath("plain-file"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const std::pair<QString, const char*> cases[] = {
        {dir.filePath("plain-file/zestoria.zestoria"), "Not a directory"},
        {dir.filePath("gone/zestoria.zestoria"), "No such file or directory"},
        {dir.path(), "Filename refers to a directory"},
    };
    for (const auto& [path, reason] : cases) {
        EXPECT_EQ(savegame::save_to_file(path, a_save()), reason) << path.toStdString();
        EXPECT_EQ(read_all(earlier), before);
    }
    // The missing folder must not be created as a side effect.
    EXPECT_FALSE(QFile::exists(dir.filePath("gone")));
}

// A write that fails half way (here: the file size limit, as a full disk would) leaves the
// file that was there before as it was.
TEST(SaveFiles, AFailedReplaceKeepsTheEarlierFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("zestoria.zestoria");
    ASSERT_EQ(savegame::save_to_file(path, "an earlier save"), "");

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error that can be reported.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit drops, so it can be raised again below. The new save must be longer than
    // 100 bytes to hit it.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString reason = savegame::save_to_file(path, a_save());
    // Both settings hold for the whole process, so they are put back before the checks.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(read_all(path), "an earlier save");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"zestoria.zestoria"});
}

TEST(SaveFiles, ReadingStopsJustPastTheLimit) {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.zestoria");
    ASSERT_EQ(savegame::save_to_file(path, QByteArray(1024 * 1024, ' ')), "");
    // One byte past the limit is enough for decode to see that the file is too large, so the rest
    // of the 1 MiB need not be loaded.
    const savegame::Loaded loaded = savegame::load_from_file(path);
    EXPECT_EQ(loaded.error, "");
    EXPECT_EQ(loaded.bytes.size(), savegame::kMaxBytes + 1);
    EXPECT_EQ(savegame::decode(loaded.bytes).error, "too large to be a saved Zestoria game");
}

TEST(SaveFiles, UnreadableFilesGiveAReason) {
    QTemporaryDir dir;
    EXPECT_NE(savegame::load_from_file(dir.filePath("none.zestoria")).error, "");
    EXPECT_NE(savegame::load_from_file(dir.path()).error, "");
}

TEST(SaveFiles, APipeIsRefusedWithoutWaitingForAWriter) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pipe.zestoria");
    // Opening a pipe for reading normally blocks until something opens it for writing. Nothing
    // does here, so a plain open would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(savegame::load_from_file(path).error, "not a file");
}

} // namespace
} // namespace zestoria::testing
