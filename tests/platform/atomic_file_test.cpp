/*
 * Checks that AtomicFile keeps the target's old content until Commit, and that committing,
 * abandoning or failing to commit leaves no extra directory entry.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace parlavo::os {
namespace {

// Counts the directory's direct entries, without descending, so a leftover file beside the target
// would raise the count.
size_t EntriesIn(const std::filesystem::path& dir) {
  return std::distance(std::filesystem::directory_iterator(dir), {});
}

TEST(AtomicFileTest, TargetChangesOnlyAtCommit) {
  test::TempWorkDir dir;
  dir.Write("T", "old");
  {
    AtomicFile file("T");
    ASSERT_TRUE(file.ok());
    ASSERT_TRUE(file.Write("new", 3));
    EXPECT_EQ(dir.Read("T"), "old");
    EXPECT_TRUE(file.Commit(true));
  }
  EXPECT_EQ(dir.Read("T"), "new");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(AtomicFileTest, AbandonedOrFailedFilesLeaveNoTrace) {
  test::TempWorkDir dir;
  dir.Write("T", "old");
  {
    AtomicFile file("T");
    ASSERT_TRUE(file.Write("new", 3));
  }
  EXPECT_EQ(dir.Read("T"), "old");
  std::filesystem::create_directory("D");
  {
    AtomicFile file("D");  // cannot replace a directory
    ASSERT_TRUE(file.Write("x", 1));
    EXPECT_FALSE(file.Commit(false));
  }
  // A path whose parent folder does not exist gives a file that is not ok, and Write and Commit
  // both refuse it.
  AtomicFile nowhere("no/such/dir/T");
  EXPECT_FALSE(nowhere.ok());
  EXPECT_FALSE(nowhere.Write("x", 1));
  EXPECT_FALSE(nowhere.Commit(true));
  EXPECT_EQ(EntriesIn(dir.path()), 2u);  // T and D
}

}  // namespace
}  // namespace parlavo::os
