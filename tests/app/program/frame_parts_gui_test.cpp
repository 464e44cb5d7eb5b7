// The frame's parts as tables: the toolbar's layout and clicks on a toolbar of its
// own, and the menu bar of the program's frame.
#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "quiz/app_seams.h"
#include "shell/main_frame.h"
#include "shell/styled_toolbar.h"

namespace {

// The fill, 200, 40, 40, has red far from green and blue, so one pixel of a picture derived from
// it tells whether the colour was taken out.
wxBitmap square(int side) {
  wxImage image(side, side);
  image.SetRGB(wxRect(0, 0, side, side), 200, 40, 40);
  return wxBitmap(image);
}

// Events are handed straight to a toolbar in a frame that is not shown. Each test gets a fresh
// fixture, so tools, toggles and recorded commands do not carry over.
class ToolbarTest : public testing::Test {
 protected:
  ToolbarTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "toolbar")) {
    wxImage background(16, 48);
    m_toolbar = new MyStyledToolBar(wxBitmap(background), wxColour(74, 74, 74), m_frame,
                                    wxID_ANY, wxDefaultPosition, 0);
    for (int id : {1, 2, 3}) {
      m_toolbar->AddTool(id, "", square(24), wxNullBitmap, wxITEM_NORMAL, "", "");
    }
    // The space comes fourth, after three tools, and space() relies on that place.
    m_toolbar->AddStretchableSpace();
    m_toolbar->AddTool(4, "", square(24), wxNullBitmap, wxITEM_NORMAL, "", "");
    // The handler does not skip the event, so the command ends here. The event's integer is kept
    // for check tools, whose new state it carries.
    m_toolbar->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
      m_commands.push_back(event.GetId());
      m_values.push_back(event.GetInt());
    });
  }
  // The toolbar is a child of the frame and goes with it, so it is not deleted here.
  ~ToolbarTest() override { m_frame->Destroy(); }

  // The width is set before Realize; the tests read positions and widths after this call.
  void layOut(int width) {
    m_toolbar->SetSize(0, 0, width, 48);
    m_toolbar->Realize();
  }
  // The stretchable space is listed too, so the constructor's four tools give five numbers.
  std::vector<int> xs() const {
    std::vector<int> out;
    for (const MyToolBarTool* tool : m_toolbar->GetTools()) out.push_back(tool->m_x);
    return out;
  }
  const MyToolBarTool* space() const { return *std::next(m_toolbar->GetTools().begin(), 3); }
  // ProcessEvent runs the handlers before it returns, so m_commands can be read right after a
  // click.
  void click(int x) {
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.m_x = x;
    up.m_y = 200;  // the height is not looked at
    m_toolbar->GetEventHandler()->ProcessEvent(up);
  }

  wxFrame* m_frame;
  MyStyledToolBar* m_toolbar;
  std::vector<int> m_commands;
  std::vector<int> m_values;
};

// Tools are 24 wide with a gap of 2 and a margin of 4: 4, 4 + 24 + 2 = 30, then 56 and 82. From
// the right, 600 - 4 - 2 - 24 = 570 for the last tool, which leaves 570 - 82 = 488 for the space.
TEST_F(ToolbarTest, ToolsStandAtTheMarginAndTheSpaceTakesTheRest) {
  layOut(600);
  EXPECT_EQ(xs(), (std::vector<int>{4, 30, 56, 82, 570}));
  EXPECT_EQ(space()->m_width, 488);  // 82 to 569, no gap after it
  for (const MyToolBarTool* tool : m_toolbar->GetTools()) {
    if (tool->m_kind == MyToolBarTool::kTool) {
      // Centred in the height: (48 - 24) / 2 = 12.
      EXPECT_EQ(tool->m_y, 12);
    }
  }
  // The fixed part needs 82 + 24 + 2 + 4 = 112, so the space shrinks to zero, not below, and the
  // last tool stands at the space's own x.
  layOut(100);  // narrower than the fixed part
  EXPECT_EQ(space()->m_width, 0);
  EXPECT_EQ(xs().back(), 82);
}

