// The text form shared by every exception the library throws.
#include "stratos/common/stratos_exception.h"

#include "stratos/storage/string_func.h"

StratosException::~StratosException() = default;

std::string exceptionText(const char* class_name, const char* source, int line,
                          const std::string& message) {
  std::string text(class_name);
  text += ':';
  text += source;
  text += ':';
  text += long2string(line);
  text += ':';
  text += message;
  return text;
}
