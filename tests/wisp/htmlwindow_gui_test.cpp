// The HTML window under Xvfb: pages built once the window exists, failed pages that
// leave nothing behind, font scale, anchors and loading locations, layout of a real
// table, and forms submitted through their widgets.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/fs_mem.h>
#include <wx/textctrl.h>

#include <map>
#include <string>
#include <vector>

#include "cell_testing.h"
#include "page_testing.h"
#include "wisp/cells/htmltable.h"
#include "wisp/window/htmlwindow.h"
#include "wx_test_support.h"

namespace {

// Records the submissions that reach the hook.
class RecordingHtmlWindow : public WispHtmlWindow {
 public:
  using WispHtmlWindow::WispHtmlWindow;
  struct Submission {
    std::map<std::string, std::string> values;
    std::string method, action;
  };
  // The submission is recorded before the page is replaced, and the base class is not called.
  // Calling SetPage from inside the hook lets a test remove the very form that is being submitted.
  void OnFormSubmit(const std::map<std::string, std::string>& values, const std::string& method,
                    const std::string& action) override {
    submissions.push_back({values, method, action});
    if (!submissionPage.empty()) {
      std::string error;
      SetPage(wxString::FromUTF8(submissionPage), error);
    }
  }
  std::vector<Submission> submissions;
  std::string submissionPage;  // shown by the hook when not empty
};

class HtmlWindowTest : public testing::Test {
 protected:
  // The frame is shown and events are run before the test body starts, because a page can be built
  // only after the window has really been created.
  HtmlWindowTest()
      : m_frame(new wxFrame(nullptr, wxID_ANY, "window", wxDefaultPosition, wxSize(640, 480))) {
    m_window = new RecordingHtmlWindow(m_frame);
    m_frame->Show();
    yield();
  }
  // Destroying the frame takes its child windows with it, so m_window must not be deleted
  // separately.
  ~HtmlWindowTest() override { m_frame->Destroy(); }

  static void yield() {
    // Handling one event can queue others, so several rounds are run before a test looks at the
    // result.
    for (int round = 0; round < 5; ++round) {
      wxTheApp->ProcessPendingEvents();
      wxYield();
    }
  }
  // Checks that no error text was given and also returns the result, so that a test can stop with
  // ASSERT_TRUE when later steps need the page.
  bool show(const std::string& source) {
    std::string error;
    const bool shown = m_window->SetPage(wxString::FromUTF8(source), error);
    EXPECT_EQ(error, "") << source;
    return shown;
  }

  wxFrame* m_frame;
  RecordingHtmlWindow* m_window;
};

TEST_F(HtmlWindowTest, APageGivenBeforeTheWindowExistsIsBuiltOnceItDoes) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "later");
  auto* window = new WispHtmlWindow(frame);
  std::string error;
  // The call returns false with a message, yet the page is kept: after Show and a few event rounds
  // it appears without a second SetPage.
  EXPECT_FALSE(window->SetPage(wxString::FromUTF8(pageWithBody("early")), error));
  EXPECT_EQ(error, "Window not yet created. Will call DoSetPage() when it has been created.");
  EXPECT_EQ(window->GetTopCell(), nullptr);
  frame->Show();
  yield();
  ASSERT_NE(window->GetTopCell(), nullptr);
  EXPECT_EQ(wordsOf(window->GetTopCell()), std::vector<std::string>{"early"});

  // The toolkit can make the window by its class name.
  std::unique_ptr<wxObject> made(wxCreateDynamicObject("WispHtmlWindow"));
  auto* byName = wxDynamicCast(made.get(), WispHtmlWindow);
  ASSERT_NE(byName, nullptr);
  EXPECT_TRUE(byName->Create(frame));
  made.release();  // the frame owns it now
  EXPECT_EQ(byName->GetParent(), frame);
  frame->Destroy();
}

TEST_F(HtmlWindowTest, AFailedPageKeepsNothingOfItself) {
  const std::string form =
      "<form action='x'><input type='text' name='t'/>"
      "<input type='submit' value='Go'/></form>";
  ASSERT_TRUE(show(pageWithBody(form)));
  EXPECT_EQ(m_window->GetChildren().size(), 2U);
  ASSERT_NE(m_window->GetForms(), nullptr);

  std::string error;
  // The faulty <P> comes after the form, so the form's widgets already exist when the error is
  // found. They must go as well as those of the page shown before.
  EXPECT_FALSE(m_window->SetPage(wxString::FromUTF8(pageWithBody(form + "<P>after</P>")), error));
  EXPECT_EQ(error, "Unknown start-tag: <P>");
  EXPECT_EQ(m_window->GetChildren().size(), 0U);  // neither old nor new widgets
  EXPECT_EQ(m_window->GetForms(), nullptr);
  EXPECT_EQ(m_window->GetTopCell(), nullptr);
}