TEST_F(ToolbarTest, AClickOnAToolIncludingItsRightEdgeSendsItsCommand) {
  layOut(600);
  struct Case {
    int x;
    std::vector<int> commands;
  };
  const Case cases[] = {
      {4, {1}},      // left edge
      {28, {1}},     // right edge, x + width
      {29, {}},      // the gap after it
      {30, {2}},     // the next tool
      {300, {}},     // the stretchable space
      {594, {4}},    // the last tool's right edge
      {595, {}},     // the margin
  };
  for (const Case& c : cases) {
    m_commands.clear();
    click(c.x);
    EXPECT_EQ(m_commands, c.commands) << "x = " << c.x;
  }
}

TEST_F(ToolbarTest, CheckToolsToggleAndDisabledToolsShowAGreyPicture) {
  MyToolBarTool* check = m_toolbar->AddTool(7, "", square(24), wxNullBitmap, wxITEM_CHECK, "", "");
  layOut(600);
  // A check tool starts pressed, so the first click releases it and sends 0.
  EXPECT_TRUE(check->m_toggled);
  m_commands.clear();
  click(check->m_x);
  EXPECT_EQ(m_commands, std::vector<int>{7});
  EXPECT_EQ(m_values, std::vector<int>{0});
  EXPECT_FALSE(check->m_toggled);

  // The tools were added with wxNullBitmap, and the picture examined here is grey: its three
  // channels are equal.
  const MyToolBarTool* first = m_toolbar->FindById(1);
  const wxImage grey = first->m_disabledBitmap.ConvertToImage();
  EXPECT_EQ(grey.GetRed(0, 0), grey.GetGreen(0, 0));
  EXPECT_EQ(grey.GetGreen(0, 0), grey.GetBlue(0, 0));
  // The result tells whether the state changed, not whether the tool is now as asked.
  EXPECT_TRUE(m_toolbar->EnableTool(1, false));
  EXPECT_FALSE(m_toolbar->EnableTool(1, false));  // unchanged
  EXPECT_FALSE(m_toolbar->EnableTool(99, false));  // no such tool

  // Two tools of one id: only the first is reached by id.
  MyToolBarTool* twin = m_toolbar->AddTool(1, "", square(24), wxNullBitmap, wxITEM_NORMAL, "", "");
  EXPECT_NE(m_toolbar->FindById(1), twin);
}

// The table lists the items of all menus in one run, in menu order, and next walks through it
// across the menus.
TEST(FrameMenuTest, MenusHoldTheirItemsLabelsIdsAndAccelerators) {
  wxMenuBar* bar = getMainFrame()->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  struct Item {
    const char* menu;
    int id;
    const char* label;  // with its accelerator
    const char* help;
  };
  const Item items[] = {
      {"&File", wxID_EXIT, "E&xit\tCtrl-Q", "Exit the program"},
      {"&Go", ID_HOME, "&Home\tCtrl-A", "Go to the front (home) page"},
      {"&Go", ID_QUIZ_LATIN, "&Latin\tCtrl-G", "Start a Latin quiz"},
      {"&Tools", wxID_PREFERENCES, "&Preferences...\tCtrl+,", "Preferences"},
      {"&Help", wxID_HELP, "&Help\tF1", "See the User's Guide"},
      {"&Help", ID_CHECK_FOR_UPDATE, "&Check for update...",
       "Close the program and check for update on the Internet"},
      {"&Help", ID_VISIT_WEBSITE, "&Visit the program's website...",
       "Visit the program's website in your favorite webbrowser"},
      {"&Help", wxID_SEPARATOR, "", ""},
      {"&Help", wxID_ABOUT, "&About Inflecta", "See the About box"},
  };
  std::vector<std::string> titles;
  for (size_t m = 0; m < bar->GetMenuCount(); ++m) titles.push_back(bar->GetMenuLabel(m).utf8_string());
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Go", "&Tools", "&Help"}));
  size_t next = 0;
  for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
    for (const wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) {
      // An item too many ends the test before the table is read past its end; an item too few
      // shows in the last check, where next falls short.
      ASSERT_LT(next, std::size(items));
      const Item& want = items[next++];
      EXPECT_EQ(titles[m], want.menu);
      EXPECT_EQ(item->GetId(), want.id) << want.label;
      EXPECT_EQ(item->GetItemLabel().utf8_string(), want.label);
      EXPECT_EQ(item->GetHelp().utf8_string(), want.help);
      EXPECT_EQ(item->GetKind(), want.id == wxID_SEPARATOR ? wxITEM_SEPARATOR : wxITEM_NORMAL);
    }
  }
  EXPECT_EQ(next, std::size(items));
}

}  // namespace

