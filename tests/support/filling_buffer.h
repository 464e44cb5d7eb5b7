// A stream buffer that takes the first bytes it is given, up to a budget, and
// refuses the rest, as a file on a disk that fills does; it keeps what it took.
#ifndef FILLING_BUFFER_H_
#define FILLING_BUFFER_H_

#include <algorithm>
#include <streambuf>
#include <string>

class FillingBuffer : public std::streambuf {
 public:
  // No budget: it takes everything.
  explicit FillingBuffer(size_t budget = std::string::npos) : m_budget(budget) {}
  const std::string& taken() const { return m_taken; }

 protected:
  std::streamsize xsputn(const char* data, std::streamsize size) override {
    const size_t take = std::min(static_cast<size_t>(size), m_budget);
    m_taken.append(data, take);
    m_budget -= take;
    return static_cast<std::streamsize>(take);
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }

 private:
  size_t m_budget;
  std::string m_taken;
};

#endif  // FILLING_BUFFER_H_
