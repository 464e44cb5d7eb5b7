// The application object: start-up, shut-down and what it owns for the whole run.
#include "shell/app.h"

#include <wx/config.h>
#include <wx/dir.h>
#include <wx/display.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/fs_mem.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/platinfo.h>
#include <wx/utils.h>
#include <wx/version.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <iostream>
#include <memory>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "program_icon_xpm.h"
#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "quiz/font_env.h"
#include "quiz/ifxenv.h"
#include "quiz/ifxfs_handler.h"
#include "quiz/quiz_catalogue.h"
#include "shell/app_folders.h"
#include "shell/app_settings.h"
#include "shell/main_frame.h"
#include "shell/platform.h"
#include "shell/update_info.h"
#include "stratos/stratos.h"

const char kProgramVersion[] = "1.8.1";
const char kFrameTitle[] = "Inflecta";
const int kDefaultFrameWidth = 1020;
const int kDefaultFrameHeight = 730;

namespace {

const char* const kLanguageSlots[6] = {"greek", "hebrew", "spanish", "italian", "latin", "aramaic"};
const char kGradientName[] = "gradient.xpm";
const char kGradient1pxName[] = "gradient1px.xpm";

int languageSlot(const std::string& language) {
  for (int slot = 0; slot < 6; ++slot) {
    if (language == kLanguageSlots[slot]) return slot;
  }
  return -1;
}

// The colour from top to bottom: a + (b - a) * row / (rows - 1), channel by channel.
double channelAt(int top, int bottom, int row, int rows) {
  return top + (bottom - top) * static_cast<double>(row) / (rows - 1);
}

// A picture as rows of red, green and blue bytes.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  RgbPicture(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3) {}
  uint32_t colourAt(int x, int y) const {
    const unsigned char* pixel = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return (uint32_t{pixel[0]} << 16) | (uint32_t{pixel[1]} << 8) | pixel[2];
  }
  void set(int x, int y, const unsigned char colour[3]) {
    std::copy(colour, colour + 3, &rgb[(static_cast<size_t>(y) * width + x) * 3]);
  }
};

// The picture as XPM text, two characters a pixel. (The toolkit's own XPM writer
// takes minutes for the wide gradient.)
std::string toXpm(const RgbPicture& picture) {
  static const char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";
  std::unordered_map<uint32_t, size_t> codes;  // colour -> number, in order of appearance
  std::vector<uint32_t> colours;
  // The few colours of the row so far, looked up before the map.
  std::vector<std::pair<uint32_t, size_t>> rowCodes;
  std::string pixels;
  pixels.reserve(static_cast<size_t>(picture.height) * (picture.width * 2 + 4));
  for (int y = 0; y < picture.height; ++y) {
    rowCodes.clear();
    pixels += "\"";
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t colour = picture.colourAt(x, y);
      auto seen = std::find_if(rowCodes.begin(), rowCodes.end(),
                               [colour](const auto& entry) { return entry.first == colour; });
      size_t n = 0;  // at most 64 * 64 colours
      if (seen != rowCodes.end()) {
        n = seen->second;
      } else {
        auto [code, added] = codes.emplace(colour, colours.size());
        if (added) colours.push_back(colour);
        n = code->second;
        if (rowCodes.size() < 16) rowCodes.emplace_back(colour, n);
      }
      pixels += kDigits[(n / 64) % 64];
      pixels += kDigits[n % 64];
    }
    pixels += y + 1 < picture.height ? "\",\n" : "\"\n";
  }
  std::string text = "/* XPM */\nstatic const char* picture[] = {\n\"" +
                     std::to_string(picture.width) + " " + std::to_string(picture.height) + " " +
                     std::to_string(colours.size()) + " 2\",\n";
  char line[32];
  for (size_t n = 0; n < colours.size(); ++n) {
    std::snprintf(line, sizeof line, "\"%c%c c #%06X\",\n", kDigits[(n / 64) % 64],
                  kDigits[n % 64], static_cast<unsigned>(colours[n]));
    text += line;
  }
  return text + pixels + "};\n";
}

