// wisp_render as a command: the dialect tour page (tests/wisp/dialect_tour), which
// uses every element and attribute of the text, block, link and picture parts of
// the page dialect, drawn and probed at known places: the page background, a
// heading's colour, a two-pixel border, tiled backgrounds, a "memory:" picture, a
// rule of 80%, and the runs in bold, italic, underline, superscript, subscript and
// small capitals by their measured extents. Also its failures.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <wx/colour.h>
#include <wx/image.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "wx_test_support.h"

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs wisp_render with the arguments (shell words); a run that hangs is ended after
// two minutes, with the status of timeout(1), 124.
Outcome runRender(const TempFolder& folder, const std::string& arguments) {
  const std::string command = std::string("timeout 120 '") + WISP_RENDER + "' " + arguments +
                              " > '" + folder.file("stdout") + "' 2> '" + folder.file("stderr") +
                              "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFileBytes(folder.file("stdout")),
          readFileBytes(folder.file("stderr"))};
}

// One line of the cell dump.
struct DumpedCell {
  std::string kind;
  wxRect rect;  // page coordinates
  int descent;
  std::string rest;
};

std::vector<DumpedCell> readDump(const std::string& dump) {
  static const std::regex line(R"(^ *(\w+) at (-?\d+),(-?\d+) size (-?\d+)x(-?\d+) descent (-?\d+)(.*)$)");
  std::vector<DumpedCell> cells;
  std::istringstream in(dump);
  std::string text;
  std::smatch match;
  while (std::getline(in, text)) {
    if (!std::regex_match(text, match, line)) continue;
    cells.push_back({match[1], wxRect(std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4]),
                                      std::stoi(match[5])),
                     std::stoi(match[6]), match[7]});
  }
  return cells;
}

class DialectTourTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string tour = DIALECT_TOUR_DIR;
    const std::string picture = testArtifactFolder() + "/dialect_tour.png";
    TempFolder folder;
    const Outcome outcome = runRender(
        folder, "--dump --memory memory_picture.png='" + tour + "/memory_picture.png' '" + tour +
                    "/dialect_tour.html' 600 '" + picture + "'");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    s_cells = new std::vector<DumpedCell>(readDump(outcome.out));
    s_image = new wxImage(picture, wxBITMAP_TYPE_PNG);
  }
  static void TearDownTestSuite() {
    delete s_cells;
    delete s_image;
  }

  // The first cell whose line holds text after its geometry.
  static const DumpedCell& cell(const std::string& text) {
    for (const DumpedCell& c : *s_cells) {
      if (c.rest.find(text) != std::string::npos) return c;
    }
    ADD_FAILURE() << "no cell with " << text;
    static const DumpedCell none{"", wxRect(0, 0, 1, 1), 0, ""};
    return none;
  }
  static const DumpedCell& word(const std::string& text, int occurrence = 0) {
    for (const DumpedCell& c : *s_cells) {
      if (c.kind == "WispHtmlWordCell" && c.rest.rfind(" \"" + text + "\" ", 0) == 0 &&
          occurrence-- == 0) {
        return c;
      }
    }
    ADD_FAILURE() << "no word " << text;
    static const DumpedCell none{"", wxRect(0, 0, 1, 1), 0, ""};
    return none;
  }

  static wxColour pixel(int x, int y) {
    return wxColour(s_image->GetRed(x, y), s_image->GetGreen(x, y), s_image->GetBlue(x, y));
  }
  static bool dark(int x, int y) {
    return s_image->GetRed(x, y) + s_image->GetGreen(x, y) + s_image->GetBlue(x, y) < 3 * 128;
  }
  // The top and bottom rows of the dark pixels in rect, and their mean column in
  // the top and bottom thirds of rect. The rect's last two rows are left out: the
  // next paragraph's border runs there.
  struct Ink {
    int top = std::numeric_limits<int>::max();
    int bottom = -1;
    double meanTop = 0;
    double meanBottom = 0;
  };
  static Ink inkOf(wxRect rect) {
    rect.SetHeight(rect.GetHeight() - 2);
    Ink ink;
    double sums[2] = {0, 0};
    int counts[2] = {0, 0};
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y) {
      for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x) {
        if (!dark(x, y)) continue;
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
        const int third = (y - rect.GetTop()) * 3 / rect.GetHeight();
        if (third != 1) {
          sums[third / 2] += x;
          ++counts[third / 2];
        }
      }
    }
    ink.meanTop = counts[0] ? sums[0] / counts[0] : 0;
    ink.meanBottom = counts[1] ? sums[1] / counts[1] : 0;
    return ink;
  }
  static int baseline(const DumpedCell& c) { return c.rect.GetBottom() + 1 - c.descent; }

  static std::vector<DumpedCell>* s_cells;
  static wxImage* s_image;
};

