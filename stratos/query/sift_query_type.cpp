// The type stage of a topographic query, after the symbol stage has resolved every
// name: it checks that each feature comparison compares things that the evaluation
// can compare, with a fitting operator, and that relation clauses name sets of
// monads. It completes the tree for the retrieval: between adjacent blocks of a
// sequence whose context can have gaps it inserts an implicit optional gap block
// (unless the query joined them with '!'), and it numbers every object block's
// requested features and registers them with the block's retrieved features.
//
// The context range type says whether the monads of a context can have gaps: the
// top level is kMultipleRangeObjects, the inside of a gap block single-range, and
// the inside of an object block that of the block's object type.
#include "sift_object.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/string_func.h"

namespace {

// Checks that the two sides of each feature comparison fit and finishes the tree for retrieval.
// Topograph::type enters typeBlocks, which recurses through sequences, gaps, brackets and object
// blocks, carrying down the context that decides whether gaps are inserted. For each comparison
// FeatureComparison::type builds a ComparisonCheck, takes back a message and treats an empty one
// as success. The checks read types that the symbol stage stored in the tree, so that stage must
// have passed first. As there, a false result stands for a database failure and ok false for a
// rejected query.
const char kSource[] = "sift_query";

void appendError(SiftExecEnv* env, const std::string& text) { env->m_pError->appendError(text); }

// Whether name is "monads", without regard to case.
bool isMonadsName(const std::string& name) { return equals_lower(name, "monads"); }

// Compares the enumeration ids and ignores the kind, so an enumeration and a list of it count as
// the same; callers that care about the kind test it themselves.
bool sameEnumeration(FEATURE_TYPE a, FEATURE_TYPE b) { return typeIDOf(a) == typeIDOf(b); }

// An element that holds a gap, optional gap or power block; brackets are none.
bool isGapOrPower(const BlockString2& element) {
  const Block* block = element.getElement()->getBlockString0()->getBlock();
  return block != nullptr && (block->getKind() == kOptGapBlock || block->getKind() == kGapBlock ||
                              block->getKind() == kPowerBlock);
}

bool typeBlocks(SiftExecEnv* env, bool& ok, Blocks& blocks, eObjectRangeType context);

// The requests and constraints are checked before the inner blocks, and numbering waits until all
// of them have passed, so a rejected block gets no indexes. The context of the block itself plays
// no part: its inner blocks are typed under the range type of its own object type.
bool typeObjectBlock(SiftExecEnv* env, bool& ok, ObjectBlock& block) {
  const std::vector<std::unique_ptr<FeatureRequest>>& requests = block.getFeatureRequests();
  for (const std::unique_ptr<FeatureRequest>& request : requests) {
    if (!request->type(env, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  // With no requests the loop sets nothing, and FFeatures::type leaves ok alone when there are no
  // comparisons, so ok is set here.
  ok = true;
  if (block.getFeatureConstraints() != nullptr) {
    if (!block.getFeatureConstraints()->type(env, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  if (MonadSetRelationClause* clause = block.getMonadSetRelationClause()) {
    const std::string& name = clause->getMonadSetName();
    // The symbol stage records no type for the name monads, so the name has to be tested before
    // the type.
    if (!isMonadsName(name) &&
        featureKind(clause->getFeatureType()) != kFeatureKindSetOfMonads) {
      ok = false;
      appendError(env, "Although the feature " + name +
                           " exists\non the object type of the object block with a monad set "
                           "relation clause,\nit is not of the type SET OF MONADS and therefore "
                           "cannot be used in the\nmonad set relation clause.\n");
      return true;
    }
  }
  if (block.getInnerBlocks() != nullptr) {
    if (!typeBlocks(env, ok, *block.getInnerBlocks(), block.getRangeType())) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  for (size_t i = 0; i < requests.size(); ++i) {
    // Positions count from 0 in list order, so the list must be complete by now; the reference
    // walk of the symbol stage has already added the features that other blocks' usages read.
    requests[i]->setIndexes(static_cast<int32_t>(i));
    requests[i]->addToSiftObject(env, block.getSiftObject());
  }
  ok = true;
  return true;
}

bool typeBlockString(SiftExecEnv* env, bool& ok, BlockString& block_string,
                     eObjectRangeType context);

bool typeContent(SiftExecEnv* env, bool& ok, BlockString0& content, eObjectRangeType context) {
  if (content.getBracketed() != nullptr) {
    // Brackets pass the context on unchanged, so a sequence inside them is filled with gaps by the
    // same rule as one outside.
    return typeBlockString(env, ok, *content.getBracketed(), context);
  }
  Block& block = *content.getBlock();
  switch (block.getKind()) {
    case kOptGapBlock:
    case kGapBlock:
      if (block.getGap()->getInnerBlocks() != nullptr) {
        // Inside a gap block the context is single-range, so typeSequence inserts nothing directly
        // there; an object block inside it starts a context of its own.
        return typeBlocks(env, ok, *block.getGap()->getInnerBlocks(), kSingleRangeObjects);
      }
      return true;
    case kObjectBlock:
    case kNotExistObjectBlock:
      return typeObjectBlock(env, ok, *block.getObjectBlock());
    case kPowerBlock:
      return true;
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown object block type");
  }
}

// Types the elements of the sequence in order, stopping at the first error, and
// then puts an implicit optional gap after each element typed that is followed by
// another, where neither of the two is a gap or power block and the query did not
// join them with '!'.
bool typeSequence(SiftExecEnv* env, bool& ok, BlockString2* first, eObjectRangeType context) {
  BlockString2* untyped = nullptr;  // the element at which typing stopped
  bool db_ok = true;
  for (BlockString2* element = first; element != nullptr; element = element->getRest()) {
    db_ok = typeContent(env, ok, *element->getElement()->getBlockString0(), context);
    if (!db_ok || !ok) {
      untyped = element;
      break;
    }
  }
  // Where the context has no gaps, the tree stays as written.
  if (context != kMultipleRangeObjects) {
    return db_ok;
  }
  // Insertion runs even after an error, up to the element that failed. Without '!', the sequence A
  // B C becomes A gap B gap C; in A gap B C only the pair B C gets one, since a written gap next
  // to a block already serves. An error in the first element makes untyped equal to first, and
  // nothing is inserted.
  for (BlockString2* element = first; element != untyped && element->getRest() != nullptr;) {
    BlockString2* next = element->getRest();
    if (!element->isAdjacent() && !isGapOrPower(*element) && !isGapOrPower(*next)) {
      // The new element already points at next when element is linked to it, so the sequence stays
      // whole. It is made after the nodes got their enclosing elements, and therefore copies that
      // of its neighbour.
      BlockString2* gap = new BlockString2(
          new BlockString1(new BlockString0(
              new Block(new OptGapBlock(kNoRetrieve, new std::string(), nullptr)))),
          next, false);
      gap->setEnclosingElement(element->getEnclosingElement());
      element->setRest(gap);
    }
    element = next;
  }
  return db_ok;
}

bool typeBlockString(SiftExecEnv* env, bool& ok, BlockString& block_string,
                     eObjectRangeType context) {
  for (BlockString* alternative = &block_string; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    if (!typeSequence(env, ok, alternative->getSequence(), context)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  return true;
}

bool typeBlocks(SiftExecEnv* env, bool& ok, Blocks& blocks, eObjectRangeType context) {
  if (blocks.getBlockString() != nullptr) {
    return typeBlockString(env, ok, *blocks.getBlockString(), context);
  }
  // A group has no sequence order, so no gaps are inserted between its members and context is not
  // used for them.
  for (ObjectBlock* member : blocks.getUnorderedGroup()->getList()->getObjectBlocks()) {
    if (!typeObjectBlock(env, ok, *member)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  return true;
}

// The checks of one comparison by its right-hand side: the feature (its name as
// written, its readable name, its type and the type's kind) against what it is
// compared with. Each returns the message of the first check that fails, or empty
// when the comparison passes.
class ComparisonCheck {
 public:
  // m_name and m_info refer into the comparison, which must outlive the check.
  explicit ComparisonCheck(const FeatureComparison& comparison)
      : m_op(comparison.getComparisonOp()), m_name(comparison.getFeatureName()),
        m_info(comparison.getFeatureInfo()),
        m_type(comparison.getFeatureInfo().getType()), m_kind(featureKind(m_type)) {}

  // A list feature needs HAS and a list of enumeration constants, a scalar one anything but HAS;
  // both then reach the last test, that the constant belongs to the feature's own enumeration. HAS
  // on a list of one enumeration with a constant of another passes the first tests and fails
  // there.
  std::string withEnumConstant(FEATURE_TYPE constant_type) const {
    if (isListKind(m_kind)) {
      if (m_op != kHas) {
        return "The list feature " + m_name +
               " is being compared with an enumeration constant, but the comparison operator "
               "is not HAS, as it should be.\n";
      }
      if (m_kind != kFeatureKindListOfEnum) {
        return "The list feature " + m_name +
               " is being compared with a enumeration constant using the HAS operator, but the "
               "list is not a list of enum constants.\n";
      }
    } else if (m_op == kHas) {
      return hasOnScalar("an enumeration constant");
    }
    if (!sameEnumeration(m_type, constant_type)) {
      return "The feature " + m_name +
             " is being compared with an enumeration constant.  The enumeration constant does "
             "not belong to the enumeration which is the type of the feature.\n";
    }
    return "";
  }

  std::string withInteger() const {
    if (isListKind(m_kind)) {
      if (m_op != kHas) {
        return "The list feature " + m_name +
               " is being compared with an integer, but the comparison operator is not HAS, as "
               "it should be.\n";
      }
      // HAS with an integer suits lists of integers and of id_ds alike, so a list of enumeration
      // constants is the one list kind turned away here.
      if (m_kind == kFeatureKindListOfEnum) {
        return "The list feature " + m_name +
               " is being compared with a integer using the HAS operator, but the list is "
               "neither a list of integers, nor a list of id_ds.\n";
      }
      return "";
    }
    if (m_kind == kFeatureKindSetOfMonads) {
      // No operator lets a set of monads through; the operator merely selects which message is
      // returned.
      if (m_op == kTilde || m_op == kNotTilde || m_op == kIn || m_op == kHas) {
        return "The computed feature " + m_info.getHumanReadableFeatureName() +
               " is being compared with a integer,\nbut the comparison operator is not one of: "
               "=, <>, <, <=, >, >=.\n";
      }
      // A set of monads has no order, and no equality with a number.
      return "The set-of-monads feature " + m_name +
             " is being compared with an integer.\nCannot compare a set of monads with an "
             "integer.\n";
    }
    // Integers and id_ds both accept an integer literal, unlike a reference usage, where the two
    // kinds must be equal.
    if (m_kind == kFeatureKindInteger || m_kind == kFeatureKindID_D) {
      return m_op == kHas ? hasOnScalar("an integer") : "";
    }
    return "The feature " + m_name +
           " is being compared with an integer.  The feature is neither an integer nor an "
           "id_d.\n";
  }

  std::string withString() const {
    if (!isStringKind(m_kind)) {
      return "The feature " + m_name +
             " is being compared with a string.  The feature is not a string.\n";
    }
    return m_op == kHas ? hasOnScalar("a string") : "";
  }

  std::string withReference(const FeatureInfo& usage_info) const {
    const FEATURE_TYPE usage_type = usage_info.getType();
    const FEATURE_TYPE usage_kind = featureKind(usage_type);
    // HAS and IN pair a list with a single value, so they have rules of their own. The operators
    // left from here on need the same kind on both sides, with the string kinds matching each
    // other.
    if (m_op == kHas) {
      return referenceWithHas(usage_type, usage_kind);
    }
    if (m_op == kIn) {
      return referenceWithIn(usage_type, usage_kind);
    }
    bool matches = false;
    // An extra message that goes in front of the general one; only the set-of-monads case fills
    // it.
    std::string before;
    switch (m_kind) {
      case kFeatureKindInteger:
      case kFeatureKindID_D:
      case kFeatureKindListOfInteger:
      case kFeatureKindListOfID_D:
        // Equality is strict: an integer feature does not match an id_d usage, nor a list of
        // integers a single integer.
        matches = usage_kind == m_kind;
        break;
      case kFeatureKindString:
      case kFeatureKindASCII:
        matches = isStringKind(usage_kind);
        break;
      case kFeatureKindEnum:
      case kFeatureKindListOfEnum:
        matches = usage_kind == m_kind && sameEnumeration(m_type, usage_type);
        break;
      case kFeatureKindSetOfMonads:
        // The one case in this switch where the operator takes part in the match: two sets of
        // monads match under = and under no other.
        matches = usage_kind == kFeatureKindSetOfMonads && m_op == kEqual;
        if (usage_kind == kFeatureKindSetOfMonads && m_op != kEqual) {
          before = "The feature " + m_name +
                   " is being compared with an object reference usage. Both are sets of "
                   "monads, so you must use = as the comparison operator.\n";
        } else if (usage_kind == kFeatureKindInteger) {
          before = "The set-of-monads feature " + m_name +
                   " is being compared with\nan object reference whose type is INTEGER.\nCannot "
                   "compare a set of monads with an integer.\n";
        }
        break;
      default:
        break;
    }
    if (!matches) {
      return before + "The feature " + m_name +
             " is being compared with an object reference usage whose feature is of a different "
             "type.\n";
    }
    // HAS and IN have returned above, so = is the one operator left that two lists may use.
    if (isListKind(m_kind) && m_op != kEqual) {
      return "The feature " + m_name +
             " is being compared with an object reference usage. Both are lists, so you must use "
             "either IN, HAS, or = as the comparison operator.\n";
    }
    return "";
  }

  std::string withIntegerList(bool empty) const {
    const std::string not_integer =
        "The feature " + m_name +
        " is being compared with a list of integers.  The feature is neither of type INTEGER, "
        "nor of type ID_D, or of type LIST OF INTEGER, nor of type LIST OF ID_D.\n";
    if (m_op == kIn) {
      if (m_kind == kFeatureKindInteger || m_kind == kFeatureKindID_D) {
        return "";
      }
      if (m_kind == kFeatureKindSetOfMonads) {
        return "The set-of-monads feature " + m_name +
               " is being compared with a list of integer, using IN.\nCannot compare a set of "
               "monads with a list of integer.\n" +
               not_integer;
      }
      return not_integer;
    }
    if (m_op == kEqual) {
      // An empty list contains no integer to clash with, so = also accepts it for a list of
      // enumeration constants: f = () passes there, while f = (1) is refused.
      if (m_kind == kFeatureKindListOfInteger || m_kind == kFeatureKindListOfID_D ||
          (m_kind == kFeatureKindListOfEnum && empty)) {
        return "";
      }
      return not_integer;
    }
    // An operator other than IN and = raises an exception instead of returning a message, since no
    // rule above covers it.
    STRATOS_THROW(StratosException, kSource, "Unknown comparison_op in FeatureComparison::type()");
  }

  // IN looks the feature's constant up among those listed; = compares a list of
  // constants with the list given.
  std::string withEnumConstantList() const {
    // The symbol stage has already found each listed constant in the feature's enumeration, so the
    // kind of the feature is all that is left to test.
    if (m_op == kIn) {
      if (m_kind != kFeatureKindEnum) {
        return "The feature " + m_name +
               " is being compared with a list of enumeration constants using IN, but the "
               "feature is not an enumeration.\n";
      }
      return "";
    }
    if (m_op == kEqual) {
      if (m_kind != kFeatureKindListOfEnum) {
        return "The feature " + m_name +
               " is being compared with a list of enumeration constants using =, but the "
               "feature is not a list of enumeration constants.\n";
      }
      return "";
    }
    STRATOS_THROW(StratosException, kSource, "Unknown comparison_op in FeatureComparison::type()");
  }

 private:
  // HAS looks for a value in a list; the feature holds one value.
  std::string hasOnScalar(const std::string& what) const {
    return "The feature " + m_name + " is being compared\nusing HAS and " + what +
           ".\nThe feature is not a list.\nThe HAS operator is only for comparing lists with "
           "atomic values.\n";
  }

  std::string referenceWithHas(FEATURE_TYPE usage_type, FEATURE_TYPE usage_kind) const {
    const std::string head =
        "The feature " + m_name + " is being compared\nusing HAS and an object reference usage.";
    // Once this test is passed, the feature is a list and the usage a single value, so each later
    // test has to compare just the list's kind with the matching single kind. A list of integers
    // with an id_d usage fails at the next one.
    if (!isListKind(m_kind) || isListKind(usage_kind)) {
      return head + "\n" +
             (isListKind(m_kind) ? "The feature is a list, but so is the object reference usage.\n"
                                 : "The feature is not a list.\n") +
             "The HAS operator is only for comparing lists with atomic values.\n";
    }
    if (m_kind == kFeatureKindListOfInteger && usage_kind != kFeatureKindInteger) {
      return head +
             " The feature is a list of integer, but\nthe object reference usage is not an "
             "integer.\n";
    }
    if (m_kind == kFeatureKindListOfID_D && usage_kind != kFeatureKindID_D) {
      return head +
             " The feature is a list of id_d, but\nthe object reference usage is not an id_d.\n";
    }
    if (m_kind == kFeatureKindListOfEnum) {
      if (usage_kind != kFeatureKindEnum) {
        return head +
               " The feature is a list of enum\nconstants, but the object reference usage is not "
               "an enum.\n";
      }
      if (!sameEnumeration(m_type, usage_type)) {
        return head +
               " The feature is a list of enum\nconstants, but the object reference usage is not "
               "the same enum.\n";
      }
    }
    return "";
  }

  std::string referenceWithIn(FEATURE_TYPE usage_type, FEATURE_TYPE usage_kind) const {
    const std::string head =
        "The feature " + m_name + " is being compared\nusing IN and an object reference usage.";
    // The mirror image of HAS: after this test the feature is a single value and the usage a list.
    if (isListKind(m_kind) || !isListKind(usage_kind)) {
      return head + "\n" +
             (isListKind(usage_kind)
                  ? "The object reference usage is a list, but so is the feature.\n"
                  : "The object reference usage is not a list.\n") +
             "The IN operator is only for comparing atomic values with lists.\n";
    }
    switch (m_kind) {
      case kFeatureKindInteger:
        return usage_kind == kFeatureKindListOfInteger
                   ? ""
                   : head +
                         " The feature is an integer, but\nthe object reference usage is not a "
                         "list of integer.\n";
      case kFeatureKindID_D:
        return usage_kind == kFeatureKindListOfID_D
                   ? ""
                   : head +
                         " The feature is an id_d, but\nthe object reference usage is not a list "
                         "of id_d.\n";
      case kFeatureKindEnum:
        if (usage_kind != kFeatureKindListOfEnum) {
          return head +
                 " The feature is an enum,\nbut the object reference usage is not a list of "
                 "enum.\n";
        }
        return sameEnumeration(m_type, usage_type)
                   ? ""
                   : head +
                         " The feature is an enum,\n but the object reference "
                         "usage is not the same enum.\n";
      default:
        // Only numbers are looked up in lists: a string or a set of monads never is.
        return head +
               " The feature is neither an integer, an id_d nor an enum,\nso it cannot be "
               "looked up in a list.\n";
    }
  }

  const eComparisonOp m_op;
  const std::string& m_name;
  const FeatureInfo& m_info;
  const FEATURE_TYPE m_type;
  // Derived from m_type in the constructor, so it must stay declared after it: members are
  // initialised in the order of declaration.
  const FEATURE_TYPE m_kind;
};

}  // namespace

bool ObjectBlock::type(SiftExecEnv* env, bool& ok) { return typeObjectBlock(env, ok, *this); }

// ok must be true on entry, because content such as a power block returns without setting it.
bool Topograph::type(SiftExecEnv* env, eObjectRangeType context_range_type, bool& ok) {
  return typeBlocks(env, ok, *m_pBlocks, context_range_type);
}

bool FFeatures::type(SiftExecEnv* env, bool& ok) {
  for (FeatureComparison* comparison : getComparisons()) {
    // The result can be ignored because FeatureComparison::type returns true whenever it returns;
    // ok carries the verdict. The first failure ends the loop, so a tree reports one message at a
    // time.
    comparison->type(env, ok);
    if (!ok) {
      break;
    }
  }
  return true;
}

bool FeatureComparison::type(SiftExecEnv* env, bool& ok) {
  const ComparisonCheck check(*this);
  std::string failure;
  // The right-hand side is picked in the same order as in FeatureComparison::symbol, so both
  // stages look at the same one.
  if (m_pValue) {
    switch (m_pValue->getKind()) {
      case kValEnumConst:
        failure = check.withEnumConstant(m_pValue->getValueType());
        break;
      case kValInteger:
        failure = check.withInteger();
        break;
      case kValString:
        failure = check.withString();
        break;
      case kValObjectReferenceUsage:
        failure = check.withReference(m_pValue->getObjectReferenceUsage()->getFeatureInfo());
        break;
      default:
        STRATOS_THROW(StratosException, kSource, "Kind unknown");
    }
  } else if (m_pEnumConstList) {
    failure = check.withEnumConstantList();
  } else if (m_pIntegerList) {
    failure = check.withIntegerList(m_pIntegerList->isEmpty());
  } else {
    STRATOS_THROW(StratosException, kSource, "Kind unknown");
  }
  // The verdict is whether a message came back, so a check must not return an empty text for a
  // failure.
  ok = failure.empty();
  if (!ok) {
    appendError(env, failure);
  }
  return true;
}
