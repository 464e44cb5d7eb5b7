// The toolkit for the HTML engine's benchmarks: started once, on first use, for the
// fonts and device contexts they measure with. Needs a display (run the benchmark
// under xvfb-run -a where there is none).
#ifndef BENCH_WISP_BENCH_TOOLKIT_H
#define BENCH_WISP_BENCH_TOOLKIT_H

#include <wx/app.h>
#include <wx/init.h>

#include <stdexcept>

inline void startToolkit() {
  static const bool started = [] {
    static int argc = 1;
    static char name[] = "wisp_bench";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp());
    return wxEntryStart(argc, argv);
  }();
  if (!started) throw std::runtime_error("the toolkit could not start: is there a display?");
}

#endif  // BENCH_WISP_BENCH_TOOLKIT_H
