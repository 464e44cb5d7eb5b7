// inflecta: the program a learner starts. The application object does everything;
// the toolkit's checks are off and its log shows informational messages, not debug.
#include <wx/app.h>
#include <wx/log.h>

#include "shell/app.h"

namespace {

class InflectaApp : public IFXApp {
 public:
  InflectaApp() {
    wxDisableAsserts();
    wxLog::SetLogLevel(wxLOG_Info);
  }
};

}  // namespace

wxIMPLEMENT_APP(InflectaApp);
