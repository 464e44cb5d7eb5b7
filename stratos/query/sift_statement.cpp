// The Statement base: the stages that find nothing to do and the result it owns.
#include "stratos/query/sift_statement.h"

#include "stratos/query/sift_result.h"

Statement::Statement(SiftExecEnv* pEnv) : m_bOwnsResult(true), m_pResult(nullptr), m_pEnv(pEnv) {}

Statement::~Statement() {
  if (m_bOwnsResult) {
    delete m_pResult;
  }
}

void Statement::weed(bool& bResult) { bResult = true; }

bool Statement::symbol(bool& bResult) {
  bResult = true;
  return true;
}

bool Statement::type(bool& bResult) {
  bResult = true;
  return true;
}

bool Statement::monads(bool& bResult) {
  bResult = true;
  return true;
}

bool Statement::exec() { return true; }
