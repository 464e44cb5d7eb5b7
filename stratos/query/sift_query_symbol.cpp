// The symbol stage of a topographic query, the second compile stage and the first
// that needs the database. Three walks, each only when the one before passed:
//
//  - the checking walk resolves object types, features, enumeration constants and
//    relation-clause features against the catalogue, enters declared object
//    references in the environment, builds the star sets, computes the pre-query
//    constraints and registers the features the constraints read;
//  - the export-barrier walk checks that every object reference usage can see its
//    declaration (OR alternatives, '*' elements, unordered-group members and
//    NOTEXIST blocks keep their declarations to themselves) and records where each
//    usage's value comes from;
//  - the reference walk gives every constraint tree with usages outside their
//    declaring blocks its declaring elements and blocks, and makes every declaring
//    block retrieve the features that usages read from it.
//
// Sequences, alternatives and constraint chains are walked with loops; the walks
// descend only as deep as the query's blocks and brackets are nested.
#include <algorithm>

#include "sift_object.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query.h"
#include "stratos/storage/enum_const_cache.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

// Resolves a parsed topographic query against the catalogue and records in its tree what the later
// stages read. Topograph::symbol drives the walks; the checking walk recurses from symbolBlocks
// through ObjectBlock::symbol into constraints and inner blocks. Failures travel on two channels:
// a false result means that the database failed, while a true result with ok false means that the
// query itself was rejected. The walks hand data on through the tree and through
// m_objectReferences, which the checking walk fills and the later two read, so their order cannot
// change.
const char kSource[] = "sift_query";

typedef std::set<std::string> ReferenceNames;

void appendError(SiftExecEnv* env, const std::string& text) { env->m_pError->appendError(text); }

// Whether name is "monads", without regard to case.
bool isMonadsName(const std::string& name) { return equals_lower(name, "monads"); }

// The sequence element numbered node_number.
BlockString2* elementAt(SiftExecEnv* env, int32_t node_number) {
  QueryNode* node = env->getNodeFromNodeNumber(node_number);
  if (node->getNodeKind() != kQNBlockString2) {
    STRATOS_THROW(StratosException, kSource, "An enclosing node is not a sequence element.");
  }
  return static_cast<BlockString2*>(node);
}

// The object block numbered node_number; every object block numbered by the weed
// stage is an ObjectBlock.
ObjectBlock* objectBlockAt(SiftExecEnv* env, int32_t node_number) {
  QueryNode* node = env->getNodeFromNodeNumber(node_number);
  if (node->getNodeKind() != kQNObjectBlockBase) {
    STRATOS_THROW(StratosException, kSource, "A declaring node is not an object block.");
  }
  return static_cast<ObjectBlock*>(node);
}

// The node numbers from element on up through the enclosing elements, to the top.
std::vector<int32_t> elementChain(SiftExecEnv* env, int32_t element) {
  std::vector<int32_t> chain;
  // The chain starts with element itself and ends at the first -1: if element 9 lies in 4 and 4 in
  // none, the result is {9, 4}. Passing -1 gives an empty chain, so callers need no special case
  // for a node without an enclosing element.
  for (; element != -1; element = elementAt(env, element)->getEnclosingElement()) {
    chain.push_back(element);
  }
  return chain;
}

// Looks name(parameter) up on the object type. The catalogue resolves a computed
// monad feature through its parameter, which must be a set-of-monads feature of the
// type. info becomes the feature's record when it exists.
bool lookUpFeature(StrataDB* db, const std::string& name, const std::string& parameter,
                   id_d object_type_id, bool& exists, FeatureInfo& info) {
  const eComputedFeatureKind kind = getComputedFeatureKind(name);
  FEATURE_TYPE type = 0;
  std::string default_value;
  bool computed = false;
  exists = false;
  // A stored feature is answered from the catalogue's cache once the type's
  // features are in it: they come in one statement, the first time any is asked.
  const bool stored = (kind == kCFKNone || kind == kCFKSelf) && !isMonadsName(name);
  if (stored && !db->loadFeaturesIntoCache(object_type_id)) {
    return false;
  }
  // A plain feature's readable name is its name.
  const std::string readable =
      kind == kCFKNone ? std::string()
                       : FeatureInfo(name, parameter, 0, "0").getHumanReadableFeatureName();
  // The type 0 and default "0" of the temporary record above go no further than building the
  // readable name, by which a computed feature is asked for here.
  if (!db->featureExists(kind == kCFKNone ? name : readable, object_type_id, exists, type,
                         default_value, computed)) {
    return false;
  }
  if (exists) {
    info = FeatureInfo(name, parameter, type, default_value);
  }
  return true;
}

