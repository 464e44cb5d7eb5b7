// The statement splitter: where pieces end, what comments and literals leave in
// them, and that block boundaries of the input change nothing.
#include "stratos/language/sift_gq_scanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "stratos/storage/bigstring.h"

namespace {

typedef std::vector<std::string> Pieces;

std::string takeText(Bigstring* piece) {
  std::unique_ptr<Bigstring> owned(piece);
  return owned->toString();
}

Pieces splitWith(SiftGQScanner& splitter, const std::string& text) {
  Pieces pieces;
  do {
    pieces.push_back(takeText(splitter.scan()));
  } while (!splitter.isAtEnd());
  EXPECT_EQ(takeText(splitter.scan()), "") << "after the end of: " << text;
  EXPECT_TRUE(splitter.isAtEnd());
  return pieces;
}

// Every piece up to the end of the input; afterwards the splitter must hand out
// only empty pieces. A splitter over the text in place must cut the same.
Pieces split(const std::string& text) {
  std::istringstream input(text);
  SiftGQScanner splitter(&input);
  const Pieces pieces = splitWith(splitter, text);
  SiftGQScanner in_place(text);
  EXPECT_EQ(splitWith(in_place, text), pieces) << "in place: " << text.substr(0, 60);
  return pieces;
}

}  // namespace

