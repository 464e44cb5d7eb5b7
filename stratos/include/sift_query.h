// The query tree of a topographic Sift query: the classes the parser builds for the
// pattern after WHERE, which the compile stages annotate in place and the retrieval
// walks over the monad sequence.
#ifndef SIFT_QUERY_H_
#define SIFT_QUERY_H_

#include <cstdint>

// The kinds of node that the execution environment numbers for one statement.
enum eQueryNodeKind : int32_t {
  kQNBlockString2 = 0,
  kQNObjectBlockBase = 1,
  kQNFFeatures = 2
};

// The plain base of the numbered nodes. The weed stage registers a node with
// SiftExecEnv::addNode, which stores the node's index in the table here; the
// number is valid only for the statement being compiled.
class QueryNode {
 public:
  explicit QueryNode(eQueryNodeKind kind) : m_node_number(0), m_node_kind(kind) {}

  int32_t getNodeNumber() const { return m_node_number; }
  void setNodeNumber(int32_t node_number) { m_node_number = node_number; }
  eQueryNodeKind getNodeKind() const { return m_node_kind; }

 private:
  int32_t m_node_number;
  eQueryNodeKind m_node_kind;
};

#endif  // SIFT_QUERY_H_
