// inflecta: the program a learner starts. The application object does everything;
// the toolkit's checks are off and its log shows informational messages, not debug.
#include <wx/app.h>
#include <wx/log.h>

#include "shell/app.h"

// Not in an unnamed namespace: the toolkit's wxGetApp, which returns it, is a
// function for the whole program.
class InflectaApp : public IFXApp {
 public:
  InflectaApp() {
    wxDisableAsserts();
    wxLog::SetLogLevel(wxLOG_Info);
  }
};

wxIMPLEMENT_APP(InflectaApp);
