// A stream buffer for benchmarks that print: the bytes kept in a string to compare,
// or counted and thrown away to time.
#ifndef PRINT_SINK_H_
#define PRINT_SINK_H_

#include <cstdint>
#include <cstring>
#include <streambuf>
#include <string>
#include <vector>

// Where the printed bytes go: a buffer of its own, emptied into a string when one
// is given (to compare) or thrown away (to time). Both the engine's printer and a
// hand-written one write through it, so that their bytes compare.
class PrintSink : public std::streambuf {
 public:
  explicit PrintSink(std::string* keep) : m_keep(keep), m_buffer(1 << 16) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
  }
  int64_t bytes() const { return m_bytes + (pptr() - pbase()); }

 protected:
  int_type overflow(int_type c) override {
    drain();
    if (c != traits_type::eof()) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (n <= epptr() - pptr()) {
      std::memcpy(pptr(), s, static_cast<size_t>(n));
      pbump(static_cast<int>(n));
      return n;
    }
    drain();
    m_bytes += n;
    if (m_keep != nullptr) m_keep->append(s, static_cast<size_t>(n));
    return n;
  }
  int sync() override {
    drain();
    return 0;
  }

 private:
  void drain() {
    const std::ptrdiff_t n = pptr() - pbase();
    m_bytes += n;
    if (m_keep != nullptr) m_keep->append(pbase(), static_cast<size_t>(n));
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
  }

  std::string* m_keep;
  std::vector<char> m_buffer;
  int64_t m_bytes = 0;
};

#endif  // PRINT_SINK_H_
