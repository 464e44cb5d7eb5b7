// The statement splitter: reads the text block by block and copies each piece into
// a Bigstring or a string in runs, so that a literal or comment of any length
// passes through a fixed window. Only the first bytes of a word stay in the window
// until it is known whether the word is GO or QUIT.
#include "stratos/language/sift_gq_scanner.h"

#include <algorithm>
#include <cstring>

#include "sift_byte_scan.h"
#include "sift_escape.h"
#include "stratos/storage/arena.h"

namespace {

// The stream is read in blocks of this many bytes.
constexpr int32_t kReadBlock = 16384;
// Bytes that the splitter looks at before it decides: a word of up to four
// letters and the byte after it (GO, QUIT), a backslash and three bytes of an
// escape, a slash and the byte after it.
constexpr int32_t kMaxLookahead = 5;
// The read buffer: bytes kept from the previous block, one block, the end mark.
constexpr int32_t kBufferSize = 32768;
static_assert(kMaxLookahead + kReadBlock + 1 <= kBufferSize, "a block fits behind the kept bytes");
// A stream that tells it holds fewer bytes than a block (a statement run from a
// string) is read through a buffer of that size: a short text is not worth a
// block's allocation.
constexpr int32_t kSmallestBlock = 64;
// Each piece is collected in chunks of this size.
constexpr int32_t kPieceChunkSize = 524288;
// A piece's text grows as a string does up to this size; a longer one is given room
// for the rest of the input at once, so that it is not copied again as it grows.
constexpr size_t kSmallText = 65536;
// Bytes go into a piece's text in runs of at most this many: the C library copies a
// larger block with the processor's string move, which crawls on some processors
// where source and destination lie a multiple of 4 KB apart (as for Bigstring).
constexpr size_t kCopyRun = 2048;
// The pages of a long piece's text are made present this many bytes at a time,
// ahead of the bytes written, instead of one page fault each.
constexpr size_t kPresentStep = 524288;

// What a byte means where a token may start.
enum eByteClass : unsigned char {
  kOrdinary = 0,  // copied alone
  kNul,           // the end mark, or a NUL byte inside the text
  kSlash,         // may start a comment
  kSingleQuote,
  kDoubleQuote,
  kWordStart  // a letter or an underscore
};

struct ByteTables {
  ByteTables() : byteClass(), wordByte(), mayMatter() {
    byteClass[0] = kNul;
    byteClass[static_cast<unsigned char>('/')] = kSlash;
    byteClass[static_cast<unsigned char>('\'')] = kSingleQuote;
    byteClass[static_cast<unsigned char>('"')] = kDoubleQuote;
    for (int c = 0; c < 256; ++c) {
      bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
      if (letter) {
        byteClass[c] = kWordStart;
      }
      wordByte[c] = letter || (c >= '0' && c <= '9');
      mayMatter[c] =
          byteClass[c] != kOrdinary && (!letter || (c | 0x20) == 'g' || (c | 0x20) == 'q');
    }
  }
  unsigned char byteClass[256];
  bool wordByte[256];  // letters, digits and the underscore
  // The bytes at which plain text may stop being plain: those of other classes than
  // kOrdinary, except the letters that cannot begin GO or QUIT.
  bool mayMatter[256];
};

// Built before main, from constants alone, so that reaching it needs no check.
const ByteTables kTables;

const ByteTables& tables() { return kTables; }

// Whether the letter at p begins a word, when the text from from on is read from a
// token boundary: a letter or an underscore before it continues a word, and so do
// digits that follow one (digits alone are bytes of their own).
bool beginsWord(const char* from, const char* p) {
  const ByteTables& t = tables();
  while (p > from && p[-1] >= '0' && p[-1] <= '9') {
    --p;
  }
  return p == from || t.byteClass[static_cast<unsigned char>(p[-1])] != kWordStart;
}

// Whether the word of length bytes at word is GO or QUIT, in any case.
bool isPieceEnd(const char* word, size_t length) {
  // Setting bit 5 lower-cases a letter and changes no byte into one.
  auto is = [word](size_t i, char lower) { return (word[i] | 0x20) == lower; };
  if (length == 2) {
    return is(0, 'g') && is(1, 'o');
  }
  return length == 4 && is(0, 'q') && is(1, 'u') && is(2, 'i') && is(3, 't');
}

}  // namespace