void addMemoryPicture(const char* name, const std::string& xpm) {
  wxMemoryFSHandler::AddFileWithMimeType(name, xpm.data(), xpm.size(), "image/x-xpm");
}

// Writes the failure being handled to standard error; the program goes on after it.
void logCurrentException() {
  try {
    throw;
  } catch (const StratosException& error) {
    std::cerr << "inflecta: " << error.what() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "inflecta: " << error.what() << "\n";
  } catch (...) {
    std::cerr << "inflecta: unknown failure\n";
  }
}

}  // namespace

wxSize frameSizeFor(const wxRect& workArea) {
  wxSize size(kDefaultFrameWidth, kDefaultFrameHeight);
  size.x = std::min(size.x, workArea.width);
  if (workArea.height > 0) size.y = std::min(size.y, workArea.height);
  return size;
}

bool wantsTestFeed(int argc, const wxArrayString& argv) {
  return argc > 1 && argv.size() > 1 && argv[1] == "/TSet";
}

std::string makeGradientXpm() {
  // Each row's colour lies between two shades per channel; the pixels take the
  // lower or the upper one in a fixed pattern, so that a row's average is its exact
  // colour (up to eight shades in a row).
  constexpr int kWidth = 2048;
  constexpr int kHeight = 50;
  const int top[3] = {0xFF, 0xE0, 0x70};
  const int bottom[3] = {0xF8, 0xA1, 0x34};
  RgbPicture picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    int low[3];
    int upFrom[3];  // pixels of the row with index below this take the upper shade
    for (int c = 0; c < 3; ++c) {
      const double value = channelAt(top[c], bottom[c], y, kHeight);
      low[c] = static_cast<int>(value);
      upFrom[c] = static_cast<int>((value - low[c]) * 16 + 0.5);
    }
    for (int x = 0; x < kWidth; ++x) {
      unsigned char rgb[3];
      for (int c = 0; c < 3; ++c) {
        // A different order of the sixteen positions for each channel.
        const int position = ((x + 5 * c) * 7) % 16;
        rgb[c] = static_cast<unsigned char>(low[c] + (position < upFrom[c] ? 1 : 0));
      }
      picture.set(x, y, rgb);
    }
  }
  return toXpm(picture);
}

std::string makeGradient1pxXpm() {
  constexpr int kHeight = 50;
  const int top[3] = {0xFF, 0xE0, 0x70};
  const int bottom[3] = {0xF8, 0xA1, 0x35};
  RgbPicture picture(1, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    unsigned char rgb[3];
    for (int c = 0; c < 3; ++c) {
      rgb[c] = static_cast<unsigned char>(channelAt(top[c], bottom[c], y, kHeight) + 0.5);
    }
    picture.set(0, y, rgb);
  }
  return toXpm(picture);
}

IFXApp::IFXApp() {
  resetStatsCache();
  // The content is read while the toolkit connects to the display and loads its
  // settings; nothing of the toolkit is touched on the way.
  const std::string folder = installationFolderOf(programFolder());
  try {
    m_contentLoad = std::async(std::launch::async, [folder] { return loadStartContent(folder); });
  } catch (const std::system_error&) {
  }
}

IFXApp::StartContent IFXApp::loadStartContent(const std::string& installationFolder) {
  StartContent content;
  content.ifxEnv = IFXEnv::loadFromInstallation(installationFolder);
  content.gradientXpm = makeGradientXpm();
  content.gradient1pxXpm = makeGradient1pxXpm();
  return content;
}

IFXApp::~IFXApp() = default;

void IFXApp::recreateUpdateInfo() {
  m_updateInfo = std::make_unique<IFXUpdateInfo>(m_testFeed, getUserAgent().utf8_string());
}

bool IFXApp::checkForUpdate(bool& hasUpdate, bool& hasUpgrade, std::string& updateVersion,
                            std::string& upgradeVersion, std::string& updateMessage,
                            std::string& upgradeMessage, bool silent) {
  recreateUpdateInfo();
  return m_updateInfo->Check("en", hasUpdate, hasUpgrade, updateVersion, upgradeVersion,
                             updateMessage, upgradeMessage, silent);
}

