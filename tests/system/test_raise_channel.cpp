// The folder of the second copy's socket is the user's alone: XDG_RUNTIME_DIR when it is
// closed to others, otherwise a folder of the user's own in the temporary folder, made closed
// to others; a name that another user took first is never used.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "system/raise_channel.h"

namespace quintalis {
namespace {

namespace fs = std::filesystem;

class RaiseFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("raise-folder-" + std::to_string(getpid()));
    fs::create_directories(root_ / "tmp");
    fs::create_directories(root_ / "runtime");
    chmod((root_ / "tmp").c_str(), 01777);  // a shared temporary folder
    chmod((root_ / "runtime").c_str(), 0700);
    setenv("TMPDIR", (root_ / "tmp").c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
  }
  void TearDown() override {
    unsetenv("TMPDIR");
    fs::remove_all(root_);
  }
  fs::path Own() const { return root_ / "tmp" / ("quintalis-" + std::to_string(geteuid())); }
  static mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    lstat(path.c_str(), &info);
    return info.st_mode & 07777;
  }
  fs::path root_;
};

TEST_F(RaiseFolder, ARuntimeFolderClosedToOthersIsUsed) {
  setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
  EXPECT_EQ(PrivateRuntimeFolder(), (root_ / "runtime").string());
  chmod((root_ / "runtime").c_str(), 0777);  // open to others: not private
  EXPECT_EQ(PrivateRuntimeFolder(), Own().string());
}

TEST_F(RaiseFolder, WithoutARuntimeFolderOneOfTheUsersOwnIsMadeClosed) {
  EXPECT_EQ(PrivateRuntimeFolder(), Own().string());
  EXPECT_EQ(ModeOf(Own()), 0700u);
  chmod(Own().c_str(), 0755);  // the user's own, left open: closed again
  EXPECT_EQ(PrivateRuntimeFolder(), Own().string());
  EXPECT_EQ(ModeOf(Own()), 0700u);
}

TEST_F(RaiseFolder, ANameTakenByAnotherUserOrALinkIsNotUsed) {
  fs::create_directory_symlink(root_ / "runtime", Own());
  EXPECT_EQ(PrivateRuntimeFolder(), std::nullopt) << "a link planted at the name";
  fs::remove(Own());
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give the folder to another user";
  fs::create_directory(Own());
  ASSERT_EQ(chown(Own().c_str(), 65534, 65534), 0);
  chmod(Own().c_str(), 0777);
  EXPECT_EQ(PrivateRuntimeFolder(), std::nullopt);
  EXPECT_EQ(ModeOf(Own()), 0777u) << "another user's folder is left as it is";
}

}  // namespace
}  // namespace quintalis
