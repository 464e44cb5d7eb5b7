// The page handler, measured with a real device context: character data to word
// and line-break cells in each white-space mode, small capitals, font sizes and
// their arithmetic, styles and their end tags, links and anchors, the dialect's
// error texts, and the nesting limit.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "page_testing.h"
#include "wisp/parse/htmlhandler.h"
#include "wisp/parse/wisp_exception.h"
#include "wx_test_support.h"

namespace {

using Words = std::vector<std::string>;

// Checks how a page's markup becomes a tree of cells. A test parses a snippet through the
// fixture's helpers, picks cells out of the tree in document order, and compares their words,
// terms or attributes with literal expectations. Terms such as "font13b" or "colour#000000" stand
// for one cell each, and braces in a described tree mark a container. Tests that compare positions
// or laid-out sizes call Layout first, because parsing alone does not place cells. Parses in one
// test share the fixture's window, device context and parsing context, so a later parse replaces
// the page of the one before.
class HandlerTest : public PageTest {};

TEST_F(HandlerTest, TextBecomesWordsByTheWhiteSpaceMode) {
  const std::string nbsp = "\xC2\xA0";
  struct Case {
    const char* content;
    Words words;
  };
  // Runs of blanks, tabs and line ends collapse to one " " word in the normal and nowrap modes,
  // and a blank at the start of a block is dropped. In "pre" a line end becomes a "br" cell and
  // blanks stay inside the word, so two line ends in a row leave an empty word between two breaks.
  // "pre-line" collapses blanks but keeps line ends, dropping the blanks on either side of them.
  // "inherit" takes the enclosing block's mode: normal directly in the body, "pre" inside a "pre"
  // paragraph.
  const Case cases[] = {
      {"a b", {"a", " ", "b"}},
      {"a&#160;b", {"a b"}},
      {"<b>a</b>&#160;<i>b</i>", {"a", " ", "b"}},
      {"a\t\n  b  c", {"a", " ", "b", " ", "c"}},
      {"<p>  \n hello <b> world</b></p>", {"hello", " ", "world"}},
      {"<p white_space=\"nowrap\">a  b</p>", {"a", " ", "b"}},
      {"<pre>x  y\nz</pre>", {"x  y", "br", "z"}},
      {"<pre white_space=\"normal\">  a\n\nb</pre>", {"  a", "br", "", "br", "b"}},
      {"<p white_space=\"pre-wrap\">a  b\t</p>", {"a  b\t"}},
      {"<p white_space=\"pre-line\">  x  \n</p>", {"x", "br"}},
      {"<p white_space=\"pre-line\">a \t b \n\t c</p>", {"a b", "br", "c"}},
      {"<p white_space=\"inherit\">a  b</p>", {"a", " ", "b"}},
      {"<p white_space=\"pre\"><p white_space=\"inherit\">a  b</p></p>", {"a  b"}},
  };
  for (const Case& c : cases) {
    const WispHtmlContainerCell* box = body(c.content);
    ASSERT_NE(box, nullptr) << c.content;
    EXPECT_EQ(wordsOf(box), c.words) << c.content;
  }

  // The blank is not measured: it takes the extent cached for the font.
  const WispHtmlContainerCell* box = body("a b");
  const auto words = cellsOf<WispHtmlWordCell>(box);
  ASSERT_EQ(words.size(), 3u);
  // This must be the page's default font, 13 point Arial. Any other font would give a different
  // extent from the one the handler cached for the blank, and the comparison below would mean
  // nothing.
  m_dc.SetFont(wxFont(13, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      "Arial"));
  wxCoord width = 0;
  wxCoord height = 0;
  wxCoord descent = 0;
  m_dc.GetTextExtent(" ", &width, &height, &descent);
  EXPECT_EQ(words[1]->GetWidth(), width);
  EXPECT_EQ(words[1]->GetHeight(), height);
  EXPECT_EQ(words[1]->GetDescent(), descent);
  EXPECT_TRUE(words[1]->IsLinebreakAllowed());
  // A no-break space joins its neighbours into one word, so index 0 holds the whole text and must
  // not pass for a blank at which a line could break.
  EXPECT_FALSE(cellsOf<WispHtmlWordCell>(body("a&#160;b"))[0]->IsSpace());
}

TEST_F(HandlerTest, TextOutsideTheBodyIsDropped) {
  // The whole tree is searched, not just the body's container, so that a title or stray text that
  // ended up elsewhere in the tree would be found too.
  const WispHtmlContainerCell* top = parse(
      "<?xml version='1.0' encoding='utf-8'?><html><head><title>Title</title>"
      "<meta name=\"x\"/></head>before<body>shown</body>after</html>");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(wordsOf(top), Words{"shown"});
}

TEST_F(HandlerTest, SmallCapitals) {
  // Letters written as capitals keep the full size, while small letters are raised to capitals in
  // the smaller font, here 9 for 13 points. The digit between two small letters joins their run,
  // so "Ab1c" gives 'A' at 13 and one word 'B1C' at 9. The blank and 'd' come after the end tag
  // and are back at 13.
  EXPECT_EQ(describe(body("<sc>Ab1c</sc> d")), "{'A' font9 'B1C' font13 ' ' 'd'}");
  EXPECT_EQ(describe(body("<sc>ab<b>C</b></sc>")),
            "{font9 'AB' font13 font13b 'C' font13}");
  // Letters of every script, and combining marks with the letter before them.
  EXPECT_EQ(describe(body("<sc>T\xC5\xABllius Cicer\xC5\x8D</sc>")),
            "{'T' font9 '\xC5\xAALLIUS' ' ' font13 'C' font9 'ICER\xC5\x8C' font13}");
  // A blank does not end a small run: the font cell for 13 points appears only before the next
  // real capital. The small alpha after the blank is therefore still set at 9, and the capital
  // beta brings the size back.
  EXPECT_EQ(describe(body("<sc>\xC3\x89t\xC3\xA9 \xCE\xB1\xCE\x92</sc>")),
            "{'\xC3\x89' font9 'T\xC3\x89' ' ' '\xCE\x91' font13 '\xCE\x92'}");
  // The combining macron stays with the letter before it. The first one belongs to a capital and
  // is shown at full size; the second sits inside the small run without splitting it.
  EXPECT_EQ(describe(body("<sc>U\xCC\x84su\xCC\x84s</sc>")),
            "{'U\xCC\x84' font9 'SU\xCC\x84S' font13}");
}

// A reference to a character that cannot be shown is U+FFFD; the text around it is
// shown as written.
TEST_F(HandlerTest, ReferencesThatCannotBeShownKeepTheTextAroundThem) {
  const std::string replacement = "\xEF\xBF\xBD";
  // The three references are a surrogate, a negative number and a value above U+10FFFF, the last
  // code point of Unicode. Each gives one replacement character, which joins the letters beside it
  // as an ordinary character would: "&#-5;e" is a single word of two characters.
  EXPECT_EQ(wordsOf(body("<p>a b&#xD800; c</p><p>d &#-5;e &#x110000;</p>")),
            (Words{"a", " ", "b" + replacement, " ", "c", "d", " ", replacement + "e", " ",
                   replacement}));
  // Numeric references name Unicode code points whatever encoding the page declares, so 233 and
  // hexadecimal E8 give the same accented letters here as they would in a UTF-8 page.
  const WispHtmlContainerCell* top =
      parse("<?xml version='1.0' encoding='iso-8859-1'?><html><body>"
            "<p>caf&#233; cr&#xE8;me</p></body></html>");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(wordsOf(top), (Words{"caf\xC3\xA9", " ", "cr\xC3\xA8me"}));
}

TEST_F(HandlerTest, FontSizes) {
  struct Case {
    const char* content;
    const char* attributes;
    int fontScale;
    const char* cells;
  };
  // "font" writes colour and background cells around its end as well as font cells, while "b" and
  // "i" write font cells alone. Size "+8" gives 20 points at scale 100 but 41 at scale 200, not
  // 40, so the scale is not applied to the size already cut to whole points. A size that is not a
  // number leaves the font at 13. "em" inside "i" turns the slant off, and its end tag turns it on
  // again.
  const Case cases[] = {
      {"<font size=\"+8\">x</font>", "", 100, "{colour#000000 font20 'x' font13 colour#000000 background#FFFFFF}"},
      {"<font size=\"+8\">x</font>", "", 200, "{colour#000000 font41 'x' font26 colour#000000 background#FFFFFF}"},
      {"<font size=\"40\">x</font>", "", 100, "{colour#000000 font31 'x' font13 colour#000000 background#FFFFFF}"},
      {"<font size=\"1\">x</font>", "", 100, "{colour#000000 font6 'x' font13 colour#000000 background#FFFFFF}"},
      {"<font size=\"huge\">x</font>", "", 100, "{colour#000000 font13 'x' font13 colour#000000 background#FFFFFF}"},
      {"<b>x</b>", " base-size=\"+2\"", 100, "{font14b 'x' font14}"},
      {"<b>x</b>", " base-size=\"40\"", 100, "{font31b 'x' font31}"},
      {"<i>x<em>y</em></i><u>z</u>", "", 100, "{font13i 'x' font13 'y' font13i font13 font13u 'z' font13}"},
  };
  for (const Case& c : cases) {
    const WispHtmlContainerCell* box = body(c.content, c.attributes, c.fontScale);
    ASSERT_NE(box, nullptr) << c.content;
    EXPECT_EQ(describe(box), c.cells) << c.content << c.attributes;
  }

  // The page's first font cell carries the default style.
  const WispHtmlContainerCell* top = parse(pageWithBody(""), 200);
  // Even an empty body gets a font cell, and the page's scale already applies to it: 13 points at
  // scale 200 are 26.
  EXPECT_EQ(termOf(cellsOf<WispHtmlFontCell>(top).front()), "font26");

  // Headings: bold and larger without "SIZE"; the weight as "font_weight" says.
  const std::pair<const char*, const char*> headings[] = {
      {"<h1>x</h1>", "font19b"},
      {"<h2>x</h2>", "font14b"},
      {"<h3>x</h3>", "font13b"},
      {"<h1 size=\"10\">x</h1>", "font9b"},
      {"<h1 font_weight=\"normal\">x</h1>", "font19"},
      {"<p font_weight=\"bolder\">x</p>", "font13b"},
      {"<p font_weight=\"700\">x</p>", "font13b"},
      {"<p font_weight=\"699\">x</p>", "font13"},
      {"<b><p font_weight=\"inherit\">x</p></b>", "font13b"},
      {"<b><font color=\"red\">x</font></b>", "font13"},
  };
  for (const auto& heading : headings) {
    // The font in force at the word: the last font cell before it.
    const WispHtmlFontCell* inForce = nullptr;
    // The walk stops at the word, because the end tag writes another font cell after it to restore
    // the outer style. Without the break, that restoring cell would be taken for the font of "x".
    // A weight of 700 counts as bold and 699 does not, and a nested "font" starts from a plain
    // weight even inside "b".
    for (const WispHtmlCell* cell : cellsOf<WispHtmlCell>(body(heading.first))) {
      if (cell->GetText() == "x") break;
      if (const auto* font = dynamic_cast<const WispHtmlFontCell*>(cell)) inForce = font;
    }
    ASSERT_NE(inForce, nullptr);
    EXPECT_EQ(termOf(inForce), heading.second) << heading.first;
  }
}

TEST_F(HandlerTest, FacesFromTheFirstOfTheList) {
  const auto fonts = cellsOf<WispHtmlFontCell>(body("<font face=\"DejaVu Serif, Arial\">x</font>"));
  // One font cell opens the element and one closes it. The second names Arial because it restores
  // the page's default face, not because Arial is next in the list.
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_EQ(fonts[0]->GetFont().GetFaceName(), "DejaVu Serif");
  EXPECT_EQ(fonts[1]->GetFont().GetFaceName(), "Arial");
  const auto pageFonts = cellsOf<WispHtmlFontCell>(body("<b>x</b>", " font-face=\"DejaVu Sans,Arial\""));
  EXPECT_EQ(pageFonts[0]->GetFont().GetFaceName(), "DejaVu Sans");
}

TEST_F(HandlerTest, FontsShrunkToNothingKeepOnePoint) {
  // Seven nested scripts and small capitals each shrink the font again, starting from an already
  // small size. Whole-number sizes would reach zero on the way down, so the expected smallest size
  // of 1 shows the lower limit at work.
  const WispHtmlContainerCell* box =
      body("<font size=\"7\"><sub><sup><sub><sc>a<sub><sup><sub>b</sub></sup></sub></sc></sub></sup></sub></font>");
  ASSERT_NE(box, nullptr);
  int smallest = 100;
  for (const WispHtmlFontCell* font : cellsOf<WispHtmlFontCell>(box)) {
    smallest = std::min(smallest, font->GetFont().GetPointSize());
  }
  EXPECT_EQ(smallest, 1);
}

TEST_F(HandlerTest, ScriptsRideOnTheirBaselineOffsets) {
  const WispHtmlContainerCell* box = body("x<sup>2<sup>3</sup></sup>y<sub>i</sub>");
  const auto words = cellsOf<WispHtmlWordCell>(box);
  ASSERT_EQ(words.size(), 5u);
  const WispHtmlCell* two = words[1];
  const WispHtmlCell* three = words[2];
  const WispHtmlCell* i = words[4];
  EXPECT_EQ(words[0]->GetScriptMode(), 0);
  EXPECT_EQ(two->GetScriptMode(), 2);
  // Script offsets are measured from the surrounding baseline, and negative is up. The division
  // cuts towards zero: a word 14 high would be raised by 15 / 2 = 7, and a subscript of that
  // height lowered by 15 / 6 = 2.
  EXPECT_EQ(two->GetScriptOffset(), -(two->GetHeight() + 1) / 2);
  // Nested scripts add up: the inner superscript starts from the offset of the outer one and adds
  // a rise worked out from its own, smaller height.
  EXPECT_EQ(three->GetScriptOffset(), two->GetScriptOffset() - (three->GetHeight() + 1) / 2);
  EXPECT_LT(three->GetHeight(), two->GetHeight());
  EXPECT_EQ(i->GetScriptMode(), 1);
  EXPECT_EQ(i->GetScriptOffset(), (i->GetHeight() + 1) / 6);

  // Laid out, the superscripts sit higher and higher, the subscript lower.
  WispHtmlContainerCell* top = m_context.GetTopCell();
  top->Layout(400);
  const auto bottom = [](const WispHtmlCell* c) { return c->GetPosY() + c->GetHeight(); };
  EXPECT_LT(bottom(three), bottom(two));
  EXPECT_LT(bottom(two), bottom(words[0]));
  EXPECT_GT(i->GetPosY(), words[3]->GetPosY());
}

TEST_F(HandlerTest, BlocksAndTheirTagCells) {
  // The start tag's cell stands inside the block and the end tag's cell after it, in the container
  // that goes on to receive 'y'. Font and colour are restored within the block, and the colour is
  // written once more outside it.
  EXPECT_EQ(describe(body("<p>x</p>y")),
            "{{<p> colour#000000 font13 'x' font13 colour#000000 backgroundnone} colour#000000 "
            "</p> 'y'}");
  EXPECT_EQ(describe(body("<div margin_left=\"20px\" margin_right=\"20px\" padding=\"10\">x</div>")),
            "{{{<div style=\"margin-right : 20px;margin-left : 20px;padding : 10px;\"> 'x' </div>}}}");

  // The first block loses its top margin when the page is finished; later ones keep it.
  const WispHtmlContainerCell* box = body("<h2>a</h2><p align=\"right\">b</p><div>c</div>"
                                          "<center align=\"left\">d</center><p>e</p>");
  const auto blocks = cellsOf<WispHtmlContainerCell>(box);
  // Index 0 is the body's own container. The division opens two containers, an outer one and one
  // for its content, which makes seven with the heading, the two paragraphs and the centred block.
  ASSERT_EQ(blocks.size(), 7u);
  EXPECT_EQ(blocks[1]->GetIndentTop(), 0);
  EXPECT_EQ(blocks[1]->GetIndentBottom(), 12);
  EXPECT_GT(blocks[2]->GetIndentTop(), 0);
  EXPECT_EQ(blocks[2]->GetAlignHor(), kWispAlignRight);
  EXPECT_EQ(blocks[3]->GetAlignHor(), kWispAlignRight);  // the alignment stays in force
  EXPECT_EQ(blocks[4]->GetAlignHor(), kWispAlignLeft);   // the division's content
  EXPECT_EQ(blocks[5]->GetAlignHor(), kWispAlignCentre); // "center" ignores "ALIGN"
  EXPECT_EQ(blocks[6]->GetAlignHor(), kWispAlignLeft);
  EXPECT_EQ(blocks[1]->GetWhiteSpace(), kWispWhiteSpaceNormal);

  // Index 1 is the "pre" block, after the body's container at index 0. The attribute does not
  // change the mode that the element itself sets.
  const WispHtmlContainerCell* pre = cellsOf<WispHtmlContainerCell>(body("<pre white_space=\"normal\">a</pre>"))[1];
  EXPECT_EQ(pre->GetWhiteSpace(), kWispWhiteSpacePre);
}

TEST_F(HandlerTest, RulesBreaksAndNegativeSpace) {
  WispHtmlContainerCell* box = body(
      "<hr width=\"300\"/><hr width=\"80%\" size=\"1\" noshade=\"true\"/><hr/>"
      "<pagebreak/>a<br/>b<negspace pixels=\"8\"/><negspace percent=\"50\"/><negspace pixels=\"x\"/>");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(describe(box),
            "{{hr} {hr} {hr} {pagebreak} 'a' br 'b' neg-8 neg-6 neg0}");
  // Rule widths are settled only when the line width is known: of 500 pixels, 80% gives 400, a
  // missing width takes all 500, and a width in pixels stays at 300.
  box->Layout(500);
  const auto rules = cellsOf<WispHtmlLineCell>(box);
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[0]->GetWidth(), 300);
  EXPECT_EQ(rules[0]->GetHeight(), 2);
  EXPECT_TRUE(rules[0]->IsShaded());
  EXPECT_EQ(rules[1]->GetWidth(), 400);
  EXPECT_EQ(rules[1]->GetHeight(), 1);
  EXPECT_FALSE(rules[1]->IsShaded());
  EXPECT_EQ(rules[2]->GetWidth(), 500);
  EXPECT_EQ(rules[0]->GetParent()->GetAlignHor(), kWispAlignCentre);
  EXPECT_EQ(rules[0]->GetParent()->GetIndentTop(), 0);
  // The body's container and the three rules' containers come first, which puts the page break at
  // index 4. It holds no content, so its height after the layout is just the minimum height set
  // for it.
  const WispHtmlContainerCell* pageBreak = cellsOf<WispHtmlContainerCell>(box)[4];
  EXPECT_EQ(pageBreak->GetMinHeight(), pageBreak->GetHeight());
}

