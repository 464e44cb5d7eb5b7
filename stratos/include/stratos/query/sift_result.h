// SiftResult: what one Sift statement returns. A result table that may instead carry
// a sheaf or a flat sheaf; printed in the output writer's kind inside the
// pipeline's result envelope.
#ifndef SIFT_RESULT_H_
#define SIFT_RESULT_H_

#include <memory>

#include "stratos/query/sift_query_clauses.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/table.h"

class SiftExecEnv;
class StrataOutput;

// Its memory comes from the slab pool (PooledNode): a statement makes one each time.
class SiftResult : public Table, public PooledNode {
 public:
  // An empty table.
  SiftResult();
  // An empty table holding sheaf (taken over), which takes over the environment's
  // object-block vector.
  SiftResult(Sheaf* sheaf, SiftExecEnv* env);
  // The same for a flat sheaf.
  SiftResult(FlatSheaf* flat_sheaf, SiftExecEnv* env);
  // Deletes the sheaf unless setOwnsSheaf(false) handed it away, and the flat sheaf.
  ~SiftResult() override;
  SiftResult(const SiftResult&) = delete;
  SiftResult& operator=(const SiftResult&) = delete;

  bool isSheaf() const { return m_pSheaf != nullptr; }
  Sheaf* getSheaf() const { return m_pSheaf; }
  FlatSheaf* getFlatSheaf() const { return m_pFlatSheaf.get(); }
  // Cleared by whoever takes the sheaf before the result is deleted.
  void setOwnsSheaf(bool owns) { m_bOwnsSheaf = owns; }

  // Replaces the sheaf by a flat sheaf of its matched objects: restricted to the
  // listed object types, or of every type when the list is empty. The sheaf is
  // deleted whoever owned it. False, and no flat sheaf, when there is no sheaf.
  bool flattenSheaf(const FlatObjectTypes& object_types);

  // Prints the sheaf, else the flat sheaf, else the table, in out's output kind.
  // Throws StratosException for a kind outside eOutputKind.
  void out(StrataOutput* out) const;

  // The declaration lines of the result envelope's XML form, each followed by the
  // writer's new line.
  static void printDTD(StrataOutput* out);

 private:
  Sheaf* m_pSheaf;  // owned while m_bOwnsSheaf
  std::unique_ptr<FlatSheaf> m_pFlatSheaf;
  bool m_bOwnsSheaf;
};

#endif  // SIFT_RESULT_H_
