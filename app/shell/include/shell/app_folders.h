// The program folder and the folders built on it. The program folder holds the
// program file; the installation folder is the folder above it and the base of the
// folders "db", "font", "art" and "doc". Paths are UTF-8 and join with "/".
#ifndef APP_FOLDERS_H_
#define APP_FOLDERS_H_

#include <string>

#include <wx/string.h>

// The folder of the running program's real file (without a trailing "/"); empty
// when it cannot be found.
std::string findProgramFolder();

// The folder above program_folder, ending in "/"; "../" for an empty program folder.
std::string installationFolderOf(const std::string& program_folder);

// The user's guide folder: the installation folder followed by "doc/".
wxString getDocFolder();

#endif  // APP_FOLDERS_H_
