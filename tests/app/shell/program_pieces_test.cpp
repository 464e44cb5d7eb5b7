// The program's pieces that need no window: the page window's submission URL, the
// home page, the frame's size for a work area, the test-feed switch and the
// browser hand-off.
#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/utils.h>

#include <map>
#include <string>
#include <vector>

#include "shell/app.h"
#include "shell/home_page.h"
#include "shell/main_frame.h"
#include "shell/page_window.h"
#include "shell/platform.h"

namespace {

TEST(SubmissionUrlTest, ActionQueryInNameOrderPercentEncoded) {
  struct Case {
    std::map<std::string, std::string> values;
    std::string action;
    std::string url;
  };
  // The map sorts names by byte value, so B comes before a. The action is taken as it stands: one
  // that already has a query simply gets another ? and the values, and without values nothing is
  // added, not even the ?.
  const Case cases[] = {
      {{{"id", "7"}, {"answer", "a b"}}, "A", "A?answer=a%20b&id=7"},
      {{{"x", "1"}}, "quiz://latin/answer?k=v", "quiz://latin/answer?k=v?x=1"},
      {{}, "quiz://latin/evaluate", "quiz://latin/evaluate"},
      {{{"B", "&="}, {"a", "\xc3\xa9"}}, "A", "A?B=%26=&a=%c3%a9"},
  };
  for (const Case& c : cases) EXPECT_EQ(makeSubmissionUrl(c.values, c.action), c.url);
}

TEST(HomePageTest, TheTemplateFilledIn) {
  // The whole page is compared, line breaks included. In the question link the ampersands are
  // escaped for XML and the values percent-coded, so VP-I followed by dots appears as VP%2dI%2e
  // and so on.
  const std::string want =
      R"(<?xml version='1.0' encoding='utf-8' ?>
<html>
<body padding="0" font-face="Open Sans">
<div padding="10"><p>&#160;</p>
<h1 align="center"><font size="+16" color="#24356a">Welcome to Inflecta</font></h1>

<p align="center"><table border="0" width="225"><tr>
  <td width="100%" align="center"><a href="quiz://latin/choose/"><img src="imgfs:Button-Latin.png"/></a></td>
</tr>
<tr>
  <td align="center"><a href="quiz://latin/question?question_limit=all&amp;right_answers=0&amp;no_of_answers=0&amp;quiz_name=The_verb__sum__in_the_indicative&amp;quiz_kind=multiplechoice&amp;question_array=2322%201961%201960%201959%20902%20904%20VP%2dI%2e%2e%2e%2e%2e%2e">Dip your toes</a></td>
</tr>
</table></p>

<p align="center"><font size="22">Practice not only makes perfect. It
makes permanent.</font></p>

<p align="center"><font size="+3">You can <a href="statistics://">see some statistics</a> for the program.</font></p>
</div>
</body>
</html>
)";
  const std::string page = makeHomePage();
  EXPECT_EQ(page, want);
  // A {{ left in the page would be a placeholder that was not filled in.
  EXPECT_EQ(page.find("{{"), std::string::npos);
}

TEST(FrameSizeTest, TheDefaultSizeWithinTheWorkArea) {
  struct Case {
    wxRect area;
    wxSize size;
  };
  // Width and height are limited separately to the smaller of the default, 1020 by 730, and the
  // area. A height of 0 counts as unknown, so the default 730 stays while the width still shrinks
  // to 1000.
  const Case cases[] = {
      {wxRect(0, 0, 800, 600), wxSize(800, 600)},
      {wxRect(0, 0, 1920, 1040), wxSize(1020, 730)},
      {wxRect(0, 0, 1000, 0), wxSize(1000, 730)},  // no height known
  };
  for (const Case& c : cases) EXPECT_EQ(frameSizeFor(c.area), c.size);
}

TEST(TestFeedSwitchTest, OnlyTheExactFirstArgument) {
  struct Case {
    std::vector<const char*> args;
    bool feed;
  };
  // Argument 0 is the program's name, so the switch counts only at position 1 and in this exact
  // case. The last row has no argument 1, which must read as no.
  const Case cases[] = {
      {{"inflecta", "/TSet"}, true},
      {{"inflecta", "/tset"}, false},
      {{"inflecta", "x", "/TSet"}, false},
      {{"inflecta"}, false},
  };
  for (const Case& c : cases) {
    wxArrayString argv;
    for (const char* arg : c.args) argv.Add(arg);
    EXPECT_EQ(wantsTestFeed(static_cast<int>(argv.size()), argv), c.feed) << c.args.back();
  }
}

TEST(BrowserTest, DoubleQuotesAreWrittenPercentTwentyTwo) {
  std::vector<std::string> opened;
  bool starts = true;
  // The opener keeps references to the two locals above, so it has to be taken out before the test
  // ends.
  setBrowserOpener([&](const std::string& url) {
    opened.push_back(url);
    return starts;
  });
  EXPECT_TRUE(IFXFrame::LaunchBrowser("http://x/\"a\""));
  // The result of LaunchBrowser is the opener's own answer, so a browser that does not start is
  // reported as false. The space in this address is passed on unchanged.
  starts = false;
  EXPECT_FALSE(IFXFrame::LaunchBrowser("http://x/b c"));
  // Takes the opener out again while the locals it refers to still exist.
  setBrowserOpener({});
  EXPECT_EQ(opened, (std::vector<std::string>{"http://x/%22a%22", "http://x/b c"}));
}

// The user agent says what the toolkit's own version record and system description
// say (which start processes to find it out).
TEST(UserAgentTest, TheToolkitsVersionAndSystem) {
  // The expected text is built from the toolkit in use, so the test holds for whichever version is
  // linked.
  const wxVersionInfo info = wxGetLibraryVersionInfo();
  wxString version = wxString::Format("%s %d.%d", info.GetName(), info.GetMajor(), info.GetMinor());
  // The third number is written only when it is not zero.
  if (info.GetMicro() != 0) version += wxString::Format(".%d", info.GetMicro());
  EXPECT_EQ(IFXApp::getUserAgent(), version + " for IFX 1.8.1 on " + wxGetOsDescription());
}

}  // namespace
