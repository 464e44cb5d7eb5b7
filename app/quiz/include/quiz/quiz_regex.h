// QuizRegex: the quiz engine's one way to use regular expressions, over PCRE2 (the
// engine behind the toolkit's expressions) in extended syntax, case-sensitive, with
// no anchors added. Texts are UTF-8. A pattern that does not compile is silent
// (nothing is logged or shown) and matches nothing; the empty pattern counts as not
// compiling, since an empty answer is a wrong one. Every match runs under a match
// limit and a depth limit: an expression that backtracks without end stops there
// with TagsException instead of keeping the page busy.
#ifndef QUIZ_REGEX_H_
#define QUIZ_REGEX_H_

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class QuizRegex {
 public:
  // Matching flags.
  enum eMatchFlags : int {
    kMatchDefault = 0,
    // The start and the end of the text are not taken as the start or end of a line.
    kMatchNotLineEnds = 1,
    // The text is known to be UTF-8 (the image list index's texts are checked once,
    // when it is built) and is not checked again.
    kMatchUtf8Text = 2,
  };

  // The most times one match may enter the matcher, and how deeply its
  // backtracking may nest.
  static constexpr uint32_t kMatchLimit = 1000000;
  static constexpr uint32_t kDepthLimit = 10000;
  // The text of the TagsException thrown when a match reaches a limit.
  static const char kLimitMessage[];

  QuizRegex();
  // Compiles pattern; see isValid.
  explicit QuizRegex(const std::string& pattern);
  ~QuizRegex();
  QuizRegex(QuizRegex&& other) noexcept;
  QuizRegex& operator=(QuizRegex&& other) noexcept;
  QuizRegex(const QuizRegex&) = delete;
  QuizRegex& operator=(const QuizRegex&) = delete;

  // Compiles pattern in place of what was compiled before; false (silently) when it
  // does not compile.
  bool compile(const std::string& pattern);
  bool isValid() const;

  // Whether the expression matches somewhere in text; false when it did not compile.
  // A text that is not UTF-8 is searched as the empty text. Throws TagsException when
  // the match reaches a limit.
  bool matches(const std::string& text, int flags = kMatchDefault) const;

  // Whether text is UTF-8 as the matcher reads it: shortest forms only, no
  // surrogates, nothing above U+10FFFF.
  static bool isUtf8(const std::string& text);

 private:
  struct Compiled;
  std::unique_ptr<Compiled> m_regex;  // null unless compiled
};

// The expression that matches the whole of a text where expression matches it:
// every alternative of expression anchored at both ends ("^(?:A|B)$"; "^A|B$" would
// anchor A at the start only and B at the end only).
inline std::string wholeTextExpression(const std::string& expression) {
  return "^(?:" + expression + ")$";
}

// A compiled expression that remembers its answer for each text it was asked
// about: one pass over the forms asks about the same tag and name texts many times.
class RememberingRegex {
 public:
  explicit RememberingRegex(const std::string& pattern, int flags = QuizRegex::kMatchDefault)
      : m_regex(pattern), m_flags(flags) {}

  bool matches(const std::string& text) {
    auto found = m_answers.find(text);
    if (found != m_answers.end()) {
      return found->second;
    }
    bool answer = m_regex.matches(text, m_flags);
    m_answers.emplace(text, answer);
    return answer;
  }

 private:
  QuizRegex m_regex;
  int m_flags;
  std::unordered_map<std::string, bool> m_answers;
};

#endif  // QUIZ_REGEX_H_