std::vector<DumpedCell>* DialectTourTest::s_cells = nullptr;
wxImage* DialectTourTest::s_image = nullptr;

TEST_F(DialectTourTest, PageBackgroundAndTiles) {
  ASSERT_TRUE(s_image->IsOk());
  EXPECT_EQ(s_image->GetWidth(), 600);
  const DumpedCell& page = cell("background #FFFFF0");
  EXPECT_EQ(page.rect.GetTopLeft(), wxPoint(16, 16));  // the body's padding
  EXPECT_EQ(pixel(page.rect.GetRight() - 2, page.rect.GetTop() + 2), wxColour(0xff, 0xff, 0xf0));

  // The window's tiles in the page border, 8 pixels apart, in checks of 4.
  const wxColour light(0xcf, 0xe2, 0xf3);
  const wxColour dark(0x9f, 0xc5, 0xe8);
  for (const wxPoint& at : {wxPoint(0, 0), wxPoint(8, 0), wxPoint(0, 400), wxPoint(592, 8)}) {
    EXPECT_EQ(pixel(at.x, at.y), light) << at.x << "," << at.y;
    EXPECT_EQ(pixel(at.x + 4, at.y), dark) << at.x << "," << at.y;
  }
  // A paragraph's own row of tiles, over its top only.
  const DumpedCell& row = cell("picture 8x8 repeat 1");
  EXPECT_EQ(pixel(row.rect.GetLeft() + 200, row.rect.GetTop()), light);
  EXPECT_EQ(pixel(row.rect.GetLeft() + 204, row.rect.GetTop()), dark);
  EXPECT_EQ(pixel(row.rect.GetLeft() + 200, row.rect.GetTop() + 12), *wxWHITE);
}

TEST_F(DialectTourTest, HeadingColourBorderPictureAndRule) {
  const DumpedCell& heading = word("Dialect");
  EXPECT_NE(heading.rest.find("/19/bold"), std::string::npos);
  bool coloured = false;
  for (int y = heading.rect.GetTop(); y <= heading.rect.GetBottom() && !coloured; ++y) {
    for (int x = heading.rect.GetLeft(); x <= heading.rect.GetRight() && !coloured; ++x) {
      coloured = pixel(x, y) == wxColour(0x8b, 0, 0);
    }
  }
  EXPECT_TRUE(coloured);

  // The top border: two black rows across the paragraph at its top edge.
  const DumpedCell& bordered = cell("border0 1/2px/#000000");
  const int middle = bordered.rect.GetLeft() + bordered.rect.GetWidth() / 2;
  std::vector<int> blackRows;
  for (int y = bordered.rect.GetTop() - 3; y <= bordered.rect.GetTop() + 3; ++y) {
    if (pixel(middle, y) == *wxBLACK) blackRows.push_back(y);
  }
  ASSERT_EQ(blackRows.size(), 2u);
  EXPECT_EQ(blackRows[1], blackRows[0] + 1);
  EXPECT_LE(std::abs(blackRows[0] - bordered.rect.GetTop()), 1);

  const DumpedCell& memory = cell("id MEMORY");
  EXPECT_EQ(memory.rect.GetSize(), wxSize(24, 16));
  for (int y = memory.rect.GetTop(); y <= memory.rect.GetBottom(); ++y) {
    for (int x = memory.rect.GetLeft(); x <= memory.rect.GetRight(); ++x) {
      ASSERT_EQ(pixel(x, y), wxColour(0xff, 0x80, 0)) << x << "," << y;
    }
  }

  // The first rule takes 80% of its line, centred, flat and one pixel thick.
  const DumpedCell* first = nullptr;
  for (const DumpedCell& c : *s_cells) {
    if (c.kind == "WispHtmlLineCell") {
      first = &c;
      break;
    }
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->rect.GetWidth(), 568 * 80 / 100);
  EXPECT_EQ(first->rect.GetHeight(), 1);
  EXPECT_EQ(first->rect.GetLeft() - 16, 600 - 16 - first->rect.GetRight() - 1);
  int grey = 0;
  for (int x = 0; x < 600; ++x) grey += pixel(x, first->rect.GetTop()) == wxColour(128, 128, 128);
  EXPECT_NEAR(grey, first->rect.GetWidth(), 2);
}

