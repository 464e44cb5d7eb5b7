// The program on settings it cannot read or write, one scenario per process (the
// first argument):
//   folder             the settings file is a folder;
//   readonly-folder    the settings folder cannot be written;
//   readonly-home      the home folder cannot be written (no configuration folder);
//   random-bytes       the settings file holds random bytes;
//   unterminated-group the settings file has a group header without its "]".
// Each run starts the program, opens and confirms the options dialog and quits
// from the File menu. No error may reach the learner (the toolkit's log, a message
// box), the program ends with status 0, and a damaged file is set aside and
// replaced. Exit status 0 when every check held.
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/timer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "quiz/app_seams.h"
#include "shell/app.h"
#include "shell/app_settings.h"
#include "shell/main_frame.h"
#include "shell/platform.h"

namespace fs = std::filesystem;

namespace {

int g_failures = 0;
int g_errorsLogged = 0;
int g_messageBoxes = 0;

void check(bool condition, const std::string& what) {
  if (!condition) {
    ++g_failures;
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
  }
}

// Counts the errors and warnings that the toolkit's log would have shown.
class CountingLog : public wxLog {
 protected:
  void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
    if (level > wxLOG_Warning) return;
    ++g_errorsLogged;
    std::fprintf(stderr, "logged: %s\n", message.utf8_string().c_str());
  }
};

// Opens the options dialog, confirms it, then quits from the File menu.
class Driver : public wxTimer {
 public:
  void Notify() override {
    IFXFrame* frame = getMainFrame();
    if (frame == nullptr) {
      // The frame is gone: the test's loop ends as the program's own does.
      if (m_step == 3) wxTheApp->ExitMainLoop();
      return;
    }
    if (m_step == 0) {
      m_step = 1;
      frame->CallAfter([frame] { sendMenu(frame, wxID_PREFERENCES); });
    } else if (m_step == 1) {
      for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog != nullptr && dialog->IsModal() && dialog->GetTitle() == "Options") {
          optionsSeen = true;
          m_step = 2;
          dialog->EndModal(wxID_OK);
        }
      }
    } else if (m_step == 2) {
      m_step = 3;
      frame->CallAfter([frame] { sendMenu(frame, wxID_EXIT); });
    }
  }
  bool optionsSeen = false;

 private:
  static void sendMenu(IFXFrame* frame, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
  }
  int m_step = 0;
};

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

extern "C" const char* __asan_default_options() { return "suppressions=" XPM_ASAN_SUPPRESSIONS; }

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: settings_check SCENARIO\n");
    return 2;
  }
  const std::string scenario = argv[1];
  char pattern[] = "/tmp/inflecta_settings_XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const fs::path work = pattern;
  const fs::path config = work / "config";
  const fs::path folder = config / kApplicationName;
  const fs::path file = folder / (std::string(kApplicationName) + ".conf");
  fs::path readOnly;  // made unwritable once the process may no longer write everywhere
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  fs::create_directories(folder);
  if (scenario == "folder") {
    fs::create_directories(file);
  } else if (scenario == "readonly-folder") {
    writeFile(file, "[Options]\nPlaySounds=0\n");
    readOnly = folder;
  } else if (scenario == "readonly-home") {
    unsetenv("XDG_CONFIG_HOME");
    fs::create_directories(work / "home");
    setenv("HOME", (work / "home").c_str(), 1);
    readOnly = work / "home";
  } else if (scenario == "random-bytes") {
    std::string bytes;
    uint32_t state = 12345;
    for (int i = 0; i < 3000; ++i) {
      state = state * 1103515245U + 12345U;
      bytes += static_cast<char>(state >> 24);
    }
    writeFile(file, bytes);
  } else if (scenario == "unterminated-group") {
    writeFile(file, "[Options\nPlaySounds=0\n");
  } else {
    std::fprintf(stderr, "unknown scenario %s\n", scenario.c_str());
    return 2;
  }

  setProgramFolderOverride(BUILD_BIN_DIR);
  setMessageBoxHook([](const wxString& text, const wxString&, long) {
    ++g_messageBoxes;
    std::fprintf(stderr, "message box: %s\n", text.utf8_string().c_str());
    return wxOK;
  });
  wxApp::SetInstance(new IFXApp());
  int count = 1;
  char program[] = "inflecta";
  char* arguments[] = {program, nullptr};
  if (!wxEntryStart(count, arguments)) return 1;
  // The display is open; as root the folders only become unwritable for another user.
  if (geteuid() == 0) {
    const uid_t nobody = 65534;
    for (const auto& entry : fs::recursive_directory_iterator(work)) {
      check(lchown(entry.path().c_str(), nobody, nobody) == 0, "chown " + entry.path().string());
    }
    check(chown(work.c_str(), nobody, nobody) == 0, "chown work");
    check(setgid(nobody) == 0 && setuid(nobody) == 0, "the run drops root");
    prctl(PR_SET_DUMPABLE, 1);  // the leak checker looks at the process
  }
  if (!readOnly.empty()) fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  delete wxLog::SetActiveTarget(new CountingLog);
  Driver driver;
  driver.Start(100);
  check(wxTheApp->CallOnInit(), "the program starts");
  const int status = wxTheApp->OnRun();
  driver.Stop();
  wxTheApp->OnExit();
  wxEntryCleanup();

  check(driver.optionsSeen, "the options dialog was shown");
  check(status == 0, "the program ends with status 0");
  check(g_errorsLogged == 0, "no error reached the toolkit's log");
  check(g_messageBoxes == 0, "no message box was shown");
  if (scenario == "random-bytes" || scenario == "unterminated-group") {
    const fs::path aside = file.string() + kDamagedSettingsSuffix;
    check(fs::is_regular_file(aside), "the damaged file is set aside");
    std::ifstream written(file);
    const std::string text((std::istreambuf_iterator<char>(written)),
                           std::istreambuf_iterator<char>());
    check(text.find("PlaySounds=1") != std::string::npos, "the settings start anew: " + text);
  }
  if (!readOnly.empty()) fs::permissions(readOnly, fs::perms::owner_all);
  std::error_code ignored;
  fs::remove_all(work, ignored);
  return g_failures == 0 ? 0 : 1;
}
