// Bigstring: collects a text of any length in the chunks of an arena without
// moving what it has collected, and copies it out once.
#ifndef BIGSTRING_H_
#define BIGSTRING_H_

#include <string>

#include "stratos/storage/arena.h"

class Bigstring : public Arena {
 public:
  explicit Bigstring(int32_t chunk_size) : Arena(chunk_size) {}

  // Through addChar a chunk receives at most chunk size - 1 bytes.
  void addChar(char c);
  void addChars(const char* bytes, int32_t length);
  // Links a new empty chunk of the chunk size and makes it current.
  void addChunk();
  std::string toString() const;
  // The same text, with each chunk freed as soon as it is copied, so that a long
  // text is not held twice; the Bigstring is left empty, as after clear.
  std::string takeString();
};

#endif  // BIGSTRING_H_
