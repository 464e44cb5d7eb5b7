// SiftRegex: the regular expression of a ~ or !~ feature comparison, compiled once
// with PCRE2 when the query is weeded and matched against feature values while the
// query runs. Patterns come from query text, so a match runs under a match limit
// and a depth limit: a pattern that backtracks without end stops at a limit, which
// tells neither match nor no match and so fails the statement.
#ifndef SIFT_REGEX_H_
#define SIFT_REGEX_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;
struct pcre2_real_match_context_8;

class SiftRegex {
 public:
  // The number of times one match may enter PCRE2's matcher (a tenth of PCRE2's
  // own default), and how deeply its backtracking may nest.
  static constexpr uint32_t kMatchLimit = 1000000;
  static constexpr uint32_t kDepthLimit = 10000;

  // Compiles pattern with no options and the default character tables. On failure
  // returns null, with PCRE2's message and the offset in the pattern where it stopped.
  static std::unique_ptr<SiftRegex> compile(const std::string& pattern, std::string& message,
                                            size_t& offset);
  ~SiftRegex();
  SiftRegex(const SiftRegex&) = delete;
  SiftRegex& operator=(const SiftRegex&) = delete;

  // Whether the pattern matches somewhere in subject. A limit reached (or another
  // failure of the matcher) throws StatementFailure with a text naming the pattern;
  // a matcher out of memory throws std::bad_alloc. Uses the regex's own match data.
  bool matches(const std::string& subject);

  // 3 times (the pattern's capturing groups + 1): the size, in integers, of the
  // match vector that the match data holds.
  int32_t getMatchVectorLength() const;

 private:
  SiftRegex(const std::string& pattern, pcre2_real_code_8* code,
            pcre2_real_match_data_8* match_data, pcre2_real_match_context_8* match_context);

  std::string m_pattern;
  pcre2_real_code_8* m_code;                    // owned
  pcre2_real_match_data_8* m_match_data;        // owned
  pcre2_real_match_context_8* m_match_context;  // owned
};

#endif  // SIFT_REGEX_H_
