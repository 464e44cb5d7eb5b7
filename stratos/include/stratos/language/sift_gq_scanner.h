// SiftGQScanner: cuts a Sift text, read from a stream or lying in a string, into
// statement pieces at the word GO, before any statement is scanned or parsed.
//
// The splitter understands no statement. It drops comments (keeping their line
// feeds), copies quoted literals whole so that nothing inside them ends a piece,
// ends a piece at the word GO (which it drops) and directly after the word QUIT
// (which it keeps), and copies every other byte unchanged.
#ifndef SIFT_GQ_SCANNER_H_
#define SIFT_GQ_SCANNER_H_

#include <cstdint>
#include <exception>
#include <istream>
#include <memory>
#include <string>

#include "stratos/storage/bigstring.h"

class SiftGQScanner {
 public:
  // The stream is the caller's and must outlive the splitter; nothing is read yet.
  explicit SiftGQScanner(std::istream* input);
  // Splits text where it lies, without a stream or a copy. REQUIRES: text stays
  // alive and unchanged while the splitter is used.
  explicit SiftGQScanner(const std::string& text);
  explicit SiftGQScanner(std::string&& text) = delete;  // would outlive its text
  virtual ~SiftGQScanner();
  SiftGQScanner(const SiftGQScanner&) = delete;
  SiftGQScanner& operator=(const SiftGQScanner&) = delete;

  // The next piece, possibly empty or blank. Caller owns the result. Once the
  // whole input has been consumed, every further piece is empty.
  Bigstring* scan();
  // The same piece appended to text, which always has room for kTextTailRoom bytes
  // more behind what was appended; a long piece is given room for the rest of the
  // input at once, as far as the stream tells its length.
  void scanInto(std::string& text);

  // Bytes that a piece's text has room for behind the piece, for the caller to
  // append without the text's moving.
  static constexpr size_t kTextTailRoom = 16;

  // True when the stream has delivered its last block and every byte of it has
  // been consumed.
  bool isAtEnd() const { return m_bInputEnded && m_cursor == m_limit; }

  // True when the stream failed before its end (its failbit or badbit set, or its
  // buffer threw): the input then ends where the stream failed, behind the last
  // byte it delivered.
  bool inputFailed() const { return m_bInputFailed; }
  // What the stream threw, when its exception mask asked it to throw; null when it
  // threw nothing.
  std::exception_ptr inputException() const { return m_inputException; }
  // The bytes the stream has delivered so far.
  int64_t bytesRead() const { return m_bytesRead; }

 private:
  // A statement run from a string is mostly short: its buffer is part of the
  // splitter, which costs no allocation.
  static constexpr size_t kInlineBuffer = 256;

  // Makes sure that n bytes (n <= kMaxLookahead) lie ahead of the cursor, unless the
  // input ends first. Copies the pending bytes before the cursor into the piece.
  void ensure(int32_t n);
  // Moves the bytes from the cursor on to the front of the buffer and reads one
  // block behind them. Copies the pending bytes before the cursor into the piece.
  void refill();
  // Reads up to size bytes from the stream into to and answers how many came;
  // fewer only when the stream ended or failed (which it notes).
  std::streamsize readFromStream(char* to, std::streamsize size);
  // Copies the pending bytes [m_pending, m_cursor) into the piece.
  void flushPending();
  // Cuts the next piece into m_piece, or into m_text where that is set.
  void scanPiece();
  // Adds bytes to the piece.
  void addToPiece(const char* bytes, size_t length);
  // Gives m_text room for length more bytes and the tail room; makes its pages
  // present ahead of the bytes written.
  void makeRoom(size_t length);
  // Whether the cursor stands on the end mark behind the last byte of the input;
  // reads on when it stands at the end of the data read so far.
  bool atEnd();

  // Moves the cursor over ordinary bytes and over words that are neither GO nor
  // QUIT, up to a byte that needs a closer look.
  void skipPlainText();
  // The first byte from p on that may end plain text: a quote, a slash, a NUL byte
  // (the end mark among them), or a G or a Q in either case that may begin a word
  // (a G or Q right behind a letter or an underscore need not stop it).
  char* nextThatMayMatter(char* p) const;
  // Drop a comment; the cursor stands on its first byte ("//" or "/*"). Each
  // answers false when the input ended inside the comment.
  bool skipLineComment();
  bool skipBlockComment();
  // Copy a literal; the cursor stands on its opening quote. Each answers false
  // when the input ended inside the literal.
  bool copySingleQuoted();
  bool copyDoubleQuoted();

  std::istream* m_input;  // null when splitting a text in place
  // The read buffer, with room for kMaxLookahead + m_read_block + 1 bytes: m_inline
  // for a short text, else m_heap_buffer; or the text split in place, which is only
  // read (all of it is there, so nothing is read into the buffer).
  char* m_buffer;
  std::unique_ptr<char[]> m_heap_buffer;
  int32_t m_read_block;                // bytes asked of the stream per read
  std::unique_ptr<Bigstring> m_piece;  // the piece being collected, unless m_text is set
  std::string* m_text;                 // the caller's text the piece goes into, or null
  size_t m_present;                    // the bytes of m_text whose pages are made present
  // The data read lies in [buffer, m_limit) with a NUL byte at m_limit. Bytes in
  // [m_pending, m_cursor) belong to the piece but have not been copied into it.
  char* m_cursor;
  char* m_limit;
  char* m_pending;
  bool m_bInputEnded;  // the stream has delivered its last block
  bool m_bInputFailed;
  std::exception_ptr m_inputException;
  int64_t m_bytesRead;
  char m_inline[kInlineBuffer];
};

#endif  // SIFT_GQ_SCANNER_H_