SiftGQScanner::SiftGQScanner(std::istream* input)
    : m_input(input), m_buffer(nullptr), m_read_block(kReadBlock), m_piece(), m_text(nullptr),
      m_present(0), m_cursor(nullptr), m_limit(nullptr), m_pending(nullptr),
      m_bInputEnded(false), m_bInputFailed(false), m_bytesRead(0) {
  const std::streamsize held = input->rdbuf() != nullptr ? input->rdbuf()->in_avail() : 0;
  if (held > 0 && held < kReadBlock) {
    // One more than the stream holds, so that the first read finds the end.
    m_read_block = std::max(kSmallestBlock, static_cast<int32_t>(held) + 1);
  }
  const size_t size = static_cast<size_t>(kMaxLookahead + m_read_block + 1);
  if (size <= kInlineBuffer) {
    m_buffer = m_inline;
  } else {
    m_heap_buffer.reset(new char[size]);
    m_buffer = m_heap_buffer.get();
  }
  m_cursor = m_limit = m_pending = m_buffer;
  *m_limit = '\0';
}

SiftGQScanner::SiftGQScanner(const std::string& text)
    : m_input(nullptr), m_buffer(const_cast<char*>(text.c_str())), m_read_block(kReadBlock),
      m_piece(), m_text(nullptr), m_present(0), m_cursor(m_buffer),
      m_limit(m_buffer + text.size()), m_pending(m_buffer), m_bInputEnded(true),
      m_bInputFailed(false), m_bytesRead(static_cast<int64_t>(text.size())) {}

SiftGQScanner::~SiftGQScanner() = default;

void SiftGQScanner::flushPending() {
  if (m_cursor > m_pending) {
    addToPiece(m_pending, static_cast<size_t>(m_cursor - m_pending));
  }
  m_pending = m_cursor;
}

void SiftGQScanner::addToPiece(const char* bytes, size_t length) {
  if (m_text == nullptr) {
    m_piece->addChars(bytes, static_cast<int32_t>(length));
    return;
  }
  makeRoom(length);
  for (size_t done = 0; done < length; done += kCopyRun) {
    m_text->append(bytes + done, std::min(kCopyRun, length - done));
  }
}

void SiftGQScanner::makeRoom(size_t length) {
  std::string& text = *m_text;
  const size_t need = text.size() + length + kTextTailRoom;
  if (need > text.capacity()) {
    size_t room = std::max(need, 2 * text.capacity());
    if (need > kSmallText) {
      // The rest of the piece is at most what is read and not yet copied, and what
      // the stream still holds; where the stream does not tell, the text doubles.
      std::streamsize held =
          m_input != nullptr && m_input->rdbuf() != nullptr ? m_input->rdbuf()->in_avail() : 0;
      room = std::max(room, text.size() + static_cast<size_t>(m_limit - m_pending) +
                                static_cast<size_t>(std::max<std::streamsize>(held, 0)) +
                                kTextTailRoom);
    }
    text.reserve(room);
    preferLargePages(&text[0], text.capacity());
    m_present = text.size();  // the bytes copied into the new room are present
  }
  if (text.capacity() > kSmallText && text.size() + length > m_present) {
    const size_t from = std::max(m_present, text.size());
    const size_t to = std::min(text.capacity(), text.size() + length + kPresentStep);
    prefaultPages(&text[0] + from, to - from);
    m_present = to;
  }
}

void SiftGQScanner::refill() {
  flushPending();
  size_t kept = static_cast<size_t>(m_limit - m_cursor);
  std::memmove(m_buffer, m_cursor, kept);
  m_cursor = m_pending = m_buffer;
  m_limit = m_cursor + kept;
  if (!m_bInputEnded) {
    const std::streamsize got = readFromStream(m_limit, m_read_block);
    m_limit += got;
    m_bInputEnded = got < m_read_block || m_bInputFailed || m_inputException != nullptr;
    if (!m_bInputEnded && m_read_block < kReadBlock) {
      // The stream held more than it told: read on in whole blocks.
      const size_t held = static_cast<size_t>(m_limit - m_cursor);
      std::unique_ptr<char[]> larger(new char[kBufferSize]);
      std::memcpy(larger.get(), m_cursor, held);
      m_heap_buffer = std::move(larger);
      m_buffer = m_heap_buffer.get();
      m_read_block = kReadBlock;
      m_cursor = m_pending = m_buffer;
      m_limit = m_cursor + held;
    }
  }
  *m_limit = '\0';
}

