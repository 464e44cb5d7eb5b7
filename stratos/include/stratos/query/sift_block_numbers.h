// The object blocks that matched objects name by number (ObjectBlockBase::numberOf):
// two bytes in each matched object instead of a pointer's eight.
#ifndef SIFT_BLOCK_NUMBERS_H_
#define SIFT_BLOCK_NUMBERS_H_

#include <cstdint>

class ObjectBlockBase;

namespace block_numbers {

constexpr int32_t kMostNumbered = 65535;

// By number; entry 0 stays null. Set and cleared by ObjectBlockBase.
extern ObjectBlockBase* g_numbered[kMostNumbered + 1];

// The block with number (null for 0).
inline ObjectBlockBase* numbered(uint16_t number) { return g_numbered[number]; }

}  // namespace block_numbers

#endif  // SIFT_BLOCK_NUMBERS_H_