TEST_F(HtmlWindowTest, TheSubmitButtonSendsEveryValueInNameOrder) {
  // The radio entry "c" carries selected='false' and is still the one submitted, so it is the
  // presence of the attribute that counts. The list marks no entry and therefore sends its first,
  // "5".
  ASSERT_TRUE(show(pageWithBody(
      "<form method='post' action='quiz://latin/answer'>"
      "<input type='hidden' name='right_answers' value='0'/>"
      "<input type='hidden' name='no_of_answers' value='0'/>"
      "<input type='text' name='answer'/>"
      "<radiobox name='kind'><option value='a' label='A'/><option value='b' label='B'/>"
      "<option value='c' label='C' selected='false'/></radiobox>"
      "<select name='count' submitOnSelect='true'><option value='5' label='five'/>"
      "<option value='10' label='ten'/></select>"
      "<input type='submit' value='Go'/></form>")));
  std::vector<wxWindow*> widgets(m_window->GetChildren().begin(), m_window->GetChildren().end());
  // Hidden fields create no widget, so the text field, radio box, list and button make four.
  ASSERT_EQ(widgets.size(), 4U);
  for (size_t i = 0; i < widgets.size(); ++i) {
    // Widget ids count up from 20000 in the order of the page.
    EXPECT_EQ(widgets[i]->GetId(), 20000 + static_cast<int>(i)) << i;
  }
  // A child of the HTML window is a panel around the real control, which is found inside it by
  // name.
  auto* text = dynamic_cast<wxTextCtrl*>(widgets[0]->FindWindow("text"));
  ASSERT_TRUE(text);
  text->SetValue(wxString::FromUTF8("r\xC3\xA9gis"));
  wxWindow* button = widgets[3]->FindWindow("button");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->GetLabel(), "Go");
  // The press is made by hand and sent through the button's own handlers. The event loop then gets
  // time before the hook's record is read.
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
  yield();
  ASSERT_EQ(m_window->submissions.size(), 1U);
  const RecordingHtmlWindow::Submission& submission = m_window->submissions[0];
  // The submit button has no name in the page and is sent under "submit" with its label as value.
  // The accented letter has to come back as the same UTF-8 bytes that were typed in.
  const std::map<std::string, std::string> expected = {
      {"answer", "r\xC3\xA9gis"}, {"count", "5"},         {"kind", "c"},
      {"no_of_answers", "0"},     {"right_answers", "0"}, {"submit", "Go"}};
  EXPECT_EQ(submission.values, expected);
  // The page asks for post in lower case, but the hook is told GET.
  EXPECT_EQ(submission.method, "GET");
  EXPECT_EQ(submission.action, "quiz://latin/answer");
}

}  // namespace

