// The HTML engine's exceptions. WispQDException reports a page that cannot be read
// (the parser's and the handler's errors); WispException any other broken rule of
// the engine. Both are thrown by value and caught by type.
#ifndef WISP_EXCEPTION_H
#define WISP_EXCEPTION_H

#include <string>
#include <utility>

class WispException {
 public:
  explicit WispException(std::string message) : m_message(std::move(message)) {}
  const std::string& getMessage() const { return m_message; }

 private:
  std::string m_message;
};

class WispQDException : public WispException {
 public:
  using WispException::WispException;
};

#endif  // WISP_EXCEPTION_H
