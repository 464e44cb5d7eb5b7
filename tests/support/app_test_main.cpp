// The GoogleTest main of the quiz engine's and the shell's tests: it starts the
// toolkit's base without a display, turns every failed toolkit assertion into a test
// failure, runs the tests and ends the toolkit.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

namespace {

void failOnAssert(const wxString& file, int line, const wxString& function,
                  const wxString& condition, const wxString& message) {
  ADD_FAILURE_AT(file.utf8_string().c_str(), line)
      << "toolkit assertion in " << function.utf8_string() << ": " << condition.utf8_string()
      << ": " << message.utf8_string();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  wxInitializer toolkit;
  if (!toolkit.IsOk()) {
    return 1;
  }
  wxSetAssertHandler(failOnAssert);
  return RUN_ALL_TESTS();
}