namespace {

// The forms and tables tour: a numbered list starting at 3 with a bulleted list in
// its first item, a bordered 2 x 2 table with a spanning heading and aligned cells,
// a table standing inline in a paragraph, and a form with hidden fields, a radio
// box, a list that submits when an entry is chosen, a text field and a button.
const char kTourPage[] =
    "<?xml version='1.0' encoding='utf-8'?><html><head><title>Tour</title></head>"
    "<body padding='10'>"
    "<h2>Forms and tables</h2>"
    "<ol start='3'><li>Third item<ul><li>nested bullet</li><li>another</li></ul></li>"
    "<li>Fourth item</li></ol>"
    "<table border='2' cellpadding='4'>"
    "<tr><th colspan='2'>Heading over two</th></tr>"
    "<tr align='left'><th>left head</th><td align='right'>right cell</td></tr></table>"
    "<p>Text with an <table inline='true' border='1'><tr><td>inline</td></tr></table> table"
    " in it.</p>"
    "<form method='GET' action='quiz://latin/answer'>"
    "<input type='hidden' name='right_answers' value='0'/>"
    "<input type='hidden' name='no_of_answers' value='0'/>"
    "<p>Kind <radiobox name='kind'><option value='noun' label='Noun'/>"
    "<option value='verb' label='Verb' selected='selected'/></radiobox>"
    " count <select name='count' submitOnSelect='true'><option value='5' label='five'/>"
    "<option value='10' label='ten'/></select>"
    " answer <input type='text' name='answer' value='' size='10'/>"
    " <input type='submit' value='Check'/></p></form>"
    "</body></html>";

// What a window shows of its client area, once it has painted itself (GTK paints
// on its frame clock, so the loop gives it time). The toolkit's screen DC keeps
// showing what it read first, so the window's own DC is read.
wxImage screenshot(wxWindow* window) {
  // Refresh marks the window as needing paint and Update asks for it at once; the waits below
  // cover what is still painted later.
  window->Refresh();
  window->Update();
  for (int round = 0; round < 5; ++round) {
    wxMilliSleep(20);
    wxYield();
  }
  const wxSize size = window->GetClientSize();
  wxBitmap bitmap(size.x, size.y, 24);
  wxMemoryDC memory(bitmap);
  wxClientDC shown(window);
  memory.Blit(0, 0, size.x, size.y, &shown, 0, 0);
  // The bitmap has to be taken out of the memory DC before it is converted.
  memory.SelectObject(wxNullBitmap);
  return bitmap.ConvertToImage();
}

TEST_F(HtmlWindowTest, TheFormsAndTablesTour) {
  // A fixed client size keeps line breaks the same, which the check that the widgets share one
  // line depends on.
  m_frame->SetClientSize(760, 560);
  yield();
  ASSERT_TRUE(show(kTourPage));
  yield();
  const wxImage shot = screenshot(m_window);
  ASSERT_TRUE(shot.SaveFile(testArtifactFolder() + "/forms_tables_tour.png", wxBITMAP_TYPE_PNG));
  const WispHtmlContainerCell* top = m_window->GetTopCell();
  ASSERT_NE(top, nullptr);
  // Cell positions are relative to the page, so they are converted to window coordinates before
  // pixels of the picture are read or widget positions compared.
  const auto windowRect = [this](const WispHtmlCell* cell) {
    return wxRect(m_window->HTMLCoordsToWindow(nullptr, cell->GetAbsPos()),
                  wxSize(cell->GetWidth(), cell->GetHeight()));
  };
  // Pixels of a rectangle darker than threshold in red and green.
  const auto inkIn = [&shot](const wxRect& rect, int threshold = 128) {
    int ink = 0;
    for (int y = rect.y; y < rect.GetBottom(); ++y) {
      for (int x = rect.x; x < rect.GetRight(); ++x) {
        if (shot.GetRed(x, y) < threshold && shot.GetGreen(x, y) < threshold) ++ink;
      }
    }
    return ink;
  };

  // The numbered list starts at 3; the nested bullets do not count.
  std::vector<const WispHtmlWordCell*> marks;
  // Numbers of an ordered list are ordinary word cells that end in a full stop and a blank, which
  // tells them from the page's words. Bullets have a cell type of their own and are counted
  // separately below.
  for (const WispHtmlWordCell* word : cellsOf<WispHtmlWordCell>(top)) {
    if (word->GetText().EndsWith(". ")) marks.push_back(word);
  }
  ASSERT_EQ(marks.size(), 2U);
  EXPECT_EQ(marks[0]->GetText(), "3. ");
  EXPECT_EQ(marks[1]->GetText(), "4. ");
  for (const WispHtmlWordCell* mark : marks) EXPECT_GT(inkIn(windowRect(mark)), 10);
  EXPECT_EQ(cellsOf<WispHtmlListmarkCell>(top).size(), 2U);

  // The bordered table: every cell framed in the darker grey.
  const std::vector<const WispHtmlTableCell*> tables = cellsOf<WispHtmlTableCell>(top);
  ASSERT_EQ(tables.size(), 2U);
  EXPECT_EQ(tables[0]->GetColumnCount(), 2);
  EXPECT_EQ(tables[0]->GetRowCount(), 2);
  // Position (0, 1) is left out because the heading spans both columns and no cell starts there.
  for (const auto& at : {std::make_pair(0, 0), std::make_pair(1, 0), std::make_pair(1, 1)}) {
    const wxRect cell = windowRect(tables[0]->GetCellAt(at.first, at.second));
    // The middle of the top edge keeps clear of the corners, where the colours of two sides meet.
    const wxPoint onTopEdge(cell.x + cell.width / 2, cell.y);
    EXPECT_EQ(
        wxColour(shot.GetRed(onTopEdge.x, onTopEdge.y), shot.GetGreen(onTopEdge.x, onTopEdge.y),
                 shot.GetBlue(onTopEdge.x, onTopEdge.y)),
        wxColour(130, 129, 130))
        << at.first << "," << at.second;
  }

  // The four widgets stand in the text flow of one line, left to right, where their
  // cells are.
  const std::vector<const WispHtmlWidgetCell*> widgets = cellsOf<WispHtmlWidgetCell>(top);
  ASSERT_EQ(widgets.size(), 4U);
  const char* names[] = {"radioBox", "comboBox", "text", "button"};
  // Holds the right edge of the widget before, so each one must begin beyond it.
  int right = 0;
  for (size_t i = 0; i < widgets.size(); ++i) {
    wxWindow* panel = widgets[i]->GetWindow();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->FindWindow(names[i])) << names[i];
    const wxRect place = windowRect(widgets[i]);
    // The real window must lie exactly on the rectangle its cell has in the layout.
    EXPECT_EQ(panel->GetRect(), place) << names[i];
    EXPECT_GT(place.x, right) << names[i];
    right = place.GetRight();
    // The higher threshold of 250 also counts the light greys of a widget, which would be missed
    // at 128.
    EXPECT_GT(inkIn(place, 250), 20) << names[i];  // drawn on the white page
    // A shared parent means that the widgets stand in the same paragraph container.
    EXPECT_EQ(widgets[i]->GetParent(), widgets[0]->GetParent()) << names[i];
  }
}

}  // namespace

