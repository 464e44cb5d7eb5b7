// The page handler's forms: forms numbered in page order, the controls and options
// that inputs, lists and radio boxes make, their defaults, and the pages that fail
// because a control cannot get its widget.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "page_testing.h"
#include "wisp/window/htmlform.h"
#include "wisp/window/htmlwindow.h"

namespace {

// Uses the real page window rather than a stub: each page is parsed, its widgets made and its
// forms read back from the window. Both helpers state the outcome they expect of SetPage, so a
// test only gives the page's body.
class HtmlHandlerFormsTest : public testing::Test {
 protected:
  HtmlHandlerFormsTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "forms")) {
    m_window = new WispHtmlWindow(m_frame);
    m_frame->Show();
    // Lets the pending show and size events be handled before a page is set.
    wxYield();
  }
  ~HtmlHandlerFormsTest() override { m_frame->Destroy(); }

  // The forms of a page, which must show.
  const WispHtmlForms* forms(const std::string& content) {
    std::string error;
    EXPECT_TRUE(m_window->SetPage(wxString::FromUTF8(pageWithBody(content)), error)) << error;
    return m_window->GetForms();
  }
  std::string failure(const std::string& content) {
    std::string error;
    EXPECT_FALSE(m_window->SetPage(wxString::FromUTF8(pageWithBody(content)), error));
    return error;
  }

  wxFrame* m_frame;
  WispHtmlWindow* m_window;
};

using Options = std::vector<std::pair<std::string, std::string>>;

TEST_F(HtmlHandlerFormsTest, FormsAndTheirControls) {
  const WispHtmlForms* all = forms(
      "<input type='hidden' name='early' value='1'/>"  // before any form: nothing
      "<form action='quiz://latin/start'>"
      "<input type='hidden' name='twice' value='a'/><input name='twice' value='b'/>"
      "<input/>"
      "<input type='submit' value='Start the quiz'/>"
      "<input type='text' name='answer'/></form>"
      "<form method='POST'><select name='list' submitOnSelect='true'>"
      "<option value='x' label='X'/><option value='y' label='Y' selected='false'/></select>"
      "<select name='quiet' submitonselect='true'><option value='q'/></select>"
      "<radiobox name='kind' disabled='true' size='120'><option value='n' label='N'/></radiobox>"
      "</form>");
  ASSERT_NE(all, nullptr);
  ASSERT_EQ(all->size(), 2U);
  // Forms are keyed by their number, which counts from 1 in page order.
  const WispHtmlForm& first = *all->at(1);
  EXPECT_EQ(first.GetNumber(), 1);
  EXPECT_EQ(first.GetMethod(), "GET");
  EXPECT_EQ(first.GetAction(), "quiz://latin/start");
  EXPECT_EQ(first.GetControl("early"), nullptr);
  // Five inputs make four controls, since the two named "twice" share one.
  ASSERT_EQ(first.GetControls().size(), 4U);

  const WispHtmlFormControl* twice = first.GetControl("twice");
  EXPECT_EQ(twice->GetKind(), WispHtmlFormControl::kHidden);
  // An input without a type is a hidden value, and one whose name exists adds an option to it; the
  // first option gives the value.
  EXPECT_EQ(twice->GetOptions(), (Options{{"a", ""}, {"b", ""}}));
  EXPECT_EQ(twice->GetValue(), "a");
  // The input with no attributes at all gets this name and value by default.
  EXPECT_EQ(first.GetControl("hidden_name")->GetOptions(), (Options{{"hidden_value", ""}}));
  const WispHtmlFormControl* submit = first.GetControl("submit");
  EXPECT_EQ(submit->GetKind(), WispHtmlFormControl::kSubmit);
  EXPECT_EQ(submit->GetOptions(), (Options{{"Start the quiz", "Start the quiz"}}));
  EXPECT_EQ(submit->GetWidget()->FindWindow("button")->GetLabel(), "Start the quiz");
  const WispHtmlFormControl* answer = first.GetControl("answer");
  // Neither size is given on the page, so both are the default of 15.
  EXPECT_EQ(answer->GetSize(), 15);
  EXPECT_EQ(answer->GetMaxLength(), 15);

  const WispHtmlForm& second = *all->at(2);
  EXPECT_EQ(second.GetMethod(), "POST");
  EXPECT_EQ(second.GetAction(), "");
  const WispHtmlFormControl* list = second.GetControl("list");
  EXPECT_TRUE(list->GetSubmitOnSelect());
  EXPECT_EQ(list->GetSelectedIndex(), 1);  // "selected" counts by its presence
  EXPECT_EQ(list->GetValue(), "y");
  // Attribute names are matched with their case: the all lower-case spelling on this list has no
  // effect.
  EXPECT_FALSE(second.GetControl("quiet")->GetSubmitOnSelect());
  const WispHtmlFormControl* kind = second.GetControl("kind");
  EXPECT_EQ(kind->GetKind(), WispHtmlFormControl::kRadioBox);
  EXPECT_TRUE(kind->IsDisabled());
  EXPECT_EQ(kind->GetSize(), 120);
  EXPECT_FALSE(kind->GetWidget()->FindWindow("radioBox")->IsEnabled());
}

TEST_F(HtmlHandlerFormsTest, AChoiceThatCannotGetItsWidgetFailsThePage) {
  const char* noWidget = "An unknown exception occurred while parsing HTML.";
  // Outside any form a list or radio box makes the page fail, whereas the stray hidden input in
  // the test above was simply ignored.
  EXPECT_EQ(failure("<select name='s'><option value='a'/></select>"), noWidget);
  EXPECT_EQ(failure("<radiobox name='r'></radiobox>"), noWidget);
  // A list whose name a hidden value took has no widget either.
  EXPECT_EQ(failure("<form><input name='n'/><select name='n'></select></form>"), noWidget);
  // The failed pages leave no widgets behind in the window.
  EXPECT_EQ(m_window->GetChildren().size(), 0U);
}

class HtmlHandlerFormsWithoutWindowTest : public PageTest {};

TEST_F(HtmlHandlerFormsWithoutWindowTest, ShownControlsNeedAWindow) {
  // A text field needs a window as the parent of its widget, and the parser here has none, so the
  // whole page fails rather than just the field.
  EXPECT_EQ(failure(pageWithBody("<form><input type='text' name='t'/></form>")),
            "An unknown exception occurred while parsing HTML.");
  // Hidden values show nothing and need none.
  parse(pageWithBody("<form><input name='h' value='1'/></form>"));
}

}  // namespace