namespace {

// The caller of OpenFile owns the file, and the file owns its stream, so it must live until the
// image is read. A name not found gives an invalid image, which the callers check with IsOk.
wxImage memoryPicture(const char* name) {
  wxFileSystem files;
  std::unique_ptr<wxFSFile> file(files.OpenFile(wxString("memory:") + name));
  if (!file) return wxImage();
  return wxImage(*file->GetStream(), wxBITMAP_TYPE_XPM);
}

TEST(GradientPictureTest, RowsRunFromLightToDarkYellow) {
  const int top[3] = {0xFF, 0xE0, 0x70};
  const wxImage wide = memoryPicture("gradient.xpm");
  ASSERT_TRUE(wide.IsOk());
  EXPECT_EQ(wide.GetSize(), wxSize(2048, 50));
  EXPECT_FALSE(wide.HasMask());
  const int wideBottom[3] = {0xF8, 0xA1, 0x34};
  for (int y = 0; y < 50; ++y) {
    std::set<uint32_t> shades;
    double sum[3] = {0, 0, 0};
    for (int x = 0; x < 2048; ++x) {
      const unsigned char rgb[3] = {wide.GetRed(x, y), wide.GetGreen(x, y), wide.GetBlue(x, y)};
      shades.insert((uint32_t{rgb[0]} << 16) | (uint32_t{rgb[1]} << 8) | rgb[2]);
      for (int c = 0; c < 3; ++c) sum[c] += rgb[c];
    }
    // Two neighbouring values in each of three channels make at most 2 * 2 * 2 = 8 colours in a
    // row.
    EXPECT_LE(shades.size(), 8U) << y;
    for (int c = 0; c < 3; ++c) {
      // Row 0 is the top colour and row 49 the bottom one. In row 7 blue should be 112 - 60 * 7 /
      // 49 = 103.43, a mean that a row reaches only by mixing shades.
      const double want = top[c] + (wideBottom[c] - top[c]) * y / 49.0;
      EXPECT_NEAR(sum[c] / 2048, want, 0.1) << "row " << y << " channel " << c;
    }
  }
  const wxImage narrow = memoryPicture("gradient1px.xpm");
  ASSERT_TRUE(narrow.IsOk());
  EXPECT_EQ(narrow.GetSize(), wxSize(1, 50));
  const int narrowBottom[3] = {0xF8, 0xA1, 0x35};
  for (int y = 0; y < 50; ++y) {
    const unsigned char rgb[3] = {narrow.GetRed(0, y), narrow.GetGreen(0, y), narrow.GetBlue(0, y)};
    for (int c = 0; c < 3; ++c) {
      // A single pixel cannot hold a fraction, so it may be off by up to one.
      EXPECT_NEAR(rgb[c], top[c] + (narrowBottom[c] - top[c]) * y / 49.0, 1.0) << y;
    }
  }
  // The tolerance above would let a neighbouring shade pass, so the last row is also checked
  // exactly.
  EXPECT_EQ(narrow.GetRed(0, 49) * 65536 + narrow.GetGreen(0, 49) * 256 + narrow.GetBlue(0, 49),
            0xF8A135);
}

}  // namespace