namespace {

// A paragraph of numbered filler lines.
std::string filler(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += "<p>filler " + std::to_string(i) + "</p>";
  return text;
}

// The word cell of that text, which the page must have.
const WispHtmlWordCell* wordCell(const WispHtmlCell* top, const char* text) {
  const WispHtmlWordCell* word = findWord(top, text);
  EXPECT_NE(word, nullptr) << text;
  return word;
}

class HtmlWindowMouseTest : public HtmlWindowTest {
 protected:
  // A point inside a cell, in window coordinates.
  wxPoint inside(const WispHtmlCell* cell, int dx = 1, int dy = 1) const {
    // The conversion allows for scrolling, so the point is right on a scrolled page too. The
    // default offset of 1 keeps it off the cell's very edge.
    return m_window->HTMLCoordsToWindow(nullptr, cell->GetAbsPos()) + wxPoint(dx, dy);
  }
  void mouse(wxEventType type, const wxPoint& at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetEventObject(m_window);
    // The event goes straight to the handlers and is finished when the call returns, so a test can
    // check the outcome on the next line.
    m_window->GetEventHandler()->ProcessEvent(event);
  }
  void click(const wxPoint& at) {
    mouse(wxEVT_LEFT_DOWN, at);
    mouse(wxEVT_LEFT_UP, at);
  }
  // Moves the pointer as the user would and lets the window's idle step see it.
  void moveTo(const wxPoint& at) {
    m_window->WarpPointer(at.x, at.y);
    mouse(wxEVT_MOTION, at);
    // The idle step is called directly, so a drag is followed without waiting for the event loop.
    m_window->OnInternalIdle();
  }
  static wxString clipboardText() {
    wxString text;
    // The clipboard has to be open while it is read and closed afterwards. If it cannot be opened,
    // the result is empty text.
    if (wxTheClipboard->Open()) {
      wxTextDataObject data;
      if (wxTheClipboard->GetData(data)) text = data.GetText();
      wxTheClipboard->Close();
    }
    return text;
  }
  static void setClipboardText(const wxString& text) {
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes ownership of the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
  }
};

TEST_F(HtmlWindowMouseTest, AClickOnALinkWordRaisesTheLinkEvent) {
  ASSERT_TRUE(show(pageWithBody("<p>plain <a href='quiz://latin/start'>start</a></p>")));
  std::vector<wxString> hrefs;
  m_window->Bind(wispEVT_HTML_LINK_CLICKED, [&](WispHtmlLinkEvent& event) {
    hrefs.push_back(event.GetLinkInfo().GetHref());
    EXPECT_EQ(event.GetEventObject(), m_window);
  });
  click(inside(wordCell(m_window->GetTopCell(), "start")));
  EXPECT_EQ(hrefs, std::vector<wxString>{"quiz://latin/start"});
  click(inside(wordCell(m_window->GetTopCell(), "plain")));
  // The count is still 1 after the click on the plain word, so no link event was raised for it.
  EXPECT_EQ(hrefs.size(), 1U);
  // A release that ends a selection is no click.
  mouse(wxEVT_LEFT_DOWN, inside(wordCell(m_window->GetTopCell(), "plain")));
  // The drag ends on the link word itself, eight pixels in. A count that stays at 1 therefore
  // shows that the selection held the link event back, not that the release missed the link.
  moveTo(inside(wordCell(m_window->GetTopCell(), "start"), 8));
  mouse(wxEVT_LEFT_UP, inside(wordCell(m_window->GetTopCell(), "start"), 8));
  EXPECT_NE(m_window->GetSelection(), nullptr);
  EXPECT_EQ(hrefs.size(), 1U);
}

TEST_F(HtmlWindowMouseTest, HandlersMayReplaceThePage) {
  // The link's handler shows another page: nothing of the clicked one is used after.
  ASSERT_TRUE(
      show(pageWithBody("<form><input type='submit' value='Go'/></form>"
                        "<p><a href='next'>next</a></p>")));
  m_window->Bind(wispEVT_HTML_LINK_CLICKED, [this](WispHtmlLinkEvent& event) {
    // The link's address is read while the new page's text is put together, before SetPage drops
    // the cells of the old one.
    show(pageWithBody("<p>" + event.GetLinkInfo().GetHref().utf8_string() + " page</p>"));
  });
  click(inside(wordCell(m_window->GetTopCell(), "next")));
  EXPECT_EQ(wordsOf(m_window->GetTopCell()), (std::vector<std::string>{"next", " ", "page"}));

  // So may the submission hook.
  m_window->submissionPage = pageWithBody("<p>submitted</p>");
  ASSERT_TRUE(show(pageWithBody("<form action='a'><input type='submit' value='Go'/></form>")));
  wxWindow* button = m_window->GetChildren().front()->FindWindow("button");
  wxCommandEvent press(wxEVT_BUTTON, button->GetId());
  press.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(press);
  yield();
  EXPECT_EQ(m_window->submissions.size(), 1U);
  EXPECT_EQ(wordsOf(m_window->GetTopCell()), std::vector<std::string>{"submitted"});
  // The pressed button went away with its page, although its own event caused the change.
  EXPECT_EQ(m_window->GetChildren().size(), 0U);
}

TEST_F(HtmlWindowMouseTest, WithNoLinkHandlerALeftClickLoadsTheLink) {
  // Filler stands on both sides of the target: above it so that reaching it takes scrolling, below
  // it so that there is room to bring it near the top.
  ASSERT_TRUE(show(pageWithBody("<p><a href='#far'>jump</a></p>" + filler(80) +
                                "<p><a name='far'>far</a></p>" + filler(80))));
  const wxPoint link = inside(wordCell(m_window->GetTopCell(), "jump"));
  mouse(wxEVT_RIGHT_UP, link);  // reported, but not loaded
  EXPECT_EQ(m_window->GetViewStart().y, 0);
  // No handler is bound for the link event, so the window follows the link itself and scrolls to
  // the anchor.
  click(link);
  EXPECT_GT(m_window->GetViewStart().y, 0);
  EXPECT_EQ(m_window->GetOpenedAnchor(), "far");
}

TEST_F(HtmlWindowMouseTest, DragDoubleAndTripleClicksSelect) {
  ASSERT_TRUE(show(pageWithBody("<p>alpha beta gamma</p><p>delta epsilon</p>")));
  const WispHtmlCell* top = m_window->GetTopCell();
  // These pointers stay valid through the test because the page is not replaced.
  const WispHtmlWordCell* beta = wordCell(top, "beta");
  const WispHtmlWordCell* delta = wordCell(top, "delta");

  // A press and release without moving selects nothing.
  click(inside(beta));
  EXPECT_EQ(m_window->GetSelection(), nullptr);

  // A drag from the start of "beta" to the end of "delta".
  mouse(wxEVT_LEFT_DOWN, inside(beta, 0));
  // The width less 1 is the last pixel that still belongs to the word, so the drag takes in all of
  // "delta".
  moveTo(inside(delta, delta->GetWidth() - 1));
  mouse(wxEVT_LEFT_UP, inside(delta, delta->GetWidth() - 1));
  ASSERT_NE(m_window->GetSelection(), nullptr);
  EXPECT_EQ(m_window->GetSelection()->GetFromCell(), beta);
  EXPECT_EQ(m_window->GetSelection()->GetToCell(), delta);
  m_window->Refresh();
  m_window->Update();  // drawing settles the characters of the end words
  // The selection starts in the middle of a paragraph; the step to the next paragraph becomes a
  // line break in the text.
  EXPECT_EQ(WispHtmlWindow::SelectionToText(m_window->GetSelection()), "beta gamma\ndelta");

  // Upward: the cell under the pointer comes first.
  mouse(wxEVT_LEFT_DOWN, inside(delta));
  // The drag starts at the later word, yet the selection must still run from "beta" to "delta", so
  // code that walks it can go forward.
  moveTo(inside(beta));
  mouse(wxEVT_LEFT_UP, inside(beta));
  ASSERT_NE(m_window->GetSelection(), nullptr);
  EXPECT_EQ(m_window->GetSelection()->GetFromCell(), beta);
  EXPECT_EQ(m_window->GetSelection()->GetToCell(), delta);

  // A double click selects a word and copies nothing; Ctrl+C copies it.
  setClipboardText("before");
  const WispHtmlWordCell* gamma = wordCell(top, "gamma");
  mouse(wxEVT_LEFT_DCLICK, inside(gamma));
  ASSERT_NE(m_window->GetSelection(), nullptr);
  EXPECT_EQ(WispHtmlWindow::SelectionToText(m_window->GetSelection()), "gamma");
  EXPECT_EQ(clipboardText(), "before");
  // Copying happens when the key is released, so a single key-up event with Ctrl held is enough.
  wxKeyEvent key(wxEVT_KEY_UP);
  key.m_keyCode = 'C';
  key.m_controlDown = true;
  m_window->GetEventHandler()->ProcessEvent(key);
  EXPECT_EQ(clipboardText(), "gamma");

  // A press soon after a double click selects the whole line and copies it.
  mouse(wxEVT_LEFT_DOWN, inside(beta));
  EXPECT_EQ(WispHtmlWindow::SelectionToText(m_window->GetSelection()), "alpha beta gamma");
  EXPECT_EQ(clipboardText(), "alpha beta gamma");
}

TEST_F(HtmlWindowMouseTest, AWindowWithoutSelectionSelectsAndCopiesNothing) {
  // The fixture's window is replaced by one with other flags, and m_window is pointed at the new
  // one so that the helpers keep working. Events must run before the page is shown, as for the
  // first window.
  m_window->Destroy();
  m_window = new RecordingHtmlWindow(m_frame, wxID_ANY, wxDefaultPosition, wxSize(600, 400),
                                     wispHW_NO_SELECTION | wispHW_AUTO_SCROLLBARS);
  yield();
  ASSERT_TRUE(show(pageWithBody("<p>alpha beta gamma</p>")));
  const WispHtmlCell* top = m_window->GetTopCell();
  setClipboardText("before");
  // A double click, a drag and Ctrl+C are tried in turn; none may create a selection or touch the
  // clipboard.
  mouse(wxEVT_LEFT_DCLICK, inside(wordCell(top, "beta")));
  mouse(wxEVT_LEFT_DOWN, inside(wordCell(top, "alpha")));
  moveTo(inside(wordCell(top, "gamma")));
  mouse(wxEVT_LEFT_UP, inside(wordCell(top, "gamma")));
  wxKeyEvent key(wxEVT_KEY_UP);
  key.m_keyCode = 'C';
  key.m_controlDown = true;
  m_window->GetEventHandler()->ProcessEvent(key);
  EXPECT_EQ(m_window->GetSelection(), nullptr);
  EXPECT_EQ(clipboardText(), "before");
}

TEST_F(HtmlWindowTest, AnchorsAndLoadedLocations) {
  const std::string page =
      pageWithBody("<p>top</p>" + filler(60) + "<p><a name='here'>target</a></p>" + filler(60));
  ASSERT_TRUE(show(page));
  const std::vector<const WispHtmlAnchorCell*> anchors =
      cellsOf<WispHtmlAnchorCell>(m_window->GetTopCell());
  ASSERT_EQ(anchors.size(), 1U);
  const int anchorY = anchors[0]->GetAbsPos().y;
  ASSERT_GT(anchorY, 100);

  // The marker shows that a successful jump does not write to the error text.
  std::string error = "untouched";
  EXPECT_TRUE(m_window->LoadPage("#here", error));
  EXPECT_EQ(error, "untouched");
  // The view moves in units of 16 pixels and stops one unit above the anchor. An anchor at 1000
  // would give 1000 / 16 = 62, less 1, so 61.
  EXPECT_EQ(m_window->GetViewStart().y, anchorY / 16 - 1);
  // An unknown anchor returns false but still moves the view back to the top of the page.
  EXPECT_FALSE(m_window->LoadPage("#nowhere", error));
  EXPECT_EQ(m_window->GetViewStart(), wxPoint(0, 0));

  // File system handlers belong to the whole process, so the flag is static and the handler is
  // added once even if the test is repeated. The handler list takes ownership of it.
  static bool memoryFiles = false;
  if (!memoryFiles) wxFileSystem::AddHandler(new wxMemoryFSHandler);
  memoryFiles = true;
  wxMemoryFSHandler::AddFile("loaded_page.html", wxString::FromUTF8(page));
  EXPECT_TRUE(m_window->LoadPage("memory:loaded_page.html#here", error));
  // The anchor is not part of the opened page's location. That lets the same location be
  // recognised later and scrolled to without loading it again.
  EXPECT_EQ(m_window->GetOpenedPage(), "memory:loaded_page.html");
  // The page gives no title: the name part of the location, as the toolkit reads it.
  EXPECT_EQ(m_window->GetOpenedPageTitle(), "memory:loaded_page.html");
  EXPECT_EQ(m_window->GetViewStart().y, anchorY / 16 - 1);
  // Kept for comparison: the same pointer after the second load proves that the page was not
  // rebuilt.
  const WispHtmlContainerCell* loaded = m_window->GetTopCell();
  // Scrolls away from the anchor first, otherwise the second load would seem to work without doing
  // anything.
  m_window->Scroll(0, 0);
  EXPECT_TRUE(m_window->LoadPage("memory:loaded_page.html#here", error));  // only scrolls
  EXPECT_EQ(m_window->GetTopCell(), loaded);
  EXPECT_EQ(m_window->GetViewStart().y, anchorY / 16 - 1);
  // The file is kept for the whole process, so it is removed before a later test could meet it.
  wxMemoryFSHandler::RemoveFile("loaded_page.html");

  EXPECT_FALSE(m_window->LoadPage("memory:missing.html", error));
  EXPECT_EQ(error, "Could not open file with URL:memory:missing.html");
  EXPECT_EQ(m_window->GetTopCell(), loaded);  // the page shown stays
}

TEST_F(HtmlWindowTest, ALoadedPageThatIsNotUtf8IsNotShown) {
  ASSERT_TRUE(show(pageWithBody("<p>shown</p>")));
  const WispHtmlContainerCell* shown = m_window->GetTopCell();
  if (!wxFileSystem::HasHandlerForPath("memory:x")) wxFileSystem::AddHandler(new wxMemoryFSHandler);
  const std::string latin1 = pageWithBody("<p>\ncaf\xE9 cr\xE8me</p>");
  // Given as bytes with a length, so the text is stored without any conversion and the byte 0xE9
  // reaches the window as it is.
  wxMemoryFSHandler::AddFile("latin1_page.html", latin1.data(), latin1.size());
  std::string error;
  EXPECT_FALSE(m_window->LoadPage("memory:latin1_page.html", error));
  EXPECT_EQ(error, "Invalid UTF-8 byte 0xE9 (a page is read as UTF-8) near line 2, column 4!\n");
  EXPECT_EQ(m_window->GetTopCell(), shown);
  wxMemoryFSHandler::RemoveFile("latin1_page.html");
}

TEST_F(HtmlWindowTest, FontScaleRebuildsThePage) {
  ASSERT_TRUE(show(pageWithBody("word")));
  // Copied as a number, because the word's cell does not outlive the rebuild below; cells are
  // looked up anew after it.
  const int height = wordCell(m_window->GetTopCell(), "word")->GetHeight();
  std::string error;
  EXPECT_TRUE(m_window->SetFontScale(200, error));
  EXPECT_EQ(m_window->GetFontScale(), 200);
  const std::vector<const WispHtmlFontCell*> fonts =
      cellsOf<WispHtmlFontCell>(m_window->GetTopCell());
  ASSERT_FALSE(fonts.empty());
  EXPECT_EQ(fonts.front()->GetFont().GetPointSize(), 26);
  // Asks for more than one and a half times the old height and not exactly double, since font
  // metrics do not grow evenly: from 20 it would have to exceed 30.
  EXPECT_GT(wordCell(m_window->GetTopCell(), "word")->GetHeight(), height * 3 / 2);
}

TEST_F(HtmlWindowTest, ATableWithoutWidthTakesWhatItsColumnsNeed) {
  // Pictures with a stated size stand in the cells, so the expected width does not depend on any
  // font.
  ASSERT_TRUE(show(
      pageWithBody("<table cellpadding='0'><tr><td><img src='none' width='40' height='10'/></td>"
                   "<td><img src='none' width='60' height='10'/></td></tr></table>")));
  const std::vector<const WispHtmlTableCell*> tables =
      cellsOf<WispHtmlTableCell>(m_window->GetTopCell());
  ASSERT_EQ(tables.size(), 1U);
  EXPECT_EQ(tables[0]->GetWidth(), 40 + 60 + 3 * 2);
}

}  // namespace

