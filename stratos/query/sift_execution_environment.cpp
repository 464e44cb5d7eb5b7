// The execution environment: construction, the clean between statements, the node
// table and the refresh of the all-monads set.
#include "stratos/query/sift_execution_environment.h"

#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/stratadb.h"

namespace {

// Room in the node table for a query of ordinary size without growing.
constexpr size_t kNodeTableReserve = 256;

}  // namespace

void deleteObjectBlockVector(ObjectBlockVector* vec) {
  if (vec == nullptr) {
    return;
  }
  for (ObjectBlockBase* block : *vec) {
    delete block;
  }
  delete vec;
}

SiftHook::~SiftHook() = default;

SiftScannerBase::~SiftScannerBase() = default;

SiftExecEnv::SiftExecEnv(StrataDB* pDB, StrataOutput* pOut)
    : m_bContinue(true),
      m_pHook(nullptr),
      m_arena(kDefaultArenaChunkSize),
      m_pDB(pDB),
      m_pOut(pOut),
      m_pError(new SiftError()),
      m_stage(kStageNone),
      m_bQuit(false),
      m_bSyntaxError(false),
      m_bBadNumber(false) {
  m_nodes.reserve(kNodeTableReserve);
}

// The statement goes before the arena, whose memory its data may live in.
SiftExecEnv::~SiftExecEnv() { clean(); }

void SiftExecEnv::clean() {
  m_bContinue = true;
  if (m_pHook != nullptr) {
    m_pHook->clean();
  }
  m_pScanner.reset();
  m_pStatement.reset();
  m_stage = kStageNone;
  m_bQuit = false;
  m_nodes.clear();
  if (m_nodes.capacity() < kNodeTableReserve) {
    m_nodes.reserve(kNodeTableReserve);
  }
  m_objectReferences.clear();
  m_arena.clear();
}

void SiftExecEnv::addNode(QueryNode* node) {
  node->setNodeNumber(static_cast<int32_t>(m_nodes.size()));
  m_nodes.push_back(node);
}

QueryNode* SiftExecEnv::getNodeFromNodeNumber(int32_t node_number) const {
  if (node_number < 0 || static_cast<size_t>(node_number) >= m_nodes.size()) {
    STRATOS_THROW(StratosException, "sift_execution_environment",
                  "SiftExecEnv::getNodeFromNodeNumber() called with node_number out of range.");
  }
  return m_nodes[static_cast<size_t>(node_number)];
}

bool SiftExecEnv::updateAll_m_1() {
  if (m_pDB == nullptr) {
    m_all_m_1.clear();
    return true;
  }
  return m_pDB->getAll_m_1(m_all_m_1);
}
