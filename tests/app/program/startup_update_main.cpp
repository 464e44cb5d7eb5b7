// The program started with the test switch "/TSet" against the tests' feed server,
// one scenario per process (the first argument):
//   offer    the offer is shown, answered Yes and confirmed: the browser gets the
//            download address and the program ends with status 0;
//   invalid  nothing is shown at start;
//   hang     a server that never answers holds the start no longer than the time-out.
// Each run checks that the feed's test path was asked for with the program's
// User-Agent. Exit status 0 when every check held.
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "feed_server.h"
#include "quiz/app_seams.h"
#include "shell/app.h"
#include "shell/main_frame.h"
#include "shell/platform.h"
#include "shell/update_info.h"
#include "wisp/cells/htmlcell.h"

namespace {

int g_failures = 0;

void check(bool condition, const std::string& what) {
  if (!condition) {
    ++g_failures;
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
  }
}

// Answers the modal offer dialog with Yes once it shows.
class OfferAnswer : public wxTimer {
 public:
  void Notify() override {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(window);
      if (dialog != nullptr && dialog->IsModal() && dialog->GetTitle() == "Update available") {
        seen = true;
        dialog->EndModal(wxID_YES);
        return;
      }
    }
    StartOnce(50);
  }
  bool seen = false;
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
  limits.totalTimeoutMs = 2000;
  if (scenario == "hang") setFeedFetchLimits(limits);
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
  OfferAnswer answer;
  answer.StartOnce(50);
  check(wxTheApp->CallOnInit(), "the program starts");
  const std::vector<std::string> requests = server.requests();
  check(!requests.empty(), "the feed was asked for");
  if (!requests.empty()) {
    check(requests[0] == "/" + scenario + "/updates/version1x/ifxlat/remote_lat.json.test\t" +
                             IFXApp::getUserAgent().utf8_string(),
          "request " + requests[0]);
  }
  int status = 0;
  if (scenario == "offer") {
    check(answer.seen, "the offer was shown");
    check(browser == std::vector<std::string>{"https://127.0.0.1/download/inflecta-1.9.0.exe"},
          "the browser got the download address");
    check(messages.size() == 2, "the confirmation and the instructions were shown");
    status = wxTheApp->OnRun();  // the frame closes: the loop ends
    check(status == 0, "the program ends with status 0");
    check(getMainFrame() == nullptr, "the frame is gone");
  } else {
    check(!answer.seen && browser.empty() && messages.empty(), "nothing is shown at start");
    if (scenario == "hang") {
      // The server wrote its log when the request came; the start went on waiting
      // from then on for the time-out, and not much longer.
      const auto sinceRequest =
          std::filesystem::file_time_type::clock::now() - server.logWritten();
      check(sinceRequest >= std::chrono::milliseconds(limits.totalTimeoutMs - 200) &&
                sinceRequest < std::chrono::milliseconds(limits.totalTimeoutMs + 3000),
            "the start waits for the time-out and no longer");
    }
    if (IFXFrame* frame = getMainFrame()) frame->Destroy();
    wxTheApp->ProcessIdle();
  }
  answer.Stop();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return g_failures == 0 ? 0 : 1;
}
