// Small utilities of the storage layer: the checksum that shortens long table and
// index names, the characters that store booleans, and database-name normalisation.
#ifndef STRATA_UTILS_H_
#define STRATA_UTILS_H_

#include <cstdint>
#include <string>

// CRC-32 table (reflected polynomial EDB88320) with the complement inside every
// step and none at the end. The shortened names written into database files
// depend on this exact step. A length below 1 gives 0xFFFFFFFF.
uint32_t crc32(const unsigned char* data, int32_t length);

char bool2char(bool value);  // 'Y' / 'N'
bool char2bool(char c);      // true exactly for 'Y'

// out = the first 31 characters of name, ASCII letters lowered.
void normalizeDatabaseName(const std::string& name, std::string& out);

#endif  // STRATA_UTILS_H_
