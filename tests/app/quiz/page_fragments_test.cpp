// The pieces of the quiz pages: escaping, quiz names, descents, the score table and
// its bars, cutting at markers, lemma markup, and the page text's UTF-8 pieces and
// characters.
#include "quiz/page_fragments.h"

#include <gtest/gtest.h>
#include <hb.h>

#include <list>
#include <string>

#include "language_db_testing.h"
#include "quiz_page_testing.h"

namespace {

TEST(PageFragments, EscapingKeepsOutsideTextOutOfTheMarkup) {
  struct Case {
    // A std::string, not a const char*, because one input holds a zero byte and must keep the
    // bytes after it.
    std::string text;
    std::string escaped;
  };
  // The four markup characters become entities, while the apostrophe stays, so escaped text fits
  // an attribute only in double quotes. Control characters are dropped, except tab, line feed and
  // carriage return; 0x7f stays. The length 6 counts a, NUL, b, 0x01, 0x1f and 0x7f; without it
  // the string would end at the NUL.
  const Case cases[] = {
      {"a<b & \"c\"", "a&lt;b &amp; &quot;c&quot;"},
      {"it's > 3", "it's &gt; 3"},
      {"V1SPIA|N-S. _-.", "V1SPIA|N-S. _-."},  // what the content holds today
      {std::string("a\0b\x01\x1f\x7f", 6), "ab\x7f"},
      {"tab\tlf\ncr\r", "tab\tlf\ncr\r"},
      {"\xef\xbf\xbf\xef\xbf\xbe\xef\xbf\xbd", "\xef\xbf\xbd"},  // U+FFFF, U+FFFE out
      {"\xc3\xa9\xe2\x80\x94", "\xc3\xa9\xe2\x80\x94"},
  };
  for (const Case& c : cases) EXPECT_EQ(xmlEscape(c.text), c.escaped) << c.text;
}

TEST(PageFragments, QuizNames) {
  EXPECT_EQ(sanitizeQuizName("Nouns: 1st declension"), "Nouns__1st_declension");
  // Each refused character becomes one underscore and runs are not merged: the quote, =, ? and @
  // after c give four. Brackets, the tilde and bytes above ASCII pass unchanged.
  EXPECT_EQ(sanitizeQuizName("a<b>&\"c\"=?@[x]~\xc3\xa9"), "a_b___c____[x]~\xc3\xa9");
  EXPECT_EQ(sanitizeQuizName(""), "");
}

TEST(PageFragments, Descents) {
  struct Case {
    const char* language;
    const char* large;
    const char* small;
  };
  // The key is matched exactly and in lower case, so "Latin" gets the same fallback of 10 for both
  // sizes as an unknown or empty name.
  const Case cases[] = {{"hebrew", "26", "11"}, {"greek", "18", "7"},    {"spanish", "23", "8"},
                        {"italian", "23", "8"}, {"latin", "23", "8"},    {"aramaic", "26", "11"},
                        {"Latin", "10", "10"},  {"klingon", "10", "10"}, {"", "10", "10"}};
  for (const Case& c : cases) {
    EXPECT_EQ(getDescent(c.language, true), c.large) << c.language;
    EXPECT_EQ(getDescent(c.language, false), c.small) << c.language;
  }
}

TEST(PageFragments, ColourBars) {
  EXPECT_EQ(makeColourBar("Score", "3", 1),
            "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" align=\"center\"><tr>"
            "<td width=\"10\" bgcolor=\"#ffffa0\" cellspacing=\"0\" cellpadding=\"0\"><font "
            "color=\"#24356a\" size=\"-2\">&#160;</font></td>"
            "<td bgcolor=\"#ffffa0\" cellspacing=\"0\" cellpadding=\"0\"><font color=\"#24356a\" "
            "size=\"-2\">Score</font>&#160;<font color=\"#24356a\" size=\"-2\">3</font></td>"
            "<td width=\"10\" bgcolor=\"#ffffa0\" cellspacing=\"0\" cellpadding=\"0\"><font "
            "color=\"#24356a\" size=\"-2\">&#160;</font></td></tr></table>");
  // Colours exist for indices 0 to 3. An index outside them, such as 4 or -1, still gives a bar,
  // with empty colour values.
  const struct {
    int index;
    const char* background;
    const char* text;
  } colours[] = {{0, "#40a033", "#ffffff"}, {2, "#f07033", "#24356a"}, {3, "#a04033", "#ffffff"},
                 {4, "", ""}, {-1, "", ""}};
  for (const auto& c : colours) {
    const std::string bar = makeColourBar("L", "V", c.index);
    // Only the middle cell starts with bgcolor, since the padding cells start with width. The "L<"
    // in the next search likewise ties the text colour to the label and not to a padding cell.
    EXPECT_NE(bar.find(std::string("<td bgcolor=\"") + c.background + "\""), std::string::npos);
    EXPECT_NE(bar.find(std::string("<font color=\"") + c.text + "\" size=\"-2\">L<"),
              std::string::npos);
  }
}

TEST(PageFragments, ScoreTableWithoutAScoreKeeperShowsZeros) {
  // The first argument picks the colour of the Score bar, 0 for true and 3 for false. With no
  // score keeper the Correct bar has colour 0 at 0.0%, whereas a keeper with ten answers and 0.0%
  // gives colour 3.
  EXPECT_EQ(makeScoreTable(true, 7),
            "<p margin_top=\"0\" padding_bottom=\"10px\" margin_bottom=\"10px\" align=\"right\">"
            "<table border=\"0\" cellspacing=\"5px\" cellpadding=\"10px\" inline=\"true\"><tr "
            "border_left=\"1px solid #24356a\" border_bottom=\"1px solid #24356a\" >"
            "<td valign=\"top\">" + makeColourBar("Score", "0", 0) + "</td>"
            "<td valign=\"top\">" + makeColourBar("Correct", "0.0%&#160;(0&#160;of&#160;0)", 0) +
            "</td><td valign=\"top\">" + makeColourBar("Remaining", "7", 0) + "</td>"
            "<td valign=\"top\">" + makeColourBar("Incorrect", "0", 0) + "</td></tr></table></p>");
  EXPECT_NE(makeScoreTable(false, 0).find(makeColourBar("Score", "0", 3)), std::string::npos);
}

TEST(PageFragments, ScoreTableColoursThePercentageByThreshold) {
  RecordingScoreKeeper keeper;
  // The percentage is set by hand for each case and need not agree with 4 of 10, so the thresholds
  // can be probed while the counts stay fixed. Incorrect is 10 - 4 = 6.
  keeper.score = -5;
  keeper.answers = 10;
  keeper.rightAnswers = 4;
  // The lower bounds 90, 75 and 50 belong to the better colour. 89.99 is printed as 90.0 but still
  // gets colour 1, so the colour must be chosen from the unrounded value.
  const struct {
    double percent;
    int colour;
  } cases[] = {{100.0, 0}, {90.0, 0}, {89.99, 1}, {75.0, 1}, {74.9, 2}, {50.0, 2}, {49.9, 3},
               {0.0, 3}};
  for (const auto& c : cases) {
    keeper.percent = c.percent;
    char value[64];
    std::snprintf(value, sizeof value, "%.1f%%&#160;(4&#160;of&#160;10)", c.percent);
    const std::string table = makeScoreTable(false, 2);
    // The search is for a whole bar, so a right number in a wrong colour fails too.
    EXPECT_NE(table.find(makeColourBar("Correct", value, c.colour)), std::string::npos)
        << c.percent;
    EXPECT_NE(table.find(makeColourBar("Score", "-5", 3)), std::string::npos);
    EXPECT_NE(table.find(makeColourBar("Incorrect", "6", 0)), std::string::npos);
  }
}

TEST(PageFragments, ScoreTablePlaceholdersAreFilledFromTheScoreAsItStands) {
  RecordingScoreKeeper keeper;
  // The XML declaration also opens with "<?", and filling must leave it as it is.
  const std::string head = "<?xml version='1.0' encoding='utf-8' ?><p>";
  // Both placeholders are made once, before any answer is counted. A score captured here instead
  // of at filling would show up as a mismatch in the rounds below.
  const std::string good = scoreTablePlaceholder(true, 7);
  const std::string bad = scoreTablePlaceholder(false, -1);
  struct Case {
    std::string page;
    std::string filled;  // "{good}" and "{bad}" stand for the tables as they are now
  };
  const Case cases[] = {
      {head + good + "</p>", head + "{good}</p>"},
      {bad + "a" + good, "{bad}a{good}"},
      {good + good, "{good}{good}"},
      // Nothing that scoreTablePlaceholder could have written is touched.
      {"<?score-table 2 7?>", "<?score-table 2 7?>"},
      {"<?score-table 1 ?><?score-table 1 7x?>", "<?score-table 1 ?><?score-table 1 7x?>"},
      {"<?score-table 1 7", "<?score-table 1 7"},
      {"", ""},
  };
  // The same pages filled after one wrong answer and again after a second.
  for (int round = 0; round < 2; ++round) {
    keeper.AddScore(false);
    const std::string counted = "(0&#160;of&#160;" + std::to_string(keeper.answers) + ")";
    // The expected pages below are built with makeScoreTable itself, so this check is what proves
    // that the table follows the keeper's new count.
    EXPECT_NE(makeScoreTable(true, 7).find(counted), std::string::npos);
    for (const Case& c : cases) {
      // A case without {good} or {bad} passes through unchanged, so its expected page is the input
      // itself.
      const std::string filled =
          replace_substring(replace_substring(c.filled, "{good}", makeScoreTable(true, 7)),
                            "{bad}", makeScoreTable(false, -1));
      EXPECT_EQ(utf8(fillScoreTables(wxString::FromUTF8(c.page))), filled) << c.page;
    }
  }
}

TEST(PageFragments, SplitAtMarkers) {
  struct Case {
    std::string text;
    std::list<std::string> pieces;
  };
  // Markers are pieces of their own, and no empty piece appears between neighbours: ">>x" gives
  // two markers and "x". Only an empty text gives one empty piece. A marker left open is cut like
  // any other.
  const Case cases[] = {
      {"plain", {"plain"}},
      {"", {""}},
      {"a<lemmaimg amo>b", {"a", "<lemmaimg ", "amo", ">", "b"}},
      {"<lemmaimg amo>", {"<lemmaimg ", "amo", ">"}},
      {">>x", {">", ">", "x"}},
      {"x <lemmaimg a", {"x ", "<lemmaimg ", "a"}},
  };
  for (const Case& c : cases) {
    std::list<std::string> pieces;
    splitAtMarkers(c.text, {"<lemmaimg ", ">"}, pieces);
    EXPECT_EQ(pieces, c.pieces) << c.text;
  }
  std::list<std::string> pieces;
  // After "ab" is taken at 0 the scan goes on at 2, so the "b" at 1 is never matched. The empty
  // marker yields no piece.
  splitAtMarkers("abcab", {"ab", "b", ""}, pieces);  // "ab" sorts first and wins at 0 and 3
  EXPECT_EQ(pieces, (std::list<std::string>{"ab", "c", "ab"}));
}

// In a piece that is not UTF-8 each byte out of place becomes U+FFFD, and only it.
TEST(PageFragments, ABadByteOfAPieceBecomesAReplacementCharacter) {
  const std::string r = "\xef\xbf\xbd";
  // Forms the toolkit's converter would let through (a surrogate, overlong forms, a
  // code point above U+10FFFF) among them.
  const struct {
    // A literal such as "a\x80" "b" is written in two parts because the b would otherwise be read
    // as another hex digit of the escape.
    std::string piece;
    std::string valid;
  } cases[] = {
      {"\xff", r},
      {"\xc3", r},
      {"a\x80" "b", "a" + r + "b"},
      {"to l\xffove", "to l" + r + "ove"},
      {"\xc3\xa9\xc3", "\xc3\xa9" + r},
      {"\xed\xa0\x80", r + r + r},
      {"\xc0\x80", r + r},
      {"\xe0\x80\x80", r + r + r},
      {"\xf4\x90\x80\x80", r + r + r + r},
      {"\xf8\x88\x80\x80\x80", r + r + r + r + r},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(isValidUtf8(c.piece)) << c.piece;
    EXPECT_EQ(withValidUtf8(c.piece), c.valid) << c.piece;
    EXPECT_TRUE(isValidUtf8(c.valid)) << c.piece;
  }
  QuizPageText page;
  // append keeps markup as it is, while appendText also escapes it: "\xc3<" becomes U+FFFD
  // followed by &lt;.
  page.append("<p>").append("\xff").append("ok").appendText("\xc3<").appendText("\xc3\xa9");
  // These are U+10FFFF and U+D7FF, the last code points before the ranges refused above as F4 90
  // 80 80 and ED A0 80, so they must come through whole.
  page.append("\xf4\x8f\xbf\xbf\xed\x9f\xbf").append("</p>");
  EXPECT_EQ(utf8(page.text()),
            "<p>" + r + "ok" + r + "&lt;\xc3\xa9\xf4\x8f\xbf\xbf\xed\x9f\xbf</p>");
}

// The characters of a text as withValidUtf8 and the word renderer's shaper read it:
// HarfBuzz's buffer holds one code point for each, a byte of no well-formed
// sequence included.
TEST(PageFragments, CharactersAreCountedAsTheShaperReadsThem) {
  // A sequence cut short counts once for each of its bytes, not once as a whole: E2 82 is 2, and
  // E1 80 before an A makes 3.
  const struct {
    std::string text;
    size_t characters;
  } cases[] = {
      {"", 0},           {"amo", 3},           {"laud\xc4\x81re", 7},  {"\xf0\x9f\x98\x80", 1},
      {"\xc3", 1},       {"\xc3" "a", 2},       {"\xe2\x82", 2},       {"\xe1\x80" "A", 3},
      {"\xed\xa0\x80", 3}, {"\xc0\x80", 2},       {"\xe0\x80\x80", 3},   {"\xf4\x90\x80\x80", 4},
      {"\xff\xfe", 2},    {"\xf8\x88\x80\x80\x80", 5}, {"a" + std::string(5, '\x80'), 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(countUtf8Characters(c.text), c.characters) << c.text;
    hb_buffer_t* buffer = hb_buffer_create();
    const int length = static_cast<int>(c.text.size());
    // Offset 0 and the full length make the whole text the item, so nothing is treated as mere
    // context and left out of the buffer.
    hb_buffer_add_utf8(buffer, c.text.data(), length, 0, length);
    EXPECT_EQ(hb_buffer_get_length(buffer), c.characters) << c.text;
    hb_buffer_destroy(buffer);
  }
  // Counting stops one past the limit.
  EXPECT_EQ(countUtf8Characters("amamus", 2), 3u);
  EXPECT_EQ(countUtf8Characters("a" + std::string(100, '\x80'), 2), 3u);
  // A result above the limit means that the text is too long: 3 is over a limit of 2, but here it
  // is an exact fit.
  EXPECT_EQ(countUtf8Characters("amo", 3), 3u);
}

class LemmaMarkupTest : public ContentTest {};

TEST_F(LemmaMarkupTest, PicturesInContentAndTextInAttributes) {
  struct Case {
    const char* text;
    const char* content;
    const char* attribute;
  };
  // The picture's descent is the small one of getDescent for latin. A name that is no lemma still
  // gets a picture, that of 10000, so "nemo" and "amo" differ only as attribute text. A marker
  // without its ">" is dropped with all that follows it. The name runs to the first ">", so "<b"
  // is a name and is escaped.
  const Case cases[] = {
      {"no markup", "no markup", "no markup"},
      {"a > b & c", "a &gt; b &amp; c", "a &gt; b &amp; c"},
      {"<lemmaimg amo>", "<img src=\"imgfs:latin/10000/small\" descent=\"8\"/>", "amo"},
      {"Forms of <lemmaimg rosa> & <lemmaimg bonus>!",
       "Forms of <img src=\"imgfs:latin/10001/small\" descent=\"8\"/> &amp; "
       "<img src=\"imgfs:latin/10002/small\" descent=\"8\"/>!",
       "Forms of rosa &amp; bonus!"},
      {"<lemmaimg nemo>", "<img src=\"imgfs:latin/10000/small\" descent=\"8\"/>", "nemo"},
      {"<lemmaimg a\"b>", "<img src=\"imgfs:latin/10000/small\" descent=\"8\"/>", "a&quot;b"},
      {"before <lemmaimg amo", "before ", "before "},
      {"<lemmaimg <b>", "<img src=\"imgfs:latin/10000/small\" descent=\"8\"/>", "&lt;b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(expandLemmaImages("latin", c.text), c.content) << c.text;
    EXPECT_EQ(lemmaMarkupAsText(c.text), c.attribute) << c.text;
  }
}

}  // namespace
