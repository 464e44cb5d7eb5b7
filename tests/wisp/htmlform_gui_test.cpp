// Forms and their widgets on a stand-in window: the values controls submit, the
// widgets made for them with their window numbers, submissions posted by button,
// Enter and list choice, and widgets that go with their cells.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <memory>

#include "window_testing.h"
#include "wisp/parse/wisp_exception.h"
#include "wisp/window/htmlevents.h"
#include "wisp/window/htmlform.h"
#include "wx_test_support.h"

namespace {

// Runs controls against a stub window and keeps what they leave behind: the cells that own the
// widgets and the form numbers of handled submissions. The controls themselves are locals of the
// tests, so cells kept here can outlive their control.
class HtmlFormTest : public testing::Test {
 protected:
  HtmlFormTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "forms")) {
    m_window = new StubHtmlWindow(m_frame);
    m_window->Bind(wispEVT_HTML_FORM_SUBMIT, [this](wxCommandEvent& event) {
      m_submitted.push_back(event.GetInt());
      EXPECT_EQ(event.GetId(), 0);
    });
    // The numbering is shared by the whole process, so it is started afresh; otherwise a test that
    // expects 20000 would depend on the tests run before it.
    WispWidgetNumbers::Reset();
  }
  ~HtmlFormTest() override {
    // Must come before the frame goes: the widgets are children of the window in it, and the cells
    // still hold them.
    m_cells.clear();  // the cells destroy their widgets
    m_frame->Destroy();
  }

  // Realizes the widget of a control; the fixture keeps the cell.
  wxWindow* realize(WispHtmlFormControl* control) {
    // A control that shows nothing yields a null cell, which is stored all the same and turned
    // into a null window below.
    m_cells.emplace_back(control->RealizeFormWidget(m_window));
    return m_cells.back() ? m_cells.back()->GetWindow() : nullptr;
  }
  static void handlePendingEvents() {
    for (int round = 0; round < 3; ++round) wxTheApp->ProcessPendingEvents();
  }
  // Plays the user's part: the event names the control as its source and is handled before the
  // call returns, so effects that are only posted are still pending afterwards.
  static void send(wxWindow* control, wxEventType type) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
  }

  wxFrame* m_frame;
  StubHtmlWindow* m_window;
  std::vector<std::unique_ptr<WispHtmlWidgetCell>> m_cells;
  std::vector<int> m_submitted;  // form numbers of the handled submissions
};

TEST_F(HtmlFormTest, ControlsAreKeptByNameAndSubmitInByteOrder) {
  WispHtmlForm form(1, "GET", "quiz://latin/answer");
  form.AddControl("right_answers", WispHtmlFormControl::kHidden, -1, -1);
  form.GetControl("right_answers")->AddOption("0", "", false);
  form.AddControl("no_of_answers", WispHtmlFormControl::kHidden, -1, -1);
  form.GetControl("no_of_answers")->AddOption("0", "", false);
  form.AddControl("answer", WispHtmlFormControl::kText, 15, 15);
  form.GetControl("answer")->AddOption("hidden_value", "", false);
  form.AddControl("answer", WispHtmlFormControl::kHidden, 3, 3);  // the name is taken
  EXPECT_EQ(form.GetControl("answer")->GetKind(), WispHtmlFormControl::kText);
  EXPECT_EQ(form.GetControl("answer")->GetSize(), 15);

  wxWindow* panel = realize(form.GetControl("answer"));
  auto* text = dynamic_cast<wxTextCtrl*>(panel->FindWindow("text"));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->GetValue(), "hidden_value");
  text->SetValue(wxString::FromUTF8("r\xC3\xA9gis"));
  // The controls were added as right_answers, no_of_answers, answer; they come out sorted by name.
  // The text is what the widget holds now, not the page's default, as UTF-8.
  const std::map<std::string, std::string> expected = {
      {"answer", "r\xC3\xA9gis"}, {"no_of_answers", "0"}, {"right_answers", "0"}};
  EXPECT_EQ(form.CollectValues(), expected);
  EXPECT_EQ(form.CollectValues().begin()->first, "answer");
}