TEST_F(HandlerTest, LinksAndAnchors) {
  WispHtmlContainerCell* box = body(
      "<a href=\"quiz://latin/start\">go <b>on</b></a> <a href=\"\">none</a> "
      "<a name=\"top\" href=\"x\">named</a> <a href=\"#top\" visible=\"false\">plain</a> "
      "<a href=\"#top\" visible=\"False\" color=\"#800080\" bgcolor=\"#e0e0e0\">coloured</a>");
  ASSERT_NE(box, nullptr);
  std::vector<std::pair<std::string, std::string>> links;
  for (const WispHtmlWordCell* word : cellsOf<WispHtmlWordCell>(box)) {
    const WispHtmlLinkInfo* link = word->GetLink();
    // "-" marks a word without a link, which keeps it apart from a link whose target is an empty
    // string. An empty "href" makes no link, and an element with a "name" becomes an anchor
    // without a link even if it also has an "href".
    links.emplace_back(word->GetText().utf8_string(), link ? link->GetHref().utf8_string() : "-");
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"go", "quiz://latin/start"}, {" ", "quiz://latin/start"}, {"on", "quiz://latin/start"},
      {" ", "-"}, {"none", "-"}, {" ", "-"}, {"named", "-"}, {" ", "-"}, {"plain", "#top"},
      {" ", "-"}, {"coloured", "#top"}};
  EXPECT_EQ(links, expected);
  const WispHtmlCell* anchor = box->Find(kWispFindAnchor, "top");
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(anchor->GetNext()->GetText(), "named");
  // Anchor names are matched with their case.
  EXPECT_EQ(box->Find(kWispFindAnchor, "TOP"), nullptr);

  // Link colours: blue by default, kept with visible="false", as "COLOR" says.
  std::vector<std::string> colours;
  for (const WispHtmlColourCell* colour : cellsOf<WispHtmlColourCell>(box)) {
    colours.push_back(termOf(colour));
  }
  // Start tags differ more than end tags do. A named anchor writes no colour cell at its start,
  // and "visible" set to false still writes one, in the text colour already in force. Each end tag
  // restores both text colour and background, even where the start changed neither.
  EXPECT_EQ(colours, (std::vector<std::string>{
                         "colour#0000FF", "colour#000000", "background#FFFFFF",  // go on
                         "colour#0000FF", "colour#000000", "background#FFFFFF",  // none
                         "colour#000000", "background#FFFFFF",                   // named
                         "colour#000000", "colour#000000", "background#FFFFFF",  // plain
                         "colour#800080", "background#E0E0E0", "colour#000000",
                         "background#FFFFFF"}));
}

