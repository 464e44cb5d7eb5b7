// The program from the build tree, driven as a learner drives it: menu commands,
// toolbar clicks, link clicks and form submissions go through the toolkit's events.
// The screenshots of the home page, of a question page and of a question page shown
// again by the back tool are kept as artifacts.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/utils.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "program_testing.h"
#include "screen_capture.h"
#include "quiz/app_seams.h"
#include "quiz/quiz_url.h"
#include "quiz/tag_rules.h"
#include "shell/main_frame.h"
#include "shell/page_window.h"
#include "shell/styled_toolbar.h"
#include "shell/website.h"
#include "wisp/cells/htmlcell.h"
#include "wisp/window/htmlform.h"

namespace {

const char kDipYourToes[] =
    "quiz://latin/question?question_limit=all&right_answers=0&no_of_answers=0&quiz_name=The_"
    "verb__sum__in_the_indicative&quiz_kind=multiplechoice&question_array=2322%201961%201960%"
    "201959%20902%20904%20VP%2dI%2e%2e%2e%2e%2e%2e";

std::string artifactFolder() {
  const wxString folder = wxString(BUILD_TEST_DIR) + "/artifacts";
  wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  return folder.utf8_string();
}

// The first cell without children, depth first, whose link goes to href (or begins
// with it when prefix is set).
const WispHtmlCell* findLink(const WispHtmlCell* cell, const std::string& href, bool prefix) {
  for (; cell != nullptr; cell = cell->GetNext()) {
    const WispHtmlLinkInfo* link = cell->GetFirstChild() == nullptr ? cell->GetLink() : nullptr;
    if (link != nullptr) {
      const std::string target = link->GetHref().utf8_string();
      if (prefix ? target.rfind(href, 0) == 0 : target == href) return cell;
    }
    if (const WispHtmlCell* inner = findLink(cell->GetFirstChild(), href, prefix)) return inner;
  }
  return nullptr;
}

// The words of the cells from cell on, depth first, each followed by a blank.
void collectWords(const WispHtmlCell* cell, wxString& text) {
  for (; cell != nullptr; cell = cell->GetNext()) {
    text += cell->ConvertToText(nullptr) + " ";
    collectWords(cell->GetFirstChild(), text);
  }
}

// The score bar as a learner reads it: "Score -1 (0 of 1)".
std::string scoreText(int32_t score, int32_t right, int32_t answers) {
  return "Score " + std::to_string(score) + " (" + std::to_string(right) + " of " +
         std::to_string(answers) + ")";
}

class ProgramTest : public testing::Test {
 protected:
  IFXFrame* frame() { return getMainFrame(); }
  MyHtmlWindow* window() { return frame()->GetHtmlWindow(); }
  MyStyledToolBar* toolbar() { return frame()->GetStyledToolBar(); }
  const std::vector<std::string>& history() { return frame()->GetHistory(); }
  std::string current() { return history().at(static_cast<size_t>(frame()->GetHistoryPos())); }

  static void pump() {
    for (int round = 0; round < 3; ++round) wxTheApp->ProcessPendingEvents();
  }

  void menu(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame());
    frame()->GetEventHandler()->ProcessEvent(event);
    pump();
  }

  // A left click on the tool of that id.
  void tool(int id) {
    const MyToolBarTool* found = toolbar()->FindById(id);
    ASSERT_NE(found, nullptr) << id;
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.m_x = found->m_x + 1;
    up.m_y = found->m_y + 1;
    up.SetEventObject(toolbar());
    toolbar()->GetEventHandler()->ProcessEvent(up);
    pump();
  }

  // Whether the toolbar's update-UI pass leaves the tool enabled.
  bool enabled(int id) {
    toolbar()->UpdateWindowUI(wxUPDATE_UI_NONE);
    return toolbar()->FindById(id)->m_enabled;
  }

