// quizpage --image LOCATION OUT: opens an "imgfs:" location the way a quiz page does
// (the language database of the installation, the word renderer with the
// installation's fonts, black on white at 96 dpi) and writes the memory file it
// makes to OUT.
#include "quizpage_image.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>

#include <fstream>
#include <iostream>
#include <memory>

#include "quiz/app_seams.h"
#include "quiz/font_env.h"
#include "quiz/ifxenv.h"
#include "quiz/ifxfs_handler.h"
#include "stratos/common/stratos_exception.h"

namespace {

const char* const kFontFiles[] = {"font/GentiumPlus-R.ttf", "font/SILEOT.ttf"};

// The registry's entries, removed again however the mode ends.
struct Registered {
  Registered(IFXEnv* env, FontEnv* renderer) {
    setIFXEnv(env);
    setFontEnv(renderer);
  }
  ~Registered() {
    setFontEnv(nullptr);
    setIFXEnv(nullptr);
  }
};

bool writeFile(wxFSFile& file, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  wxInputStream* stream = file.GetStream();
  char buffer[4096];
  while (out && stream->Read(buffer, sizeof buffer).LastRead() > 0) {
    out.write(buffer, static_cast<std::streamsize>(stream->LastRead()));
  }
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int runImage(const std::vector<std::string>& arguments) {
  if (arguments.size() != 2) {
    std::cerr << "quizpage: --image takes a location and an output file\n";
    return 2;
  }
  const std::string& location = arguments[0];
  IFXFSHandler handler;
  if (!handler.CanOpen(wxString::FromUTF8(location))) {
    std::cerr << "quizpage: not an imgfs: location: " << location << "\n";
    return 2;
  }
  IFXEnv env;
  std::unique_ptr<FontEnv> renderer = newFHFontEnv(96, 96, 1.0);
  for (const char* font : kFontFiles) {
    if (!renderer->loadFontFile(getInstallationFolder() + font)) {
      std::cerr << "quizpage: cannot read the font " << getInstallationFolder() << font << "\n";
      return 1;
    }
  }
  renderer->setTextColour(RGBAColour(0, 0, 0, 255));
  renderer->setBackgroundColour(RGBAColour(255, 255, 255, 255));
  Registered registered(&env, renderer.get());
  wxInitAllImageHandlers();
  wxFileSystem::AddHandler(new wxMemoryFSHandler);

  wxFileSystem fs;
  std::unique_ptr<wxFSFile> file;
  try {
    file.reset(handler.OpenFile(fs, wxString::FromUTF8(location)));
  } catch (const StratosException& e) {
    std::cerr << "quizpage: " << e.what() << "\n";
    return 1;
  }
  if (!file) {
    std::cerr << "quizpage: no picture at " << location << "\n";
    return 1;
  }
  if (!writeFile(*file, arguments[1])) {
    std::cerr << "quizpage: cannot write " << arguments[1] << "\n";
    return 1;
  }
  return 0;
}
