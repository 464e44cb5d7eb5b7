// What the page transform's two sources share: the page callback with its
// journal-checksum mask, and the check records that tell which schedule wrote a
// file. page_transform.cpp holds the keys and the page callback, keyed_vfs.cpp the
// file-system layer. Not for callers outside the storage layer.
#ifndef PAGE_TRANSFORM_INTERNAL_H_
#define PAGE_TRANSFORM_INTERNAL_H_

#include <cstddef>
#include <cstdint>

#include "stratos/storage/page_transform.h"

namespace pagecodec {

// Clears secret memory in a way the optimiser keeps.
void wipe(void* data, size_t size);

uint32_t load32be(const unsigned char* p);

// The codec's side buffer, grown to size bytes; null when that fails.
unsigned char* sideBuffer(Codec* codec, int size);

// codecTransformPage, also answering the mask of the page's journal checksum (the
// keystream word after the page; 0 for page 1, which stays plain).
void* transformPage(Codec* codec, void* data, uint32_t page_number, int op, int page_size,
                    uint32_t& mask);

// A check record: 8 bytes that tell which schedule wrote a file without revealing
// the schedule or its keystream, then 8 bytes computed from those 8 without a key,
// so that a record torn by a crash, never written, or zeroed is told apart from
// the record of another key.
constexpr int kCheckRecordSize = 16;

void writeCheckRecord(const KeySchedule& schedule, unsigned char record[kCheckRecordSize]);

// kNone: no whole record; kOurs: written with schedule; kOther: a whole record
// written with another schedule (any whole record when schedule is null).
enum class KeyMark { kNone, kOurs, kOther };

KeyMark readCheckRecord(const unsigned char record[kCheckRecordSize],
                        const KeySchedule* schedule);

}  // namespace pagecodec

#endif  // PAGE_TRANSFORM_INTERNAL_H_