void IFXApp::runUpdate(int kind) {
  recreateUpdateInfo();
  if (m_updateInfo->DownloadUpdate("en", kind) && m_frame != nullptr) {
    m_frame->Close(true);
  }
}

bool IFXApp::OnInit() {
  std::srand(static_cast<unsigned>(static_cast<uint32_t>(std::time(nullptr))));
  SetAppName(kApplicationName);
  // The toolkit may hold some already (BMP always).
  for (wxImageHandler* handler : {static_cast<wxImageHandler*>(new wxXPMHandler),
                                  static_cast<wxImageHandler*>(new wxPNGHandler),
                                  static_cast<wxImageHandler*>(new wxBMPHandler),
                                  static_cast<wxImageHandler*>(new wxJPEGHandler),
                                  static_cast<wxImageHandler*>(new wxGIFHandler)}) {
    if (wxImage::FindHandler(handler->GetType()) == nullptr) {
      wxImage::AddHandler(handler);
    } else {
      delete handler;
    }
  }
  m_programFolder = programFolder();
  setInstallationFolder(installationFolderOf(m_programFolder));
  registerPrivateFonts();
  m_fontEnv = nullptr;
  recreateFontEnv(90, 90, 1.0);
  wxFileSystem::AddHandler(new wxArchiveFSHandler);
  wxFileSystem::AddHandler(new wxMemoryFSHandler);
  wxFileSystem::AddHandler(new IFXFSHandler);
  StartContent content = m_contentLoad.valid() ? m_contentLoad.get()
                                                : loadStartContent(getInstallationFolder());
  m_ifxEnv = content.ifxEnv.release();
  setIFXEnv(m_ifxEnv);
  addMemoryPicture(kGradientName, content.gradientXpm);
  addMemoryPicture(kGradient1pxName, content.gradient1pxXpm);
  m_testFeed = wantsTestFeed(argc, argv.GetArguments());
  const wxSize size = frameSizeFor(wxDisplay(0U).GetClientArea());
  m_frame = new IFXFrame(nullptr, wxID_ANY, kFrameTitle, wxDefaultPosition, size,
                         wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL | wxBORDER_THEME);
  m_frame->SetIcon(wxIcon(kProgramIconXpm));
  m_frame->Show(true);
  SetTopWindow(m_frame);
  Yield(false);
  m_frame->RescaleFontEnv();
  m_frame->ProcessURL("home:", false);
  // The check begins once the event loop runs, after the home page is painted.
  CallAfter(&IFXApp::startSilentUpdateCheck);
  saveDateOfLastCheck();
  return true;
}

void IFXApp::startSilentUpdateCheck() {
  if (m_silentCheck.joinable() || m_frame == nullptr) return;
  m_frame->Update();
  const std::string address = updateFeedAddress(m_testFeed);
  const std::string agent = getUserAgent().utf8_string();
  allowFeedFetches();
  m_silentCheck = std::thread([this, address, agent] {
    std::string body;
    const bool fetched = fetchFeedText(address, agent, body);
    CallAfter([this, fetched, body, address] { finishSilentUpdateCheck(fetched, body, address); });
  });
}

void IFXApp::finishSilentUpdateCheck(bool fetched, const std::string& body,
                                     const std::string& address) {
  if (m_silentCheck.joinable()) m_silentCheck.join();
  if (!fetched || m_frame == nullptr) return;
  recreateUpdateInfo();
  if (m_updateInfo->ReadFeed(body, address, "en")) m_frame->CheckForUpdate();
}

int IFXApp::OnExit() {
  // A download still running is broken off; its answer is no longer read.
  cancelFeedFetches();
  if (m_silentCheck.joinable()) m_silentCheck.join();
  closeAppSettings();
  {
    wxLogNull quiet;  // a picture that was never added is no error at exit
    wxMemoryFSHandler::RemoveFile(kGradientName);
    wxMemoryFSHandler::RemoveFile(kGradient1pxName);
  }
  setIFXEnv(nullptr);
  delete m_ifxEnv;
  m_ifxEnv = nullptr;
  // Private fonts stay with the process: the toolkit cannot take them back.
  setFontEnv(nullptr);
  delete m_fontEnv;
  m_fontEnv = nullptr;
  // What the toolkit logs from here on goes to standard error: its message dialogs
  // need the windows that are gone.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  return wxApp::OnExit();
}

