// The program's periphery driven through its menus: the statistics page, the About
// box (screenshot kept as an artifact), the options, the user's guide and the update
// check against the test feed server. Modal dialogs are answered from inside their
// own event loop, as a learner would answer them.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/notebook.h>
#include <wx/progdlg.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "feed_server.h"
#include "program_testing.h"
#include "quiz/app_seams.h"
#include "shell/about_box.h"
#include "shell/app_settings.h"
#include "shell/main_frame.h"
#include "shell/page_window.h"
#include "shell/update_info.h"
#include "wisp/cells/htmlcell.h"
#include "wisp/draw/htmlrendering.h"

namespace {

IFXFrame* frame() { return getMainFrame(); }

// Delivers only events already queued in the program, such as those from CallAfter; it fetches no
// new input from the display.
void pump() {
  for (int round = 0; round < 3; ++round) wxTheApp->ProcessPendingEvents();
}

// Sends the command synchronously. If it opens a modal dialog, this call returns only once that
// dialog has ended, so whenShown must be called first.
void menu(int id) {
  wxCommandEvent event(wxEVT_MENU, id);
  event.SetEventObject(frame());
  frame()->GetEventHandler()->ProcessEvent(event);
  pump();
}

// The shown modal dialog with that title; null when there is none.
wxDialog* modalDialog(const wxString& title) {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    // IsModal holds only while ShowModal is running, so a dialog with the same title that is open
    // modelessly or has already ended does not match.
    if (dialog != nullptr && dialog->IsModal() && dialog->GetTitle() == title) return dialog;
  }
  return nullptr;
}

// Looks every 50 ms for the modal dialog titled title and runs answer on it (answer
// ends it); gives up after 10 s.
class DialogAnswer : public wxTimer {
 public:
  DialogAnswer(const wxString& title, std::function<void(wxDialog*)> answer)
      : m_title(title), m_answer(std::move(answer)) {
    StartOnce(50);
  }
  void Notify() override {
    if (wxDialog* dialog = modalDialog(m_title)) {
      // The timer is one-shot and is not started again here, so an answer that yields to the event
      // loop, as keepScreenshot does, is not entered a second time.
      m_answer(dialog);
      return;
    }
    // The count rises before the comparison: 199 restarts after the constructor's start make 200
    // looks, 50 ms apart, which gives the 10 s.
    if (++m_tries < 200) {
      StartOnce(50);
    } else {
      ADD_FAILURE() << "no dialog " << m_title.utf8_string();
    }
  }

 private:
  wxString m_title;
  std::function<void(wxDialog*)> m_answer;
  int m_tries = 0;
};

// Owns the pending answer, because its timer has to outlive whenShown and fire later, inside the
// dialog's own loop. There is one slot: a new answer destroys the previous one and thereby stops
// its timer.
std::unique_ptr<DialogAnswer> g_answer;

void whenShown(const wxString& title, std::function<void(wxDialog*)> answer) {
  g_answer = std::make_unique<DialogAnswer>(title, std::move(answer));
}

// The word cells below cell in page order.
void collectWords(const WispHtmlCell* cell, std::vector<const WispHtmlCell*>& words) {
  // Siblings are walked by the loop and children by the recursion, so a container's words land
  // before those of the cell after it. Null, as for a cell without children, adds nothing.
  for (; cell != nullptr; cell = cell->GetNext()) {
    // Blank words are left out, so an index into words counts visible words only.
    if (dynamic_cast<const WispHtmlWordCell*>(cell) != nullptr && !cell->GetText().Trim().empty()) {
      words.push_back(cell);
    }
    collectWords(cell->GetFirstChild(), words);
  }
}

// Puts one space after each word, the last included, whatever line or table cell it stands in.
// Expected texts can therefore run across cells, as in "What Latin Total forms known ".
std::string pageText(const WispHtmlWindow* window) {
  std::vector<const WispHtmlCell*> words;
  collectWords(window->GetTopCell(), words);
  std::string text;
  for (const WispHtmlCell* word : words) text += word->GetText().utf8_string() + " ";
  return text;
}

