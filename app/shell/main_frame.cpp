// The main frame: construction, menus, toolbar, the URL dispatcher and the history.
#include "shell/main_frame.h"

#include <wx/busyinfo.h>
#include <wx/html/helpctrl.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <exception>
#include <string>
#include <utility>
#include <iostream>
#include <vector>

#include "quiz/ifxenv.h"
#include "quiz/page_fragments.h"
#include "quiz/quiz_url.h"
#include "quiz/quiz_utils.h"
#include "shell/app.h"
#include "shell/home_page.h"
#include "shell/page_window.h"
#include "shell/platform.h"
#include "shell/statistics_page.h"
#include "shell/styled_toolbar.h"
#include "shell/website.h"
#include "stratos/stratos.h"

// Turns every menu command, tool click and page link into a URL and shows the page it stands for.
// ProcessURL is the hub: it picks the page by the URL's scheme, counts a new quiz answer, sets the
// page and records the visit. The history is two parallel vectors, URLs and built quiz pages, with
// m_historyPos marking the entry on show. Back and Forward move that mark first and then call
// ProcessURL with fromHistory set, which neither counts nor records. The constructor also
// registers the frame as the program's main frame and score keeper, and the destructor takes both
// back.
const char kPageErrorPrefix[] = "inflecta: page not shown: ";

std::string websiteAddress() { return kWebsiteAddress; }

// A tool click arrives as a menu command with the tool's id, so a tool and a menu item with the
// same id, such as ID_HOME, reach the same handler. The update-UI entries keep Back and Forward in
// step with the history.
wxBEGIN_EVENT_TABLE(IFXFrame, wxFrame)
  EVT_UPDATE_UI(wxID_PREFERENCES, IFXFrame::OnUpdateUIOptions)
  EVT_MENU(wxID_PREFERENCES, IFXFrame::OnOptions)
  EVT_MENU(ID_CHECK_FOR_UPDATE, IFXFrame::OnCheckForUpdateMenu)
  EVT_MENU(ID_VISIT_WEBSITE, IFXFrame::OnVisitWebsite)
  EVT_MENU(wxID_ABOUT, IFXFrame::OnAbout)
  EVT_MENU(wxID_HELP, IFXFrame::OnHelp)
  EVT_MENU(wxID_EXIT, IFXFrame::OnQuit)
  EVT_MENU(ID_WEBSITE_TOOL, IFXFrame::OnVisitWebsite)
  EVT_MENU(ID_BACK, IFXFrame::OnBack)
  EVT_UPDATE_UI(ID_BACK, IFXFrame::OnUpdateUIBack)
  EVT_MENU(ID_FORWARD, IFXFrame::OnForward)
  EVT_UPDATE_UI(ID_FORWARD, IFXFrame::OnUpdateUIForward)
  EVT_MENU(ID_HOME, IFXFrame::OnHome)
  EVT_MENU(ID_QUIZ_GREEK, IFXFrame::OnQuizGreek)
  EVT_MENU(ID_QUIZ_HEBREW, IFXFrame::OnQuizHebrew)
  EVT_MENU(ID_QUIZ_ARAMAIC, IFXFrame::OnQuizAramaic)
  EVT_MENU(ID_QUIZ_LATIN, IFXFrame::OnQuizLatin)
  EVT_MENU(ID_QUIZ_SPANISH, IFXFrame::OnQuizSpanish)
  EVT_MENU(ID_QUIZ_ITALIAN, IFXFrame::OnQuizItalian)
  EVT_MAXIMIZE(IFXFrame::OnMaximize)
  EVT_SIZE(IFXFrame::OnSize)
wxEND_EVENT_TABLE()

