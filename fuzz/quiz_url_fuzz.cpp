// Fuzz target of the quiz URL handler: any bytes, taken as a "quiz://" URL.
//
// Besides what the sanitizers catch, it checks that percent coding round-trips and
// encodes only into its own alphabet, and that the page of any URL is valid UTF-8
// and a well-formed XML document (expat). No content is loaded, so every lookup
// fails and its text reaches the exception page: outside text of every kind then
// passes through the failure pages and the pages that need no content.
#include <expat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "quiz/page_fragments.h"
#include "quiz/quiz_url.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

bool wellFormed(const std::string& page) {
  XML_Parser parser = XML_ParserCreate(nullptr);
  const bool ok = XML_Parse(parser, page.data(), static_cast<int>(page.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  const std::string encoded = percentEncode(text);
  for (char c : encoded) require(c == '%' || (c >= '0' && c <= '~'));
  require(percentDecode(encoded) == text);

  const QuizRequest request = parseQuizUrl(text);
  require(request.action.find('/') == std::string::npos);
  (void)getUrlAnchor(text);

  for (const std::string& url : {text, "quiz://latin/" + text}) {
    const std::string page = handleQuizUrl(url).utf8_string();
    require(isValidUtf8(page));
    require(wellFormed(page));
  }
  return 0;
}