TEST_F(DialectTourTest, RunsByTheirMeasuredExtents) {
  // Bold is wider than the same word in the regular weight.
  EXPECT_NE(word("Same", 1).rest.find("/bold"), std::string::npos);
  EXPECT_GT(word("Same", 1).rect.GetWidth(), word("Same", 0).rect.GetWidth());

  // Italic strokes lean right: their ink is further right at the top.
  const Ink italic = inkOf(word("llll", 0).rect);
  const Ink upright = inkOf(word("llll", 1).rect);
  EXPECT_NE(word("llll", 0).rest.find("/italic"), std::string::npos);
  EXPECT_GT(italic.meanTop - italic.meanBottom, 1.0);
  EXPECT_LT(std::abs(upright.meanTop - upright.meanBottom), 0.3);

  // The underline runs under the whole word at its baseline, and under no other.
  const DumpedCell& underlined = word("Underlined");
  const DumpedCell& emphasis = word("emphasis");
  int under = 0;
  for (int x = underlined.rect.GetLeft(); x <= underlined.rect.GetRight(); ++x) {
    under += dark(x, baseline(underlined));
  }
  EXPECT_GE(under, underlined.rect.GetWidth() - 1);
  int notUnder = 0;
  for (int x = emphasis.rect.GetLeft(); x <= emphasis.rect.GetRight(); ++x) {
    notUnder += dark(x, baseline(emphasis));
  }
  EXPECT_LT(notUnder, emphasis.rect.GetWidth() / 4);

  // Scripts: smaller, the superscript's ink ends above the line's baseline, the
  // subscript's below it.
  const int line = baseline(word("x"));
  const DumpedCell& up = word("up");
  const DumpedCell& down = word("down");
  EXPECT_LT(up.rect.GetHeight(), word("x").rect.GetHeight());
  EXPECT_LT(down.rect.GetHeight(), word("y").rect.GetHeight());
  const wxRect letterU(up.rect.GetLeft(), up.rect.GetTop(), up.rect.GetWidth() / 2, up.rect.GetHeight());
  EXPECT_LT(inkOf(letterU).bottom, line - 3);
  EXPECT_GT(inkOf(down.rect).bottom, line);
  EXPECT_LT(inkOf(word("x").rect).bottom, line);

  // Small capitals: capitals at the full size, the rest as smaller capitals on one
  // baseline.
  const DumpedCell& capitalS = word("S");
  const DumpedCell& mall = word("MALL");
  EXPECT_NE(capitalS.rest.find("Liberation Sans/13"), std::string::npos);
  EXPECT_NE(mall.rest.find("Liberation Sans/9"), std::string::npos);
  const Ink big = inkOf(capitalS.rect);
  const Ink small = inkOf(mall.rect);
  EXPECT_GT(small.top, big.top + 2);
  EXPECT_NEAR(small.bottom, big.bottom, 1);
  EXPECT_EQ(baseline(capitalS), baseline(mall));
}

