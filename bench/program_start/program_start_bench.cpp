// The program's start: from the start of its process (exec included) to the home
// page painted, against a separate minimal toolkit program (bare_frame) that shows
// one page of text in a frame of the same size. Each run is a whole process: the
// program is this binary started again with --child, the yardstick its own binary.
// Each child writes its peak memory on standard output once its page is painted;
// the time runs from just before the process is spawned to that line. The
// processor time of all its threads is read when it has ended. Both are started
// alternately under the same display. Needs a display: run it under xvfb-run -a
// where there is none.
//
// With --window-manager=PROGRAM (openbox, say) the benchmark first starts that
// window manager on the display and waits until it manages the screen, as on a
// learner's desktop, where every frame is mapped, reparented and placed through it;
// it ends it after the runs. Run under taskset (taskset -c 0 xvfb-run -a ...), the
// display, the window manager and both programs share the cores given. The summary
// says which window manager ran and on how many cores.
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/event.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "quiz/app_seams.h"
#include "shell/app.h"
#include "shell/main_frame.h"
#include "shell/page_window.h"
#include "shell/platform.h"

extern char** environ;

namespace {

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

// Reports and ends the child once the page window has painted a page: the first
// paint of the main frame's page window that has a page (the home page, painted
// inside the start-up or by the event loop's first paint).
class HomePagePainted : public wxEventFilter {
 public:
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_PAINT || m_seen || getMainFrame() == nullptr) {
      return Event_Skip;
    }
    MyHtmlWindow* window = getMainFrame()->GetHtmlWindow();
    if (event.GetEventObject() != window || window->GetTopCell() == nullptr) return Event_Skip;
    m_seen = true;
    // Reported once the paint has been handled.
    wxTheApp->CallAfter([] {
      std::printf("%ld\n", peakKilobytes());
      std::fflush(stdout);
      _exit(0);
    });
    return Event_Skip;
  }

 private:
  bool m_seen = false;
};

class ProgramChild : public IFXApp {
 public:
  bool OnInit() override {
    wxEvtHandler::AddFilter(&m_homePagePainted);
    return IFXApp::OnInit();
  }
  int OnExit() override {
    wxEvtHandler::RemoveFilter(&m_homePagePainted);
    return IFXApp::OnExit();
  }

 private:
  HomePagePainted m_homePagePainted;
};

struct Sample {
  double ms = 0;
  long kb = 0;
  double cpuMs = 0;  // user and system time of all the child's threads, to its end
};

// Starts the child of kind ("program": this binary as the program; "bare": the
// yardstick's own binary) and reads its report.
Sample runChild(const char* kind) {
  const bool program = std::strcmp(kind, "program") == 0;
  const std::string file = program ? g_self : std::string(BARE_FRAME);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::string flag = "--child";
  std::string which = kind;
  std::string name = file;
  char* programArgv[] = {name.data(), flag.data(), which.data(), nullptr};
  char* bareArgv[] = {name.data(), nullptr};
  const auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, file.c_str(), &actions, nullptr,
                                  program ? programArgv : bareArgv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) throw std::runtime_error("spawn");
  std::string text;
  char buffer[256];
  ssize_t got = 0;
  while (text.find('\n') == std::string::npos &&
         (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
    text.append(buffer, static_cast<size_t>(got));
  }
  const auto painted = std::chrono::steady_clock::now();
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  Sample sample;
  sample.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                 (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
  if (std::sscanf(text.c_str(), "%ld", &sample.kb) != 1) {
    throw std::runtime_error(std::string("no report from the ") + kind + " child");
  }
  sample.ms = std::chrono::duration<double, std::milli>(painted - started).count();
  return sample;
}

// A window manager run on the display while the benchmark runs: started by the
// constructor, which returns once it owns the screen's manager selection (WM_S<n>),
// and ended by the destructor.
class WindowManager {
 public:
  explicit WindowManager(const std::string& program) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) throw std::runtime_error("no display for the window manager");
    const std::string selection = "WM_S" + std::to_string(DefaultScreen(display));
    const Atom manager = XInternAtom(display, selection.c_str(), False);
    if (XGetSelectionOwner(display, manager) != None) {
      XCloseDisplay(display);
      throw std::runtime_error("the display has a window manager already");
    }
    std::string name = program;
    char* argv[] = {name.data(), nullptr};
    if (posix_spawnp(&m_pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
      XCloseDisplay(display);
      throw std::runtime_error("cannot start the window manager " + program);
    }
    bool managing = false;
    for (int wait = 0; wait < 1000 && !managing; ++wait) {
      managing = XGetSelectionOwner(display, manager) != None;
      if (!managing) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XCloseDisplay(display);
    if (!managing) {
      stop();
      throw std::runtime_error(program + " did not take the screen within 10 s");
    }
  }
  ~WindowManager() { stop(); }
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

 private:
  void stop() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = 0;
  }

  pid_t m_pid = 0;
};

