// The execution environment of Sift statements: what the scanner, the parser, the
// statement being run, its compile stages and the retrieval share while one
// StratosEnv runs its statements one after the other. Also the error text that every
// stage and check writes into (SiftError) and the interface through which an
// embedding program may watch and stop a query (SiftHook).
//
// The environment lives as long as its front door. Between statements it keeps the
// last statement with its result, the last error text, the all-monads set and the
// flags; clean() at the start of the next statement discards the rest.
#ifndef SIFT_EXECUTION_ENVIRONMENT_H_
#define SIFT_EXECUTION_ENVIRONMENT_H_

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stratos/storage/arena.h"
#include "stratos/storage/monads.h"

class ObjectBlockBase;
class QueryNode;
class Statement;
class StrataDB;
class StrataOutput;
class StrawList;

// The copies of a query's object blocks that the matched objects of a result refer
// to. Whoever holds the vector owns it and every element.
typedef std::vector<ObjectBlockBase*> ObjectBlockVector;

// Deletes every element and then the vector; nothing for null.
void deleteObjectBlockVector(ObjectBlockVector* vec);

// Holds an object-block vector, which it frees with its elements.
class OwnedObjectBlocks {
 public:
  OwnedObjectBlocks() : m_vec(nullptr) {}
  ~OwnedObjectBlocks() { deleteObjectBlockVector(m_vec); }
  OwnedObjectBlocks(const OwnedObjectBlocks&) = delete;
  OwnedObjectBlocks& operator=(const OwnedObjectBlocks&) = delete;

  ObjectBlockVector* get() const { return m_vec; }
  // Takes ownership of vec (which may be null); a different vector held is freed.
  void reset(ObjectBlockVector* vec) {
    if (vec != m_vec) {
      deleteObjectBlockVector(m_vec);
      m_vec = vec;
    }
  }
  // Hands the vector over to the caller.
  ObjectBlockVector* release() {
    ObjectBlockVector* vec = m_vec;
    m_vec = nullptr;
    return vec;
  }

 private:
  ObjectBlockVector* m_vec;
};

// The compiler stage of the statement being run, as the pipeline sets it.
enum eCompilerStage : int32_t {
  kStageNone = 0,
  kStageParse = 1,
  kStageWeed = 2,
  kStageSymbol = 3,
  kStageType = 4,
  kStageMonads = 5,
  kStageExec = 6
};

// The error text of the statement being run. Checks append their messages; the
// pipeline puts its stage messages in front. Neither adds a separator.
class SiftError {
 public:
  SiftError() = default;

  void appendError(const std::string& text) { m_error += text; }
  void prependError(const std::string& text) { m_error.insert(0, text); }
  void clearError() { m_error.clear(); }
  std::string getError() const { return m_error; }

 private:
  std::string m_error;
};

// What an embedding program implements to watch a top-level retrieval and stop it.
// The library calls it but implements none; its own front door passes no hook.
class SiftHook {
 public:
  virtual ~SiftHook();

  // Asked before a top-level search; the answer becomes the environment's continue
  // flag. keepStraws arrives true; the hook may clear it to have the straws that
  // mayContinue saw deleted at once.
  virtual bool mayStart(bool& keepStraws) = 0;
  // Told when a top-level search ends or is stopped.
  virtual void queryEnded(bool failed) = 0;
  // Asked with the straws of each top-level start monad that found some; the answer
  // becomes the continue flag.
  virtual bool mayContinue(StrawList& straws) = 0;
  // Asked after each statement; false keeps its result from being printed.
  virtual bool mayShowResult() = 0;
  // Called whenever the environment is cleaned and when it is destroyed.
  virtual void clean() = 0;
};

// The scanner of the current statement as the environment owns it: the front end's
// scanner derives from this, so that the environment can delete it without knowing
// its type.
class SiftScannerBase {
 public:
  virtual ~SiftScannerBase();
};

class SiftExecEnv {
 public:
  // Neither the backend nor the writer is owned; both may be null (no database,
  // nothing to print).
  SiftExecEnv(StrataDB* pDB, StrataOutput* pOut);
  // Does what clean() does, then frees the rest. Leaves backend and writer alone.
  ~SiftExecEnv();
  SiftExecEnv(const SiftExecEnv&) = delete;
  SiftExecEnv& operator=(const SiftExecEnv&) = delete;

  // Prepares the environment for the next statement: the continue flag set (and the
  // hook's clean called), scanner and statement deleted, stage none, quit cleared,
  // node table and object references emptied, the arena emptied. Leaves the error
  // text, the syntax-error flag, the all-monads set, the object-block vector, the
  // backend and the writer alone.
  void clean();

  // Appends node to the node table and gives it its index there as node number (0
  // for the first node after a clean). The table does not own the node.
  void addNode(QueryNode* node);
  // Throws StratosException when node_number is not in the table.
  QueryNode* getNodeFromNodeNumber(int32_t node_number) const;
  int32_t getNodeCount() const { return static_cast<int32_t>(m_nodes.size()); }

  // The object-block vector that a running query fills and its result takes over;
  // null when there is none.
  ObjectBlockVector* getOBBVec() const { return m_OBBVec.get(); }
  // Takes ownership of vec (which may be null). A vector still held, left over from a
  // statement that failed before its result took it, is deleted first.
  void setOBBVec(ObjectBlockVector* vec) { m_OBBVec.reset(vec); }
  // Hands the vector over to the caller; the environment then holds none.
  ObjectBlockVector* releaseOBBVec() { return m_OBBVec.release(); }

  // Refreshes m_all_m_1 from the backend; false on a database failure, whose text
  // stays with the backend. Without a backend the set becomes empty.
  bool updateAll_m_1();

  // The retrieval's loops run while this is true; only a hook clears it.
  bool m_bContinue;
  // The hook of the run; not owned; null unless the pipeline runs a text with one.
  SiftHook* m_pHook;
  // Data that lives as long as one statement.
  Arena m_arena;
  // The statement being run, or the last one run.
  std::unique_ptr<Statement> m_pStatement;
  // Not owned.
  StrataDB* m_pDB;
  // Not owned.
  StrataOutput* m_pOut;
  std::unique_ptr<SiftError> m_pError;
  // An eCompilerStage: where the statement being run is, or where it failed.
  int32_t m_stage;
  std::unique_ptr<SiftScannerBase> m_pScanner;
  // Every monad of the database as the backend reports it; empty at first.
  SetOfMonads m_all_m_1;
  // Set by QUIT; ends the run.
  bool m_bQuit;
  // Set by the parser on a syntax error; cleared by the token pump.
  bool m_bSyntaxError;
  // Set by the parser on a number too large for where it is written (the parse
  // goes on, so that the error text holds only that); cleared by the token pump.
  bool m_bBadNumber;
  // Object reference name (lower case) to the node number of the block declaring it.
  std::map<std::string, int32_t> m_objectReferences;

 private:
  OwnedObjectBlocks m_OBBVec;
  std::vector<QueryNode*> m_nodes;
};

#endif  // SIFT_EXECUTION_ENVIRONMENT_H_