TEST_F(DialectTourTest, ElementsOfTheTour) {
  // What the dump shows of the blocks, links and pictures the probes above leave.
  EXPECT_NE(word("heading").rest.find("font Liberation Sans/14"), std::string::npos);
  EXPECT_EQ(word("heading").rest.find("bold"), std::string::npos);
  EXPECT_NE(word("third-level").rest.find("font DejaVu Serif/13/bold"), std::string::npos);
  EXPECT_NE(word("Centred,").rest.find("Liberation Sans/14"), std::string::npos);
  EXPECT_LT(word("pre   keeps    its blanks").rect.GetTop(), word("and its line feeds").rect.GetTop());
  EXPECT_NE(word("font").rest.find("DejaVu Serif/16/bold"), std::string::npos);
  EXPECT_NE(word("heavy").rest.find("/bold"), std::string::npos);
  EXPECT_EQ(word("space").rect.GetLeft(), word("neg").rect.GetRight() + 1 - 4);
  EXPECT_NE(word("link").rest.find("link \"quiz://latin/start\""), std::string::npos);
  EXPECT_NE(word("plain").rest.find("link \"#top\""), std::string::npos);
  EXPECT_EQ(cell("name \"top\"").kind, "WispHtmlAnchorCell");
  EXPECT_EQ(cell("frame").rect.GetSize(), wxSize(40, 33));
  for (const DumpedCell& c : *s_cells) {
    EXPECT_EQ(c.rest.find("title"), std::string::npos);
  }
}

TEST(WispRenderTest, Failures) {
  TempFolder folder;
  std::ofstream(folder.file("bad.html"))
      << "<?xml version='1.0' encoding='utf-8'?><html><body><P>x</P></body></html>";
  Outcome outcome = runRender(folder, "'" + folder.file("bad.html") + "' 300 '" +
                                          folder.file("bad.png") + "'");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "wisp_render: Unknown start-tag: <P>\n");

  // A list outside any form gets no widget: the page fails, with no word of how.
  std::ofstream(folder.file("formless.html"))
      << "<?xml version='1.0' encoding='utf-8'?><html><body><select name='x'>"
         "<option value='a' label='A'/></select></body></html>";
  outcome = runRender(folder, "'" + folder.file("formless.html") + "' 300 '" +
                                  folder.file("formless.png") + "'");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "wisp_render: An unknown exception occurred while parsing HTML.\n");

  outcome = runRender(folder, "'" + folder.file("none.html") + "' 300 '" + folder.file("x.png") + "'");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "wisp_render: cannot read " + folder.file("none.html") + "\n");

  outcome = runRender(folder, "page.html wide out.png");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err.rfind("Usage: wisp_render", 0), 0u);

  // Pictures that cannot be written: said on the standard error stream, no dialog
  // waits for an answer.
  std::ofstream(folder.file("good.html"))
      << "<?xml version='1.0' encoding='utf-8'?><html><body><p>x</p></body></html>";
  for (const std::string& output : {folder.file("none/x.png"), folder.path().string()}) {
    outcome = runRender(folder, "'" + folder.file("good.html") + "' 300 '" + output + "'");
    EXPECT_EQ(outcome.status, 1) << output;
    EXPECT_EQ(outcome.err, "wisp_render: cannot write " + output + "\n");
  }

  outcome = runRender(folder, "--help");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out.rfind("Usage: wisp_render", 0), 0u);
  EXPECT_EQ(outcome.err, "");
}

