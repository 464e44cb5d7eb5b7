// Checksum, boolean characters and database-name normalisation.
#include "stratos/storage/strata_utils.h"

#include <array>

#include "stratos/storage/string_func.h"

namespace {

// Small helpers that keep no state between calls apart from a lookup table built once: a
// table-driven checksum over bytes, a one-letter form for booleans, and a database name cut to 31
// bytes and lower-cased.
std::array<uint32_t, 256> makeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) {
      c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    }
    table[i] = c;
  }
  return table;
}

}  // namespace

uint32_t crc32(const unsigned char* data, int32_t length) {
  static const std::array<uint32_t, 256> kTable = makeCrcTable();
  // A length of zero or less skips the loop and yields 0xFFFFFFFF.
  uint32_t crc = 0xFFFFFFFFu;
  for (int32_t i = 0; i < length; ++i) {
    crc = ~(crc >> 8) ^ kTable[(crc ^ data[i]) & 0xFF];
  }
  return crc;
}

char bool2char(bool value) { return value ? 'Y' : 'N'; }

// A lower-case 'y' reads as false too.
bool char2bool(char c) { return c == 'Y'; }

void normalizeDatabaseName(const std::string& name, std::string& out) {
  out = str_tolower(name.substr(0, 31));
}
