// The program started with the test switch "/TSet" against the tests' feed server,
// one scenario per process (the first argument):
//   offer    the offer is shown, answered Yes and confirmed: the browser gets the
//            download address and the program ends with status 0;
//   invalid  nothing is shown;
//   hang     a server that never answers holds nothing: the start is over before the
//            check begins, and the program quits at once while the check waits.
// Each run checks that the feed's test path was asked for with the program's
// User-Agent. Exit status 0 when every check held.
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "feed_server.h"
#include "quiz/app_seams.h"
#include "shell/app.h"
#include "shell/main_frame.h"
#include "shell/platform.h"
#include "shell/update_info.h"

using Clock = std::chrono::steady_clock;

namespace {

int g_failures = 0;

void check(bool condition, const std::string& what) {
  if (!condition) {
    ++g_failures;
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
  }
}

// Answers the modal offer dialog with Yes once it shows; in the other scenarios
// quits from the File menu once the check has done what the scenario waits for.
class Driver : public wxTimer {
 public:
  Driver(const std::string& scenario, FeedServer& server) : m_scenario(scenario), m_server(server) {}

  void Notify() override {
    IFXFrame* frame = getMainFrame();
    if (frame == nullptr) {
      wxTheApp->ExitMainLoop();  // the frame is gone: the loop ends as the program's does
      return;
    }
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(window);
      if (dialog != nullptr && dialog->IsModal() && dialog->GetTitle() == "Update available") {
        seen = true;
        dialog->EndModal(wxID_YES);
        return;
      }
    }
    if (m_scenario == "offer" || quitAt != Clock::time_point()) return;
    auto* app = dynamic_cast<IFXApp*>(wxTheApp);
    const bool asked = !m_server.requests().empty();
    if (asked && (m_scenario == "hang" || !app->IsSilentUpdateCheckRunning())) {
      quitAt = Clock::now();
      frame->CallAfter([frame] {
        wxCommandEvent event(wxEVT_MENU, wxID_EXIT);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
      });
    }
  }

  bool seen = false;
  Clock::time_point quitAt;

 private:
  std::string m_scenario;
  FeedServer& m_server;
};

}  // namespace

extern "C" const char* __asan_default_options() { return "suppressions=" XPM_ASAN_SUPPRESSIONS; }

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: startup_update_check offer|invalid|hang\n");
    return 2;
  }
  const std::string scenario = argv[1];
  FeedServer server(FEED_FOLDER);
  setenv(kUpdateFeedEnvironment, server.site(scenario).c_str(), 1);
  FeedFetchLimits limits;
  limits.totalTimeoutMs = 20000;
  setFeedFetchLimits(limits);
  setProgramFolderOverride(BUILD_BIN_DIR);
  std::vector<std::string> browser;
  std::vector<std::string> messages;
  setBrowserOpener([&](const std::string& url) {
    browser.push_back(url);
    return true;
  });
  setMessageBoxHook([&](const wxString& text, const wxString&, long style) {
    messages.push_back(text.utf8_string());
    return (style & wxYES_NO) != 0 ? wxYES : wxOK;
  });
  wxApp::SetInstance(new IFXApp());
  int count = 2;
  char program[] = "inflecta";
  char testSwitch[] = "/TSet";
  char* arguments[] = {program, testSwitch, nullptr};
  if (!wxEntryStart(count, arguments)) return 1;
  Driver driver(scenario, server);
  driver.Start(50);
  check(wxTheApp->CallOnInit(), "the program starts");
  check(server.requests().empty(), "the check begins after the start");
  const int status = wxTheApp->OnRun();
  driver.Stop();
  wxTheApp->OnExit();
  const Clock::time_point ended = Clock::now();
  check(status == 0, "the program ends with status 0");
  check(getMainFrame() == nullptr, "the frame is gone");

  const std::vector<std::string> requests = server.requests();
  check(!requests.empty(), "the feed was asked for");
  if (!requests.empty()) {
    check(requests[0] == "/" + scenario + "/updates/version1x/ifxlat/remote_lat.json.test\t" +
                             IFXApp::getUserAgent().utf8_string(),
          "request " + requests[0]);
  }
  if (scenario == "offer") {
    check(driver.seen, "the offer was shown");
    check(browser == std::vector<std::string>{"https://127.0.0.1/download/inflecta-1.9.0.exe"},
          "the browser got the download address");
    check(messages.size() == 2, "the confirmation and the instructions were shown");
  } else {
    check(!driver.seen && browser.empty() && messages.empty(), "nothing is shown");
  }
  if (scenario == "hang") {
    // The quit is served while the check waits, and the download is broken off: the
    // program ends well before the check's timeout (half of it allows for a busy
    // machine).
    check(ended - driver.quitAt < std::chrono::milliseconds(limits.totalTimeoutMs / 2),
          "the program quits at once while the check waits");
  }
  wxEntryCleanup();
  return g_failures == 0 ? 0 : 1;
}