TEST_F(HtmlFormTest, ValuesOfEveryKind) {
  // With no options at all, choices and texts give an empty string and a hidden value gives the
  // word "null"; the unknown kind 7 gives "null" even with an option.
  const struct {
    int kind;
    std::vector<const char*> options;  // values
    int selected;                      // -1: none marked
    const char* value;
  } cases[] = {
      {WispHtmlFormControl::kSubmit, {"Start", "Later"}, -1, "Start"},
      {WispHtmlFormControl::kHidden, {}, -1, "null"},
      {WispHtmlFormControl::kHidden, {"a", "b"}, -1, "a"},
      {WispHtmlFormControl::kRadioBox, {"a", "b", "c"}, 2, "c"},
      {WispHtmlFormControl::kRadioBox, {}, -1, ""},
      {WispHtmlFormControl::kList, {"a", "b", "c"}, 1, "b"},
      {WispHtmlFormControl::kList, {"a", "b"}, -1, "a"},
      {WispHtmlFormControl::kList, {}, -1, ""},
      {WispHtmlFormControl::kText, {}, -1, ""},
      {7, {"a"}, -1, "null"},
  };
  for (const auto& c : cases) {
    WispHtmlFormControl control(1, c.kind, "name", -1, -1);
    for (size_t i = 0; i < c.options.size(); ++i) {
      control.AddOption(c.options[i], c.options[i], static_cast<int>(i) == c.selected);
    }
    // Checked before and after the widget is made: at first the value comes from the options, then
    // from the widget where there is one, and the two have to agree.
    EXPECT_EQ(control.GetValue(), c.value) << c.kind << " before its widget";
    realize(&control);
    EXPECT_EQ(control.GetValue(), c.value) << c.kind;
  }
}

// The radio buttons of a radio box, in order.
std::vector<wxRadioButton*> radioButtons(wxWindow* panel) {
  std::vector<wxRadioButton*> buttons;
  for (wxWindow* child : panel->FindWindow("radioBox")->GetChildren()) {
    // Children come in creation order, so an index here is the option's index; children of other
    // types are passed over.
    if (auto* button = dynamic_cast<wxRadioButton*>(child)) buttons.push_back(button);
  }
  return buttons;
}

TEST_F(HtmlFormTest, TheLearnersChoiceIsSubmitted) {
  WispHtmlFormControl radio(1, WispHtmlFormControl::kRadioBox, "kind", -1, -1);
  WispHtmlFormControl list(1, WispHtmlFormControl::kList, "count", -1, -1);
  for (const char* value : {"one", "two", "three"}) {
    radio.AddOption(value, value, value[0] == 't' && value[1] == 'h');
    list.AddOption(value, value, false);
  }
  const std::vector<wxRadioButton*> buttons = radioButtons(realize(&radio));
  auto* choice = dynamic_cast<wxChoice*>(realize(&list)->FindWindow("comboBox"));
  ASSERT_EQ(buttons.size(), 3U);
  ASSERT_TRUE(choice);
  EXPECT_TRUE(buttons[2]->GetValue());
  EXPECT_EQ(buttons[1]->GetLabel(), "two");
  EXPECT_EQ(choice->GetStringSelection(), "one");
  EXPECT_EQ(radio.GetValue(), "three");
  // Setting a value in code sends no event in wxWidgets, so GetValue has to read the widgets when
  // it is asked.
  buttons[0]->SetValue(true);
  choice->SetSelection(1);
  EXPECT_EQ(radio.GetValue(), "one");
  EXPECT_EQ(list.GetValue(), "two");
}

// The options of a radio box are one group: the arrow keys choose, as Space does.
TEST_F(HtmlFormTest, ArrowKeysChooseWithinARadioBox) {
  WispHtmlFormControl radio(1, WispHtmlFormControl::kRadioBox, "kind", -1, -1);
  for (const char* value : {"one", "two", "three"}) radio.AddOption(value, value, false);
  const std::vector<wxRadioButton*> buttons = radioButtons(realize(&radio));
  ASSERT_EQ(buttons.size(), 3U);
  // wxRB_GROUP on a button opens a new group; set on a later one as well, it would cut the arrow
  // keys off from the rest.
  EXPECT_TRUE(buttons[0]->HasFlag(wxRB_GROUP));
  EXPECT_FALSE(buttons[1]->HasFlag(wxRB_GROUP));
  m_frame->Show();
  m_cells.back()->Layout(300);
  m_frame->Raise();
  // Focus arrives through the window system some time after it is asked for, so the request is
  // repeated, at most 20 times with 20 ms between.
  for (int round = 0; round < 20 && !buttons[0]->HasFocus(); ++round) {
    buttons[0]->SetFocus();
    wxTheApp->Yield(true);
    wxMilliSleep(20);
  }
  wxUIActionSimulator keyboard;
  for (int press = 0; press < 2; ++press) {
    // The simulated key goes to whichever window has the focus. From the first button, two presses
    // lead to "two" and then "three". The event loop runs after each press so that one is handled
    // before the next.
    keyboard.Char(WXK_DOWN);
    for (int round = 0; round < 10; ++round) {
      wxTheApp->Yield(true);
      wxMilliSleep(10);
    }
  }
  EXPECT_EQ(radio.GetValue(), "three");
  EXPECT_TRUE(buttons[2]->GetValue());
}

