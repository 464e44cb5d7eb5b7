// The memory of a long session over the Latin database of the build: a question page
// and its answer page for each new word (one form after another, in key order), each with every
// "imgfs:" picture it names opened through the handler into the memory file system
// as the page window opens them. Reported: the process's peak resident size after
// 100 questions and after 3,000, in megabytes, and the growth between them. The
// argument is the number of drawn words kept (0: no bound). Run one argument per
// process, since the peak is the process's:
//   quiz_session_bench --benchmark_filter=BM_LongSession/200
#include <benchmark/benchmark.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/init.h>

#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_checks.h"
#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "quiz/font_env.h"
#include "quiz/ifxenv.h"
#include "quiz/ifxfs_handler.h"
#include "quiz/quiz_url.h"
#include "quiz/tag_rules.h"

namespace {

const char kLanguage[] = "latin";

double peakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, 6, "VmHWM:") == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

// Opens every "imgfs:" location the page names.
size_t openPictures(wxFileSystem& fs, const std::string& page) {
  size_t opened = 0;
  for (size_t at = page.find("src=\"imgfs:"); at != std::string::npos; at = page.find("src=\"imgfs:", at + 1)) {
    const size_t end = page.find('"', at + 5);
    std::unique_ptr<wxFSFile> file(fs.OpenFile(wxString::FromUTF8(page.substr(at + 5, end - at - 5))));
    if (file) {
      wxImage image(*file->GetStream(), wxBITMAP_TYPE_BMP);  // as the page window reads it
      opened += image.IsOk() ? 1 : 0;
    }
  }
  return opened;
}

void BM_LongSession(benchmark::State& state) {
  wxInitializer toolkit;
  setInstallationFolder(INSTALLATION_DIR);
  IFXEnv env;
  setIFXEnv(&env);
  std::unique_ptr<FontEnv> renderer = newFHFontEnv(96, 96, 1.0);
  renderer->loadFontFile(std::string(INSTALLATION_DIR) + "font/GentiumPlus-R.ttf");
  renderer->setTextColour(RGBAColour(0, 0, 0, 255));
  renderer->setBackgroundColour(RGBAColour(255, 255, 255, 255));
  setFontEnv(renderer.get());
  wxFileSystem::AddHandler(new wxMemoryFSHandler);
  wxFileSystem::AddHandler(new IFXFSHandler);
  setDrawnPictureLimit(state.range(0) == 0 ? std::numeric_limits<size_t>::max()
                                           : static_cast<size_t>(state.range(0)));
  const std::list<std::string> ids = getImageIds(kLanguage);
  constexpr size_t kPages = 3000;  // questions, each with its answer
  if (ids.size() < kPages) {
    failBenchmark(state, "too few forms");
    return;
  }
  wxFileSystem fs;
  double after_100 = 0;
  double after_all = 0;
  size_t pictures = 0;
  for (auto _ : state) {
    size_t page = 0;
    for (const std::string& id : ids) {
      if (page >= kPages) break;
      const std::string tag = getCorrectTags(kLanguage, id).front();
      const std::string pattern = tag.substr(1, tag.size() - 2);
      const std::string array = percentEncode(id + " " + pattern);
      const std::string question = handleQuizUrl("quiz://latin/question?quiz_name=q&question_array=" + array).utf8_string();
      pictures += openPictures(fs, question);
      const std::string answer = handleQuizUrl("quiz://latin/answer?quiz_name=q&question_image_number=" + id +
                                               "&choice=" + percentEncode(tag) + "&question_array=" + percentEncode(pattern))
                                     .utf8_string();
      pictures += openPictures(fs, answer);
      ++page;
      if (page == 100) after_100 = peakResidentMegabytes();
    }
    after_all = peakResidentMegabytes();
  }
  state.counters["pages"] = static_cast<double>(kPages);
  state.counters["pictures"] = static_cast<double>(pictures);
  state.counters["peak_mb_100"] = after_100;
  state.counters["peak_mb_3000"] = after_all;
  state.counters["growth_mb"] = after_all - after_100;
  setDrawnPictureLimit(kDrawnPictureLimit);
  setFontEnv(nullptr);
  setIFXEnv(nullptr);
}

BENCHMARK(BM_LongSession)->Arg(kDrawnPictureLimit)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
