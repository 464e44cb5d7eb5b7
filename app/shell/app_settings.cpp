// The settings object of the program.
#include "shell/app_settings.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <wx/fileconf.h>

const char kApplicationName[] = "InflectaLatinApp";

namespace {

// $XDG_CONFIG_HOME, else $HOME/.config; "" when neither is set.
std::string configurationHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    return xdg;
  }
  const char* home = std::getenv("HOME");
  return home != nullptr && home[0] != '\0' ? std::string(home) + "/.config" : "";
}

}  // namespace

wxConfigBase* getAppSettings() {
  wxConfigBase* config = wxConfigBase::Get(false);
  if (config != nullptr) {
    return config;
  }
  std::string home = configurationHome();
  wxString file;
  if (!home.empty()) {
    std::string folder = home + "/" + kApplicationName;
    std::error_code ignored;  // an unwritable home keeps the settings for this run only
    std::filesystem::create_directories(folder, ignored);
    file = wxString::FromUTF8(folder + "/" + kApplicationName + ".conf");
  }
  config = new wxFileConfig(kApplicationName, wxEmptyString, file, wxEmptyString,
                            wxCONFIG_USE_LOCAL_FILE);
  wxConfigBase::Set(config);
  return config;
}