// Hands the window a mouse event dx pixels right of the cell's left edge and one pixel below its
// top. The cell's page position is first converted to window coordinates; the real pointer does
// not move.
void mouse(WispHtmlWindow* window, wxEventType type, const WispHtmlCell* cell, int dx) {
  wxMouseEvent event(type);
  event.SetPosition(window->HTMLCoordsToWindow(nullptr, cell->GetAbsPos()) + wxPoint(dx, 1));
  event.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(event);
}

std::string artifactFolder() {
  const wxString folder = wxString(BUILD_TEST_DIR) + "/artifacts";
  // With the full flag missing parent folders are made too, and a folder that already exists is no
  // error.
  wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  return folder.utf8_string();
}

// Keeps the window as name.png as the screen shows it, with the page window's page
// drawn from its cells (the X server shows it only once the main loop has drawn it).
void keepScreenshot(wxWindow* window, WispHtmlWindow* page, const std::string& name) {
  window->Raise();
  // About 100 ms of handling events gives the raised window time to be painted before the screen
  // is read.
  for (int round = 0; round < 5; ++round) {
    wxTheApp->Yield(true);
    wxMilliSleep(20);
  }
  const wxRect rect = window->GetScreenRect();
  wxBitmap picture(rect.width, rect.height, 24);
  {
    // The inner block ends the life of this DC, which releases the bitmap before it is converted
    // and saved below.
    wxMemoryDC memory(picture);
    wxScreenDC screen;
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    // The page's place inside the picture: a window at (100, 80) with its page at (110, 120) gives
    // (10, 40).
    const wxPoint at = page->GetScreenPosition() - rect.GetPosition();
    const wxSize size = page->GetClientSize();
    // Keeps the cells drawn below from spilling over the dialog's frame and buttons.
    memory.SetClippingRegion(at, size);
    memory.SetBrush(*wxWHITE_BRUSH);
    memory.SetPen(*wxWHITE_PEN);
    memory.DrawRectangle(at, size);
    WispHtmlRenderingInfo info;
    // The page coordinates at the window's top left corner, which is how far the page is scrolled.
    // Subtracting them from the drawing origin puts the visible part in place: scrolled by 30 with
    // at.y 40, drawing starts at 10, and a cell at page height 30 lands at 40.
    const wxPoint view = page->CalcUnscrolledPosition(wxPoint(0, 0));
    page->GetTopCell()->Draw(memory, at.x - view.x, at.y - view.y, view.y, view.y + size.y, info);
  }
  EXPECT_TRUE(picture.ConvertToImage().SaveFile(artifactFolder() + "/" + name + ".png",
                                                wxBITMAP_TYPE_PNG));
}

TEST(Periphery, StatisticsAreCountedOnce) {
  frame()->ProcessURL("statistics://", false);
  EXPECT_EQ(frame()->GetHistory().back(), "statistics://");
  EXPECT_EQ(frame()->GetLastPageError(), "");
  const std::string shown = pageText(frame()->GetHtmlWindow());
  EXPECT_NE(shown.find("Statistics What Latin Total forms known "), std::string::npos) << shown;
  EXPECT_NE(shown.find(" Quizzable forms "), std::string::npos) << shown;
  EXPECT_EQ(shown.find("could not be counted"), std::string::npos) << shown;
  std::string errors;
  const std::string first = IFXFrame::BuildStatisticsTable(errors);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(first.find("<td>0</td>"), std::string::npos) << first;  // the real database counts

  // Without the language data a count made again would fail: the second visit uses
  // the counts of the first.
  IFXEnv* env = getIFXEnv();
  setIFXEnv(nullptr);
  frame()->ProcessURL("statistics://", false);
  EXPECT_EQ(pageText(frame()->GetHtmlWindow()), shown);
  EXPECT_EQ(IFXFrame::BuildStatisticsTable(errors), first);
  EXPECT_EQ(errors, "");
  // The tests share one process, so the language data has to be back before the page changes and
  // later tests run.
  setIFXEnv(env);
  frame()->ProcessURL("home:", false);
}

