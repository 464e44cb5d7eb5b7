// The engine's events and the mouse helper on a stand-in window: the event types
// and records, a click offered to the program before the cell reports its link,
// and the idle step that sets the cursor and sends hover events.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>

#include "cell_testing.h"
#include "window_testing.h"
#include "wisp/window/htmlevents.h"
#include "wx_test_support.h"

namespace {

class TestMouseHelper : public WispHtmlWindowMouseHelper {
 public:
  using WispHtmlWindowMouseHelper::HandleIdle;
  using WispHtmlWindowMouseHelper::WispHtmlWindowMouseHelper;
};

class HtmlEventsTest : public testing::Test {
 protected:
  HtmlEventsTest()
      : m_frame(new wxFrame(nullptr, wxID_ANY, "events")),
        m_window(new StubHtmlWindow(m_frame)),
        m_helper(m_window),
        m_page(nullptr) {
    // Two words on one line, the second a link.
    m_plain = addWord(&m_page, "plain", 40);
    m_linked = addWord(&m_page, "link", 30);
    const WispHtmlLinkInfo link("#top");
    m_linked->SetLink(&link);
    m_page.Layout(200);
  }
  ~HtmlEventsTest() override { m_frame->Destroy(); }

  wxFrame* m_frame;
  StubHtmlWindow* m_window;
  TestMouseHelper m_helper;
  WispHtmlContainerCell m_page;
  WispHtmlWordCell* m_plain;
  WispHtmlWordCell* m_linked;
};

TEST_F(HtmlEventsTest, EventTypesAndRecords) {
  EXPECT_LT(wispEVT_HTML_CELL_CLICKED, wispEVT_HTML_CELL_HOVER);
  EXPECT_LT(wispEVT_HTML_CELL_HOVER, wispEVT_HTML_FORM_SUBMIT);
  EXPECT_LT(wispEVT_HTML_FORM_SUBMIT, wispEVT_HTML_LINK_CLICKED);

  wxMouseEvent mouse(wxEVT_RIGHT_UP);
  WispHtmlCellEvent event(wispEVT_HTML_CELL_CLICKED, 7, m_linked, wxPoint(3, 4), mouse);
  event.SetLinkClicked(true);
  std::unique_ptr<wxEvent> clone(event.Clone());
  auto* copy = wxDynamicCast(clone.get(), WispHtmlCellEvent);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetCell(), m_linked);
  EXPECT_EQ(copy->GetPoint(), wxPoint(3, 4));
  EXPECT_EQ(copy->GetMouseEvent().GetEventType(), wxEVT_RIGHT_UP);
  EXPECT_TRUE(copy->GetLinkClicked());
  EXPECT_EQ(copy->GetId(), 7);

  WispHtmlLinkEvent linkEvent(8, *m_linked->GetLink());
  std::unique_ptr<wxEvent> linkClone(linkEvent.Clone());
  EXPECT_EQ(linkClone->GetEventType(), wispEVT_HTML_LINK_CLICKED);
  EXPECT_EQ(wxDynamicCast(linkClone.get(), WispHtmlLinkEvent)->GetLinkInfo().GetHref(), "#top");
  EXPECT_STREQ(wxCLASSINFO(WispHtmlCellEvent)->GetClassName(), L"WispHtmlCellEvent");
  EXPECT_STREQ(wxCLASSINFO(WispHtmlLinkEvent)->GetClassName(), L"WispHtmlLinkEvent");
}

TEST_F(HtmlEventsTest, AClickNobodyTakesGoesToTheCell) {
  const wxMouseEvent up(wxEVT_LEFT_UP);
  EXPECT_FALSE(m_helper.OnCellClicked(m_plain, 1, 1, up));
  EXPECT_TRUE(m_window->links.empty());  // no link there
  EXPECT_FALSE(m_helper.OnCellClicked(m_linked, 1, 1, up));
  EXPECT_EQ(m_window->links, std::vector<wxString>{"#top"});

  // A handler that takes the click keeps it from the cell.
  m_window->Bind(wispEVT_HTML_CELL_CLICKED, [this](WispHtmlCellEvent& event) {
    EXPECT_EQ(event.GetCell(), m_linked);
    EXPECT_EQ(event.GetPoint(), wxPoint(2, 5));
    event.SetLinkClicked(true);
  });
  EXPECT_TRUE(m_helper.OnCellClicked(m_linked, 2, 5, up));
  EXPECT_EQ(m_window->links.size(), 1U);

  ExpectWxAssert expected;
  EXPECT_FALSE(m_helper.OnCellClicked(nullptr, 0, 0, up));
  EXPECT_EQ(expected.messages(), std::vector<std::string>{"can't be called with NULL cell"});
}

TEST_F(HtmlEventsTest, IdleSetsTheCursorOnceAndThenSendsHoverEvents) {
  std::vector<WispHtmlCell*> hovered;
  m_window->Bind(wispEVT_HTML_CELL_HOVER,
                 [&hovered](WispHtmlCellEvent& event) { hovered.push_back(event.GetCell()); });
  const auto cursorIs = [this](int kind) {
    return m_window->GetCursor().IsSameAs(m_window->cursors[kind]);
  };

  m_helper.HandleIdle(m_plain, wxPoint(1, 1));  // onto a word: the cursor changes
  EXPECT_TRUE(cursorIs(WispHtmlWindowInterface::kCursorText));
  EXPECT_TRUE(hovered.empty());
  m_helper.HandleIdle(m_plain, wxPoint(5, 1));  // within it: a hover event
  EXPECT_EQ(hovered, std::vector<WispHtmlCell*>{m_plain});
  EXPECT_TRUE(m_window->statusTexts.empty());  // no link so far
  m_helper.HandleIdle(m_linked, wxPoint(1, 1));
  EXPECT_TRUE(cursorIs(WispHtmlWindowInterface::kCursorLink));
  EXPECT_EQ(m_window->statusTexts, std::vector<wxString>{"#top"});
  m_helper.HandleIdle(nullptr, wxPoint(500, 500));  // off every cell
  EXPECT_TRUE(cursorIs(WispHtmlWindowInterface::kCursorDefault));
  EXPECT_EQ(m_window->statusTexts, (std::vector<wxString>{"#top", ""}));
  EXPECT_EQ(hovered.size(), 1U);
}

}  // namespace
