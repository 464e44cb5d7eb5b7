// QuizRegex over the toolkit's regular expressions (wxRegEx).
#include "quiz/quiz_regex.h"

#include <wx/log.h>
#include <wx/regex.h>
#include <wx/string.h>

namespace {

// The subject as the toolkit's wide characters. Content texts are mostly ASCII:
// those are widened byte by byte into one reused buffer, without the converter.
const wxChar* widen(const std::string& text, size_t& length, wxString& fallback) {
  thread_local std::wstring buffer;
  bool ascii = true;
  for (unsigned char c : text) {
    if (c >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii) {
    buffer.assign(text.begin(), text.end());
    length = buffer.size();
    return buffer.c_str();
  }
  // The strict converter gives an empty text for bytes that are not UTF-8.
  fallback = wxString::FromUTF8(text.data(), text.size());
  length = fallback.length();
  return fallback.wc_str();
}

}  // namespace

QuizRegex::QuizRegex() = default;

QuizRegex::QuizRegex(const std::string& pattern) { compile(pattern); }

QuizRegex::~QuizRegex() = default;
QuizRegex::QuizRegex(QuizRegex&& other) noexcept = default;
QuizRegex& QuizRegex::operator=(QuizRegex&& other) noexcept = default;

bool QuizRegex::compile(const std::string& pattern) {
  m_regex.reset();
  if (pattern.empty()) {
    return false;
  }
  wxString wide = wxString::FromUTF8(pattern.data(), pattern.size());
  if (wide.empty()) {
    return false;  // not UTF-8
  }
  auto regex = std::make_unique<wxRegEx>();
  bool ok;
  {
    wxLogNull quiet;  // the toolkit would log a compile error (a dialog in the program)
    ok = regex->Compile(wide, wxRE_EXTENDED);
  }
  if (ok && regex->IsValid()) {
    m_regex = std::move(regex);
  }
  return m_regex != nullptr;
}

bool QuizRegex::isValid() const { return m_regex != nullptr; }

bool QuizRegex::matches(const std::string& text, int flags) const {
  if (m_regex == nullptr) {
    return false;
  }
  int toolkit_flags = (flags & kMatchNotLineEnds) != 0 ? wxRE_NOTBOL | wxRE_NOTEOL : 0;
  size_t length = 0;
  wxString fallback;
  const wxChar* wide = widen(text, length, fallback);
  wxLogNull quiet;
  return m_regex->Matches(wide, toolkit_flags, length);
}