TEST(Periphery, AboutBoxSelectsAndCopiesItsHeading) {
  std::string tab;
  size_t pages = 0;
  wxString selected;
  wxString copied;
  // Runs from the timer while menu below is still waiting for the dialog. The results go to locals
  // captured by reference and are compared after the dialog has ended.
  whenShown("About the program", [&](wxDialog* dialog) {
    auto* notebook = dynamic_cast<wxNotebook*>(dialog->FindWindow("notebook"));
    ASSERT_NE(notebook, nullptr);
    pages = notebook->GetPageCount();
    tab = notebook->GetPageText(static_cast<size_t>(notebook->GetSelection())).utf8_string();
    auto* page = dynamic_cast<MyHtmlWindow*>(notebook->GetPage(0));
    ASSERT_NE(page, nullptr);
    keepScreenshot(dialog, page, "about_box");
    std::vector<const WispHtmlCell*> words;
    collectWords(page->GetTopCell(), words);
    ASSERT_GE(words.size(), 5u);
    // "About this copy of Inflecta": a drag from its first word to its fifth.
    mouse(page, wxEVT_LEFT_DOWN, words[0], 0);
    // The last pixel column inside the fifth word, so that the drag covers the whole word without
    // reaching the next one.
    const wxPoint end = page->HTMLCoordsToWindow(nullptr, words[4]->GetAbsPos()) +
                        wxPoint(words[4]->GetWidth() - 1, 1);
    // The events from mouse carry a position but leave the real pointer where it was, so the
    // pointer is moved to the same spot for code that asks for it.
    page->WarpPointer(end.x, end.y);
    mouse(page, wxEVT_MOTION, words[4], words[4]->GetWidth() - 1);
    // Called by hand because nothing returns to the event loop between the motion and the release,
    // so no idle step would come by itself.
    page->OnInternalIdle();
    mouse(page, wxEVT_LEFT_UP, words[4], words[4]->GetWidth() - 1);
    page->Refresh();
    page->Update();
    // The selection's text and the clipboard's are kept apart, so a failure tells whether
    // selecting or copying went wrong.
    selected = WispHtmlWindow::SelectionToText(page->GetSelection());
    page->CopySelection();
    if (wxTheClipboard->Open()) {
      wxTextDataObject data;
      if (wxTheClipboard->GetData(data)) copied = data.GetText();
      wxTheClipboard->Close();
    }
    dialog->EndModal(wxID_OK);
  });
  menu(wxID_ABOUT);
  EXPECT_EQ(pages, 1u);
  EXPECT_EQ(tab, "About");
  EXPECT_EQ(selected, "About this copy of Inflecta");
  EXPECT_EQ(copied, "About this copy of Inflecta");
  EXPECT_EQ(modalDialog("About the program"), nullptr);
}

TEST(Periphery, OptionsAreWrittenAtOnce) {
  auto stored = []() {
    wxConfigBase* config = getAppSettings();
    bool value = true;
    // Read returns false for a missing key, so a setting that was never written fails here instead
    // of passing as the default true.
    EXPECT_TRUE(config->Read("/Options/PlaySounds", &value));
    return value;
  };
  auto answer = [](bool tick, int button) {
    // Copies tick and button, because the callback runs after the call to answer has returned.
    whenShown("Options", [tick, button](wxDialog* dialog) {
      auto* check = dynamic_cast<wxCheckBox*>(dialog->FindWindow("check"));
      ASSERT_NE(check, nullptr);
      EXPECT_EQ(check->GetLabel(), "Play sounds");
      check->SetValue(tick);
      dialog->EndModal(button);
    });
  };
  answer(false, wxID_OK);
  menu(wxID_PREFERENCES);
  EXPECT_FALSE(stored());
  // Looks in the file itself, since the settings object could give back a value it holds only in
  // memory.
  EXPECT_NE(readFileBytes((wxString(getenv("XDG_CONFIG_HOME")) +
                           "/InflectaLatinApp/InflectaLatinApp.conf")
                              .utf8_string())
                .find("PlaySounds=0"),
            std::string::npos);
  // The tick differs from the stored value, so a Cancel that saved anyway would turn the stored
  // value true.
  answer(true, wxID_CANCEL);
  menu(wxID_PREFERENCES);
  EXPECT_FALSE(stored());
  answer(true, wxID_OK);
  menu(wxID_PREFERENCES);
  EXPECT_TRUE(stored());
}