namespace {

struct ToolSpec {
  int id;
  const char* picture;
  const char* shortHelp;
  const char* longHelp;
};

// Shown from left to right in this order. Each id needs an EVT_MENU entry in the table above, or a
// click on its tool does nothing.
const ToolSpec kTools[] = {
    {ID_BACK, "left_arrow.png", "Go backwards", "Go backwards in the history"},
    {ID_FORWARD, "right_arrow.png", "Go forwards", "Go forwards in the history"},
    {ID_HOME, "home.png", "Go home", "Go home"},
    {ID_QUIZ_LATIN, "latin.png", "Choose Latin quiz", "Choose Latin quiz"},
};
// Kept apart from kTools because BuildToolBar puts a stretchable space before it.
const ToolSpec kIconTool = {ID_WEBSITE_TOOL, "toolbar_program_icon.png", "",
                            "Visit the web home page"};

// A menu item's label: looked up, then the accelerator appended after a tab.
wxString itemLabel(const char* label, const char* accelerator) {
  // Only the label is looked up, so an accelerator passed separately stays out of the translation
  // key: "&Home" with "Ctrl-A" gives "&Home", a tab and "Ctrl-A". Labels that hold their own tab,
  // such as "&Help\tF1", are looked up whole and come with a null accelerator.
  wxString text = wxGetTranslation(label);
  if (accelerator != nullptr) text += wxString("\t") + accelerator;
  return text;
}

void appendItem(wxMenu* menu, int id, const char* label, const char* accelerator,
                const char* help) {
  menu->Append(id, itemLabel(label, accelerator), wxGetTranslation(help), wxITEM_NORMAL);
}

// A tool picture for a missing one: a light square the size of the others.
wxBitmap placeholderPicture() {
  wxImage image(32, 32);
  image.SetRGB(wxRect(0, 0, 32, 32), 200, 200, 200);
  return wxBitmap(image);
}

}  // namespace

// Builds the window in two steps, Create first and then the children, since a child needs a
// created parent. The sizer stacks the toolbar over the page window, which has the proportion 1
// and so takes all the height that is left.
IFXFrame::IFXFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style) {
  Create(parent, id, title, pos, size, style, "frame");
#ifdef __WXGTK__
  // Under a window manager the toolkit would show the frame only once the manager
  // has told the size of its decorations: until then the frame's windows are not
  // made (a page set at start-up waits), and the frame is first allocated 2 by 1
  // pixels, which GTK reports as a critical error of the menu bar. The frame is
  // shown at once instead, and keeps its outer size when the decorations are told
  // (KeepShownSize).
  m_deferShow = false;
#endif
  // Registered before any page can be built, so that code asking for the main frame or the score
  // keeper finds this object. The destructor must undo both.
  setMainFrame(this);
  setScoreKeeper(this);
  SetBackgroundColour(wxColour(255, 255, 255));
  LoadSounds();
  SetSizeHints(wxDefaultSize, wxDefaultSize);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->SetMinSize(wxSize(15, 15));
  BuildToolBar(sizer);
  BuildMenus();
  m_htmlWindow = new MyHtmlWindow(this, ID_HTML_WINDOW, wxDefaultPosition, wxDefaultSize,
                                  wispHW_AUTO_SCROLLBARS | wispHW_NO_SELECTION);
  sizer->Add(m_htmlWindow, 1, wxEXPAND | wxALL, 0);
  SetSizer(sizer);
  m_statusBar = CreateStatusBar(1, wxSTB_SIZEGRIP, wxID_ANY, "status_line");
  // BuildMenus must have run by now. From here on the frame owns the menu bar, and the bar owns
  // its menus.
  SetMenuBar(m_menuBar);
  Layout();
  Centre(wxBOTH);
  ReadOptions();
}

// The options are written while the frame is still whole. Each registration is cleared only if it
// still points to this frame, so that another frame registered in the meantime keeps its place.
IFXFrame::~IFXFrame() {
  WriteOptions();
  if (getMainFrame() == this) setMainFrame(nullptr);
  if (&getScoreKeeper() == this) setScoreKeeper(nullptr);
}

void IFXFrame::BuildToolBar(wxSizer* sizer) {
  m_toolBar = new MyStyledToolBar(LoadToolbarBitmap("toolbar_background.png"),
                                  wxColour(74, 74, 74, 255), this, wxID_ANY, wxDefaultPosition,
                                  0);
  sizer->Add(m_toolBar, 0, wxEXPAND | wxALL, 0);
  // The tools get an empty label and no disabled picture; the short and long help texts are all
  // the wording they carry.
  for (const ToolSpec& tool : kTools) {
    m_toolBar->AddTool(tool.id, "", LoadToolbarBitmap(tool.picture), wxNullBitmap,
                       wxITEM_NORMAL, tool.shortHelp, tool.longHelp);
  }
  m_toolBar->AddStretchableSpace();
  m_toolBar->AddTool(kIconTool.id, "", LoadToolbarBitmap(kIconTool.picture), wxNullBitmap,
                     wxITEM_NORMAL, kIconTool.shortHelp, kIconTool.longHelp);
}