  // A left click on the middle of the first link to href in the page shown.
  void clickLink(const std::string& href, bool prefix = false) {
    const WispHtmlCell* cell = findLink(window()->GetTopCell(), href, prefix);
    ASSERT_NE(cell, nullptr) << href;
    const wxPoint page = cell->GetAbsPos() + wxPoint(cell->GetWidth() / 2, cell->GetHeight() / 2);
    window()->Scroll(0, page.y / WispHtmlWindow::kScrollUnit);
    const wxPoint client = window()->CalcScrolledPosition(page);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
      wxMouseEvent event(type);
      event.m_x = client.x;
      event.m_y = client.y;
      event.SetEventObject(window());
      window()->GetEventHandler()->ProcessEvent(event);
    }
    pump();
  }

  // The score bar of the page shown, as scoreText writes it; "" when it has none.
  std::string shownScore() {
    wxString words;
    collectWords(window()->GetTopCell(), words);
    words.Replace(wxString(wxUniChar(0xA0)), " ");
    const std::string text = std::regex_replace(words.utf8_string(), std::regex(" +"), " ");
    static const std::regex bar("Score (-?[0-9]+) Correct [0-9.]+% \\(([0-9]+) of ([0-9]+)\\)");
    std::smatch found;
    if (!std::regex_search(text, found, bar)) return "";
    return "Score " + found[1].str() + " (" + found[2].str() + " of " + found[3].str() + ")";
  }

  // The one form of the page shown.
  const WispHtmlForm& form() {
    const WispHtmlForms* forms = window()->GetForms();
    if (forms == nullptr || forms->empty()) throw std::runtime_error("no form on " + current());
    return *forms->begin()->second;
  }

  // Chooses the option of the radio box name for which pick is true.
  template <typename Pick>
  void choose(const std::string& name, Pick pick) {
    const WispHtmlFormControl* control = form().GetControl(name);
    ASSERT_NE(control, nullptr) << name;
    const auto& options = control->GetOptions();
    const auto chosen = std::find_if(options.begin(), options.end(), pick);
    ASSERT_NE(chosen, options.end()) << name;
    wxWindow* box = control->GetWidget()->FindWindow("radioBox");
    ASSERT_NE(box, nullptr) << name;
    wxWindowList::compatibility_iterator child =
        box->GetChildren().Item(static_cast<size_t>(chosen - options.begin()));
    auto* button = child ? dynamic_cast<wxRadioButton*>(child->GetData()) : nullptr;
    ASSERT_NE(button, nullptr) << name;
    button->SetValue(true);
  }

  // Presses the form's submit button.
  void submit() {
    const WispHtmlFormControl* button = nullptr;
    for (const auto& [name, control] : form().GetControls()) {
      if (control->GetKind() == WispHtmlFormControl::kSubmit) button = control.get();
    }
    ASSERT_NE(button, nullptr) << current();
    wxWindow* widget = button->GetWidget()->FindWindow("button");
    wxCommandEvent event(wxEVT_BUTTON, widget->GetId());
    event.SetEventObject(widget);
    widget->GetEventHandler()->ProcessEvent(event);
    pump();
  }

  // Keeps the frame as name.png as the screen shows it: menus, toolbar, the page
  // with its widgets and the status bar, once the toolkit has painted all of them.
  // The picture is read from the X server over a connection of its own (the
  // toolkit's screen context stops the frame's later paints).
  void screenshot(const std::string& name) {
    frame()->Raise();
    frame()->Refresh();
    for (int round = 0; round < 25; ++round) {
      wxTheApp->Yield(true);
      wxMilliSleep(20);
    }
    const wxImage picture = captureScreen(frame()->GetScreenRect());
    ASSERT_TRUE(picture.IsOk());
    EXPECT_TRUE(picture.SaveFile(artifactFolder() + "/" + name + ".png", wxBITMAP_TYPE_PNG));
  }
};

