// The page blocks: aligned to their size, kept when given back up to their limit and
// taken again last given first, and beyond the limit unmapped.
#include "stratos/storage/page_blocks.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

bool isMapped(const void* address) {
  unsigned char resident = 0;
  return mincore(const_cast<void*>(address), 1, &resident) == 0;
}

// Blocks taken directly are not written, so that this many cost only addresses.
TEST(PageBlocks, BlocksBeyondTheKeptOnesGoBackToTheSystem) {
  using page_blocks::kKeptPageBlocks;
  using page_blocks::kPageBlockSize;
  std::vector<char*> blocks;
  for (int32_t i = 0; i < kKeptPageBlocks + 8; ++i) {
    bool kept = true;
    blocks.push_back(static_cast<char*>(page_blocks::take(kept)));
    ASSERT_NE(blocks.back(), nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks.back()) % kPageBlockSize, 0u);
  }
  EXPECT_EQ(page_blocks::keptCount(), 0);
  std::memset(blocks[0], 1, 4096);
  for (char* block : blocks) page_blocks::give(block);
  EXPECT_EQ(page_blocks::keptCount(), kKeptPageBlocks);
  for (int32_t i = 0; i < kKeptPageBlocks + 8; ++i) {
    EXPECT_EQ(isMapped(blocks[static_cast<size_t>(i)]), i < kKeptPageBlocks) << i;
  }
  bool kept = false;
  EXPECT_EQ(page_blocks::take(kept), blocks[kKeptPageBlocks - 1]);
  EXPECT_TRUE(kept);
  page_blocks::give(blocks[kKeptPageBlocks - 1]);
}

}  // namespace
