// SiftScanner: turns the text of one Sift statement into the terminals of the Sift
// grammar, one at a time, each with a token record for the parser's actions; and
// siftQuoteString (sift_quote.h), which writes any text as a literal that the scanner
// reads back.
#ifndef SIFT_SCANNER_H_
#define SIFT_SCANNER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stratos/common/stratos_types.h"
#include "stratos/language/sift_quote.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query_clauses.h"
#include "stratos/storage/token.h"

// The terminals of the Sift grammar: the grammar's name, the number and the written
// form that becomes the token's tag (null for the four classes whose tag marks the
// kind). The grammar declares its terminals in this order, which gives them these
// numbers. Terminals 120 and 121 are also written "=<" and ">=".
#define SIFT_TERMINALS(X)                                                                          \
  X(GO, 1, "go") X(CREATE, 2, "create") X(DATABASE, 3, "database") X(IDENTIFIER, 4, nullptr)       \
  X(STRING, 5, nullptr) X(INITIALIZE, 6, "initialize") X(USE, 7, "use") X(WITH, 8, "with")         \
  X(KEY, 9, "key") X(USING, 10, "using") X(ENCODING, 11, "encoding") X(DROP, 12, "drop")           \
  X(VACUUM, 13, "vacuum") X(ANALYZE, 14, "analyze") X(INDEXES, 15, "indexes") X(ON, 16, "on")      \
  X(OBJECT, 17, "object") X(OPEN_SQUARE_BRACKET, 18, "[") X(CLOSE_SQUARE_BRACKET, 19, "]")         \
  X(TYPE, 20, "type") X(TYPES, 21, "types") X(BEGIN, 22, "begin")                                  \
  X(TRANSACTION, 23, "transaction") X(COMMIT, 24, "commit") X(ABORT, 25, "abort")                  \
  X(MULTIPLE, 26, "multiple") X(RANGE, 27, "range") X(OBJECTS, 28, "objects")                      \
  X(SINGLE, 29, "single") X(MONAD, 30, "monad") X(HAVING, 31, "having") X(UNIQUE, 32, "unique")    \
  X(FIRST, 33, "first") X(MONADS, 34, "monads") X(AND, 35, "and") X(LAST, 36, "last")              \
  X(WITHOUT, 37, "without") X(COLON, 38, ":") X(SEMICOLON, 39, ";") X(LIST, 40, "list")            \
  X(OF, 41, "of") X(KW_INTEGER, 42, "integer") X(KW_STRING, 43, "string") X(ASCII, 44, "ascii")    \
  X(ID_D, 45, "id_d") X(SET, 46, "set") X(INDEX, 47, "index") X(IF, 48, "if") X(NOT, 49, "not")    \
  X(EXISTS, 50, "exists") X(FROM, 51, "from") X(OPEN_BRACKET, 52, "(") X(INTEGER, 53, nullptr)     \
  X(CLOSE_BRACKET, 54, ")") X(DEFAULT, 55, "default") X(COMPUTED, 56, "computed")                  \
  X(UPDATE, 57, "update") X(REMOVE, 58, "remove") X(ADD, 59, "add") X(INSERT, 60, "insert")        \
  X(DELETE, 61, "delete") X(GET, 62, "get") X(CALCULATION, 63, "calculation")                      \
  X(UNION, 64, "union") X(DIFFERENCE, 65, "difference") X(INTERSECT, 66, "intersect")              \
  X(SELECT, 67, "select") X(SETS, 68, "sets") X(ALL, 69, "all") X(REPLACE, 70, "replace")          \
  X(COMMA, 71, ",") X(EQUALS, 72, "=") X(OPEN_BRACE, 73, "{") X(CLOSE_BRACE, 74, "}")              \
  X(ENUMERATION, 75, "enumeration") X(ENUM, 76, "enum") X(DASH, 77, "-") X(NIL, 78, "nil")         \
  X(SEGMENT, 79, "segment") X(IN, 80, "in") X(FOCUS, 81, "focus") X(MAX, 82, "max")                \
  X(MAX_M, 83, "max_m") X(FEATURE, 84, "feature") X(RETURNING, 85, "returning")                    \
  X(FULL, 86, "full") X(SHEAF, 87, "sheaf") X(FLAT, 88, "flat") X(WHERE, 89, "where")              \
  X(AT, 90, "at") X(AGGREGATE, 91, "aggregate") X(FEATURES, 92, "features") X(MIN, 93, "min")      \
  X(SUM, 94, "sum") X(COUNT, 95, "count") X(STAR, 96, "*") X(ENUMERATIONS, 97, "enumerations")     \
  X(CONSTANTS, 98, "constants") X(MIN_M, 99, "min_m") X(COLON_EQUALS, 100, ":=")                   \
  X(ID_DS, 101, "id_ds") X(BY, 102, "by") X(QUIT, 103, "quit") X(EXCLAMATION, 104, "!")            \
  X(OR, 105, "or") X(NOTEXIST, 106, "notexist") X(NOTEXISTS, 107, "notexists") X(AS, 108, "as")    \
  X(MARK, 109, nullptr) X(NORETRIEVE, 110, "noretrieve") X(RETRIEVE, 111, "retrieve")              \
  X(PART_OF, 112, "part_of") X(STARTS_IN, 113, "starts_in") X(OVERLAP, 114, "overlap")             \
  X(UNIVERSE, 115, "universe") X(SUBSTRATE, 116, "substrate") X(LESS_THAN, 117, "<")               \
  X(GREATER_THAN, 118, ">") X(NOT_EQUAL, 119, "<>") X(LESS_THAN_OR_EQUAL, 120, "<=")               \
  X(GREATER_THAN_OR_EQUAL, 121, "=>") X(TILDE, 122, "~") X(NOT_TILDE, 123, "!~")                   \
  X(HAS, 124, "has") X(DOT, 125, ".") X(UNORDEREDGROUP, 126, "unorderedgroup")                     \
  X(GAP_OPTIONAL, 127, "gap?") X(GAP, 128, "gap") X(DOTDOT, 129, "..") X(BETWEEN, 130, "between")