// ---- The checking walk ----

bool symbolBlocks(SiftExecEnv* env, bool& ok, Blocks& blocks);

// Visits alternatives and elements in query order, which matters because a reference usage is
// looked up among the declarations entered so far: a block that uses a reference ahead of its
// declaration is rejected as undeclared. The walk stops at the first failure of either sort.
bool symbolBlockString(SiftExecEnv* env, bool& ok, BlockString& block_string) {
  for (BlockString* alternative = &block_string; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    for (BlockString2* element = alternative->getSequence(); element != nullptr;
         element = element->getRest()) {
      BlockString1& content = *element->getElement();
      if (content.hasStar()) {
        SetOfMonads* star_set = new SetOfMonads();
        content.setStarSet(star_set);
        content.getWrittenStarSet()->addToSetOfMonads(*star_set);
      }
      // Stays true for content that needs no lookup, such as a power block or a gap block without
      // inner blocks. Such content leaves ok untouched too, so the caller must pass ok in as true.
      bool db_ok = true;
      if (BlockString* bracketed = content.getBlockString0()->getBracketed()) {
        db_ok = symbolBlockString(env, ok, *bracketed);
      } else {
        Block& block = *content.getBlockString0()->getBlock();
        switch (block.getKind()) {
          case kOptGapBlock:
          case kGapBlock:
            if (block.getGap()->getInnerBlocks() != nullptr) {
              db_ok = symbolBlocks(env, ok, *block.getGap()->getInnerBlocks());
            }
            break;
          case kObjectBlock:
          case kNotExistObjectBlock:
            db_ok = block.getObjectBlock()->symbol(env, true, ok);
            break;
          case kPowerBlock:
            break;
          default:
            STRATOS_THROW(StratosException, kSource, "Unknown block type");
        }
      }
      if (!db_ok || !ok) {
        // One exit serves both failures: db_ok is false after a database failure and true when the
        // query was at fault.
        return db_ok;
      }
    }
  }
  return true;
}

