// The backslash escapes of double-quoted Sift literals, shared by the statement
// splitter (which must find where a literal ends) and the scanner (which decodes
// it), so that the two always agree.
#ifndef SIFT_ESCAPE_H_
#define SIFT_ESCAPE_H_

#include <cstdint>

// Reads the escape that starts with the backslash at p and returns its length in
// bytes, with the byte it stands for in *decoded: 2 for a backslash and one of
// " ' ? \ a b f n r t v; 4 for three octal digits (the first 0 to 3) or for x and two
// hexadecimal digits. A backslash that starts none of these is no escape: 1, with
// *decoded the backslash itself. Reads no byte behind a NUL byte, so a NUL-ended
// text is never overrun.
inline int32_t siftEscape(const char* p, char* decoded) {
  auto octal = [](char c) { return c >= '0' && c <= '7'; };
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  switch (p[1]) {
    case '"':
    case '\'':
    case '?':
    case '\\':
      *decoded = p[1];
      return 2;
    case 'a':
      *decoded = '\a';
      return 2;
    case 'b':
      *decoded = '\b';
      return 2;
    case 'f':
      *decoded = '\f';
      return 2;
    case 'n':
      *decoded = '\n';
      return 2;
    case 'r':
      *decoded = '\r';
      return 2;
    case 't':
      *decoded = '\t';
      return 2;
    case 'v':
      *decoded = '\v';
      return 2;
    case '0':
    case '1':
    case '2':
    case '3':
      if (octal(p[2]) && octal(p[3])) {
        *decoded = static_cast<char>(((p[1] - '0') << 6) | ((p[2] - '0') << 3) | (p[3] - '0'));
        return 4;
      }
      break;
    case 'x': {
      int high = hex(p[2]);
      if (high >= 0) {
        int low = hex(p[3]);
        if (low >= 0) {
          *decoded = static_cast<char>((high << 4) | low);
          return 4;
        }
      }
      break;
    }
    default:
      break;
  }
  *decoded = '\\';
  return 1;
}

#endif  // SIFT_ESCAPE_H_