void IFXFrame::BuildMenus() {
  m_menuBar = new wxMenuBar();
  m_fileMenu = new wxMenu();
  appendItem(m_fileMenu, wxID_EXIT, "E&xit\tCtrl-Q", nullptr, "Exit the program");
  m_menuBar->Append(m_fileMenu, wxGetTranslation("&File"));
  m_goMenu = new wxMenu();
  appendItem(m_goMenu, ID_HOME, "&Home", "Ctrl-A", "Go to the front (home) page");
  appendItem(m_goMenu, ID_QUIZ_LATIN, "&Latin", "Ctrl-G", "Start a Latin quiz");
  m_menuBar->Append(m_goMenu, wxGetTranslation("&Go"));
  m_toolsMenu = new wxMenu();
  appendItem(m_toolsMenu, wxID_PREFERENCES, "&Preferences...", "Ctrl+,", "Preferences");
  m_menuBar->Append(m_toolsMenu, wxGetTranslation("&Tools"));
  m_helpMenu = new wxMenu();
  appendItem(m_helpMenu, wxID_HELP, "&Help\tF1", nullptr, "See the User's Guide");
  appendItem(m_helpMenu, ID_CHECK_FOR_UPDATE, "&Check for update...", nullptr,
             "Close the program and check for update on the Internet");
  appendItem(m_helpMenu, ID_VISIT_WEBSITE, "&Visit the program's website...", nullptr,
             "Visit the program's website in your favorite webbrowser");
  m_helpMenu->AppendSeparator();
  appendItem(m_helpMenu, wxID_ABOUT, "&About Inflecta", nullptr, "See the About box");
  m_menuBar->Append(m_helpMenu, wxGetTranslation("&Help"));
}

// Decodes the base64 text stored under name and reads it as a PNG. Empty data, an unreadable
// picture or an exception all end at the placeholder, so one bad picture does not stop the frame
// from being built. The toolkit's PNG handler has to be registered beforehand, or LoadFile fails
// for every picture.
wxBitmap IFXFrame::LoadToolbarBitmap(const std::string& name) {
  try {
    std::vector<unsigned char> bytes;
    base64Decode(getImageData(name), bytes);
    if (!bytes.empty()) {
      wxMemoryInputStream stream(bytes.data(), bytes.size());
      wxImage image;
      wxLogNull quiet;  // an unreadable picture gets the placeholder
      if (image.LoadFile(stream, wxBITMAP_TYPE_PNG) && image.IsOk()) return wxBitmap(image);
    }
  } catch (const std::exception& error) {
    std::cerr << "inflecta: toolbar picture " << name << ": " << error.what() << "\n";
  } catch (const StratosException& error) {
    std::cerr << "inflecta: toolbar picture " << name << ": " << error.what() << "\n";
  }
  return placeholderPicture();
}

void IFXFrame::RescaleFontEnv() {
  // 96 is the toolkit's standard density. Where its pixels are physical ones, a scale of 1.5 gives
  // 144 by 144 here; where they are logical, the value stays 96 and the content scale factor
  // carries the difference.
  const wxSize dpi = FromDIP(wxSize(96, 96));
  if (auto* app = dynamic_cast<IFXApp*>(wxTheApp)) {
    app->recreateFontEnv(dpi.x, dpi.y, GetContentScaleFactor());
  }
}

void IFXFrame::OnMaximize(wxMaximizeEvent& event) { event.Skip(); }

void IFXFrame::OnSize(wxSizeEvent& event) {
  // The size event can arrive while the frame is being created, before BuildToolBar has made the
  // toolbar.
  if (m_toolBar != nullptr) m_toolBar->Refresh(true);
  KeepShownSize();
  // Without Skip the frame's own size handling, which lays out the sizer, would not run.
  event.Skip();
}

bool IFXFrame::Show(bool show) {
  // Must be worked out before the base call, after which IsShown is already true. The remembered
  // size is still 0 by 0 only before the first showing, so hiding the frame and showing it again
  // does not start the watch anew.
  const bool first = show && !IsShown() && m_shownSize == wxSize();
  const bool changed = wxFrame::Show(show);
  if (first) {
    m_shownSize = GetSize();
    m_shownClientSize = GetClientSize();
    m_keepShownSize = true;
  }
  return changed;
}

// Decorations change the outer size and leave the client area as it was; any other
// change of the client area (the learner's) ends the watch.
void IFXFrame::KeepShownSize() {
  // For example, a frame shown at 800 by 600 whose outer size becomes 810 by 640 with the same
  // client area has just been given decorations, and is set back to 800 by 600. The watch ends
  // after one such correction.
  if (!m_keepShownSize) return;
  if (GetClientSize() != m_shownClientSize) {
    m_keepShownSize = false;
  } else if (GetSize() != m_shownSize) {
    // Cleared before the resize, because SetSize brings another size event and with it another
    // call of this method.
    m_keepShownSize = false;
    // Put off until the current size event has been handled, so that the frame is not resized from
    // within its own resizing.
    CallAfter([this] {
      SetSize(m_shownSize);
      Centre(wxBOTH);
    });
  }
}

