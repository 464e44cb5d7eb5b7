// The main of the program's GUI tests: the real application object starts as the
// program does, on the build tree's installation (bin/, db/, font/, art/), with the
// browser and the message boxes captured; the tests then drive it by events.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

#include "program_testing.h"
#include "quiz/app_seams.h"
#include "shell/app.h"
#include "shell/main_frame.h"
#include "shell/platform.h"

namespace {

ProgramCaptures g_captures;

void failOnAssert(const wxString& file, int line, const wxString& function,
                  const wxString& condition, const wxString& message) {
  ADD_FAILURE_AT(file.utf8_string().c_str(), line)
      << "toolkit assertion in " << function.utf8_string() << ": " << condition.utf8_string()
      << ": " << message.utf8_string();
}

}  // namespace

ProgramCaptures& captures() { return g_captures; }

// The toolkit's XPM reader trips the address checker (see xpm_asan.supp); the
// flags given in ASAN_OPTIONS still hold.
extern "C" const char* __asan_default_options() { return "suppressions=" XPM_ASAN_SUPPRESSIONS; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  setProgramFolderOverride(BUILD_BIN_DIR);
  setBrowserOpener([](const std::string& url) {
    g_captures.browserUrls.push_back(url);
    return true;
  });
  setMessageBoxHook([](const wxString& text, const wxString&, long) {
    g_captures.messages.push_back(text.utf8_string());
    return wxOK;
  });
  wxApp::SetInstance(new IFXApp());
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "The toolkit could not start: is there a display (DISPLAY)?\n");
    return 1;
  }
  wxSetAssertHandler(failOnAssert);
  if (!wxTheApp->CallOnInit()) return 1;
  const int result = RUN_ALL_TESTS();
  if (IFXFrame* frame = getMainFrame()) frame->Destroy();
  wxTheApp->ProcessIdle();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
