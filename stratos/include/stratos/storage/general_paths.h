// The switch that makes the library take its general paths only: with
// STRATOS_GENERAL_PATHS=1 in the environment, every special case that stands in for
// a general way of doing the same work (the retrieval's shortcuts for common query
// shapes, fetches shared between object blocks, the lists of a block's own objects,
// lookups from where the last one ended and appends to a skip list without a
// search, the reading of fetched rows many at a time, the printer's prepared pieces
// and direct writes, the scanner's reading of plainly written objects) is passed
// over. Results are the same byte for byte either way; the tests run both ways and
// compare them.
#ifndef GENERAL_PATHS_H_
#define GENERAL_PATHS_H_

// Whether STRATOS_GENERAL_PATHS is "1" in the environment.
bool readGeneralPathsSwitch();

// readGeneralPathsSwitch, read once per process; a load and a test on the hot paths.
inline bool generalPathsOnly() {
  static const bool kOnly = readGeneralPathsSwitch();
  return kOnly;
}

#endif  // GENERAL_PATHS_H_