// Forced, so a close handler cannot veto it.
void IFXFrame::OnQuit(wxCommandEvent&) { Close(true); }

void IFXFrame::OnVisitWebsite(wxCommandEvent&) {
  const std::string address = websiteAddress();
  if (!LaunchBrowser(wxString::FromUTF8(address))) {
    showMessageBox("Sorry, I could not launch the web browser.\nPlease open your web browser "
                   "and visit:\n\n" +
                       wxString::FromUTF8(address),
                   "Could not launch web browser", wxOK | wxICON_INFORMATION, this);
  }
}

// This and the quiz commands below pass false, so each counts as a new visit and gets a history
// entry.
void IFXFrame::OnHome(wxCommandEvent&) { ProcessURL("home:", false); }
void IFXFrame::OnQuizGreek(wxCommandEvent&) { ProcessURL("quiz://greek/choose/", false); }
void IFXFrame::OnQuizHebrew(wxCommandEvent&) { ProcessURL("quiz://hebrew/choose/", false); }
void IFXFrame::OnQuizLatin(wxCommandEvent&) { ProcessURL("quiz://latin/choose/", false); }
void IFXFrame::OnQuizAramaic(wxCommandEvent&) { ProcessURL("quiz://aramaic/choose/", false); }
void IFXFrame::OnQuizSpanish(wxCommandEvent&) { ProcessURL("quiz://spanish/choose/", false); }
void IFXFrame::OnQuizItalian(wxCommandEvent&) { ProcessURL("quiz://italian/choose/", false); }

void IFXFrame::OnUpdateUIOptions(wxUpdateUIEvent& event) { event.Enable(true); }

// ---- Dispatch and history ----

void IFXFrame::ReportPageError(const std::string& error) {
  // Kept for later reading as well as written to the error stream; the learner gets no message
  // box.
  m_lastPageError = "Error in setting page:\n" + error;
  std::cerr << kPageErrorPrefix << m_lastPageError << "\n";
}

void IFXFrame::CountAnswer(const std::string& url) {
  // Most URLs are not answers and leave the score alone. A right answer plays the sound and adds 3
  // points, a wrong one takes 1 away.
  const AnswerVerdict verdict = judgeAnswerUrl(url);
  if (verdict == AnswerVerdict::kNoAnswer) return;
  const bool right = verdict == AnswerVerdict::kRight;
  if (right) PlaySound("correct_answer");
  AddScore(right);
}

// Returns the stored page only if the current entry is for this very URL and its page is still
// kept. Null makes ProcessURL build the page again. The pointer leads into m_historyPages, so it
// must not be used after HistoryPush.
const std::string* IFXFrame::ShownPageOfHistory(const std::string& url) const {
  if (m_historyPos < 0 || m_historyPos >= static_cast<int32_t>(m_history.size())) return nullptr;
  const auto at = static_cast<size_t>(m_historyPos);
  if (m_history[at] != url || m_historyPages[at].empty()) return nullptr;
  return &m_historyPages[at];
}

void IFXFrame::ProcessURL(const std::string& url, bool fromHistory) {
  wxBusyCursor busy;
  std::string quizPage;  // a quiz page made for this call, kept with its history entry
  const wxString wide = wxString::FromUTF8(url);
  // A jump within the page on show: it makes no history entry, and Back does not return from it.
  if (wide.StartsWith("#")) {
    std::string ignored;
    m_htmlWindow->LoadPage(wide, ignored);
    return;
  }
  if (wide.StartsWith("home:")) {
    ShowHomePage();
  } else if (wide.StartsWith("quiz://")) {
    // A page of the history is shown again as the learner saw it, and counts
    // nothing; a new answer counts once, before its page is built. Either way the
    // score table shows the running score as it stands.
    const std::string* seen = fromHistory ? ShownPageOfHistory(url) : nullptr;
    if (!fromHistory) CountAnswer(url);
    const wxString built = seen != nullptr ? wxString::FromUTF8(*seen) : buildQuizPage(url);
    // Stored before fillScoreTables runs, so the page can be given the score of the moment each
    // time it is shown again. Storing the filled page would freeze the old score in it.
    if (!fromHistory) quizPage = built.utf8_string();
    std::string error;
    if (!m_htmlWindow->SetPage(fillScoreTables(built), error)) ReportPageError(error);
    // Has to follow SetPage, since the anchor is looked for in the page now loaded.
    const wxString anchor = getUrlAnchor(url);
    if (!anchor.empty()) m_htmlWindow->ScrollToAnchor(anchor);
  } else if (wide.StartsWith("statistics://")) {
    ShowStatisticsPage();
  } else if (wide.StartsWith("http://")) {
    LaunchBrowser(wide);
    // The page window still shows the old page, so this visit must not enter the history.
    return;
  } else {
    showMessageBox("Error opening URL:" + wide, "Something went wrong... oops...",
                   wxOK | wxCENTRE, nullptr);
    return;
  }
  // Going back or forward has already moved m_historyPos, and a push would cut off the entries
  // ahead. The push comes first because it makes the slot that back() then fills. For the home and
  // statistics pages that slot stays empty.
  if (!fromHistory) {
    HistoryPush(url);
    m_historyPages.back() = std::move(quizPage);
  }
}