TEST_F(ProgramTest, StartsOnTheHomePageUnderTheDarkToolbar) {
  // The first test: nothing has happened since the start.
  EXPECT_EQ(frame()->GetSize(), wxSize(1020, 730));
  EXPECT_EQ(frame()->GetTitle(), "Inflecta");
  EXPECT_EQ(history(), std::vector<std::string>{"home:"});
  EXPECT_EQ(frame()->GetHistoryPos(), 0);
  EXPECT_FALSE(enabled(ID_BACK));
  EXPECT_FALSE(enabled(ID_FORWARD));
  EXPECT_NE(findLink(window()->GetTopCell(), kDipYourToes, false), nullptr);
  EXPECT_NE(findLink(window()->GetTopCell(), "quiz://latin/choose/", false), nullptr);
  EXPECT_EQ(frame()->GetLastPageError(), "");

  // Back, forward, home and Latin from the left; the program icon at the right end.
  std::vector<int> ids;
  std::vector<int> xs;
  for (const MyToolBarTool* t : toolbar()->GetTools()) {
    ids.push_back(t->m_id);
    xs.push_back(t->m_x);
  }
  EXPECT_EQ(ids, (std::vector<int>{ID_BACK, ID_FORWARD, ID_HOME, ID_QUIZ_LATIN, -1,
                                   ID_WEBSITE_TOOL}));
  EXPECT_EQ(xs[0], 4);
  EXPECT_EQ(xs[1], 4 + 32 + 2);
  const MyToolBarTool* icon = toolbar()->FindById(ID_WEBSITE_TOOL);
  EXPECT_EQ(icon->m_x + icon->GetWidth() + 2 + 4, toolbar()->GetClientSize().x);
  EXPECT_EQ(toolbar()->GetSize().y, 48);

  screenshot("program_home");
  // The toolbar is dark grey where no tool stands.
  wxImage shot(artifactFolder() + "/program_home.png", wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(shot.IsOk());
  const wxPoint space = toolbar()->GetScreenPosition() - frame()->GetScreenPosition() +
                        wxPoint(toolbar()->GetClientSize().x / 2, 40);
  EXPECT_LT(shot.GetRed(space.x, space.y) + shot.GetGreen(space.x, space.y) +
                shot.GetBlue(space.x, space.y), 3 * 128);
}

TEST_F(ProgramTest, MenuToolAndLinkLeadToTheSamePages) {
  menu(ID_QUIZ_LATIN);
  EXPECT_EQ(current(), "quiz://latin/choose/");
  EXPECT_NE(findLink(window()->GetTopCell(), "quiz://latin/choose?slug=verbs", false), nullptr);
  menu(ID_HOME);
  EXPECT_EQ(current(), "home:");
  tool(ID_QUIZ_LATIN);
  EXPECT_EQ(current(), "quiz://latin/choose/");
  tool(ID_HOME);
  EXPECT_EQ(current(), "home:");
  clickLink("quiz://latin/choose/");  // the picture button
  EXPECT_EQ(current(), "quiz://latin/choose/");
  tool(ID_HOME);
  clickLink("statistics://");
  EXPECT_EQ(current(), "statistics://");
  EXPECT_NE(findLink(window()->GetTopCell(), "home:", false), nullptr);
  EXPECT_EQ(frame()->GetLastPageError(), "");
  EXPECT_TRUE(enabled(ID_BACK));
  EXPECT_FALSE(enabled(ID_FORWARD));
}

TEST_F(ProgramTest, HistoryKeepsWhatWasShownAndBackAndForwardMoveThroughIt) {
  menu(ID_HOME);
  const size_t base = history().size();
  menu(ID_QUIZ_LATIN);  // A
  tool(ID_BACK);
  EXPECT_EQ(current(), "home:");
  EXPECT_EQ(history().size(), base + 1);
  EXPECT_TRUE(enabled(ID_FORWARD));
  tool(ID_FORWARD);
  EXPECT_EQ(current(), "quiz://latin/choose/");
  EXPECT_EQ(history().size(), base + 1);
  tool(ID_BACK);
  clickLink(kDipYourToes);  // B
  EXPECT_EQ(std::vector<std::string>(history().end() - 2, history().end()),
            (std::vector<std::string>{"home:", kDipYourToes}));
  EXPECT_FALSE(enabled(ID_FORWARD));
  EXPECT_TRUE(enabled(ID_BACK));

  // The same URL twice is recorded twice.
  menu(ID_QUIZ_LATIN);
  menu(ID_QUIZ_LATIN);
  EXPECT_EQ(history()[history().size() - 2], history().back());

  // A URL that names no page: a message, nothing else.
  const size_t before = history().size();
  captures().messages.clear();
  frame()->ProcessURL("HOME:", false);
  EXPECT_EQ(captures().messages, std::vector<std::string>{"Error opening URL:HOME:"});
  EXPECT_EQ(history().size(), before);

  // A quiz URL with an anchor is recorded whole.
  frame()->ProcessURL("quiz://latin/choose/#top", false);
  EXPECT_EQ(history().back(), "quiz://latin/choose/#top");
}

TEST_F(ProgramTest, AnchorsScrollAndWebLinksGoToTheBrowserQuoted) {
  std::string error;
  std::string page = "<?xml version='1.0' encoding='utf-8' ?><html><body><p><a href=\"http://x/&quot;a&quot;\">out</a></p>";
  for (int line = 0; line < 200; ++line) page += "<p>line</p>";
  page += "<p><a name=\"far\">far</a></p></body></html>";
  ASSERT_TRUE(window()->SetPage(wxString::FromUTF8(page), error)) << error;
  const std::vector<std::string> before = history();

  frame()->ProcessURL("#far", false);
  EXPECT_GT(window()->GetViewStart().y, 0);
  captures().browserUrls.clear();
  clickLink("http://x/\"a\"");
  EXPECT_EQ(captures().browserUrls, std::vector<std::string>{"http://x/%22a%22"});
  EXPECT_EQ(history(), before);

  tool(ID_WEBSITE_TOOL);
  EXPECT_EQ(captures().browserUrls.back(), kWebsiteAddress);
}

TEST_F(ProgramTest, AQuizRunFromItsStartPageToItsGrade) {
  menu(ID_QUIZ_LATIN);
  clickLink("quiz://latin/choose?slug=verbs");
  clickLink("quiz://latin/start?slug=sum-indicative");
  ASSERT_EQ(current(), "quiz://latin/start?slug=sum-indicative");
  submit();  // the present, multiple choice, every question
  ASSERT_EQ(parseQuizUrl(current()).action, "question");
  screenshot("program_question");

  const int32_t score = frame()->GetScore();
  const int32_t answers = frame()->GetNoOfAnswers();
  const int32_t rightAnswers = frame()->GetNoOfRightAnswers();
  for (int question = 0; parseQuizUrl(current()).action == "question"; ++question) {
    ASSERT_LT(question, 6);
    const std::string array = parseQuizUrl(current()).params["question_array"];
    const std::vector<std::string> correct = getCorrectTags("latin", array.substr(0, array.find(' ')));
    const bool right = question != 1;  // the second answer is wrong
    const auto options = form().GetControl("choice")->GetOptions();
    choose("choice", [&](const auto& option) {
      return (std::find(correct.begin(), correct.end(), option.first) != correct.end()) ==
             (right || question == 3);  // the fourth is taken back and answered again
    });
    const int32_t scoreBefore = frame()->GetScore();
    submit();
    ASSERT_EQ(parseQuizUrl(current()).action, "answer");
    EXPECT_EQ(frame()->GetScore() - scoreBefore, right || question == 3 ? 3 : -1) << question;
    if (question == 3) {
      // Back, forward and back again show the pages as they were and count nothing;
      // the new answer then given is one more answer.
      const std::string answerUrl = current();
      const int32_t counted = frame()->GetNoOfAnswers();
      tool(ID_BACK);
      ASSERT_EQ(parseQuizUrl(current()).action, "question");
      EXPECT_EQ(form().GetControl("choice")->GetOptions(), options);
      tool(ID_FORWARD);
      EXPECT_EQ(current(), answerUrl);
      tool(ID_BACK);
      EXPECT_EQ(form().GetControl("choice")->GetOptions(), options);
      EXPECT_EQ(frame()->GetNoOfAnswers(), counted);
      EXPECT_EQ(frame()->GetScore() - scoreBefore, 3);
      choose("choice", [&](const auto& option) {
        return std::find(correct.begin(), correct.end(), option.first) == correct.end();
      });
      submit();
      EXPECT_EQ(frame()->GetNoOfAnswers(), counted + 1);
      EXPECT_EQ(frame()->GetScore() - scoreBefore, 3 - 1);
    }
    submit();  // on to the next question or the grade
  }
  const QuizRequest grade = parseQuizUrl(current());
  EXPECT_EQ(grade.action, "evaluate");
  // The run counts the answers that stood: the fourth question's second answer is wrong.
  EXPECT_EQ(grade.params.at("no_of_answers"), "6");
  EXPECT_EQ(grade.params.at("right_answers"), "4");
  // The running score counts every answer given, the one taken back included.
  EXPECT_EQ(frame()->GetNoOfAnswers() - answers, 7);
  EXPECT_EQ(frame()->GetNoOfRightAnswers() - rightAnswers, 5);
  EXPECT_EQ(frame()->GetScore() - score, 5 * 3 - 2);
  EXPECT_EQ(frame()->GetLastPageError(), "");
}

TEST_F(ProgramTest, PagesShownAgainShowTheRunningScoreAndCountNothing) {
  menu(ID_HOME);
  clickLink(kDipYourToes);
  ASSERT_EQ(parseQuizUrl(current()).action, "question");
  const int32_t score = frame()->GetScore();
  const int32_t right = frame()->GetNoOfRightAnswers();
  const int32_t answers = frame()->GetNoOfAnswers();
  EXPECT_EQ(shownScore(), scoreText(score, right, answers));
  const std::string array = parseQuizUrl(current()).params["question_array"];
  const std::vector<std::string> correct =
      getCorrectTags("latin", array.substr(0, array.find(' ')));
  const auto wrong = [&](const auto& option) {
    return std::find(correct.begin(), correct.end(), option.first) == correct.end();
  };
  choose("choice", wrong);
  submit();
  ASSERT_EQ(parseQuizUrl(current()).action, "answer");
  const std::string oldAnswer = current();
  EXPECT_EQ(shownScore(), scoreText(score - 1, right, answers + 1));

  // Back, forward and back again: each page shows the score as it stands, and
  // showing it counts nothing.
  tool(ID_BACK);
  ASSERT_EQ(parseQuizUrl(current()).action, "question");
  EXPECT_EQ(shownScore(), scoreText(score - 1, right, answers + 1));
  screenshot("program_back_score");
  tool(ID_FORWARD);
  EXPECT_EQ(current(), oldAnswer);
  EXPECT_EQ(shownScore(), scoreText(score - 1, right, answers + 1));
  tool(ID_BACK);
  EXPECT_EQ(frame()->GetNoOfAnswers(), answers + 1);
  choose("choice", wrong);  // the same answer again
  submit();
  EXPECT_EQ(shownScore(), scoreText(score - 2, right, answers + 2));
  tool(ID_BACK);
  EXPECT_EQ(shownScore(), scoreText(score - 2, right, answers + 2));
  EXPECT_EQ(frame()->GetScore(), score - 2);
  EXPECT_EQ(frame()->GetNoOfAnswers(), answers + 2);

  // The frame keeps the last fifty pages and builds older ones again: a page kept
  // and a page built again show the same score.
  tool(ID_FORWARD);
  const std::string farAnswer = current();
  for (int page = 0; page < 51; ++page) menu(ID_HOME);
  clickLink(kDipYourToes);
  choose("choice", [](const auto&) { return true; });
  submit();
  const int32_t scoreNow = frame()->GetScore();
  const int32_t rightNow = frame()->GetNoOfRightAnswers();
  ASSERT_EQ(frame()->GetNoOfAnswers(), answers + 3);
  tool(ID_BACK);
  ASSERT_EQ(parseQuizUrl(current()).action, "question");
  EXPECT_EQ(shownScore(), scoreText(scoreNow, rightNow, answers + 3));
  for (int page = 0; page < 52; ++page) tool(ID_BACK);
  ASSERT_EQ(current(), farAnswer);
  EXPECT_EQ(shownScore(), scoreText(scoreNow, rightNow, answers + 3));
  EXPECT_EQ(frame()->GetScore(), scoreNow);
  EXPECT_EQ(frame()->GetNoOfAnswers(), answers + 3);
  EXPECT_EQ(frame()->GetLastPageError(), "");
}

}  // namespace