// Only the bytes that the stream's buffer holds are taken at a time: a read that
// fails part of the way tells nothing of the bytes it took, and the statements
// they end would be lost. A stream that fails delivers nothing more, which ends
// the input; one read to its end before is at its end.
std::streamsize SiftGQScanner::readFromStream(char* to, std::streamsize size) {
  std::istream& input = *m_input;
  const std::ios::iostate state = input.rdstate();
  if (state != std::ios::goodbit) {
    // eofbit, with failbit when a read ran short, is the state a stream is left in
    // at its end.
    m_bInputFailed = (state & std::ios::badbit) != 0 || (state & std::ios::eofbit) == 0;
    return 0;
  }
  std::streamsize got = 0;
  try {
    while (got < size) {
      // A buffer that fails while it fetches more sets failbit or badbit.
      const std::istream::int_type next = input.peek();
      if ((input.rdstate() & (std::ios::failbit | std::ios::badbit)) != 0) {
        m_bInputFailed = true;
        break;
      }
      if (std::istream::traits_type::eq_int_type(next, std::istream::traits_type::eof())) {
        break;
      }
      const std::streamsize want =
          std::min(std::max<std::streamsize>(input.rdbuf()->in_avail(), 1), size - got);
      input.read(to + got, want);
      got += input.gcount();
      if (input.bad()) {
        m_bInputFailed = true;
        break;
      }
      if (input.gcount() < want) {
        break;  // the buffer held less than it told: the end
      }
    }
  } catch (...) {
    // Thrown as the stream's exception mask asks; its end is no failure.
    m_inputException = std::current_exception();
    m_bInputFailed = input.bad() || !input.eof();
  }
  m_bytesRead += got;
  return got;
}

void SiftGQScanner::ensure(int32_t n) {
  if (m_limit - m_cursor < n && !m_bInputEnded) {
    refill();
  }
}

bool SiftGQScanner::atEnd() {
  if (m_cursor < m_limit) {
    return false;
  }
  if (!m_bInputEnded) {
    refill();
  }
  return m_cursor == m_limit;
}

void SiftGQScanner::skipPlainText() {
  const ByteTables& t = tables();
  char* const from = m_cursor;  // a token boundary
  char* p = m_cursor;
  for (;;) {
    p = nextThatMayMatter(p);
    const unsigned char byteClass = t.byteClass[static_cast<unsigned char>(*p)];
    if (byteClass == kNul && p == m_limit) {
      // The data read ends here, perhaps inside a word that the next block goes on
      // with: the next look starts at that word, so that it is read whole.
      char* run = p;
      while (run > from && t.wordByte[static_cast<unsigned char>(run[-1])]) {
        --run;
      }
      while (run < p && t.byteClass[static_cast<unsigned char>(*run)] != kWordStart) {
        ++run;  // digits before the word are bytes of their own
      }
      p = run;
      break;
    }
    if (byteClass == kDoubleQuote) {
      // A literal without escapes that ends within the data read is passed over
      // here; any other goes the careful way.
      char* close = sift_bytes::literalRunEnd(p + 1, m_limit);
      if (*close != '"') {
        break;
      }
      p = close + 1;
      continue;
    }
    if (byteClass == kSingleQuote) {
      void* close = std::memchr(p + 1, '\'', static_cast<size_t>(m_limit - (p + 1)));
      if (close == nullptr) {
        break;
      }
      p = static_cast<char*>(close) + 1;
      continue;
    }
    if (byteClass != kWordStart) {
      break;
    }
    if (!beginsWord(from, p)) {
      ++p;
      continue;
    }
    // A word that may be GO or QUIT needs the full look-ahead in view.
    if (m_limit - p <= kMaxLookahead) {
      break;
    }
    char* end = p + 1;
    while (t.wordByte[static_cast<unsigned char>(*end)]) {
      ++end;
    }
    if (end == m_limit || isPieceEnd(p, static_cast<size_t>(end - p))) {
      break;
    }
    p = end;
  }
  m_cursor = p;
}

char* SiftGQScanner::nextThatMayMatter(char* p) const {
  const ByteTables& t = tables();
#if defined(SIFT_SIXTEEN_BYTES)
  while (sift_bytes::hasSixteen(p, m_limit)) {
    const unsigned stops = sift_bytes::splitterStopMask(sift_bytes::load16(p));
    if (stops != 0) {
      return p + sift_bytes::firstOf(stops);
    }
    p += 16;
  }
#endif
  while (!t.mayMatter[static_cast<unsigned char>(*p)]) {
    ++p;
  }
  return p;
}

