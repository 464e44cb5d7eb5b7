// DocumentMemo: what the quiz engine reads out of one loaded content document and
// keeps for the next page, read again only when another document is loaded, under
// another key, or with the image list index switched off (then every page reads the
// document itself, the general path). Internal to the quiz engine's sources.
#ifndef DOCUMENT_MEMO_H_
#define DOCUMENT_MEMO_H_

#include <cstdint>
#include <string>

#include "quiz/app_seams.h"
#include "quiz/ifxenv.h"
#include "quiz/image_list_index.h"

template <class T>
struct DocumentMemo {
  uint64_t generation = 0;  // 0: nothing kept
  std::string key;
  T value;
};

// The value kept for key in memo, made by read() when memo holds none for it.
template <class T, class Read>
const T& remembered(DocumentMemo<T>& memo, const std::string& key, Read read) {
  const IFXEnv* env = getIFXEnv();
  const uint64_t generation =
      env == nullptr || !imageListIndexEnabled() ? 0 : env->documentGeneration();
  if (generation == 0 || memo.generation != generation || memo.key != key) {
    memo.value = read();
    memo.generation = generation;
    memo.key = key;
  }
  return memo.value;
}

#endif  // DOCUMENT_MEMO_H_
