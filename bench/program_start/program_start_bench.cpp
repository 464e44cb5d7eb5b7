// The program's start: from process start to the home page painted, against a bare
// toolkit frame of the same size that paints one page of text. Each run is a process
// of its own (this program, started again with --child); the child reports, once its
// page is painted, the milliseconds since it started and its peak memory. Both are
// started alternately under the same display. Needs a display: run it under
// xvfb-run -a where there is none.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "quiz/app_seams.h"
#include "shell/app.h"
#include "shell/main_frame.h"
#include "shell/page_window.h"
#include "shell/platform.h"

extern char** environ;

namespace {

const auto g_processStart = std::chrono::steady_clock::now();
std::string g_self;

// The peak resident memory of this process in kilobytes.
long peakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// Reports and ends the child once the paint event of window has been handled.
void reportAfterFirstPaint(wxWindow* window) {
  window->Bind(wxEVT_PAINT, [](wxPaintEvent& event) {
    event.Skip();
    wxTheApp->CallAfter([] {
      const double ms = std::chrono::duration<double, std::milli>(
                            std::chrono::steady_clock::now() - g_processStart).count();
      std::printf("%.3f %ld\n", ms, peakKilobytes());
      std::fflush(stdout);
      _exit(0);
    });
  });
}

class ProgramChild : public IFXApp {
 public:
  bool OnInit() override {
    if (!IFXApp::OnInit()) return false;
    // The home page may have been painted inside the start-up already: its next
    // paint ends the measurement.
    MyHtmlWindow* window = getMainFrame()->GetHtmlWindow();
    reportAfterFirstPaint(window);
    window->Refresh();
    return true;
  }
};

// One page of text, as a frame without the program would show it.
class TextPanel : public wxPanel {
 public:
  explicit TextPanel(wxWindow* parent) : wxPanel(parent) {
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC dc(this);
      for (int line = 0; line < 40; ++line) {
        dc.DrawText("Practice not only makes perfect. It makes permanent. Line " +
                        std::to_string(line), 10, 10 + 17 * line);
      }
    });
  }
};

class BareChild : public wxApp {
 public:
  bool OnInit() override {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(1020, 730));
    auto* panel = new TextPanel(frame);
    reportAfterFirstPaint(panel);
    frame->Show();
    return true;
  }
};

struct Sample {
  double ms = 0;
  long kb = 0;
};

// Starts this program as the child kind and reads its report.
Sample runChild(const char* kind) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::string flag = "--child";
  std::string which = kind;
  char* argv[] = {g_self.data(), flag.data(), which.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, g_self.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) throw std::runtime_error("spawn");
  std::string text;
  char buffer[256];
  ssize_t got = 0;
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) text.append(buffer, got);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  Sample sample;
  if (std::sscanf(text.c_str(), "%lf %ld", &sample.ms, &sample.kb) != 2) {
    throw std::runtime_error(std::string("no report from the ") + kind + " child");
  }
  return sample;
}

std::vector<Sample> g_program;
std::vector<Sample> g_bare;

void BM_ProgramToHomePagePainted(benchmark::State& state) {
  for (auto _ : state) {
    // Alternately, so that both meet the same load of the machine.
    g_bare.push_back(runChild("bare"));
    const Sample sample = runChild("program");
    g_program.push_back(sample);
    state.SetIterationTime(sample.ms / 1000.0);
    state.counters["peak_kB"] = static_cast<double>(sample.kb);
  }
}
BENCHMARK(BM_ProgramToHomePagePainted)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_BareFramePainted(benchmark::State& state) {
  size_t next = 0;
  for (auto _ : state) {
    const Sample& sample = g_bare.at(next++ % g_bare.size());
    state.SetIterationTime(sample.ms / 1000.0);
    state.counters["peak_kB"] = static_cast<double>(sample.kb);
  }
}
BENCHMARK(BM_BareFramePainted)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

double median(std::vector<Sample> samples) {
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
  return samples.empty() ? 0.0 : samples[samples.size() / 2].ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
    if (std::strcmp(argv[2], "program") == 0) {
      setProgramFolderOverride(PROGRAM_FOLDER);
      wxApp::SetInstance(new ProgramChild());
    } else {
      wxApp::SetInstance(new BareChild());
    }
    wxDisableAsserts();
    return wxEntry(argc, argv);
  }
  g_self = "/proc/self/exe";
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) g_self.assign(path, static_cast<size_t>(length));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double program = median(g_program);
  const double bare = median(g_bare);
  std::cout << "median to the page painted: program " << program << " ms, bare frame " << bare
            << " ms, ratio " << (bare > 0 ? program / bare : 0) << "\n";
  return 0;
}
