// Finding the program folder and the folders built on it.
#include "shell/app_folders.h"

#include <filesystem>
#include <system_error>

#include "quiz/app_seams.h"

std::string findProgramFolder() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !program.is_absolute()) {
    return "";
  }
  return program.parent_path().string();
}

std::string installationFolderOf(const std::string& program_folder) {
  if (program_folder.empty()) {
    return "../";
  }
  std::string folder = program_folder;
  while (folder.size() > 1 && folder.back() == '/') {
    folder.pop_back();
  }
  size_t slash = folder.rfind('/');
  if (slash == std::string::npos) {
    return "./";  // a relative folder of one component: its parent is the working folder
  }
  return folder.substr(0, slash + 1);
}

wxString getDocFolder() { return wxString::FromUTF8(getInstallationFolder() + "doc/"); }
