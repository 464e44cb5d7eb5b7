// The one GoogleTest main of every test program that needs the toolkit: it starts
// the toolkit (a display is needed; the tests run under Xvfb), turns every failed
// toolkit assertion into a test failure, runs the tests and ends the toolkit.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>

#include "wx_test_support.h"

namespace {

ExpectWxAssert* g_expecting = nullptr;
wxString g_artifactFolder;

void failOnAssert(const wxString& file, int line, const wxString& function,
                  const wxString& condition, const wxString& message) {
  if (g_expecting) {
    g_expecting->record(message.utf8_string());
    return;
  }
  ADD_FAILURE_AT(file.utf8_string().c_str(), line)
      << "toolkit assertion in " << function.utf8_string() << ": " << condition.utf8_string()
      << ": " << message.utf8_string();
}

}  // namespace

ExpectWxAssert::ExpectWxAssert() : m_outer(g_expecting) { g_expecting = this; }
ExpectWxAssert::~ExpectWxAssert() { g_expecting = m_outer; }

std::string testArtifactFolder() {
  wxFileName::Mkdir(g_artifactFolder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  return g_artifactFolder.utf8_string();
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  // Beside the test program, in the build tree.
  wxFileName program(wxString::FromUTF8(argv[0]));
  program.MakeAbsolute();
  g_artifactFolder = program.GetPath() + "/artifacts";

  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "The toolkit could not start: is there a display (DISPLAY)?\n");
    return 1;
  }
  wxSetAssertHandler(failOnAssert);
  wxInitAllImageHandlers();
  const int result = RUN_ALL_TESTS();
  wxEntryCleanup();
  return result;
}