// A missing block string selects the unordered group. All members enter their references in the
// same environment map, so two members cannot declare the same name even though neither can see
// the other's.
bool symbolBlocks(SiftExecEnv* env, bool& ok, Blocks& blocks) {
  if (blocks.getBlockString() != nullptr) {
    return symbolBlockString(env, ok, *blocks.getBlockString());
  }
  for (ObjectBlock* member : blocks.getUnorderedGroup()->getList()->getObjectBlocks()) {
    if (!member->symbol(env, true, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  return true;
}

bool symbolRelationClause(SiftExecEnv* env, bool& ok, MonadSetRelationClause& clause,
                          id_d object_type_id) {
  const std::string& name = clause.getMonadSetName();
  // The name monads is accepted without a lookup and leaves the clause's feature type unset, so
  // the type stage has to make the same exception before it reads that type.
  if (isMonadsName(name)) {
    ok = true;
    return true;
  }
  bool exists = false;
  FEATURE_TYPE type = 0;
  std::string default_value;
  bool computed = false;
  if (!env->m_pDB->featureExists(name, object_type_id, exists, type, default_value, computed)) {
    return false;
  }
  clause.setFeatureType(type);
  ok = exists;
  if (!exists) {
    appendError(env, "The feature " + name +
                         " does not exist\non the object type of the object block with a monad "
                         "set relation clause.\n");
  }
  return true;
}

bool symbolReferenceUsage(SiftExecEnv* env, bool& ok, ObjectReferenceUsage& usage,
                          int32_t constraint_node) {
  // Looked up first: a statement without a query tree (an aggregate's constraints)
  // declares no reference and has no node to look the usage's element up in.
  auto declaration = env->m_objectReferences.find(usage.getObjectReferenceLower());
  // The map holds what the walk has entered up to this point. A block enters its own reference
  // ahead of its constraints, so a constraint may use the reference of the block it stands in.
  if (declaration == env->m_objectReferences.end()) {
    ok = false;
    appendError(env, "The object reference has not been declared in the object reference usage '" +
                         usage.getObjectReference() + "." + usage.getFeatureName() + "'.\n");
    return true;
  }
  // The barrier walk needs both positions: the constraint tree to recognise a usage in the
  // declaring block's own constraints, and the element to climb from.
  usage.setConstraintNode(constraint_node);
  usage.setUsingElement(
      static_cast<FFeatures*>(env->getNodeFromNodeNumber(constraint_node))->getEnclosingElement());
  const ObjectBlock* declaring = objectBlockAt(env, declaration->second);
  FeatureInfo info("", "", 0, "");
  // The declaring block's type id is already set, since ObjectBlock::symbol resolves the type
  // before it enters the reference. ok doubles as the exists flag here, so a missing feature turns
  // directly into a query error.
  if (!lookUpFeature(env->m_pDB, usage.getFeatureName(), usage.getParameter(),
                     declaring->getObjectTypeId(), ok, info)) {
    return false;
  }
  if (ok) {
    usage.setFeatureInfo(info);
  } else {
    const FeatureInfo asked(usage.getFeatureName(), usage.getParameter(), 0, "0");
    appendError(env,
                "The feature does not exist on the object type of the object reference\nin the "
                "object reference usage '" +
                    usage.getObjectReference() + "." + asked.getHumanReadableFeatureName() +
                    "'.\n");
  }
  return true;
}

// ---- The export-barrier walk ----

void barrierBlocks(SiftExecEnv* env, bool& ok, Blocks& blocks, ReferenceNames& visible);
void barrierBlockString(SiftExecEnv* env, bool& ok, BlockString& block_string,
                        ReferenceNames& visible);

void barrierComparison(SiftExecEnv* env, bool& ok, FeatureComparison& comparison,
                       const ReferenceNames& visible) {
  Value* value = comparison.getValue();
  if (value == nullptr || value->getKind() != kValObjectReferenceUsage) {
    return;
  }
  ObjectReferenceUsage& usage = *value->getObjectReferenceUsage();
  const std::string& reference = usage.getObjectReferenceLower();
  // The checking walk has already found the name declared somewhere in the query. A miss here
  // therefore means that the declaration lies behind a barrier, not that it is absent.
  if (visible.count(reference) == 0) {
    ok = false;
    appendError(env, "You have used the object reference '" + reference +
                         "' in such as way as to cross\nan \"export barrier\". An export barrier "
                         "is either an OR construct,\na STAR construct, or an UnorderedGroup "
                         "construct.\n");
    return;
  }
  const int32_t declaring_node = env->m_objectReferences.at(reference);
  ObjectBlock* declaring = objectBlockAt(env, declaring_node);
  // The usage lies inside its declaring block when it stands in that block's own
  // constraints (a member of an unordered group has no element of its own) or an
  // element that encloses it holds that block.
  bool inside = declaring->getFeatureConstraints() != nullptr &&
                declaring->getFeatureConstraints()->getNodeNumber() == usage.getConstraintNode();
  // The climb goes to the top, so a usage several blocks deep inside its declaring block still
  // counts as inside. An element that holds brackets has no block and is passed over. References
  // are unique in a query, so comparing names identifies the block.
  for (int32_t node : elementChain(env, usage.getUsingElement())) {
    const Block* block = elementAt(env, node)->getElement()->getBlockString0()->getBlock();
    inside =
        inside || (block != nullptr &&
                   (block->getKind() == kObjectBlock || block->getKind() == kNotExistObjectBlock) &&
                   block->getObjectBlock()->getObjectReferenceLower() == reference);
  }
  usage.setInsideDeclaringBlock(inside);
  usage.setDeclaringBlock(declaring_node, declaring);
  if (!inside) {
    FFeatures* top = static_cast<FFeatures*>(env->getNodeFromNodeNumber(usage.getConstraintNode()));
    top->getOutsideUsages().push_back(&usage);
    top->getDeclaringNodes().insert(declaring_node);
  }
}

// The block's own reference becomes visible before its constraints and inner blocks are checked,
// so both may use it. The inner blocks share the set, so names they declare outside a barrier
// remain visible to blocks that follow this one.
void barrierObjectBlock(SiftExecEnv* env, bool& ok, ObjectBlock& block, ReferenceNames& visible) {
  const std::string& reference = block.getObjectReferenceLower();
  if (!reference.empty()) {
    visible.insert(reference);
    // Every enclosing element up to the top is marked, not just the nearest, so that the reference
    // walk can pick the outermost element that contains a declaration.
    for (int32_t node : elementChain(env, block.getEnclosingElement())) {
      elementAt(env, node)->getDeclaredReferences().insert(reference);
    }
  }
  if (block.getFeatureConstraints() != nullptr) {
    for (FeatureComparison* comparison : block.getFeatureConstraints()->getComparisons()) {
      barrierComparison(env, ok, *comparison, visible);
      if (!ok) {
        return;
      }
    }
  }
  if (block.getInnerBlocks() != nullptr) {
    barrierBlocks(env, ok, *block.getInnerBlocks(), visible);
  }
}

void barrierContent(SiftExecEnv* env, bool& ok, BlockString0& content, ReferenceNames& visible) {
  if (content.getBracketed() != nullptr) {
    barrierBlockString(env, ok, *content.getBracketed(), visible);
    return;
  }
  Block& block = *content.getBlock();
  switch (block.getKind()) {
    case kOptGapBlock:
    case kGapBlock:
      if (block.getGap()->getInnerBlocks() != nullptr) {
        barrierBlocks(env, ok, *block.getGap()->getInnerBlocks(), visible);
      }
      break;
    case kObjectBlock:
      barrierObjectBlock(env, ok, *block.getObjectBlock(), visible);
      break;
    case kNotExistObjectBlock: {
      // The copy lets the block see the names visible so far, while the names it declares vanish
      // with the copy when the case ends.
      ReferenceNames own(visible);
      barrierObjectBlock(env, ok, *block.getObjectBlock(), own);
      break;
    }
    case kPowerBlock:
      break;
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown block type");
  }
}

void barrierSequence(SiftExecEnv* env, bool& ok, BlockString2* element, ReferenceNames& visible) {
  for (; element != nullptr && ok; element = element->getRest()) {
    BlockString1& content = *element->getElement();
    // In [A as a]* [B x = a.f] the name a is added to the copy made for the first element and is
    // missing from visible when the second is checked, so the usage in B is reported.
    if (content.hasStar()) {
      ReferenceNames own(visible);
      barrierContent(env, ok, *content.getBlockString0(), own);
    } else {
      barrierContent(env, ok, *content.getBlockString0(), visible);
    }
  }
}

void barrierBlockString(SiftExecEnv* env, bool& ok, BlockString& block_string,
                        ReferenceNames& visible) {
  // A single alternative works on the caller's set, so its names reach the blocks after it. With
  // two or more, each starts from a copy of the same set: names from one alternative reach neither
  // the next nor whatever follows the whole construct.
  if (block_string.getAlternative() == nullptr) {
    barrierSequence(env, ok, block_string.getSequence(), visible);
    return;
  }
  for (BlockString* alternative = &block_string; alternative != nullptr && ok;
       alternative = alternative->getAlternative()) {
    ReferenceNames own(visible);
    barrierSequence(env, ok, alternative->getSequence(), own);
  }
}

void barrierBlocks(SiftExecEnv* env, bool& ok, Blocks& blocks, ReferenceNames& visible) {
  if (blocks.getBlockString() != nullptr) {
    barrierBlockString(env, ok, *blocks.getBlockString(), visible);
    return;
  }
  for (ObjectBlock* member : blocks.getUnorderedGroup()->getList()->getObjectBlocks()) {
    // A group member sees the names from outside the group and its own, but not those of its
    // siblings, and nothing it declares leaves the group.
    ReferenceNames own(visible);
    barrierObjectBlock(env, ok, *member, own);
    if (!ok) {
      return;
    }
  }
}

// ---- The reference walk ----

// The declaring elements and blocks of a constraint tree whose usages lie outside
// their declaring blocks: the outermost elements, outside the tree's own chain of
// enclosing elements, that contain the declarations used, and the declaring blocks
// in order of first use. Each element is taken once, so that a combination of
// matched objects holds one object per declaring block.
void resolveOutsideUsages(SiftExecEnv* env, FFeatures& top) {
  const std::vector<ObjectReferenceUsage*>& usages = top.getOutsideUsages();
  // An element that encloses the tree itself cannot serve as a declaring element, since it holds
  // the usage as well as the declaration.
  const std::vector<int32_t> ancestors = elementChain(env, top.getEnclosingElement());
  std::vector<int32_t> outside;
  for (const ObjectReferenceUsage* usage : usages) {
    for (int32_t node = 0; node < env->getNodeCount(); ++node) {
      QueryNode* candidate = env->getNodeFromNodeNumber(node);
      if (candidate->getNodeKind() == kQNBlockString2 &&
          static_cast<BlockString2*>(candidate)->hasObjectReference(
              usage->getObjectReferenceLower()) &&
          std::find(ancestors.begin(), ancestors.end(), node) == ancestors.end() &&
          std::find(outside.begin(), outside.end(), node) == outside.end()) {
        outside.push_back(node);
      }
    }
  }
  for (int32_t node : outside) {
    const std::vector<int32_t> above =
        elementChain(env, elementAt(env, node)->getEnclosingElement());
    // The chain starts above the element, so an element does not count as nested in itself. With
    // outside {3, 5} and 5 enclosed by 3, the chain of 5 contains 3 and 5 is dropped, while 3 is
    // kept.
    const bool nested = std::any_of(above.begin(), above.end(), [&outside](int32_t element) {
      return std::find(outside.begin(), outside.end(), element) != outside.end();
    });
    if (!nested) {
      top.getDeclaringElements().push_back(elementAt(env, node));
    }
  }
  std::vector<int32_t>& blocks = top.getDeclaringBlocks();
  for (const BlockString2* element : top.getDeclaringElements()) {
    for (ObjectReferenceUsage* usage : usages) {
      if (!element->hasObjectReference(usage->getObjectReferenceLower())) {
        continue;
      }
      const int32_t declaring_node = env->m_objectReferences.at(usage->getObjectReferenceLower());
      auto position = std::find(blocks.begin(), blocks.end(), declaring_node);
      if (position == blocks.end()) {
        // insert returns the place of the new entry, since growing the vector invalidates the old
        // iterator. The bitmap was sized to the node count before the call, so the node number is
        // a valid index.
        position = blocks.insert(blocks.end(), declaring_node);
        top.getDeclaringBitmap()[static_cast<size_t>(declaring_node)] = true;
      }
      // Usages of one block share an index: with a.f and a.h declared in one element and b.g in a
      // later one, blocks holds the nodes of a and b, and the indexes are 0, 0 and 1.
      usage->setIndexInDeclaringBlocks(static_cast<int32_t>(position - blocks.begin()));
    }
  }
}

// Makes the declaring block of every usage in top's tree retrieve the usage's
// feature, and gives the usage the feature's places there.
bool registerUsages(SiftExecEnv* env, bool& ok, FFeatures& top) {
  for (FeatureComparison* comparison : top.getComparisons()) {
    Value* value = comparison->getValue();
    if (value == nullptr || value->getKind() != kValObjectReferenceUsage) {
      continue;
    }
    ObjectReferenceUsage& usage = *value->getObjectReferenceUsage();
    ObjectBlock* declaring = static_cast<ObjectBlock*>(usage.getDeclaringBlock());
    const FeatureInfo& info = usage.getFeatureInfo();
    // An inside usage also gets an index among the features of the block's sift object; an outside
    // usage gets just the request index set below.
    if (usage.isInsideDeclaringBlock()) {
      usage.setIndexInDeclaringBlockFeatures(declaring->getSiftObject()->addFeature(info));
    }
    int32_t index = 0;
    if (!declaring->addFeatureRequestFor(env, info, index, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
    usage.setIndexInDeclaringBlockRequests(index);
  }
  return true;
}

bool referenceWalk(SiftExecEnv* env, bool& ok, Blocks& blocks) {
  class Walk : public BlockVisitor {
   public:
    Walk(SiftExecEnv* env, bool& ok) : m_env(env), m_ok(ok) {}
    void visitObjectBlock(ObjectBlock& block, Block*, int32_t) override {
      FFeatures* top = block.getFeatureConstraints();
      // The visitor's method returns nothing and so cannot stop the traversal; after the first
      // failure the remaining visits return at once instead, which also keeps a later block from
      // overwriting the result.
      if (top == nullptr || !m_db_ok || !m_ok) {
        return;
      }
      // Without usages outside their declaring blocks no block is marked: the empty
      // bitmap, read as all unmarked, serves.
      if (top->getOutsideUsages().empty()) {
        top->getDeclaringBitmap().clear();
      } else {
        // Must precede resolveOutsideUsages, which sets single entries by node number and does not
        // grow the bitmap.
        top->getDeclaringBitmap().assign(static_cast<size_t>(m_env->getNodeCount()), false);
        resolveOutsideUsages(m_env, *top);
      }
      m_db_ok = registerUsages(m_env, m_ok, *top);
    }
    bool m_db_ok = true;

   private:
    SiftExecEnv* m_env;
    bool& m_ok;
  } walk(env, ok);
  blocks.walk(walk, true);
  return walk.m_db_ok;
}

// Resolves the block's requested features on its object type, once that is known.
bool symbolFeatureRequests(SiftExecEnv* env, ObjectBlockBase& block, bool& ok) {
  const std::string& name = block.getObjectTypeName();
  for (const std::unique_ptr<FeatureRequest>& request : block.getFeatureRequests()) {
    if (!request->symbol(env, block.getObjectTypeId(), ok)) {
      appendError(env, "DB error occurred while symbol checking\nobject block [" + name + "]\n");
      return false;
    }
    if (!ok) {
      appendError(env,
                  "Compiler error occurred while symbol checking\nobject block [" + name + "]\n");
      return true;
    }
  }
  // Covers an empty request list, for which the loop sets nothing.
  ok = true;
  return true;
}

}  // namespace

// Each walk relies on the one before. The barrier walk reads positions and declarations that the
// checking walk stored, and the reference walk reads the declaring blocks and outside usages that
// the barrier walk stored. ok must come in true, because parts of the checking walk test it
// without setting it.
bool Topograph::symbol(SiftExecEnv* env, bool& ok) {
  if (!symbolBlocks(env, ok, *m_pBlocks)) {
    return false;
  }
  if (!ok) {
    return true;
  }
  ReferenceNames visible;
  barrierBlocks(env, ok, *m_pBlocks, visible);
  if (!ok) {
    return true;
  }
  return referenceWalk(env, ok, *m_pBlocks);
}

// Looks the object type up first and stores its id and range type in the block: the feature
// requests below need the id, and the type stage takes the range type as the context of the inner
// blocks.
bool ObjectBlockBase::symbol(SiftExecEnv* env, bool& ok) {
  StrataDB* db = env->m_pDB;
  const std::string& name = getObjectTypeName();
  bool exists = false;
  id_d id = 0;
  eObjectRangeType range_type = kMultipleRangeObjects;
  eMonadUniquenessType uniqueness = kNonUniqueMonads;
  if (!db->objectTypeExists(name, exists, id, range_type, uniqueness)) {
    appendError(env, "DB error checking existence of object type name '" + name + "'.\n");
    return false;
  }
  ok = exists;
  if (!exists) {
    appendError(env, "Object type name '" + name + "' does not exist.\n");
    return true;
  }
  m_object_type_id = id;
  m_range_type = range_type;
  m_uniqueness = uniqueness;
  if (!db->getLargestObjectLength(name, range_type, m_largest_object_length)) {
    appendError(env, "Could not get largest object length for object type name '" + name + "' .\n");
    return false;
  }
  return symbolFeatureRequests(env, *this, ok);
}

// The steps depend on one another: the type comes first, then the reference, then the constraints
// that may use both, then the pre-query text and feature indexes that need resolved constraints,
// and the inner blocks last, by which time the references they may use have been entered.
bool ObjectBlock::symbol(SiftExecEnv* env, bool may_be_prequeried, bool& ok) {
  m_may_be_prequeried = may_be_prequeried;
  if (!ObjectBlockBase::symbol(env, ok)) {
    return false;
  }
  if (!ok) {
    return true;
  }
  if (!m_pObjectReference->empty()) {
    // The map is keyed by the lower-cased reference and spans the whole query, so "W" and "w"
    // clash wherever the two blocks stand, even in separate OR alternatives.
    if (env->m_objectReferences.count(m_object_reference_lower) != 0) {
      ok = false;
      appendError(env, "Object reference " + *m_pObjectReference +
                           " has already been declared once.  An object reference must not be "
                           "declared more than once.\n");
      return true;
    }
    env->m_objectReferences[m_object_reference_lower] = getNodeNumber();
  }
  if (m_pConstraints) {
    if (!m_pConstraints->symbol(env, getObjectTypeName(), getObjectTypeId(), ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  if (m_may_be_prequeried && !makeConstraintText(env->m_pDB)) {
    appendError(env, "Database error while calculating pre-query string.\n");
    return false;
  }
  if (m_pConstraints) {
    for (FeatureComparison* comparison : m_pConstraints->getComparisons()) {
      const FeatureInfo& info = comparison->getFeatureInfo();
      comparison->setFeatureIndex(m_pSiftObject->addFeature(info));
    }
  }
  if (m_pClause) {
    if (!symbolRelationClause(env, ok, *m_pClause, getObjectTypeId())) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  if (m_pInner) {
    if (!symbolBlocks(env, ok, *m_pInner)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  ok = true;
  return true;
}

bool FFeatures::symbol(SiftExecEnv* env, const std::string& object_type_name, id_d object_type_id,
                       bool& ok) {
  // A tree without comparisons leaves ok as it was, which is true when ObjectBlock::symbol makes
  // the call.
  for (FeatureComparison* comparison : getComparisons()) {
    if (!comparison->symbol(env, object_type_name, object_type_id, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  return true;
}

void FFeatures::collectFeatureNames(std::set<std::string>& names) const {
  for (const FeatureComparison* comparison : getComparisons()) {
    comparison->collectFeatureName(names);
  }
}

bool FFeatures::lookupFeatureIndexes(const std::vector<std::string>& names, bool& found) {
  // Stops at the first missing name, leaving later comparisons with their old indexes. The result
  // is true either way, and found is not set when there are no comparisons, so callers must give
  // it a starting value.
  for (FeatureComparison* comparison : getComparisons()) {
    comparison->lookupFeatureIndex(names, found);
    if (!found) {
      break;
    }
  }
  return true;
}

void FeatureComparison::collectFeatureName(std::set<std::string>& names) const {
  names.insert(str_tolower(getFeatureName()));
}

void FeatureComparison::lookupFeatureIndex(const std::vector<std::string>& names, bool& found) {
  const std::string name = m_feature_info.getHumanReadableFeatureName();
  // strcmp_nocase gives 0 for equal names. With names {"lemma", "pos"}, a comparison on POS gets
  // index 1, and one on a name not listed gets -1 and found false.
  auto position = std::find_if(names.begin(), names.end(), [&name](const std::string& candidate) {
    return strcmp_nocase(candidate, name) == 0;
  });
  found = position != names.end();
  m_feature_index = found ? static_cast<int32_t>(position - names.begin()) : -1;
}

// Resolves the left-hand feature first, because its type decides where the constants on the right
// are looked up. Whether the operator and the two sides fit together is left to the type stage.
bool FeatureComparison::symbol(SiftExecEnv* env, const std::string& object_type_name,
                               id_d object_type_id, bool& ok) {
  StrataDB* db = env->m_pDB;
  const std::string& name = *m_pFeatureName;
  m_object_type_name = object_type_name;
  m_object_type_id = object_type_id;
  bool exists = false;
  if (!lookUpFeature(db, name, m_parameter, object_type_id, exists, m_feature_info)) {
    return false;
  }
  if (!exists) {
    ok = false;
    appendError(env, "Feature " + name + " does not exist on its enclosing object type.\n");
    return true;
  }
  const FEATURE_TYPE type = m_feature_info.getType();
  if (m_pValue) {
    switch (m_pValue->getKind()) {
      case kValEnumConst: {
        int32_t value = 0;
        bool is_default = false;
        if (!db->enumConstExists(m_pValue->getEnumConstant(), type, ok, value, is_default)) {
          return false;
        }
        if (ok) {
          // The constant takes the enumeration's id with the kind of a single enumeration
          // constant, even when the feature is a list, so that it describes one value.
          m_pValue->setEnumConstant(typeIDOf(type) | kFeatureKindEnum, value);
        } else {
          appendError(env, "The enumeration constant " + m_pValue->getEnumConstant() +
                               " does not exist\nin the enumeration of the feature.\n");
        }
        return true;
      }
      case kValInteger:
      case kValString:
        ok = true;
        return true;
      case kValObjectReferenceUsage:
        return symbolReferenceUsage(env, ok, *m_pValue->getObjectReferenceUsage(),
                                    m_constraint_node);
    }
  } else if (m_pEnumConstList) {
    std::string enum_name;
    if (!db->enumExists(type, exists, enum_name)) {
      appendError(env, "DB error getting existence of enumeration on feature " + name + ".\n");
      return false;
    }
    if (!exists) {
      ok = false;
      appendError(env, "The feature '" + name +
                           "' is not an enumeration, yet the left-hand-side is a list of "
                           "enumeration constants.\n");
      return true;
    }
    ParserListConstIterator<std::string> constants = m_pEnumConstList->const_iterator();
    while (constants.hasNext()) {
      const std::string constant = constants.next();
      int32_t value = 0;
      bool is_default = false;
      if (!db->enumConstExists(constant, type, exists, value, is_default)) {
        appendError(env, "DB error verifying existence of enum const '" + constant + "' in enum '" +
                             enum_name + "' on feature '" + name + "'.\n");
        return false;
      }
      if (!exists) {
        ok = false;
        appendError(env, "The enumeration constant " + constant +
                             " does not exist\nin the enumeration of the feature.\n");
        return true;
      }
      const EnumConstInfo info(constant, value, is_default);
      m_pEnumConstCache->addEnumConst(typeIDOf(type), enum_name, info);
      m_enum_constants.push_back(info);
    }
    ok = true;
    return true;
  } else if (m_pIntegerList) {
    ok = true;
    return true;
  }
  // Reached when the comparison has none of the three right-hand sides, or when a value's kind is
  // not handled by the switch above, which has no default.
  STRATOS_THROW(StratosException, kSource, "Kind unknown");
}