enum eSiftTerminal : int32_t {
  kSiftEnd = 0,  // the end of the statement text
#define SIFT_TERMINAL_ENUM(name, number, text) kSift_##name = number,
  SIFT_TERMINALS(SIFT_TERMINAL_ENUM)
#undef SIFT_TERMINAL_ENUM
  // A byte that starts no terminal. No rule uses it, so the parser reports it as a
  // syntax error wherever it stands.
  kSiftCharacter = 131
};

// One object of CREATE OBJECTS as most are written: "CREATE OBJECT FROM MONADS =
// {m}", perhaps "WITH ID_D = n", then "[", assignments "name := value;" and "]",
// where the set is one monad and each value a number, a string without escapes or
// an identifier. Texts are slices of the scanner's text, as written.
struct SiftPlainObject {
  enum eValue : int32_t { kNumber, kString, kIdentifier };
  struct Assignment {
    const char* name;  // null for the keyword MONADS
    size_t name_length;
    eValue kind;
    const char* text;  // kString, kIdentifier
    size_t length;
    int32_t number;  // kNumber
  };
  monad_m monad;
  id_d id;  // NIL when none was written
  std::vector<Assignment> assignments;
};

// Made for each statement and freed after its parse: its memory comes from the
// slab pool (PooledNode), not the heap.
class SiftScanner : public SiftScannerBase, public PooledNode {
 public:
  // REQUIRES: text stays alive and unchanged while the scanner is used; it is read
  // in place, not copied.
  explicit SiftScanner(const std::string& text);
  explicit SiftScanner(std::string&& text) = delete;  // would outlive its text
  ~SiftScanner() override;
  SiftScanner(const SiftScanner&) = delete;
  SiftScanner& operator=(const SiftScanner&) = delete;

  // Reads the next terminal into token (an empty record) and returns its number;
  // kSiftEnd at the end of the text, at a NUL byte outside a literal, and inside a
  // literal that the text does not close (its text so far stays in the record).
  int32_t scan(Token* token);

  // Reads a plain object from the reading position on into object, when its
  // terminals are exactly those that scan would read there, each a number within
  // what the object's rules take; otherwise reads nothing and answers false.
  bool scanPlainObject(SiftPlainObject* object);

  // The token pump's entry: scans with the environment's current scanner.
  // REQUIRES: env->m_pScanner is a SiftScanner.
  static int32_t yylex(Token* token, SiftExecEnv* env);

  // The reading position: the offset in the text of the byte after the last
  // terminal scanned.
  size_t offset() const { return static_cast<size_t>(m_cursor - m_start); }

 private:
  // The rules that read a terminal of more than one byte, from its first byte at p
  // on; each leaves the cursor after what it read.
  int32_t scanWord(Token* token, const char* p);
  int32_t scanInteger(Token* token, const char* p);
  int32_t scanMark(Token* token, const char* p);
  int32_t scanDoubleQuoted(Token* token, const char* p);
  int32_t scanSingleQuoted(Token* token, const char* p);
  // Reads the value of a plain object's assignment at p, after blanks, and moves p
  // after it; or answers false.
  bool readPlainValue(const char*& p, SiftPlainObject::Assignment* value) const;
  // Sets the tag and puts the cursor length bytes after p.
  int32_t punctuation(Token* token, const char* p, int32_t terminal, const char* tag,
                      int32_t length);

  const char* m_start;
  const char* m_end;  // the text's terminating NUL byte
  const char* m_cursor;
};

#endif  // SIFT_SCANNER_H_
