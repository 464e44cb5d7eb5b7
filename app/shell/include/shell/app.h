// IFXApp: the application object. It starts the program (settings name, picture
// handlers, fonts, word renderer, file systems, language data, main window, first
// page) and stops it again, and owns for the whole run what the quiz engine and the
// shell share: the main frame, the language data, the word renderer, the private
// fonts and the statistics caches.
#ifndef SHELL_APP_H_
#define SHELL_APP_H_

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/gdicmn.h>

#include "shell/calendar.h"

class FontEnv;
class IFXUpdateInfo;
class IFXEnv;
class IFXFrame;

// The program's fixed values.
extern const char kProgramVersion[];
extern const char kFrameTitle[];
extern const int kDefaultFrameWidth;
extern const int kDefaultFrameHeight;

// The frame's size for a work area: the default size, each side reduced to the work
// area's when that is smaller (a height of 0 or less is not looked at).
wxSize frameSizeFor(const wxRect& workArea);

// True when the first argument after the program's name is exactly "/TSet".
bool wantsTestFeed(int argc, const wxArrayString& argv);

// The two gradient pictures the pages name ("memory:gradient.xpm" and
// "memory:gradient1px.xpm"), as XPM texts; made without the toolkit.
std::string makeGradientXpm();
std::string makeGradient1pxXpm();

class IFXApp : public wxApp {
 public:
  IFXApp();
  ~IFXApp() override;

  bool OnInit() override;
  int OnExit() override;
  // A failure inside an event handler is reported on standard error; the program
  // goes on.
  bool OnExceptionInMainLoop() override;
  void OnUnhandledException() override;

  virtual void recreateFontEnv(int dpiX, int dpiY, double scale);
  static FontEnv* createFontEnv(int dpiX, int dpiY, double scale);
  static wxString getUserAgent();

  void registerPrivateFonts();
  void getTagStats(const std::string& language, int32_t& forms, int32_t& lemmas);
  void getQuizStats(const std::string& language, int32_t& total, int32_t& quizzable);
  void resetStatsCache();
  void saveDateOfLastCheck();

  // The update check on a fresh record (language "en"); when something applies the
  // versions, messages and flags are copied out and the result is true.
  bool checkForUpdate(bool& hasUpdate, bool& hasUpgrade, std::string& updateVersion,
                      std::string& upgradeVersion, std::string& updateMessage,
                      std::string& upgradeMessage, bool silent);
  // Checks again and hands the download of kind (0 update, 1 upgrade) to the
  // browser; when it was handed on, the main frame is closed by force.
  void runUpdate(int kind);
  void recreateUpdateInfo();
  IFXUpdateInfo* GetUpdateInfo() const { return m_updateInfo.get(); }
  // The silent check of the start: the feed is downloaded on a thread of its own, so
  // that the window is never held; its answer is read back on the user-interface
  // thread, and an offer that applies starts the interactive check.
  void startSilentUpdateCheck();
  // True from the start of the silent check until its answer was read.
  bool IsSilentUpdateCheckRunning() const { return m_silentCheck.joinable(); }

  const std::vector<std::string>& GetPrivateFonts() const { return m_privateFonts; }
  bool GetTestFeed() const { return m_testFeed; }
  IFXFrame* GetFrame() const { return m_frame; }

 private:
  IFXFrame* m_frame = nullptr;
  IFXEnv* m_ifxEnv = nullptr;
  FontEnv* m_fontEnv = nullptr;
  std::string m_programFolder;
  int32_t m_tagStats[6][2];
  int32_t m_quizStats[6][2];
  bool m_testFeed = false;
  std::vector<std::string> m_privateFonts;
  CalendarDate m_lastCheckDate{1, 1, 1};
  std::unique_ptr<IFXUpdateInfo> m_updateInfo;
  std::thread m_silentCheck;  // the download of the silent check while it runs
  // What the start makes without the toolkit: the language data and the gradient
  // pictures.
  struct StartContent {
    std::unique_ptr<IFXEnv> ifxEnv;
    std::string gradientXpm;
    std::string gradient1pxXpm;
  };
  // Made on a thread of its own from the application's construction on, while the
  // toolkit starts; OnInit waits for it where it makes the environment. Not valid
  // when no thread could be started (OnInit then makes it itself).
  std::future<StartContent> m_contentLoad;

  // The language data of the installation folder given and the gradient pictures.
  static StartContent loadStartContent(const std::string& installationFolder);

  void finishSilentUpdateCheck(bool fetched, const std::string& body, const std::string& address);
};

#endif  // SHELL_APP_H_