TEST_F(HandlerTest, EndTagsBeyondTheOpenOnesCloseNothing) {
  // Surplus end tags of every element the dialect knows: the rest of the page is
  // still shown, in the styles and blocks it had.
  const WispHtmlContainerCell* box =
      body("<p>one</p></b></i><p>two</p><p>th</b></font></sup></sc></div></pre></h1></u>"
           "</table></td></ul></li></tr>ree</p></p><sc>four</sc>");
  ASSERT_NE(box, nullptr);
  // The letters before and after the run of end tags form the single word "three": a surplus end
  // tag must not even end the word being collected. The small capitals opened afterwards still
  // work, so the earlier surplus "sc" left no trace.
  EXPECT_EQ(wordsOf(box), (Words{"one", "two", "three", "FOUR"}));

  // Driven without the parser, the handler keeps the bottom of its stacks.
  WispQDHTMLHandler handler(&m_context, 100);
  handler.startDocument();
  handler.startElement("body", {});
  // Five of these names close blocks, more than the body has opened. The first ones climb to the
  // top container, and the rest must stop there, or the text that follows would have no container
  // to go into.
  for (const char* name : {"p", "p", "font", "b", "sup", "sc", "div", "pre", "h1", "i", "u"}) {
    handler.endElement(name);
  }
  handler.text("y");
  handler.endElement("body");
  handler.endDocument();
  const WispHtmlContainerCell* top = m_context.GetTopCell();
  ASSERT_NE(top, nullptr);
  const auto alone = cellsOf<WispHtmlWordCell>(top);
  ASSERT_EQ(alone.size(), 1u) << describe(top);
  EXPECT_EQ(alone[0]->GetParent(), top);  // the top of the tree stays open
  EXPECT_EQ(termOf(cellsOf<WispHtmlFontCell>(top).back()), "font13");
}

