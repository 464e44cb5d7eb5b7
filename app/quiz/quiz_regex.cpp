// QuizRegex on PCRE2's 8-bit library in UTF mode: one compiled pattern, its match
// data and a match context that carries the limits.
#include "quiz/quiz_regex.h"

// Has to come before the include: pcre2.h uses it to map the generic names, such as pcre2_compile,
// to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <new>

#include "quiz/quiz_utils.h"

// Decodes each sequence to its code point and checks the value as well as the byte layout. E2 82
// AC gives 2, then 0x82, then 0x20AC, which is valid. Lead bytes C0, C1 and F5 upwards are refused
// at once, since they could only start overlong forms or values above 0x10FFFF.
bool QuizRegex::isUtf8(const std::string& text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    uint32_t code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
      code = c & 0x1FU;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      code = c & 0x0FU;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      code = c & 0x07U;
    } else {
      return false;
    }
    if (n - i < length) return false;
    for (size_t k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0U) != 0x80U) return false;
      code = (code << 6) | (next & 0x3FU);
    }
    // Refuses overlong forms, values above 0x10FFFF and surrogates: E0 80 80 decodes to 0, below
    // 0x800, and ED A0 80 to 0xD800. Two-byte sequences need no minimum test, because C2 80
    // already gives 0x80.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

struct QuizRegex::Compiled {
  pcre2_code* code = nullptr;
  pcre2_match_data* matchData = nullptr;
  pcre2_match_context* matchContext = nullptr;

  // The PCRE2 free functions accept null, so a partly filled object can be destroyed as well.
  ~Compiled() {
    pcre2_match_context_free(matchContext);
    pcre2_match_data_free(matchData);
    pcre2_code_free(code);
  }
};

const char QuizRegex::kLimitMessage[] =
    "A regular expression needed too many steps to match and was stopped.";

QuizRegex::QuizRegex() = default;

QuizRegex::QuizRegex(const std::string& pattern) { compile(pattern); }

// Defined after Compiled, because destroying what m_regex owns needs the complete type.
QuizRegex::~QuizRegex() = default;
QuizRegex::QuizRegex(QuizRegex&& other) noexcept = default;
QuizRegex& QuizRegex::operator=(QuizRegex&& other) noexcept = default;

// The old expression is dropped first, so after a failure the object is invalid rather than still
// holding the previous pattern. The constructor ignores the result; its callers learn it from
// isValid.
bool QuizRegex::compile(const std::string& pattern) {
  m_regex.reset();
  if (pattern.empty()) {
    return false;
  }
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                   PCRE2_UTF, &errorCode, &errorOffset, nullptr);
  if (code == nullptr) {
    return false;  // a compile error, or a pattern that is not UTF-8
  }
  auto compiled = std::make_unique<Compiled>();
  // Handed to the owner before the other allocations, so the bad_alloc below does not leak the
  // compiled code.
  compiled->code = code;
  compiled->matchData = pcre2_match_data_create_from_pattern(code, nullptr);
  compiled->matchContext = pcre2_match_context_create(nullptr);
  if (compiled->matchData == nullptr || compiled->matchContext == nullptr) {
    throw std::bad_alloc();
  }
  pcre2_set_match_limit(compiled->matchContext, kMatchLimit);
  pcre2_set_depth_limit(compiled->matchContext, kDepthLimit);
  m_regex = std::move(compiled);
  return true;
}

bool QuizRegex::isValid() const { return m_regex != nullptr; }

// Although const, a call writes to the match data held by the object, so one QuizRegex must not be
// matched from two threads at the same time. An invalid expression matches nothing.
bool QuizRegex::matches(const std::string& text, int flags) const {
  if (m_regex == nullptr) {
    return false;
  }
  const uint32_t options = (flags & kMatchNotLineEnds) != 0 ? PCRE2_NOTBOL | PCRE2_NOTEOL : 0;
  static const std::string kNoText;
  // PCRE2_NO_UTF_CHECK requires valid UTF-8, which comes either from isUtf8 or from the caller's
  // promise in kMatchUtf8Text. Text that fails the check is matched as empty text, so an
  // expression that accepts empty text still reports a match.
  const bool utf8 = (flags & kMatchUtf8Text) != 0 || isUtf8(text);
  const std::string& subject = utf8 ? text : kNoText;
  const int rc = pcre2_match(m_regex->code, reinterpret_cast<PCRE2_SPTR>(subject.data()),
                             subject.size(), 0, options | PCRE2_NO_UTF_CHECK,
                             m_regex->matchData, m_regex->matchContext);
  if (rc >= 0) {
    return true;
  }
  if (rc == PCRE2_ERROR_NOMATCH) {
    return false;
  }
  if (rc == PCRE2_ERROR_NOMEMORY) {
    throw std::bad_alloc();
  }
  // A limit reached tells neither a match nor none: either answer would be a guess.
  throw TagsException(kLimitMessage);
}