std::vector<Sample> g_program;
std::vector<Sample> g_bare;

// Runs of each: enough for the medians to hold still on a machine whose load
// changes during the run.
constexpr int kRuns = 21;

void BM_ProgramToHomePagePainted(benchmark::State& state) {
  for (auto _ : state) {
    // Alternately, so that both meet the same load of the machine.
    g_bare.push_back(runChild("bare"));
    const Sample sample = runChild("program");
    g_program.push_back(sample);
    state.SetIterationTime(sample.ms / 1000.0);
    state.counters["peak_kB"] = static_cast<double>(sample.kb);
    state.counters["cpu_ms"] = sample.cpuMs;
  }
}
BENCHMARK(BM_ProgramToHomePagePainted)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);

void BM_BareFramePainted(benchmark::State& state) {
  size_t next = 0;
  for (auto _ : state) {
    const Sample& sample = g_bare.at(next++ % g_bare.size());
    state.SetIterationTime(sample.ms / 1000.0);
    state.counters["peak_kB"] = static_cast<double>(sample.kb);
    state.counters["cpu_ms"] = sample.cpuMs;
  }
}
BENCHMARK(BM_BareFramePainted)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);

// The median of one measure of the samples.
template <typename Measure>
double median(const std::vector<Sample>& samples, Measure measure) {
  std::vector<double> values;
  for (const Sample& sample : samples) values.push_back(static_cast<double>(measure(sample)));
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
    setProgramFolderOverride(PROGRAM_FOLDER);
    wxApp::SetInstance(new ProgramChild());
    wxDisableAsserts();
    int childArgc = 1;  // the program sees only its name
    return wxEntry(childArgc, argv);
  }
  // Our own option, taken out before the benchmark library reads the rest.
  const std::string kWindowManagerOption = "--window-manager=";
  std::string window_manager;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kWindowManagerOption.c_str(), kWindowManagerOption.size()) != 0) {
      continue;
    }
    window_manager = argv[i] + kWindowManagerOption.size();
    std::copy(argv + i + 1, argv + argc + 1, argv + i);
    --argc;
    --i;
  }
  g_self = "/proc/self/exe";
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) g_self.assign(path, static_cast<size_t>(length));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  try {
    std::unique_ptr<WindowManager> manager;
    if (!window_manager.empty()) manager = std::make_unique<WindowManager>(window_manager);
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& failure) {
    std::cerr << "program_start_bench: " << failure.what() << "\n";
    return 1;
  }
  benchmark::Shutdown();
  cpu_set_t cores;
  CPU_ZERO(&cores);
  const int core_count = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
  std::cout << "window manager: " << (window_manager.empty() ? "none" : window_manager)
            << "; cores: " << core_count << "\n";
  auto ms = [](const Sample& sample) { return sample.ms; };
  auto megabytes = [](const Sample& sample) { return sample.kb / 1024; };
  auto cpuMs = [](const Sample& sample) { return sample.cpuMs; };
  const double program = median(g_program, ms);
  const double bare = median(g_bare, ms);
  std::cout << "median from exec to the page painted: program " << program << " ms, bare frame "
            << bare << " ms, ratio " << (bare > 0 ? program / bare : 0) << "\n"
            << "median peak memory: program " << median(g_program, megabytes)
            << " MB, bare frame " << median(g_bare, megabytes) << " MB\n"
            << "median processor time (user and system, all threads): program "
            << median(g_program, cpuMs) << " ms, bare frame " << median(g_bare, cpuMs) << " ms\n";
  return 0;
}