TEST_F(HandlerTest, ErrorsOfTheDialect) {
  // Element names are matched with their case, so "P" is unknown. Surplus end tags of other
  // elements are ignored, but a surplus "a" is an error. The columns count the markup pageWithBody
  // puts before the content: the "&" is eight characters into its content and the "?" one
  // character into its own, which gives 59 and 52. Changing that leading markup moves both
  // numbers.
  const std::pair<std::string, std::string> cases[] = {
      {pageWithBody("<P>x</P>"), "Unknown start-tag: <P>"},
      {pageWithBody("<p>x</q>"), "Unknown end-tag: </q>"},
      {pageWithBody("<a>x</a>"),
       "Anchor start-tag <a ....> without either href or name! Please add either href or name"},
      {pageWithBody("x</a>"),
       "</a> encountered without start-tag <a>. Please inform the publisher of this software."},
      {pageWithBody("<a name=\"n\">x</a></a>"),
       "</a> encountered without start-tag <a>. Please inform the publisher of this software."},
      {pageWithBody("<p>x</p></a>"),
       "</a> encountered without start-tag <a>. Please inform the publisher of this software."},
      {pageWithBody("<p BACKGROUND_IMAGE=\"x.png\">x</p>"),
       "Could not find attribute with name 'background_image'"},
      {pageWithBody("<p>fish & chips</p><p>a;</p>"),
       "A bare & begins no reference (write it as &amp;) near line 1, column 59!\n"},
      {pageWithBody("<?xml version='1.0'?>"),
       "A second XML declaration or a processing instruction: only the declaration at the "
       "start of a page may begin with <? near line 1, column 52!\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(failure(c.first), c.second);
}

TEST_F(HandlerTest, BlocksNestOnlySoDeep) {
  // The body's content starts two levels down.
  std::string deep;
  std::string closed;
  // With the two levels the body takes, 254 paragraphs reach the limit of 256 exactly and must
  // still parse and lay out. One paragraph more makes 257 and fails.
  for (int i = 0; i < kWispMaxBlockDepth - 2; ++i) {
    deep += "<p>";
    closed += "</p>";
  }
  ASSERT_NE(body(deep + "x" + closed), nullptr);
  WispHtmlContainerCell* top = m_context.GetTopCell();
  top->Layout(500);
  EXPECT_EQ(cellsOf<WispHtmlWordCell>(top).back()->GetText(), "x");
  EXPECT_EQ(failure(pageWithBody(deep + "<p>x</p>" + closed)),
            "Blocks nested more than 256 deep: the page cannot be shown.");
  std::string divs;
  // A division opens two containers, so 200 of them come to about 400 levels although the tags
  // alone would stay below the limit. They are left open because the nesting error ends the parse
  // first.
  for (int i = 0; i < 200; ++i) divs += "<div>";
  EXPECT_EQ(failure(pageWithBody(divs)), "Blocks nested more than 256 deep: the page cannot be shown.");
}

// A window that fails while the page is read, with what it is given to throw.
template <typename Thrown>
class FailingWindow : public WispHtmlNullWindow {
 public:
  explicit FailingWindow(Thrown thrown) : m_thrown(thrown) {}
  // The handler sets the borders when it reaches the body, so the exception starts in the middle
  // of a parse. A throw expression uses the static type of its operand, which is why the class is
  // a template: a member of a base type would lose the type under test.
  void SetHTMLBorders(int) override { throw m_thrown; }

 private:
  Thrown m_thrown;
};

// Any exception ends the parse; only the dialect's errors keep their text.
TEST_F(HandlerTest, OnlyTheDialectsErrorsKeepTheirText) {
  // Each call gets a context of its own, so no cells from an earlier parse can hide a tree left
  // behind by the failed one. The checks are EXPECT and not ASSERT because a fatal assertion
  // returns without a value, which a lambda returning a string does not allow.
  const auto failureWith = [this](WispHtmlNullWindow& window) {
    WispHtmlParsingStructure context(&window);
    context.SetDC(&m_dc);
    std::string error;
    EXPECT_FALSE(context.Parse(wxString::FromUTF8(pageWithBody("x")), 100, error));
    EXPECT_EQ(context.GetTopCell(), nullptr);
    return error;
  };
  const char* unknown = "An unknown exception occurred while parsing HTML.";
  FailingWindow<WispQDException> dialect(WispQDException("no borders here"));
  EXPECT_EQ(failureWith(dialect), "no borders here");
  FailingWindow<WispException> wisp(WispException("no borders here"));
  EXPECT_EQ(failureWith(wisp), unknown);
  FailingWindow<std::runtime_error> standard(std::runtime_error("out of borders"));
  EXPECT_EQ(failureWith(standard), unknown);
  // An int carries no message and has no exception base class, so nothing but a catch-all handler
  // can turn it into an error text.
  FailingWindow<int> textless(42);
  EXPECT_EQ(failureWith(textless), unknown);
}

TEST_F(HandlerTest, TheBodySetsUpThePage) {
  ASSERT_NE(body("x"), nullptr);
  EXPECT_EQ(m_window.GetHTMLBorders(), 10);
  EXPECT_EQ(m_window.GetHTMLBackgroundColour(), *wxWHITE);
  EXPECT_EQ(m_context.GetBackgroundColour(), *wxWHITE);
  EXPECT_FALSE(m_window.GetHTMLBackgroundImage().IsOk());

  // This page is parsed into the same window as the one before, so the new values must replace the
  // border of 10 and the white background. The colour goes both to the window and to the body's
  // container.
  const WispHtmlContainerCell* box = body("x", " padding=\"4\" bgcolor=\"#24356a\"");
  EXPECT_EQ(m_window.GetHTMLBorders(), 4);
  EXPECT_EQ(m_window.GetHTMLBackgroundColour(), wxColour(0x24, 0x35, 0x6a));
  EXPECT_EQ(box->GetBackgroundColour(), wxColour(0x24, 0x35, 0x6a));
  // The text background of the first colour cell is the page's as it was before.
  EXPECT_EQ(termOf(m_context.GetTopCell()->GetFirstChild()->GetFirstChild()->GetNext()),
            "background#FFFFFF");
}

TEST_F(HandlerTest, WithoutAWindowThePageStillBuilds) {
  WispHtmlParsingStructure context;
  context.SetDC(&m_dc);
  std::string error;
  // Borders, background colour and images normally go to the window. With none set, the parse must
  // still succeed, and the two background images must not stop the text from being built.
  EXPECT_TRUE(context.Parse(wxString::FromUTF8(pageWithBody("<p background_image=\"x.png\">x</p>",
                                                            " background=\"y.png\"")),
                            100, error))
      << error;
  ASSERT_NE(context.GetTopCell(), nullptr);
  EXPECT_EQ(wordsOf(context.GetTopCell()), Words{"x"});
}

}  // namespace
