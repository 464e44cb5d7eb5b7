// A regular expression compiled with PCRE2's 8-bit library in UTF mode, as the quiz
// engine compiles its own, for benchmark floors that match by hand. A text known
// to be UTF-8 (checked with isUtf8 when it was read) is matched without PCRE2's
// own check of it.
#ifndef PCRE_PATTERN_H_
#define PCRE_PATTERN_H_

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdint>
#include <stdexcept>
#include <string>

class PcrePattern {
 public:
  // The start and end of the text are not taken as the start or end of a line.
  static constexpr uint32_t kNotLineEnds = PCRE2_NOTBOL | PCRE2_NOTEOL;

  // Throws std::runtime_error when text does not compile.
  explicit PcrePattern(const std::string& text) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    m_code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), PCRE2_UTF,
                           &error, &offset, nullptr);
    if (m_code == nullptr) throw std::runtime_error("the expression does not compile: " + text);
    m_data = pcre2_match_data_create_from_pattern(m_code, nullptr);
    if (m_data == nullptr) {
      pcre2_code_free(m_code);
      throw std::runtime_error("no match data for: " + text);
    }
  }
  ~PcrePattern() {
    pcre2_match_data_free(m_data);
    pcre2_code_free(m_code);
  }
  PcrePattern(const PcrePattern&) = delete;
  PcrePattern& operator=(const PcrePattern&) = delete;

  // Whether the expression matches somewhere in text, which PCRE2 checks to be UTF-8
  // (a text that is not matches nothing).
  bool matches(const std::string& text, uint32_t options = 0) const {
    return pcre2_match(m_code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, options,
                       m_data, nullptr) >= 0;
  }
  // The same for a text known to be UTF-8.
  bool matchesUtf8(const std::string& text, uint32_t options = 0) const {
    return matches(text, options | PCRE2_NO_UTF_CHECK);
  }

  // Whether text is UTF-8 as PCRE2 takes it.
  static bool isUtf8(const std::string& text) {
    static const PcrePattern anything("");
    const int rc = pcre2_match(anything.m_code, reinterpret_cast<PCRE2_SPTR>(text.data()),
                               text.size(), 0, 0, anything.m_data, nullptr);
    return rc >= 0;
  }

 private:
  pcre2_code* m_code = nullptr;
  pcre2_match_data* m_data = nullptr;
};

#endif  // PCRE_PATTERN_H_