bool IFXApp::OnExceptionInMainLoop() {
  logCurrentException();
  return true;
}

void IFXApp::OnUnhandledException() { logCurrentException(); }

FontEnv* IFXApp::createFontEnv(int dpiX, int dpiY, double scale) {
  std::unique_ptr<FontEnv> env = newFHFontEnv(dpiX, dpiY, scale);
  const std::string folder = getInstallationFolder();
  env->loadFontFile(folder + "font/SILEOT.ttf");
  env->loadFontFile(folder + "font/GentiumPlus-R.ttf");
  env->setBackgroundColour(RGBAColour{255, 255, 255, 255});
  env->setTextColour(RGBAColour{0, 0, 0, 255});
  return env.release();
}

void IFXApp::recreateFontEnv(int dpiX, int dpiY, double scale) {
  setFontEnv(nullptr);
  delete m_fontEnv;
  m_fontEnv = createFontEnv(dpiX, dpiY, scale);
  setFontEnv(m_fontEnv);
}

wxString IFXApp::getUserAgent() {
  // The toolkit's own version record and system description start processes (uname,
  // lsb_release) on every call; the same texts come from the version numbers and
  // the system itself.
  wxString version = wxString::Format("wxWidgets %d.%d", wxMAJOR_VERSION, wxMINOR_VERSION);
  if (wxRELEASE_NUMBER != 0) version += wxString::Format(".%d", wxRELEASE_NUMBER);
  return wxString::Format("%s for IFX %s on %s", version, kProgramVersion,
                          wxString::FromUTF8(systemDescription()));
}

void IFXApp::registerPrivateFonts() {
  const wxString folder = wxString::FromUTF8(getInstallationFolder() + "font");
  if (!wxDir::Exists(folder)) return;
  wxArrayString files;
  wxDir::GetAllFiles(folder, &files, "*.ttf", wxDIR_FILES);
  for (const wxString& file : files) {
    const std::string path = file.utf8_string();
    if (registerPrivateFont(path)) m_privateFonts.push_back(path);
  }
}

void IFXApp::getTagStats(const std::string& language, int32_t& forms, int32_t& lemmas) {
  const int slot = languageSlot(language);
  if (slot < 0) throw StratosException("IFXapp::getTagStats(): Unknown language: " + language);
  if (m_tagStats[slot][0] == -1) getImageListStats(language, m_tagStats[slot][0], m_tagStats[slot][1]);
  forms = m_tagStats[slot][0];
  lemmas = m_tagStats[slot][1];
}

void IFXApp::getQuizStats(const std::string& language, int32_t& total, int32_t& quizzable) {
  const int slot = languageSlot(language);
  if (slot < 0) return;
  if (m_quizStats[slot][0] == -1) computeQuizStats(language, m_quizStats[slot][0], m_quizStats[slot][1]);
  total = m_quizStats[slot][0];
  quizzable = m_quizStats[slot][1];
}

void IFXApp::resetStatsCache() {
  for (int slot = 0; slot < 6; ++slot) {
    m_tagStats[slot][0] = m_tagStats[slot][1] = -1;
    m_quizStats[slot][0] = m_quizStats[slot][1] = -1;
  }
}

void IFXApp::saveDateOfLastCheck() {
  const int32_t today = TodayDayNumber(0);
  m_lastCheckDate = DayCountToDate(today);
  wxConfigBase* settings = getAppSettings();
  settings->Write("/Update/DateOfLastCheck",
                  wxString::FromUTF8(DateToString(DaysSince2000(
                      m_lastCheckDate.year, m_lastCheckDate.month, m_lastCheckDate.day))));
  flushAppSettings();
}
