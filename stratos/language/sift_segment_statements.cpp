// CREATE SEGMENT.
#include "sift_segment_statements.h"

#include "sift_statement_support.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/stratadb.h"

// Stores one named range of monads as a monad set, after checking both the range and the name.
// weed passes judgement on the range whose ends exec later reads, and symbol makes sure the name
// is free before exec creates a set under it. Both report a bad statement through ok.
SegmentStatement::SegmentStatement(SiftExecEnv* env, std::string* segment_name)
    : Statement(env), m_pSegmentName(segment_name) {}

SegmentStatement::~SegmentStatement() = default;

CreateSegmentStatement::CreateSegmentStatement(SiftExecEnv* env, std::string* segment_name,
                                               SiftMonadSetElement* range)
    : SegmentStatement(env, segment_name), m_pRange(range) {}

CreateSegmentStatement::~CreateSegmentStatement() = default;

void CreateSegmentStatement::weed(bool& ok) {
  ok = true;
  SiftMonadSetElement::weed(m_pRange.get(), m_pEnv, true, ok);
}

bool CreateSegmentStatement::symbol(bool& ok) {
  bool exists = false;
  SetOfMonads stored;
  // A false return means that the lookup itself failed, and ok is then left as it was. A name
  // already in use is an error in the statement instead: the method returns true with ok false.
  if (!m_pEnv->m_pDB->monadSetExists(*m_pSegmentName, exists, stored)) {
    appendError(m_pEnv, "DB error checking existence of monad set with name '" +
                            *m_pSegmentName + "'.\n");
    return false;
  }
  ok = !exists;
  if (exists) {
    appendError(m_pEnv,
                "monad set with name '" + *m_pSegmentName + "' exists already.\nCannot create.\n");
  }
  return true;
}

bool CreateSegmentStatement::exec() {
  // Both ends come from the head element, so exactly one range is stored.
  return m_pEnv->m_pDB->createMonadSetFromRange(*m_pSegmentName, m_pRange->first(),
                                                m_pRange->last());
}
