// The program folder and the folders built on it.
#include "shell/app_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "quiz/app_seams.h"

namespace {

TEST(AppFolders, TheInstallationFolderIsTheParentOfTheProgramFolder) {
  // A closing slash on the program folder makes no difference, and each result ends in a slash so
  // that names can be appended directly. An empty folder gives ../, relative to the working
  // folder.
  const std::pair<const char*, const char*> cases[] = {
      {"/opt/inflecta/bin", "/opt/inflecta/"},
      {"/opt/inflecta/bin/", "/opt/inflecta/"},
      {"/bin", "/"},
      {"", "../"},
  };
  for (const auto& [program, installation] : cases) {
    EXPECT_EQ(installationFolderOf(program), installation) << program;
  }
}

TEST(AppFolders, TheProgramFolderIsTheRealFolderOfTheRunningProgram) {
  std::string folder = findProgramFolder();
  ASSERT_FALSE(folder.empty());
  // Holds only while the test program is built under the name shell_tests.
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/shell_tests")) << folder;
}

TEST(AppFolders, TheDocFolderLiesInTheInstallationFolder) {
  setInstallationFolder("/opt/inflecta/");
  EXPECT_EQ(getDocFolder().utf8_string(), "/opt/inflecta/doc/");
  // The folder is shared by the whole process, so the relative value is set again for later tests.
  setInstallationFolder("../");
}

}  // namespace
