// The Statement base: the stages that find nothing to do and the result it owns.
#include "stratos/query/sift_statement.h"

#include "stratos/query/sift_result.h"

Statement::Statement(SiftExecEnv* env) : m_bOwnsResult(true), m_pResult(nullptr), m_pEnv(env) {}

Statement::~Statement() {
  if (m_bOwnsResult) {
    delete m_pResult;
  }
}

void Statement::weed(bool& ok) { ok = true; }

bool Statement::symbol(bool& ok) {
  ok = true;
  return true;
}

bool Statement::type(bool& ok) {
  ok = true;
  return true;
}

bool Statement::monads(bool& ok) {
  ok = true;
  return true;
}

bool Statement::exec() { return true; }