namespace {

TEST_F(HtmlWindowTest, ScrollBarsFollowThePage) {
  ASSERT_TRUE(show(pageWithBody("<p>short</p>")));
  int unitX = 0;
  int unitY = 0;
  m_window->GetScrollPixelsPerUnit(&unitX, &unitY);
  // The unit of 1 pixel marks a page that fits; a longer page is scrolled in units of 16.
  EXPECT_EQ(unitY, 1);  // a page that fits does not scroll down

  ASSERT_TRUE(show(pageWithBody(filler(80) + "<form><input type='submit' value='Low'/></form>")));
  m_window->GetScrollPixelsPerUnit(&unitX, &unitY);
  EXPECT_EQ(unitY, 16);
  const int height = m_window->GetTopCell()->GetHeight();
  // The virtual height is the page's height plus one character height, cut down to whole units.
  // With 1000 and 20 that would be 1020 / 16 = 63 units, so 1008 pixels.
  EXPECT_EQ(m_window->GetVirtualSize().y, (height + m_window->GetCharHeight()) / 16 * 16);
  EXPECT_EQ(m_window->GetTopCell()->GetWidth(), m_window->GetClientSize().x);

  // Widgets move with the scrolled page.
  const std::vector<const WispHtmlWidgetCell*> widgets =
      cellsOf<WispHtmlWidgetCell>(m_window->GetTopCell());
  ASSERT_EQ(widgets.size(), 1U);
  m_window->Scroll(0, 5);
  m_window->Refresh();
  m_window->Update();
  // Five units of 16 pixels move the widget up by 80, while its cell keeps its place on the page.
  // The check follows a repaint of the scrolled window.
  EXPECT_EQ(widgets[0]->GetWindow()->GetPosition(), widgets[0]->GetAbsPos() - wxPoint(0, 80));

  // A narrower window lays the page out again for its width.
  m_frame->SetClientSize(400, 300);
  // The new size arrives as an event, so the loop has to run before the page has its new width.
  yield();
  EXPECT_EQ(m_window->GetTopCell()->GetWidth(), m_window->GetClientSize().x);
}

TEST_F(HtmlWindowTest, AnEnormousPageStillScrolls) {
  // The height is the largest 32-bit int, so adding even the character height to it would
  // overflow. The page must still be treated as one that scrolls.
  ASSERT_TRUE(show(pageWithBody("<img src='none' width='10' height='2147483647'/>")));
  int unitX = 0;
  int unitY = 0;
  m_window->GetScrollPixelsPerUnit(&unitX, &unitY);
  EXPECT_EQ(unitY, 16);
}

TEST_F(HtmlWindowTest, WithoutScrollBarsAPageNeverScrolls) {
  m_window->Destroy();
  m_window = new RecordingHtmlWindow(m_frame, wxID_ANY, wxDefaultPosition, wxSize(600, 400),
                                     wispHW_NO_SCROLLBARS);
  yield();
  ASSERT_TRUE(show(pageWithBody(filler(80))));
  // The page is much longer than the window, so it is the window's flag that makes the request to
  // scroll have no effect.
  m_window->Scroll(0, 5);
  EXPECT_EQ(m_window->GetViewStart(), wxPoint(0, 0));
}

TEST_F(HtmlWindowTest, CursorsAndBackground) {
  // A cursor number that is not known gives the standard cursor.
  EXPECT_TRUE(m_window->GetHTMLCursor(7).IsSameAs(*wxSTANDARD_CURSOR));
  // Asking twice must give the same cursor object, not a new one for each call.
  EXPECT_TRUE(m_window->GetHTMLCursor(WispHtmlWindowInterface::kCursorLink)
                  .IsSameAs(m_window->GetHTMLCursor(WispHtmlWindowInterface::kCursorLink)));
  m_window->SetHTMLBackgroundColour(wxColour(10, 20, 30));
  // An invalid colour clears the page's own background colour but leaves the window painted in the
  // last valid one.
  m_window->SetHTMLBackgroundColour(wxNullColour);
  EXPECT_FALSE(m_window->GetHTMLBackgroundColour().IsOk());
  EXPECT_EQ(m_window->GetBackgroundColour(), wxColour(10, 20, 30));
}

TEST_F(HtmlWindowTest, BackgroundPicturesAreTiledByTheirRepeatMode) {
  static bool memoryFiles = false;
  if (!memoryFiles) wxFileSystem::AddHandler(new wxMemoryFSHandler);
  memoryFiles = true;
  // The tile is 20 wide and 5 high, so (300, 2) is red only if it repeats across, and (2, 12) only
  // if it repeats downwards, where the third copy covers rows 10 to 14.
  wxImage tile(20, 5);
  tile.SetRGB(wxRect(0, 0, 20, 5), 255, 0, 0);
  wxMemoryFSHandler::AddFile("tile.png", tile, wxBITMAP_TYPE_PNG);
  const struct {
    const char* repeat;
    bool farRed, lowRed;  // red at (300, 2) and at (2, 12), in the page's margin
  } cases[] = {{"repeat-x", true, false}, {"no-repeat", false, false}, {"repeat", true, true}};
  for (const auto& c : cases) {
    ASSERT_TRUE(show(pageWithBody(
        "", std::string(" background='memory:tile.png' background-repeat='") + c.repeat + "'")));
    const wxImage shot = screenshot(m_window);
    // Testing green as well tells red from the white page, whose red is 255 too.
    const auto red = [&shot](int x, int y) {
      return shot.GetRed(x, y) == 255 && shot.GetGreen(x, y) == 0;
    };
    EXPECT_TRUE(red(2, 2)) << c.repeat;
    EXPECT_EQ(red(300, 2), c.farRed) << c.repeat;
    EXPECT_EQ(red(2, 12), c.lowRed) << c.repeat;
  }
  wxMemoryFSHandler::RemoveFile("tile.png");
}

TEST_F(HtmlWindowMouseTest, ADragOutsideTheWindowScrollsOn) {
  ASSERT_TRUE(show(pageWithBody(filler(120))));
  const wxSize client = m_window->GetClientSize();
  mouse(wxEVT_LEFT_DOWN, wxPoint(20, 20));
  // The press captures the mouse, which keeps the drag alive beyond the window's edge.
  ASSERT_TRUE(m_window->HasCapture());
  // To the right, on a page no wider than the window: nothing to scroll.
  mouse(wxEVT_LEAVE_WINDOW, wxPoint(client.x + 10, 20));
  mouse(wxEVT_LEAVE_WINDOW, wxPoint(20, client.y + 10));
  // Waits up to ten times 60 milliseconds for the timer to scroll three units, and stops as soon
  // as they are reached. The limit keeps the test from hanging if scrolling does not start.
  for (int i = 0; i < 10 && m_window->GetViewStart().y < 3; ++i) {
    wxMilliSleep(60);
    yield();
  }
  EXPECT_GE(m_window->GetViewStart().y, 3);
  EXPECT_EQ(m_window->GetViewStart().x, 0);
  mouse(wxEVT_ENTER_WINDOW, wxPoint(20, 20));  // back in: the timer stops
  // The position is noted after the pointer is back inside; if it is unchanged after a further
  // wait and a run of events, the timer has stopped.
  const int stopped = m_window->GetViewStart().y;
  wxMilliSleep(150);
  yield();
  EXPECT_EQ(m_window->GetViewStart().y, stopped);
  mouse(wxEVT_LEFT_UP, wxPoint(20, 20));
  EXPECT_FALSE(m_window->HasCapture());
}

}  // namespace