// A page far taller than a toolkit bitmap can be is drawn whole, in bands; one
// taller than the largest picture is cut there, with a message.
TEST(WispRenderTest, TallPages) {
  TempFolder folder;
  const auto page = [](int height) {
    return "<?xml version='1.0' encoding='utf-8'?><html><body><p>top</p><p height='" +
           std::to_string(height) + "'>tall</p><p bgcolor='#ff0000'>bottom</p></body></html>";
  };
  std::ofstream(folder.file("tall.html")) << page(40000);
  Outcome outcome = runRender(folder, "--dump '" + folder.file("tall.html") + "' 200 '" +
                                          folder.file("tall.png") + "'");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  const std::vector<DumpedCell> cells = readDump(outcome.out);
  ASSERT_FALSE(cells.empty());
  const wxImage tall(folder.file("tall.png"), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(tall.IsOk());
  EXPECT_EQ(tall.GetHeight(), cells.front().rect.GetHeight());
  EXPECT_GT(tall.GetHeight(), 40000);
  const DumpedCell* red = nullptr;
  for (const DumpedCell& c : cells) {
    if (c.rest.find("#FF0000 background") != std::string::npos) red = &c;
  }
  ASSERT_NE(red, nullptr);
  const DumpedCell* word = nullptr;  // the word "bottom", on the red ground
  for (const DumpedCell& c : cells) {
    if (c.rest.find(" \"bottom\" ") == 0) word = &c;
  }
  ASSERT_NE(word, nullptr);
  const DumpedCell& bottom = *word;
  EXPECT_GT(bottom.rect.GetTop(), 40000);
  int redPixels = 0;
  for (int x = bottom.rect.GetLeft(); x <= bottom.rect.GetRight(); ++x) {
    const int y = bottom.rect.GetTop() + 1;
    redPixels += tall.GetRed(x, y) == 255 && tall.GetGreen(x, y) == 0 && tall.GetBlue(x, y) == 0;
  }
  EXPECT_GT(redPixels, 0);

  std::ofstream(folder.file("taller.html")) << page(120000);
  outcome = runRender(folder, "'" + folder.file("taller.html") + "' 50 '" +
                                  folder.file("taller.png") + "'");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_TRUE(std::regex_match(
      outcome.err,
      std::regex("wisp_render: the page is [0-9]+ pixels high; the picture is cut at 100000\n")))
      << outcome.err;
  EXPECT_EQ(wxImage(folder.file("taller.png"), wxBITMAP_TYPE_PNG).GetHeight(), 100000);
}

// Form widgets are drawn where their cells place them, as the toolkit draws them.
TEST(WispRenderTest, PagesWithForms) {
  TempFolder folder;
  std::ofstream(folder.file("form.html"))
      << "<?xml version='1.0' encoding='utf-8'?><html><body bgcolor='#ffffff'>"
         "<form method='GET' action='quiz://latin/answer'><p>answer "
         "<input type='text' name='answer' value='' size='10'/> "
         "<input type='submit' value='Check'/></p></form></body></html>";
  const Outcome outcome = runRender(folder, "--dump '" + folder.file("form.html") + "' 400 '" +
                                                folder.file("form.png") + "'");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const wxImage picture(folder.file("form.png"), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(picture.IsOk());
  int widgets = 0;
  for (const DumpedCell& c : readDump(outcome.out)) {
    if (c.kind != "WispHtmlWidgetCell") continue;
    ++widgets;
    EXPECT_GT(c.rect.GetWidth(), 10);
    // Not the page's white: the toolkit drew the widget there.
    int drawn = 0;
    for (int y = c.rect.GetTop(); y <= c.rect.GetBottom(); ++y) {
      for (int x = c.rect.GetLeft(); x <= c.rect.GetRight(); ++x) {
        drawn += picture.GetRed(x, y) + picture.GetGreen(x, y) + picture.GetBlue(x, y) < 3 * 250;
      }
    }
    EXPECT_GT(drawn, c.rect.GetWidth()) << c.rest;
  }
  EXPECT_EQ(widgets, 2);
  picture.SaveFile(testArtifactFolder() + "/wisp_render_form.png", wxBITMAP_TYPE_PNG);
}

}  // namespace
