// Whether a text is a well-formed XML document, by expat (strict: one root, closed
// elements, quoted attributes, known entities, valid UTF-8 and XML characters).
#ifndef XML_CHECKING_H_
#define XML_CHECKING_H_

#include <expat.h>

#include <string>

// "" for a well-formed document; otherwise "line L, column C: " and expat's reason.
inline std::string xmlWellFormedError(const std::string& text) {
  XML_Parser parser = XML_ParserCreate(nullptr);
  std::string error;
  if (XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) != XML_STATUS_OK) {
    error = "line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
            std::to_string(XML_GetCurrentColumnNumber(parser)) + ": " +
            XML_ErrorString(XML_GetErrorCode(parser));
  }
  XML_ParserFree(parser);
  return error;
}

#endif  // XML_CHECKING_H_
