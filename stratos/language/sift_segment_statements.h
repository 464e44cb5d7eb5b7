// CREATE SEGMENT: a short form of CREATE MONAD SET that stores a named monad set of
// one range, in the namespace of the monad sets. Unlike CREATE MONAD SET it refuses
// a name in use.
#ifndef SIFT_SEGMENT_STATEMENTS_H_
#define SIFT_SEGMENT_STATEMENTS_H_

#include <memory>
#include <string>

#include "sift_statement_clauses.h"
#include "stratos/query/sift_statement.h"

// A statement about one named segment.
class SegmentStatement : public Statement {
 public:
  // Takes over segment_name.
  SegmentStatement(SiftExecEnv* env, std::string* segment_name);
  ~SegmentStatement() override;

 protected:
  std::unique_ptr<std::string> m_pSegmentName;
};

class CreateSegmentStatement : public SegmentStatement {
 public:
  // Takes over the name and the range (a head element, not null).
  CreateSegmentStatement(SiftExecEnv* env, std::string* segment_name,
                         SiftMonadSetElement* range);
  ~CreateSegmentStatement() override;

  // The range must be positive and monotonic.
  void weed(bool& ok) override;
  // No monad set may have the name yet.
  bool symbol(bool& ok) override;
  bool exec() override;

 private:
  std::unique_ptr<SiftMonadSetElement> m_pRange;
};

#endif  // SIFT_SEGMENT_STATEMENTS_H_
