// SiftResult: what one Sift statement returns, a result table, printed in the
// output writer's kind inside the pipeline's result envelope.
#ifndef SIFT_RESULT_H_
#define SIFT_RESULT_H_

#include "table.h"

class StrataOutput;

class SiftResult : public Table {
 public:
  // An empty table.
  SiftResult();
  ~SiftResult() override;

  // Prints the result in out's output kind. Throws StratosException for a kind
  // outside eOutputKind.
  void out(StrataOutput* out) const;

  // The declaration lines of the result envelope's XML form, each followed by the
  // writer's new line.
  static void printDTD(StrataOutput* out);
};

#endif  // SIFT_RESULT_H_
