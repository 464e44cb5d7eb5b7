// IFXFrame: the program's main window. It holds the menus, the owner-drawn toolbar,
// the page window and a status bar; it dispatches every URL (links, form
// submissions, menu and toolbar commands, back and forward), keeps the history of
// the pages shown, and keeps the running score as the quiz engine's score keeper.
#ifndef SHELL_MAIN_FRAME_H_
#define SHELL_MAIN_FRAME_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "quiz/app_seams.h"
#include "shell/running_score.h"

class MyHtmlWindow;
class MyStyledToolBar;
class wxHtmlHelpController;
class wxMenu;
class wxMenuBar;
class wxStatusBar;

enum {
  ID_QUIZ_GREEK = 10000,
  ID_QUIZ_HEBREW = 10001,
  ID_QUIZ_SPANISH = 10002,
  ID_QUIZ_ITALIAN = 10003,
  ID_QUIZ_LATIN = 10004,
  ID_QUIZ_ARAMAIC = 10005,
  ID_WEBSITE_TOOL = 10006,
  ID_BACK = 10007,
  ID_FORWARD = 10008,
  ID_HOME = 10009,
  ID_CHECK_FOR_UPDATE = 10011,
  ID_VISIT_WEBSITE = 10012,
  ID_HTML_WINDOW = 10016,
};

// The web site's address (a build setting).
std::string websiteAddress();

// The prefix of the lines on standard error that report a page the page window
// refused.
extern const char kPageErrorPrefix[];

class IFXFrame : public wxFrame, public ScoreKeeper {
 public:
  IFXFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
           const wxSize& size, long style);
  ~IFXFrame() override;

  // Shows the frame at once, its windows made by the time it returns.
  bool Show(bool show = true) override;
  virtual void RescaleFontEnv();
  virtual void OnMaximize(wxMaximizeEvent& event);
  virtual void OnSize(wxSizeEvent& event);
  virtual void OnQuit(wxCommandEvent& event);
  virtual void OnCheckForUpdateMenu(wxCommandEvent& event);
  // The interactive update check: the offer, its question and the download.
  virtual void CheckForUpdate();
  virtual void OnVisitWebsite(wxCommandEvent& event);
  virtual void OnHelp(wxCommandEvent& event);
  virtual void OnAbout(wxCommandEvent& event);
  virtual void OnHome(wxCommandEvent& event);
  virtual void OnQuizGreek(wxCommandEvent& event);
  virtual void OnQuizHebrew(wxCommandEvent& event);
  virtual void OnQuizLatin(wxCommandEvent& event);
  virtual void OnQuizAramaic(wxCommandEvent& event);
  virtual void OnQuizSpanish(wxCommandEvent& event);
  virtual void OnQuizItalian(wxCommandEvent& event);
  virtual void OnOptions(wxCommandEvent& event);

  void OnBack(wxCommandEvent& event);
  void OnForward(wxCommandEvent& event);
  void OnUpdateUIBack(wxUpdateUIEvent& event);
  void OnUpdateUIForward(wxUpdateUIEvent& event);
  void OnUpdateUIOptions(wxUpdateUIEvent& event);

  // Shows the page of url (UTF-8); fromHistory only for back and forward.
  void ProcessURL(const std::string& url, bool fromHistory);
  void HistoryPush(const std::string& url);
  // Hands an "http://" address to the browser, each double quote written "%22".
  static bool LaunchBrowser(const wxString& url);
  void ShowHomePage();
  void ShowStatisticsPage();
  // The statistics table of the statistics page; a count that failed is 0 and its
  // text is added to errors.
  static std::string BuildStatisticsTable(std::string& errors);
  // The offer of kind (0 update, 1 upgrade) with its message shown as text; true
  // when the learner answers Yes.
  bool ShowUpdateDialog(int kind, const std::string& message);
  // A stored picture of the language database; a placeholder when it is missing or
  // unreadable.
  wxBitmap LoadToolbarBitmap(const std::string& name);

  // The running score, which the quiz engine reads as its score keeper; the
  // dispatcher counts each new answer.
  void AddScore(bool right) { m_runningScore.AddScore(right); }
  int32_t GetScore() const override { return m_runningScore.GetScore(); }
  int32_t GetNoOfAnswers() const override { return m_runningScore.GetNoOfAnswers(); }
  int32_t GetNoOfRightAnswers() const override { return m_runningScore.GetNoOfRightAnswers(); }
  double GetPercentRight() const override { return m_runningScore.GetPercentRight(); }
  void PlaySound(const std::string& name) { m_runningScore.PlaySound(name); }
  void LoadSounds() { m_runningScore.LoadSounds(); }
  void ReadOptions() { m_runningScore.ReadOptions(); }
  void WriteOptions() { m_runningScore.WriteOptions(); }

  // For the program's tests.
  const std::vector<std::string>& GetHistory() const { return m_history; }
  int32_t GetHistoryPos() const { return m_historyPos; }
  MyHtmlWindow* GetHtmlWindow() const { return m_htmlWindow; }
  MyStyledToolBar* GetStyledToolBar() const { return m_toolBar; }
  // The help controller; null until the user's guide was first asked for.
  wxHtmlHelpController* GetHelpController() const { return m_help.get(); }
  // The last page error reported on standard error; "" when none was.
  const std::string& GetLastPageError() const { return m_lastPageError; }

 private:
  void ReportPageError(const std::string& error);
  // Counts the answer that url carries, if any, and plays the sound of a right one.
  void CountAnswer(const std::string& url);
  // The quiz page kept for the history entry now shown when it is url's; else null.
  const std::string* ShownPageOfHistory(const std::string& url) const;
  void BuildToolBar(wxSizer* sizer);
  void BuildMenus();
  // Gives the frame back the outer size it was shown with when the window manager's
  // decorations, told after the frame was shown, have added to it.
  void KeepShownSize();

  wxMenuBar* m_menuBar = nullptr;
  wxMenu* m_fileMenu = nullptr;
  wxMenu* m_goMenu = nullptr;
  wxMenu* m_toolsMenu = nullptr;
  wxMenu* m_helpMenu = nullptr;
  MyStyledToolBar* m_toolBar = nullptr;
  wxStatusBar* m_statusBar = nullptr;
  MyHtmlWindow* m_htmlWindow = nullptr;
  RunningScore m_runningScore;  // the sound, its option and the counts
  std::vector<std::string> m_history;
  int32_t m_historyPos = -1;
  // Beside each history entry the quiz page shown for it, its score table left as a
  // placeholder (UTF-8; empty for the other pages, which are made again), so that
  // back and forward show what was seen with the score as it stands; kept for the
  // last kKeptHistoryPages entries only.
  static constexpr size_t kKeptHistoryPages = 50;
  std::vector<std::string> m_historyPages;
  std::string m_lastPageError;
  std::unique_ptr<wxHtmlHelpController> m_help;  // made at the first request
  // The outer and client sizes when the frame was first shown; kept until the
  // client size first changes.
  bool m_keepShownSize = false;
  wxSize m_shownSize;
  wxSize m_shownClientSize;

  wxDECLARE_EVENT_TABLE();
};

#endif  // SHELL_MAIN_FRAME_H_
