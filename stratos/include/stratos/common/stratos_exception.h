// The exception family of the Stratos library.
//
// Expected failures are reported by boolean results; these exceptions mark broken
// invariants. Every thrown text has the form "Class:source:line:message", built by
// STRATOS_THROW; the classes with a fixed text use it without that prefix.
#ifndef STRATOS_EXCEPTION_H_
#define STRATOS_EXCEPTION_H_

#include <string>

class StratosException {
 public:
  explicit StratosException(const std::string& message) : m_message(message) {}
  virtual ~StratosException();

  // A copy of the message.
  std::string what() const { return m_message; }

 private:
  std::string m_message;
};

class BadMonadsException : public StratosException {
 public:
  explicit BadMonadsException(const std::string& message) : StratosException(message) {}
};

class StrataDBException : public StratosException {
 public:
  explicit StrataDBException(const std::string& message) : StratosException(message) {}
};

class StrataDBDBError : public StrataDBException {
 public:
  StrataDBDBError() : StrataDBException("A StrataDBDBError occurred.") {}
  explicit StrataDBDBError(const std::string& message) : StrataDBException(message) {}
};

class StrataNULLValueException : public StratosException {
 public:
  StrataNULLValueException()
      : StratosException(
            "A StrataNULLValueException occurred: A NULL value was received from the backend.") {}
};

// An expected failure of one statement found while it runs, deep inside the engine
// (a regular expression that reached its matcher's limit): the pipeline reports the
// text, which names what failed, as the statement's error, and the next statement
// runs.
class StatementFailure : public StratosException {
 public:
  explicit StatementFailure(const std::string& message) : StratosException(message) {}
};

class TableException : public StratosException {
 public:
  explicit TableException(const std::string& message) : StratosException(message) {}
};

class TableRowException : public TableException {
 public:
  explicit TableRowException(const std::string& message) : TableException(message) {}
};

class TableColumnException : public TableException {
 public:
  TableColumnException() : TableException("A Table column exception occurred.") {}
};

// "Class:source:line:message".
std::string exceptionText(const char* class_name, const char* source, int line,
                          const std::string& message);

// Throws Class with the text form above; source is the bare source name ("monads").
#define STRATOS_THROW(Class, source, message) \
  throw Class(exceptionText(#Class, source, __LINE__, message))

// The same with a fixed line number, where the line is part of a documented text.
#define STRATOS_THROW_AT(Class, source, line, message) \
  throw Class(exceptionText(#Class, source, line, message))

#endif  // STRATOS_EXCEPTION_H_