bool SiftGQScanner::skipLineComment() {
  flushPending();
  m_cursor += 2;
  for (;;) {
    void* found = std::memchr(m_cursor, '\n', static_cast<size_t>(m_limit - m_cursor));
    if (found != nullptr) {
      // The line feed stays in the piece.
      m_cursor = m_pending = static_cast<char*>(found);
      return true;
    }
    m_cursor = m_pending = m_limit;
    if (atEnd()) {
      return false;
    }
  }
}

bool SiftGQScanner::skipBlockComment() {
  flushPending();
  m_cursor += 2;
  for (;;) {
    m_pending = m_cursor;  // no byte of the comment goes into the piece unasked
    char c = *m_cursor;
    if (c == '\n') {
      addToPiece("\n", 1);
      ++m_cursor;
    } else if (c == '*') {
      ensure(2);
      if (m_cursor[1] == '/') {
        m_cursor = m_pending = m_cursor + 2;
        return true;
      }
      ++m_cursor;
    } else if (m_cursor == m_limit) {
      if (atEnd()) {
        return false;
      }
    } else {
      ++m_cursor;
    }
  }
}

bool SiftGQScanner::copySingleQuoted() {
  ++m_cursor;
  for (;;) {
    void* found = std::memchr(m_cursor, '\'', static_cast<size_t>(m_limit - m_cursor));
    if (found != nullptr) {
      m_cursor = static_cast<char*>(found) + 1;
      return true;
    }
    m_cursor = m_limit;
    if (atEnd()) {
      return false;
    }
  }
}

bool SiftGQScanner::copyDoubleQuoted() {
  ++m_cursor;
  for (;;) {
    m_cursor = sift_bytes::literalRunEnd(m_cursor, m_limit);
    const char c = *m_cursor;
    if (c == '"') {
      ++m_cursor;
      return true;
    }
    if (c == '\\') {
      ensure(4);
      char decoded;
      m_cursor += siftEscape(m_cursor, &decoded);
    } else if (m_cursor < m_limit) {
      ++m_cursor;  // a NUL byte inside the literal
    } else if (atEnd()) {
      return false;
    }
  }
}

Bigstring* SiftGQScanner::scan() {
  m_piece.reset(new Bigstring(kPieceChunkSize));
  scanPiece();
  return m_piece.release();
}

void SiftGQScanner::scanInto(std::string& text) {
  m_text = &text;
  m_present = 0;
  struct Detach {
    SiftGQScanner* splitter;
    ~Detach() { splitter->m_text = nullptr; }
  } detach{this};
  scanPiece();
}

void SiftGQScanner::scanPiece() {
  const ByteTables& t = tables();
  m_pending = m_cursor;
  bool more = true;
  while (more) {
    skipPlainText();
    switch (t.byteClass[static_cast<unsigned char>(*m_cursor)]) {
      case kOrdinary:  // skipPlainText leaves none; taken alone all the same
        ++m_cursor;
        break;
      case kNul:
        if (m_cursor < m_limit) {
          ++m_cursor;  // a NUL byte inside the text is copied like any other
        } else {
          more = !atEnd();
        }
        break;
      case kSlash:
        ensure(2);
        if (m_cursor[1] == '/') {
          more = skipLineComment();
        } else if (m_cursor[1] == '*') {
          more = skipBlockComment();
        } else {
          ++m_cursor;
        }
        break;
      case kSingleQuote:
        more = copySingleQuoted();
        break;
      case kDoubleQuote:
        more = copyDoubleQuoted();
        break;
      case kWordStart: {
        ensure(kMaxLookahead);
        char* end = m_cursor;
        while (t.wordByte[static_cast<unsigned char>(*end)]) {
          ++end;
        }
        // With kMaxLookahead bytes in view, a word of two or four bytes is whole.
        if (isPieceEnd(m_cursor, static_cast<size_t>(end - m_cursor))) {
          if (end - m_cursor == 2) {  // GO is dropped, QUIT kept
            flushPending();
            m_pending = end;
          }
          m_cursor = end;
          more = false;
          break;
        }
        m_cursor = end;
        // A long word may run on into the next block.
        while (m_cursor == m_limit && !m_bInputEnded) {
          refill();
          while (t.wordByte[static_cast<unsigned char>(*m_cursor)]) {
            ++m_cursor;
          }
        }
        break;
      }
    }
  }
  flushPending();
}
