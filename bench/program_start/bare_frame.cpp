// The yardstick of the start bench: a toolkit program of its own that shows one
// page of text in a frame of the program's size. Once the page is painted it writes
// its peak memory in kilobytes on standard output and ends.
#include <unistd.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

long peakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

class TextPanel : public wxPanel {
 public:
  explicit TextPanel(wxWindow* parent) : wxPanel(parent) {
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      {
        wxPaintDC dc(this);
        for (int line = 0; line < 40; ++line) {
          dc.DrawText("Practice not only makes perfect. It makes permanent. Line " +
                          std::to_string(line), 10, 10 + 17 * line);
        }
      }
      wxTheApp->CallAfter([] {
        std::printf("%ld\n", peakKilobytes());
        std::fflush(stdout);
        _exit(0);
      });
    });
  }
};

class BareFrame : public wxApp {
 public:
  bool OnInit() override {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(1020, 730));
    new TextPanel(frame);
    frame->Show();
    return true;
  }
};

}  // namespace

wxIMPLEMENT_APP(BareFrame);