// A new visit drops whatever lay ahead of the current entry: with A, B, C and the position at A,
// pushing D leaves A, D and the position at 1. An empty history needs the position -1, so that the
// first push makes it 0.
void IFXFrame::HistoryPush(const std::string& url) {
  const auto size = static_cast<int32_t>(m_history.size());
  if (m_historyPos < size - 1) m_history.resize(static_cast<size_t>(m_historyPos + 1));
  m_history.push_back(url);
  // Shortens or lengthens the pages to match the URLs, as both vectors are read with the same
  // index. After a cut the last slot may hold a dropped entry's page, hence the clear.
  m_historyPages.resize(m_history.size());
  m_historyPages.back().clear();
  ++m_historyPos;
  // Only the pages of the last entries are kept, so that a long session does not
  // grow with every page it showed; an older entry is made again (and counts nothing).
  if (m_history.size() > kKeptHistoryPages) {
    // The history grows by at most one entry a push, so freeing one page is enough: with a limit
    // of 10, the eleventh entry frees the page at index 0. The swap gives the memory back, which
    // clear need not do.
    std::string().swap(m_historyPages[m_history.size() - 1 - kKeptHistoryPages]);
  }
}

void IFXFrame::OnBack(wxCommandEvent&) {
  if (m_history.empty() || m_historyPos <= 0) return;
  // The position moves before the call because ShownPageOfHistory looks at the entry it points to.
  --m_historyPos;
  const std::string entry = m_history[static_cast<size_t>(m_historyPos)];
  if (!entry.empty()) ProcessURL(entry, true);
}

void IFXFrame::OnForward(wxCommandEvent&) {
  // The size is made signed before 1 is taken off, so that it compares properly with the signed
  // position.
  if (m_history.empty() || m_historyPos >= static_cast<int32_t>(m_history.size()) - 1) return;
  ++m_historyPos;
  const std::string entry = m_history[static_cast<size_t>(m_historyPos)];
  if (!entry.empty()) ProcessURL(entry, true);
}

void IFXFrame::OnUpdateUIBack(wxUpdateUIEvent& event) {
  // The same condition as in OnBack; change the two together, or the tool offers a step that does
  // nothing.
  event.Enable(!m_history.empty() && m_historyPos > 0);
}

void IFXFrame::OnUpdateUIForward(wxUpdateUIEvent& event) {
  event.Enable(!m_history.empty() && m_historyPos < static_cast<int32_t>(m_history.size()) - 1);
}

// Encodes double quotes as %22 and passes the URL on as UTF-8. True means that the browser command
// started, not that the page opened.
bool IFXFrame::LaunchBrowser(const wxString& url) {
  wxString quoted = url;
  quoted.Replace("\"", "%22");
  return openInBrowser(quoted.utf8_string());
}

void IFXFrame::ShowHomePage() {
  std::string error;
  if (!m_htmlWindow->SetPage(wxString::FromUTF8(makeHomePage()), error)) ReportPageError(error);
}

void IFXFrame::ShowStatisticsPage() {
  auto* app = dynamic_cast<IFXApp*>(wxTheApp);
  // With no application object the counter throws, and buildStatisticsTable turns that into counts
  // of 0 and an error line, so the page is shown all the same.
  StatisticsCounter tagStats = [app](const std::string& language, int32_t& a, int32_t& b) {
    if (app == nullptr) throw StratosException("IFXFrame: no application object");
    app->getTagStats(language, a, b);
  };
  StatisticsCounter quizStats = [app](const std::string& language, int32_t& a, int32_t& b) {
    if (app == nullptr) throw StratosException("IFXFrame: no application object");
    app->getQuizStats(language, a, b);
  };
  std::string error;
  if (!m_htmlWindow->SetPage(wxString::FromUTF8(makeStatisticsPage(tagStats, quizStats)), error)) {
    ReportPageError(error);
  }
}