TEST(SiftGQScanner, CutsAtGoAndAfterQuit) {
  struct Case {
    std::string text;
    Pieces pieces;
  };
  const Case cases[] = {
      {"", {""}},
      {"select all objects go", {"select all objects "}},
      {"SELECT ALL OBJECTS WHERE [db GET json]GO", {"SELECT ALL OBJECTS WHERE [db GET json]"}},
      {"a gO b Go\nc", {"a ", " b ", "\nc"}},
      // Only the word GO ends a piece; a digit does not start a word.
      {"GOTO GO_ON ago GO2 _go go", {"GOTO GO_ON ago GO2 _go "}},
      {"1GO 2", {"1", " 2"}},
      {"a1go _1quit 12go x", {"a1go _1quit 12", " x"}},
      {"quit go select x go", {"quit", " ", " select x "}},
      {"Quit QUIT quit", {"Quit", " QUIT", " quit"}},
      {"QUITTING go", {"QUITTING "}},
      // Comments go, their line feeds stay.
      {"a // go\nb go", {"a \nb "}},
      {"a //go", {"a "}},
      {"a /* go\ngo */ b go", {"a \n b "}},
      {"a /*/ go */ b", {"a  b"}},
      {"a /**/b", {"a b"}},
      {"a /* go", {"a "}},
      {"a / b /go", {"a / b /"}},
      // Literals are copied whole.
      {"\"a go b\" go", {"\"a go b\" "}},
      {"\"say \\\" go\" x go", {"\"say \\\" go\" x "}},
      {"\"\\\\\" go", {"\"\\\\\" "}},
      {"\"\\x2\" go", {"\"\\x2\" "}},
      {"\"\\101\\x41\\q\" go", {"\"\\101\\x41\\q\" "}},
      {"'a\\' go 'go' go", {"'a\\' ", " 'go' "}},
      {"'open go", {"'open go"}},
      {"\"open go", {"\"open go"}},
      {"\"open \\", {"\"open \\"}},
      // Any other byte is copied as it is, a NUL byte as well.
      {std::string("a\0b\xC3\xA9 go", 8), {std::string("a\0b\xC3\xA9 ", 6)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split(c.text), c.pieces) << c.text;
  }
}

// A text ending in GO is at its end after its last statement; one that does not
// still needs one more piece when the stream ends on a full block.
TEST(SiftGQScanner, IsAtEndOnlyWhenEverythingIsConsumed) {
  std::istringstream input("x go y");
  SiftGQScanner splitter(&input);
  EXPECT_FALSE(splitter.isAtEnd());
  EXPECT_EQ(takeText(splitter.scan()), "x ");
  EXPECT_FALSE(splitter.isAtEnd());
  EXPECT_EQ(takeText(splitter.scan()), " y");
  EXPECT_TRUE(splitter.isAtEnd());

  std::string block(16384, ' ');
  block.replace(0, 5, "x go ");
  std::istringstream full(block);
  SiftGQScanner exact(&full);
  EXPECT_EQ(takeText(exact.scan()), "x ");
  EXPECT_EQ(takeText(exact.scan()), block.substr(4));
  EXPECT_TRUE(exact.isAtEnd());
}

// A stream that failed, or was read to its end, before the splitter reads it is at
// its end; only the one that failed counts as failed.
TEST(SiftGQScanner, FailedStreamIsTheEnd) {
  struct Case {
    std::ios::iostate state;
    bool failed;
  };
  const Case cases[] = {
      {std::ios::failbit, true},
      {std::ios::badbit, true},
      {std::ios::badbit | std::ios::eofbit, true},
      {std::ios::eofbit, false},
      {std::ios::eofbit | std::ios::failbit, false},
  };
  for (const Case& c : cases) {
    std::istringstream input("select x go");
    input.setstate(c.state);
    SiftGQScanner splitter(&input);
    EXPECT_EQ(takeText(splitter.scan()), "") << c.state;
    EXPECT_TRUE(splitter.isAtEnd()) << c.state;
    EXPECT_EQ(splitter.inputFailed(), c.failed) << c.state;
    EXPECT_EQ(splitter.bytesRead(), 0) << c.state;
  }
}

// Every snippet is cut as it is alone when blanks in front of it push it across
// the 16384-byte blocks in which the stream is read.
TEST(SiftGQScanner, BlockBoundariesChangeNothing) {
  const std::string snippets[] = {
      "a GO b go",
      "ab QUIT c",
      "word_that_runs_across_a_block go x",
      "GOGO go",
      "ago ago go",
      "xquit a12quit quit",
      "12go a1go x",
      "\"literal \\\" go \\x41\" GO z",
      "'single go' go",
      "/* comment go\n */ c go",
      "// line go\nd go",
      "e / f //",
  };
  for (const std::string& snippet : snippets) {
    Pieces alone = split(snippet);
    for (size_t boundary : {16384u, 32768u}) {
      for (size_t back = 0; back <= 12; ++back) {
        std::string blanks(boundary - back, ' ');
        Pieces expected = alone;
        expected[0] = blanks + expected[0];
        ASSERT_EQ(split(blanks + snippet), expected) << snippet << " at " << boundary - back;
      }
    }
  }
}

// A stream that tells it holds only a few bytes (as one fed from a pipe does) and
// then delivers far more is read through a short first block and whole ones after:
// the pieces are those of the same text read at once.
TEST(SiftGQScanner, StreamThatHoldsMoreThanItTells) {
  class Trickle : public std::streambuf {
   public:
    Trickle(const std::string& text, size_t step) : m_text(text), m_step(step) {
      char* start = const_cast<char*>(m_text.data());
      setg(start, start, start + std::min(step, m_text.size()));
    }

   private:
    int_type underflow() override {
      if (egptr() == m_text.data() + m_text.size()) {
        return traits_type::eof();
      }
      const size_t done = static_cast<size_t>(egptr() - m_text.data());
      char* start = const_cast<char*>(m_text.data());
      setg(start, start + done, start + std::min(done + m_step, m_text.size()));
      return traits_type::to_int_type(*gptr());
    }
    std::string m_text;
    size_t m_step;
  };
  std::string text;
  for (int i = 0; text.size() < 40000; ++i) {
    text += "select \"" + std::string(static_cast<size_t>(i % 90), 'g') + "\" /* go */ x" +
            std::to_string(i) + (i % 3 == 0 ? " GO" : " go ");
  }
  for (size_t step : {1u, 7u, 70u, 20000u}) {
    Trickle buffer(text, step);
    std::istream input(&buffer);
    SiftGQScanner splitter(&input);
    Pieces pieces;
    do {
      pieces.push_back(takeText(splitter.scan()));
    } while (!splitter.isAtEnd());
    EXPECT_EQ(pieces, split(text)) << "delivered " << step << " bytes at a time";
  }
}

TEST(SiftGQScanner, FortyThousandBytesCutAsShortText) {
  // Statements of varying length whose GO words fall on and around the blocks.
  Pieces expected;
  std::string text;
  for (int i = 0; text.size() < 40000; ++i) {
    std::string statement = "\nselect objects where [word form = \"" + std::string(i * 37 % 1500, 'x') +
                            "\" // go\n]" + std::string(i % 7, ' ');
    expected.push_back(statement);
    text += statement + (i % 2 == 0 ? "GO" : "go");
  }
  ASSERT_GE(text.size(), 40000u);
  Pieces pieces = split(text);
  ASSERT_EQ(pieces.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // The comment goes, its line feed stays.
    std::string cut = expected[i];
    size_t comment = cut.find(" // go");
    if (comment != std::string::npos) {
      cut.erase(comment + 1, 5);
    }
    EXPECT_EQ(pieces[i], cut) << "piece " << i;
  }
}

// Literals, comments and words far longer than the read window pass whole.
TEST(SiftGQScanner, MegabyteLiteralCommentAndWord) {
  std::string payload;
  for (int i = 0; payload.size() < (1u << 20); ++i) {
    payload += "go GO \n\\\" '";
    payload += static_cast<char>('a' + i % 26);
  }
  std::string literal = "\"" + payload + "\"";
  EXPECT_EQ(split("select " + literal + " go x"), (Pieces{"select " + literal + " ", " x"}));

  std::string single(1u << 20, 'g');
  single += " go";
  EXPECT_EQ(split("'" + single + "' go"), (Pieces{"'" + single + "' "}));

  std::string comment = "/*" + payload + "*/";
  std::string lines(static_cast<size_t>(std::count(payload.begin(), payload.end(), '\n')), '\n');
  EXPECT_EQ(split("a " + comment + " b go"), (Pieces{"a " + lines + " b "}));

  std::string word(1u << 20, 'o');
  word[0] = 'g';
  EXPECT_EQ(split(word + "go go"), (Pieces{word + "go "}));
}

namespace {

// A stream buffer that hands its text out a few hundred bytes at a time and never
// tells how much is left, as a pipe does.
class TrickleBuffer : public std::streambuf {
 public:
  explicit TrickleBuffer(const std::string& text) : m_text(text) {}

 protected:
  int_type underflow() override {
    if (m_next == m_text.size()) {
      return traits_type::eof();
    }
    const size_t n = std::min<size_t>(300, m_text.size() - m_next);
    char* start = &m_text[m_next];
    setg(start, start, start + n);
    m_next += n;
    return traits_type::to_int_type(*start);
  }
  std::streamsize showmanyc() override { return 0; }

 private:
  std::string m_text;
  size_t m_next = 0;
};

// The pieces as scanInto cuts them, each into a text of its own that must have the
// promised room behind what was appended.
Pieces splitIntoTexts(SiftGQScanner& splitter) {
  Pieces pieces;
  do {
    std::string text;
    splitter.scanInto(text);
    if (!text.empty()) {
      EXPECT_GE(text.capacity(), text.size() + SiftGQScanner::kTextTailRoom);
    }
    pieces.push_back(text);
  } while (!splitter.isAtEnd());
  return pieces;
}

}  // namespace

// Cut into strings, pieces short and long (a long one is given room for the rest
// of the input at once, or doubles where the stream does not tell its length) are
// those cut into Bigstrings, from a stream or from the text in place.
TEST(SiftGQScanner, PiecesIntoTextsAreThoseIntoBigstrings) {
  std::string objects;
  for (int i = 0; objects.size() < (3u << 20); ++i) {
    objects += "CREATE OBJECT FROM MONADS = {" + std::to_string(i) + "} [form := \"f" +
               std::to_string(i) + "\"; /* go */ lemma := 'go';]\n";
  }
  const std::string texts[] = {
      "",
      "select x go   go y",
      "a " + std::string(70000, 'x') + " go b go",
      "CREATE OBJECTS WITH OBJECT TYPE [word]\n" + objects + "GO\nselect x go " + objects,
      std::string(16384 - 2, ' ') + "go" + std::string(100000, ' ') + "// go\n go",
  };
  for (const std::string& text : texts) {
    const Pieces expected = split(text);
    std::istringstream told(text);
    SiftGQScanner from_told(&told);
    EXPECT_EQ(splitIntoTexts(from_told), expected) << text.substr(0, 60);
    TrickleBuffer trickle(text);
    std::istream untold(&trickle);
    SiftGQScanner from_untold(&untold);
    EXPECT_EQ(splitIntoTexts(from_untold), expected) << text.substr(0, 60);
    SiftGQScanner in_place(text);
    EXPECT_EQ(splitIntoTexts(in_place), expected) << text.substr(0, 60);
  }
}
