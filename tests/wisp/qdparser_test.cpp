// The page parser: the events of well-formed pages in order, end tags matched to
// the open elements, the exact error texts with line and column, UTF-8, line ends,
// comments, CDATA sections, document type declarations, and input of any size and
// depth.
#include "wisp/parse/qdparser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "wisp/parse/wisp_exception.h"

namespace {

// Records every event as one line of text.
class RecordingHandler : public WispQDDocHandler {
 public:
  // One entry per handler call: two text calls in a row would make two entries, so the tests also
  // fix how text is divided into events.
  std::vector<std::string> events;

  void startDocument() override { events.push_back("startDocument"); }
  void endDocument() override { events.push_back("endDocument"); }
  void startElement(const std::string& name, const WispAttributes& attributes) override {
    std::string event = "<" + name;
    // Values are written as received, without escaping, so a decoded quote or "<" shows up raw in
    // the expected strings.
    for (const auto& attribute : attributes) {
      event += " " + attribute.first + "=\"" + attribute.second + "\"";
    }
    events.push_back(event + ">");
  }
  void endElement(const std::string& name) override { events.push_back("</" + name + ">"); }
  void text(const std::string& data) override { events.push_back("text:" + data); }
  void comment(const std::string& data) override { events.push_back("comment:" + data); }
};

// The events of a parse and the error text that ended it (empty without one).
struct Outcome {
  std::vector<std::string> events;
  std::string error;
};

// Runs a page through a new parser and handler. An exception other than WispQDException is not
// caught here and fails the calling test.
Outcome parse(const std::string& page) {
  RecordingHandler handler;
  std::istringstream input(page);
  WispQDParser parser;
  Outcome outcome;
  try {
    parser.parse(handler, input);
  } catch (const WispQDException& e) {
    outcome.error = e.getMessage();
  }
  // Copied after the catch, so a failed parse still shows the events that came before its error.
  outcome.events = handler.events;
  return outcome;
}

const std::string kDecl = "<?xml version='1.0'?>";

struct EventCase {
  const char* name;
  std::string page;
  std::vector<std::string> events;
};

// Besides the order, the cases fix what the handler gets: a self-closing tag gives a start and an
// end event, white space before the outermost element arrives as text, and a comment's data
// includes its closing "-->".
TEST(QDParserTest, ReportsEventsInDocumentOrder) {
  // Once the outermost element has ended, reading stops, so even the unknown reference "&bad;"
  // behind it is no error. Bytes before the declaration give no text event, unlike the line feed
  // after it.
  const EventCase cases[] = {
      {"empty page", "<?xml version='1.0' encoding='utf-8'?><html><body></body></html>",
       {"startDocument", "<html>", "<body>", "</body>", "</html>", "endDocument"}},
      {"text and a reference", kDecl + "\n<p>a&amp;b</p>",
       {"startDocument", "text:\n", "<p>", "text:a&b", "</p>", "endDocument"}},
      {"names keep their case", kDecl + "<HTML Lang='La'></HTML>",
       {"startDocument", "<HTML Lang=\"La\">", "</HTML>", "endDocument"}},
      {"repeated attribute keeps its first value; tab in a value is a blank",
       kDecl + "<p a='1' a='2' b=\"x\ty\" c = 'q\"<>'/>",
       {"startDocument", "<p a=\"1\" b=\"x y\" c=\"q\"<>\">", "</p>", "endDocument"}},
      {"references in a value", kDecl + "<a href='x&lt;&#65;&apos;'/>",
       {"startDocument", "<a href=\"x<A'\">", "</a>", "endDocument"}},
      {"self-closing tag inside an element", kDecl + "<p>a<br/>b</p>",
       {"startDocument", "<p>", "text:a", "<br>", "</br>", "text:b", "</p>", "endDocument"}},
      {"anything after the outermost element is ignored", kDecl + "<a/>trailing <junk &bad;",
       {"startDocument", "<a>", "</a>", "endDocument"}},
      {"a second top-level element is never read", kDecl + "<a></a><b></b>",
       {"startDocument", "<a>", "</a>", "endDocument"}},
      {"bytes before the declaration are skipped",
       "\xEF\xBB\xBF\n\n" + kDecl + "<a/>", {"startDocument", "<a>", "</a>", "endDocument"}},
      {"CDATA section", kDecl + "<p><![CDATA[a<b&amp;]]></p>",
       {"startDocument", "<p>", "text:a<b&amp;", "</p>", "endDocument"}},
      {"comment", kDecl + "<p><!-- x --></p>",
       {"startDocument", "<p>", "comment: x -->", "</p>", "endDocument"}},
      {"document type declaration with an internal subset and a comment in it",
       kDecl + "<!DOCTYPE x [<!ENTITY y 'z'> <!-- c -->]><a/>",
       {"startDocument", "comment: c -->", "<a>", "</a>", "endDocument"}},
      {"document type declaration without a subset ends at its first >",
       kDecl + "<!DOCTYPE html>\n<html></html>",
       {"startDocument", "text:\n", "<html>", "</html>", "endDocument"}},
  };
  for (const EventCase& c : cases) {
    const Outcome outcome = parse(c.page);
    // Compared first, so that a page that fails unexpectedly shows its message beside the
    // shortened list of events.
    EXPECT_EQ(outcome.error, "") << c.name;
    EXPECT_EQ(outcome.events, c.events) << c.name;
  }
}

// In these cases the handler sees balanced events although the pages are not balanced: missing end
// events are supplied and surplus end tags dropped.
TEST(QDParserTest, EndTagsCloseTheOpenElementOfTheirName) {
  // In "<a><b><i>x</b>y</i></a>" the tag </b> first ends the open i and then b, so the later </i>
  // finds no open element of its name and gives no event. White space after the name, as in "</b
  // >", does not belong to the name.
  const EventCase cases[] = {
      {"surplus end tags close nothing", kDecl + "<a><p>one</p></b></i><p>two</p></p></a>",
       {"startDocument", "<a>", "<p>", "text:one", "</p>", "<p>", "text:two", "</p>", "</a>",
        "endDocument"}},
      {"an end tag before the first element closes nothing", kDecl + "</x><a/>",
       {"startDocument", "<a>", "</a>", "endDocument"}},
      {"an end tag closes the elements opened inside its element",
       kDecl + "<a><b><i>x</b>y</i></a>",
       {"startDocument", "<a>", "<b>", "<i>", "text:x", "</i>", "</b>", "text:y", "</a>",
        "endDocument"}},
      {"the innermost of two open elements of one name",
       kDecl + "<a><b><b>x</b>y</b></a>",
       {"startDocument", "<a>", "<b>", "<b>", "text:x", "</b>", "text:y", "</b>", "</a>",
        "endDocument"}},
      {"names are compared as written", kDecl + "<a><b>x</b ></B></a>",
       {"startDocument", "<a>", "<b>", "text:x", "</b>", "</a>", "endDocument"}},
  };
  for (const EventCase& c : cases) {
    const Outcome outcome = parse(c.page);
    EXPECT_EQ(outcome.error, "") << c.name;
    EXPECT_EQ(outcome.events, c.events) << c.name;
  }
}

// The error is the whole text, including the position and the closing "!" with its line feed,
// since the tests compare for equality.
struct ErrorCase {
  std::string page;
  std::string error;
};

// The position is that of the byte at which the parser gave up, counted from 1. In "<a b c='1'/>"
// behind the declaration, "c" is the sixth byte of the tag, so the column is 21 + 6 = 27.
TEST(QDParserTest, ErrorsCarryLineAndColumn) {
  // The end of input counts as one step past the last byte: an empty page fails at column 1, and
  // the bare declaration of 21 bytes at column 22.
  const ErrorCase cases[] = {
      {"<html>", "Document must start with <?; it does not. near line 1, column 2!\n"},
      {"", "missing end tag near line 1, column 1!\n"},
      {kDecl, "missing end tag near line 1, column 22!\n"},
      {kDecl + "<a>", "missing end tag near line 1, column 25!\n"},
      {"<?X", "Document must start with '<?x'. It does not. near line 1, column 3!\n"},
      {"<?xM", "Document must start with '<?xm'. It does not. near line 1, column 4!\n"},
      {"<?xmL", "Document must start with '<?xml'. It does not. near line 1, column 5!\n"},
      {"<?xml?>",
       "Document must start with '<?xml' + <whitespace>. It does not. near line 1, column 6!\n"},
      {"<?xml version='1.0'?x", "XML declaration must end with '?>' near line 1, column 21!\n"},
      {kDecl + "<a b c='1'/>",
       "Error while processing attribute: After lvalue, there should only be whitespace or "
       "'='. near line 1, column 27!\n"},
      {kDecl + "<a b=c/>",
       "Error while processing attribute: After =, there should only be whitespace or '\\'' "
       "or '\\\"'. near line 1, column 27!\n"},
      {kDecl + "<a/ >",
       "While processing single tag: Expected > for tag: <a/> near line 1, column 25!\n"},
      {kDecl + "<a><?pi?></a>",
       "A second XML declaration or a processing instruction: only the declaration at the "
       "start of a page may begin with <? near line 1, column 26!\n"},
      {kDecl + "\n<html>\n<?xml version='1.0'?></html>",
       "A second XML declaration or a processing instruction: only the declaration at the "
       "start of a page may begin with <? near line 3, column 2!\n"},
      // An attribute without a value swallows the rest of the tag as its name.
      {kDecl + "<p><input disabled></p>", "missing end tag near line 1, column 45!\n"},
  };
  for (const ErrorCase& c : cases) {
    EXPECT_EQ(parse(c.page).error, c.error) << c.page;
  }
}

// An "&" must begin a reference: one that does not is an error at the "&" itself,
// wherever the next ";" stands.
TEST(QDParserTest, ABareAmpersandIsAnErrorWhereItStands) {
  const std::string bare = "A bare & begins no reference (write it as &amp;)";
  // The cases cover text, a second line, an attribute value, a reference cut off by the end of the
  // page and one cut off by a blank. In the second case, two blanks and "a" come before the "&",
  // so it stands at column 4.
  const ErrorCase cases[] = {
      {kDecl + "<p>fish & chips;</p>", bare + " near line 1, column 30!\n"},
      {kDecl + "<p>\n  a&b</p><p>c;</p>", bare + " near line 2, column 4!\n"},
      {kDecl + "<a href='x?a=1&display=fallback'>l</a>", bare + " near line 1, column 36!\n"},
      {kDecl + "<p>&amp", bare + " near line 1, column 25!\n"},
      {kDecl + "<p>&#x41 </p>", bare + " near line 1, column 25!\n"},
  };
  for (const ErrorCase& c : cases) EXPECT_EQ(parse(c.page).error, c.error) << c.page;
}

// A page is UTF-8: a byte that is not fails the page at its line and column, and a
// character broken off at the byte it began with.
TEST(QDParserTest, BytesThatAreNotUtf8FailThePageWhereTheyStand) {
  // Builds the expected message for a byte given in its printed form, such as "0xE9".
  const auto invalid = [](const char* byte, int line, int column) {
    return std::string("Invalid UTF-8 byte ") + byte + " (a page is read as UTF-8) near line " +
           std::to_string(line) + ", column " + std::to_string(column) + "!\n";
  };
  // A bad sequence is reported at its first byte even if a later byte spoils it: ED could begin a
  // valid character, but ED A0 80 is the surrogate U+D800. The last case shows that bytes before
  // the declaration are checked too, although they are otherwise skipped.
  const ErrorCase cases[] = {
      {kDecl + "<p>caf\xE9</p>", invalid("0xE9", 1, 28)},
      {kDecl + "\r\n<p>\n  caf\xE9 au lait</p>", invalid("0xE9", 3, 6)},
      {kDecl + "<p>\x80</p>", invalid("0x80", 1, 25)},
      {kDecl + "<p>\xC0\xAF</p>", invalid("0xC0", 1, 25)},          // overlong
      {kDecl + "<p>\xED\xA0\x80</p>", invalid("0xED", 1, 25)},    // a surrogate
      {kDecl + "<p>\xF4\x90\x80\x80</p>", invalid("0xF4", 1, 25)},  // past U+10FFFF
      {kDecl + "<p v='\xFF'/>", invalid("0xFF", 1, 28)},
      {kDecl + "<p>\xE2\x82", invalid("0xE2", 1, 25)},  // broken off by the end
      {"\xFE" + kDecl + "<p/>", invalid("0xFE", 1, 1)},
  };
  for (const ErrorCase& c : cases) {
    EXPECT_EQ(parse(c.page).error, c.error) << c.page;
    // FindInvalidUTF8 gives the same text for the same page without a handler, so the two must
    // agree on message and position.
    EXPECT_EQ(WispQDParser::FindInvalidUTF8(c.page), c.error) << c.page;
  }
  // Holds characters of two, three and four bytes, the last being U+10FFFF, the highest code
  // point; neither check may complain.
  const std::string valid = kDecl + "<p a='\xC3\xA9'>\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF</p>";
  EXPECT_EQ(parse(valid).error, "");
  EXPECT_EQ(WispQDParser::FindInvalidUTF8(valid), "");
  // What follows the end of the page is never read.
  EXPECT_EQ(parse(kDecl + "<p/>\xFF").error, "");
}

TEST(QDParserTest, LineEndsCountOneLineEachAndArriveAsLineFeeds) {
  // CR LF, a lone CR, a lone LF and CR LF again; the error shows where reading stopped.
  const Outcome outcome = parse(kDecl + "\r\n<a>\rx\n\r\ny<b x y/></a>");
  // There is no entry for the tag b, because the parse fails inside that tag, before its start
  // event. The text in front of it was already complete and has been delivered.
  EXPECT_EQ(outcome.events,
            (std::vector<std::string>{"startDocument", "text:\n", "<a>", "text:\nx\n\ny"}));
  EXPECT_EQ(outcome.error,
            "Error while processing attribute: After lvalue, there should only be whitespace or "
            "'='. near line 5, column 7!\n");
}

TEST(QDParserTest, CarriageReturnInAValueIsABlank) {
  // CR LF becomes one blank and not two, and a lone CR becomes one as well.
  EXPECT_EQ(parse(kDecl + "<a v='1\r\n2\r3'/>").events,
            (std::vector<std::string>{"startDocument", "<a v=\"1 2 3\">", "</a>", "endDocument"}));
}

TEST(QDParserTest, StateNamesAndTheEmptyStateStack) {
  // The order fixes the numbers of the states, so a state inserted in the middle of the
  // enumeration makes this test fail.
  const char* const names[] = {"TEXT", "ENTITY", "OPEN_TAG", "CLOSE_TAG", "START_TAG",
                               "ATTRIBUTE_LVALUE", "ATTRIBUTE_EQUAL", "ATTRIBUTE_RVALUE",
                               "QUOTE", "IN_TAG", "SINGLE_TAG", "COMMENT", "DONE", "DOCTYPE",
                               "IN_XMLDECLARATION", "BEFORE_XMLDECLARATION",
                               "OPEN_XMLDECLARATION", "CDATA"};
  for (int state = 0; state < 18; ++state) EXPECT_EQ(WispQDParser::stateName(state), names[state]);
  // These are the values just below and just above the 18 known states, 0 to 17.
  for (int state : {-1, 18}) {
    try {
      WispQDParser::stateName(state);
      ADD_FAILURE() << state;
    } catch (const WispQDException& e) {
      EXPECT_EQ(e.getMessage(), "Unknown state: " + std::to_string(state));
    }
  }
  WispQDParser parser;
  try {
    parser.popState();
    ADD_FAILURE() << "popState on an empty stack";
  } catch (const WispQDException& e) {
    EXPECT_EQ(e.getMessage(),
              "WispQDParser::popState: Attempted to pop off of an empty StateStack. near line 1, "
              "column 0!\n");
  }
}

// One parser runs both pages. The first parse is abandoned inside the start event of a, so the
// second shows that neither its state nor its open element is carried over.
TEST(QDParserTest, HandlerExceptionsPassThroughAndTheParserCanBeReused) {
  struct Throwing : WispQDDocHandler {
    void startElement(const std::string&, const WispAttributes&) override {
      throw std::runtime_error("handler");
    }
  } throwing;
  WispQDParser parser;
  std::istringstream first(kDecl + "<a/>");
  // The handler's exception arrives with its own type and is not turned into a WispQDException.
  EXPECT_THROW(parser.parse(throwing, first), std::runtime_error);

  RecordingHandler handler;
  std::istringstream second(kDecl + "<b/>");
  parser.parse(handler, second);
  EXPECT_EQ(handler.events,
            (std::vector<std::string>{"startDocument", "<b>", "</b>", "endDocument"}));
}

TEST(QDParserTest, ReadsInputLargerThanOneBlock) {
  // Three and a half blocks of text, with a reference that straddles the first block
  // end (the page has 24 bytes before the body).
  const std::string::size_type at = 1048576 - 24 - 2;
  std::string body(3 * 1048576 + 524288, 'x');
  // The reference starts at byte 24 + 1048550 = 1048574 of the page, so "&l" ends the first block
  // of 1048576 bytes and "t;" begins the second.
  body.replace(at, 4, "&lt;");
  const Outcome outcome = parse(kDecl + "<p>" + body + "</p>");
  ASSERT_EQ(outcome.error, "");
  // The text has to arrive as a single event although it spans several blocks. The assertion also
  // protects the access to events[2] below.
  ASSERT_EQ(outcome.events.size(), 5u);
  std::string expected = body;
  expected.replace(at, 4, "<");
  EXPECT_EQ(outcome.events[2], "text:" + expected);
}

TEST(QDParserTest, DeepNestingNeedsNoNativeStack) {
  // With 200000 open elements, a parser that called itself for each level would risk exhausting
  // the native stack. The page has 21 + 600000 + 800000 bytes, so it is also longer than one
  // block.
  const int depth = 200000;
  std::string page = kDecl;
  for (int i = 0; i < depth; ++i) page += "<d>";
  for (int i = 0; i < depth; ++i) page += "</d>";
  const Outcome outcome = parse(page);
  EXPECT_EQ(outcome.error, "");
  // Each element gives a start and an end event, and the document itself adds two: 400002 in all.
  EXPECT_EQ(outcome.events.size(), 2u * depth + 2);
  EXPECT_EQ(outcome.events.back(), "endDocument");
}

}  // namespace