TEST_F(HtmlFormTest, WidgetsAreNumberedFrom20000AndShowTheirLabels) {
  WispHtmlForm form(1, "GET", "");
  form.AddControl("submit", WispHtmlFormControl::kSubmit, -1, -1);
  WispHtmlFormControl* submit = form.GetControl("submit");
  submit->AddOption("Start the quiz", "Start the quiz", false);
  submit->AddOption("Other", "Other", false);  // a second button of the form
  // A submit control without options first answers its own name, "submit". Making its widget adds
  // a default option, so the value then becomes the label "Submit".
  WispHtmlFormControl bare(1, WispHtmlFormControl::kSubmit, "submit", -1, -1);
  WispHtmlFormControl hidden(1, WispHtmlFormControl::kHidden, "h", -1, -1);

  EXPECT_EQ(bare.GetValue(), "submit");
  wxWindow* first = realize(submit);
  EXPECT_EQ(realize(&hidden), nullptr);  // hidden values have no widget and no number
  // Realizing one control twice makes two widgets with numbers of their own, both labelled from
  // the first option.
  wxWindow* second = realize(submit);
  wxWindow* third = realize(&bare);
  EXPECT_EQ(first->GetId(), 20000);
  EXPECT_EQ(second->GetId(), 20001);
  EXPECT_EQ(third->GetId(), 20002);
  EXPECT_EQ(first->GetParent(), m_window);
  EXPECT_EQ(first->GetName(), "panel");
  EXPECT_EQ(first->FindWindow("button")->GetLabel(), "Start the quiz");
  EXPECT_EQ(second->FindWindow("button")->GetLabel(), "Start the quiz");
  EXPECT_EQ(submit->GetValue(), "Start the quiz");
  EXPECT_EQ(third->FindWindow("button")->GetLabel(), "Submit");
  ASSERT_EQ(bare.GetOptions().size(), 1U);
  EXPECT_EQ(bare.GetValue(), "Submit");
}

TEST_F(HtmlFormTest, ButtonsEnterAndChosenEntriesPostTheSubmission) {
  WispHtmlFormControl button(3, WispHtmlFormControl::kSubmit, "submit", -1, -1);
  WispHtmlFormControl text(4, WispHtmlFormControl::kText, "t", 15, 15);
  WispHtmlFormControl submitting(5, WispHtmlFormControl::kList, "s", -1, -1);
  submitting.SetSubmitOnSelect(true);
  WispHtmlFormControl quiet(6, WispHtmlFormControl::kList, "q", -1, -1);
  for (WispHtmlFormControl* list : {&submitting, &quiet}) {
    list->AddOption("a", "A", false);
    list->AddOption("b", "B", false);
  }
  send(realize(&button)->FindWindow("button"), wxEVT_BUTTON);
  send(realize(&text)->FindWindow("text"), wxEVT_TEXT_ENTER);
  send(realize(&quiet)->FindWindow("comboBox"), wxEVT_CHOICE);
  send(realize(&submitting)->FindWindow("comboBox"), wxEVT_CHOICE);
  EXPECT_TRUE(m_submitted.empty());  // posted, not handled in the widget's own event
  handlePendingEvents();
  // The numbers follow the order of sending. The list of form 6 was sent a choice too, but without
  // submit on select it posts nothing.
  EXPECT_EQ(m_submitted, (std::vector<int>{3, 4, 5}));
}

TEST_F(HtmlFormTest, TheCellOwnsItsWidget) {
  WispHtmlFormControl text(1, WispHtmlFormControl::kText, "t", 10, 15);
  text.AddOption("typed", "", false);
  std::unique_ptr<WispHtmlWidgetCell> cell(text.RealizeFormWidget(m_window));
  cell->Layout(5);  // the widget's own size, whatever the width offered
  const wxSize best = cell->GetWindow()->GetBestSize();
  EXPECT_EQ(cell->GetWidth(), best.x);
  EXPECT_EQ(cell->GetHeight(), best.y);
  EXPECT_EQ(text.GetWidget(), cell->GetWindow());
  const size_t children = m_window->GetChildren().size();
  // Deleting the cell destroys the window at once and clears the control's pointer to it, after
  // which GetValue falls back on the option.
  cell.reset();
  EXPECT_EQ(m_window->GetChildren().size(), children - 1);
  EXPECT_EQ(text.GetWidget(), nullptr);
  EXPECT_EQ(text.GetValue(), "typed");  // the page's value once the widget is gone
}

TEST_F(HtmlFormTest, NoWidgetWithoutAWindow) {
  WispHtmlFormControl button(1, WispHtmlFormControl::kSubmit, "submit", -1, -1);
  try {
    button.RealizeFormWidget(nullptr);
    // Reached only when nothing was thrown; without it the test would pass silently.
    ADD_FAILURE() << "nothing thrown";
  } catch (const WispException& e) {
    EXPECT_EQ(e.getMessage(), "realizeCell(0)");
  }
}

}  // namespace