TEST(Periphery, HelpOpensTheUsersGuide) {
  menu(wxID_HELP);
  wxHtmlHelpController* help = frame()->GetHelpController();
  ASSERT_NE(help, nullptr);
  ASSERT_NE(help->GetFrame(), nullptr);
  const wxHtmlBookRecArray& books = help->GetHelpWindow()->GetData()->GetBookRecArray();
  ASSERT_EQ(books.size(), 1u);
  EXPECT_EQ(books[0].GetTitle(), "Inflecta User's Guide");
  // The book may be named as a member of an archive, with "#" and the inner name after the path;
  // only the part before "#" is a file name. Without a "#" the whole text stays.
  const wxFileName book(books[0].GetBookFile().BeforeFirst('#'));
  EXPECT_EQ(book.GetFullName(), "Users-Guide.htb");
  EXPECT_EQ(book.GetDirs().Last(), "doc");
  EXPECT_EQ(help->GetFrame()->GetTitle(), "Help: Welcome to Inflecta");
  menu(wxID_HELP);  // the same controller again
  EXPECT_EQ(frame()->GetHelpController(), help);
  help->GetFrame()->Close(true);
  pump();
}

class UpdateMenu : public testing::Test {
 protected:
  // Clears what earlier tests captured, so that the message and browser checks see this test's
  // output only.
  void SetUp() override { captures() = ProgramCaptures{}; }
  // The feed server ends with each test, so its address must not stay in the environment for later
  // ones.
  void TearDown() override { unsetenv(kUpdateFeedEnvironment); }
  FeedServer m_server{FEED_FOLDER};
};

TEST(UpdateProgress, TheDialogGoesWithItsTimer) {
  wxWindow* dialog = nullptr;
  {
    ProgDlgTimer progress("Checking for updates", "Update", 100);
    dialog = progress.GetDialog();
    // Shows that the dialog was listed at all; otherwise the check after the block would prove
    // nothing. There the pointer is only compared, never followed.
    ASSERT_NE(wxTopLevelWindows.Find(dialog), nullptr);
  }
  // Gone at once, before any later event loop could run its deletion.
  EXPECT_EQ(wxTopLevelWindows.Find(dialog), nullptr);
  pump();
}

TEST_F(UpdateMenu, OnlyACheckThatWasMadeSaysNoUpdate) {
  const std::string failed = kUpdateCheckFailedText;
  const struct {
    std::string site;
    std::string message;
  } cases[] = {
      {m_server.site("nothing"), "No update is currently available."},
      {m_server.site("invalid"), failed + "the download site's answer is no list of updates."},
      {m_server.site("missing"), failed + "the download site answered with an error (404)."},
      {"http://127.0.0.1:1", failed + "the download site could not be reached. Is the "
                                      "computer connected to the Internet?"},
  };
  for (const auto& c : cases) {
    // Each case starts empty and is compared with a list of one, so a second message box fails as
    // surely as a missing one.
    captures().messages.clear();
    setenv(kUpdateFeedEnvironment, c.site.c_str(), 1);
    menu(ID_CHECK_FOR_UPDATE);
    EXPECT_EQ(captures().messages, std::vector<std::string>{c.message}) << c.site;
  }
}

TEST_F(UpdateMenu, OfferShowsItsMessageAsText) {
  setenv(kUpdateFeedEnvironment, m_server.site("offer").c_str(), 1);
  std::string shown;
  whenShown("Update available", [&](wxDialog* dialog) {
    MyHtmlWindow* page = nullptr;
    for (wxWindow* child : dialog->GetChildren()) {
      if (auto* window = dynamic_cast<MyHtmlWindow*>(child)) page = window;
    }
    ASSERT_NE(page, nullptr);
    shown = pageText(page);
    // Declines the offer, which is why no browser address may have been captured below.
    dialog->EndModal(wxID_NO);
  });
  menu(ID_CHECK_FOR_UPDATE);
  // The markup of the message is text on the page, not markup.
  EXPECT_NE(shown.find("<b>Inflecta"), std::string::npos) << shown;
  EXPECT_TRUE(captures().browserUrls.empty());
  ASSERT_EQ(m_server.requests().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so 0 means the request begins
  // with this text: the path, a tab and the start of the User-Agent. What follows "3.2" is left
  // open.
  EXPECT_EQ(m_server.requests()[0].rfind("/offer/updates/version1x/ifxlat/remote_lat.json\t"
                                         "wxWidgets 3.2",
                                         0),
            0u)
      << m_server.requests()[0];
}

}  // namespace
