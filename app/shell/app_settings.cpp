// The settings object of the program.
#include "shell/app_settings.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/sstream.h>

const char kApplicationName[] = "InflectaLatinApp";
const char kDamagedSettingsSuffix[] = ".damaged";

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

// While it lives, the toolkit's log messages are kept here instead of reaching the
// learner: the settings report their troubles once, on standard error.
class KeptLog : public wxLog {
 public:
  KeptLog() : m_previous(wxLog::SetActiveTarget(this)) {}
  ~KeptLog() override { wxLog::SetActiveTarget(m_previous); }
  KeptLog(const KeptLog&) = delete;
  KeptLog& operator=(const KeptLog&) = delete;

  // The first error or warning kept; "" when there was none.
  const std::string& firstError() const { return m_firstError; }

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
    if (level <= wxLOG_Warning && m_firstError.empty()) m_firstError = message.utf8_string();
  }

 private:
  wxLog* m_previous;
  std::string m_firstError;
};

// The settings' one report of a trouble; later troubles are not reported again.
void reportOnce(const std::string& what) {
  static bool reported = false;
  if (reported) return;
  reported = true;
  std::cerr << "inflecta: " << what
            << "; the program goes on with settings that last until it ends.\n";
}

// Settings kept in memory only: nothing is read and nothing is written.
wxFileConfig* settingsInMemory() {
  wxStringInputStream empty("");
  return new wxFileConfig(empty);
}

// The settings of the file at path; a file that cannot be read as settings is set
// aside (renamed with kDamagedSettingsSuffix) and the settings start from nothing.
wxFileConfig* settingsOfFile(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    reportOnce("the settings file " + path + " is no file");
    return settingsInMemory();
  }
  const wxString file = wxString::FromUTF8(path);
  std::string trouble;
  {
    KeptLog kept;
    std::unique_ptr<wxFileConfig> config(
        new wxFileConfig(kApplicationName, wxEmptyString, file, wxEmptyString,
                         wxCONFIG_USE_LOCAL_FILE));
    if (kept.firstError().empty()) return config.release();
    trouble = kept.firstError();
  }
  const std::string aside = path + kDamagedSettingsSuffix;
  std::filesystem::rename(path, aside, error);
  if (error) {
    reportOnce("the settings file " + path + " is damaged (" + trouble +
               ") and cannot be set aside: " + error.message());
    return settingsInMemory();
  }
  std::cerr << "inflecta: the settings file " << path << " was damaged (" << trouble
            << "); it is kept as " << aside << " and the settings start anew.\n";
  KeptLog kept;
  return new wxFileConfig(kApplicationName, wxEmptyString, file, wxEmptyString,
                          wxCONFIG_USE_LOCAL_FILE);
}

}  // namespace

wxConfigBase* getAppSettings() {
  wxConfigBase* config = wxConfigBase::Get(false);
  if (config != nullptr) {
    return config;
  }
  std::string home = configurationHome();
  if (home.empty()) {
    config = settingsInMemory();
  } else {
    std::string folder = home + "/" + kApplicationName;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
      reportOnce("the settings folder " + folder + " cannot be made: " + error.message());
      config = settingsInMemory();
    } else {
      config = settingsOfFile(folder + "/" + kApplicationName + ".conf");
    }
  }
  wxConfigBase::Set(config);
  return config;
}

bool flushAppSettings() {
  std::string trouble;
  bool written = false;
  {
    KeptLog kept;
    written = getAppSettings()->Flush();
    trouble = kept.firstError();
  }
  if (!written || !trouble.empty()) {
    reportOnce("the settings cannot be saved" + (trouble.empty() ? "" : " (" + trouble + ")"));
    return false;
  }
  return true;
}

void closeAppSettings() {
  if (wxConfigBase::Get(false) == nullptr) return;
  flushAppSettings();
  KeptLog kept;  // a second failure to write is not reported again
  delete wxConfigBase::Set(nullptr);
}
