// SiftRegex on PCRE2's 8-bit library: one compiled pattern, its match data and a
// match context that carries the limits.
#include "sift_regex.h"

// The macro must be defined before pcre2.h is included: it maps the unsuffixed names, such as
// pcre2_compile and pcre2_code, to the 8-bit library, whose types the class header declares as
// pcre2_real_code_8 and its siblings.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <new>

#include "stratos/common/stratos_exception.h"

std::unique_ptr<SiftRegex> SiftRegex::compile(const std::string& pattern, std::string& message,
                                              size_t& offset) {
  int error_code = 0;
  PCRE2_SIZE error_offset = 0;
  // The length is passed explicitly, so a zero byte inside the pattern does not end it. On success
  // message and offset keep the caller's values.
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), 0,
                                   &error_code, &error_offset, nullptr);
  if (code == nullptr) {
    PCRE2_UCHAR buffer[256];
    // A negative length means PCRE2 gave no complete text, either because it does not know the
    // code or because the buffer is too small. The number is reported then.
    const int length = pcre2_get_error_message(error_code, buffer, sizeof buffer);
    message = length < 0
                  ? "unknown error " + std::to_string(error_code)
                  : std::string(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
    offset = error_offset;
    return nullptr;
  }
  // The match data holds one pair of offsets per capturing group and one for the
  // whole match.
  pcre2_match_data* match_data = pcre2_match_data_create_from_pattern(code, nullptr);
  pcre2_match_context* match_context = pcre2_match_context_create(nullptr);
  // Either allocation may have failed alone. PCRE2's free functions accept null, so all three can
  // be released without asking which one it was.
  if (match_data == nullptr || match_context == nullptr) {
    pcre2_match_context_free(match_context);
    pcre2_match_data_free(match_data);
    pcre2_code_free(code);
    throw std::bad_alloc();
  }
  pcre2_set_match_limit(match_context, kMatchLimit);
  pcre2_set_depth_limit(match_context, kDepthLimit);
  // The constructor is private, so std::make_unique could not call it. From here the object's
  // destructor frees the three PCRE2 blocks.
  return std::unique_ptr<SiftRegex>(new SiftRegex(pattern, code, match_data, match_context));
}

SiftRegex::SiftRegex(const std::string& pattern, pcre2_real_code_8* code,
                     pcre2_real_match_data_8* match_data,
                     pcre2_real_match_context_8* match_context)
    : m_pattern(pattern), m_code(code), m_match_data(match_data), m_match_context(match_context) {}

SiftRegex::~SiftRegex() {
  pcre2_match_context_free(m_match_context);
  pcre2_match_data_free(m_match_data);
  pcre2_code_free(m_code);
}

bool SiftRegex::matches(const std::string& subject) {
  const int rc = pcre2_match(m_code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(),
                             0, 0, m_match_data, m_match_context);
  // A match returns one more than the highest group that was set, so a pattern without groups
  // gives 1.
  if (rc >= 0) {
    return true;
  }
  if (rc == PCRE2_ERROR_NOMATCH) {
    return false;
  }
  if (rc == PCRE2_ERROR_NOMEMORY) {
    throw std::bad_alloc();
  }
  // Neither a match nor none: counting it as either would give a wrong answer.
  PCRE2_UCHAR buffer[256];
  const int length = pcre2_get_error_message(rc, buffer, sizeof buffer);
  const std::string reason =
      length < 0 ? "error " + std::to_string(rc)
                 : std::string(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
  throw StatementFailure("The regular expression \"" + m_pattern +
                         "\" could not be matched against a value: " + reason + ".\n");
}

// The pattern (a)(b) has two groups, hence three offset pairs with the whole match, and the result
// is 9.
int32_t SiftRegex::getMatchVectorLength() const {
  return 3 * static_cast<int32_t>(pcre2_get_ovector_count(m_match_data));
}
