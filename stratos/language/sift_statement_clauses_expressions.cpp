// Values and declared types of statements: the type code of a declared type, the
// weed and type checks of a value expression, its text for the catalogue and the
// storage layer, the expression of a stored default, and the feature values of a
// new object made from its assignments.
#include "sift_statement_clauses.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_chain.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

// Works out the type codes of declared types and checks, converts and prints the values given for
// them. SiftType::type must run before Expression::typeCompatibleWith, which takes the enumeration
// from the type code and leaves the constants' numbers in the expression. makeStrataValue and
// toValueString then use what the checks left there. Constants once found are remembered in the
// SiftType, so several expressions checked against one type share the lookups.
const char kSource[] = "sift_helper_classes";

// The enumeration kinds' code: the enumeration's id, asked of the storage layer
// by name, with the kind. Whether the enumeration exists the symbol check has told.
bool enumerationTypeCode(SiftExecEnv* env, const std::string& enum_name, FEATURE_TYPE kind,
                         FEATURE_TYPE& code) {
  bool exists = false;
  id_d enum_id = code;
  if (!env->m_pDB->enumExists(enum_name, exists, enum_id)) {
    return false;
  }
  // The id and the kind share one number, so an enumeration's id must leave the kind's bits free.
  code = enum_id | kind;
  return true;
}

// Whether the constant exists in the enumeration of type, whose code is code, and
// its value: from what type remembers, else from the storage layer, whose find is
// then remembered.
bool findConstant(SiftExecEnv* env, const SiftType& type, FEATURE_TYPE code,
                  const std::string& name, bool& exists, int32_t& value) {
  exists = type.findKnownConstant(name, value);
  if (exists) {
    return true;
  }
  bool is_default = false;
  if (!env->m_pDB->enumConstExists(name, code, exists, value, is_default)) {
    return false;
  }
  // Only constants that were found are remembered; a missing name is asked of the storage layer
  // again each time.
  if (exists) {
    type.addKnownConstant(name, value);
  }
  return true;
}

}  // namespace

// ---- Declared types ----

bool SiftType::type(SiftExecEnv* env) {
  // The index flag goes into integer, string, id_d and single enumeration codes. Lists and monad
  // sets are given their bare kind.
  const FEATURE_TYPE index = m_with_index ? kFeatureWithIndex : 0;
  switch (m_kind) {
    case kInteger:
      m_type_code = kFeatureKindInteger | index;
      return true;
    case kString:
    case kASCII:
      // The code is put together from independent flags: an indexed string feature with m_from_set
      // becomes kFeatureKindString | kFeatureFromSet | kFeatureWithIndex.
      m_type_code = (m_kind == kString ? kFeatureKindString : kFeatureKindASCII) |
                    (m_from_set ? kFeatureFromSet : 0) | index;
      return true;
    case kID_D:
      m_type_code = kFeatureKindID_D | index;
      return true;
    case kEnumeration:
      if (!enumerationTypeCode(env, *m_pEnumName, kFeatureKindEnum, m_type_code)) {
        return false;
      }
      // Added only now because enumerationTypeCode overwrites the whole code.
      m_type_code |= index;
      return true;
    case kListOfInteger:
      m_type_code = kFeatureKindListOfInteger;
      return true;
    case kListOfID_D:
      m_type_code = kFeatureKindListOfID_D;
      return true;
    case kListOfEnumeration:
      return enumerationTypeCode(env, *m_pEnumName, kFeatureKindListOfEnum, m_type_code);
    case kSetOfMonads:
      m_type_code = kFeatureKindSetOfMonads;
      return true;
  }
  STRATOS_THROW(StratosException, kSource, "Unknown SiftType type.");
}

// Leaves value untouched if the name is not known yet.
bool SiftType::findKnownConstant(const std::string& name, int32_t& value) const {
  auto known = m_known_constants.find(name);
  if (known == m_known_constants.end()) {
    return false;
  }
  value = known->second;
  return true;
}

// Const although it writes, because the checks see the type through a const reference and the
// remembered constants are not part of the declared type.
void SiftType::addKnownConstant(const std::string& name, int32_t value) const {
  m_known_constants[name] = value;
}

// ---- Expressions ----

Expression* Expression::makeFromStoredDefault(FEATURE_TYPE type, const std::string& text) {
  // The reverse of toValueString without translation, so enumeration text is taken as a constant's
  // name. The caller owns the new expression.
  switch (featureKind(type)) {
    case kFeatureKindInteger:
    case kFeatureKindID_D:
      return new Expression(string2long(text));
    case kFeatureKindString:
    case kFeatureKindASCII:
      return new Expression(new std::string(text), kExprString);
    case kFeatureKindEnum:
      return new Expression(new std::string(text), kExprIdentifier);
    case kFeatureKindSetOfMonads: {
      Expression* expression = new Expression(static_cast<SiftMonadSetElement*>(nullptr));
      // The set is filled directly from the text. A later weed finds no elements and an existing
      // set, and leaves it as it is.
      expression->m_pSOM.reset(new SetOfMonads());
      expression->m_pSOM->fromString(text);
      return expression;
    }
    case kFeatureKindListOfInteger:
    case kFeatureKindListOfID_D:
    case kFeatureKindListOfEnum:
      return new Expression();
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown FEATURE_TYPE.");
  }
}

void Expression::weed(SiftExecEnv* env, bool& ok) {
  if (m_kind != kExprSetOfMonads) {
    return;
  }
  // Once the elements have been merged they are released, so a second call keeps the finished set.
  // An expression with neither elements nor a set gets an empty set.
  if (m_pElements) {
    m_pSOM.reset(new SetOfMonads());
    SiftMonadSetElement::weed(m_pElements.get(), env, true, ok);
    if (ok) {
      m_pElements->addToSetOfMonads(*m_pSOM);
      m_pElements.reset();
    }
  } else if (!m_pSOM) {
    m_pSOM.reset(new SetOfMonads());
  }
}

// Besides checking, this stores the enumeration code and the constants' numbers in the expression
// for later use. It returns false only if an enumeration lookup could not be done; a mismatch
// returns true with ok false.
bool Expression::typeCompatibleWith(SiftExecEnv* env, const SiftType& type, bool& ok) {
  const eSiftTypeKind kind = type.getKind();
  ok = false;
  switch (m_kind) {
    case kExprInteger:
      if (kind == kInteger) {
        ok = true;
      } else if (kind == kID_D) {
        // 0 is accepted and -1 is refused.
        ok = m_integer >= 0;
        if (!ok) {
          env->m_pError->appendError("You cannot assign a number below 0 to an id_d.\n");
        }
      }
      return true;
    case kExprString:
      ok = kind == kString || kind == kASCII;
      return true;
    case kExprIdentifier: {
      if (kind != kEnumeration) {
        return true;
      }
      // Kept because toValueString has no access to the type and needs the code to look up the
      // constant.
      m_enum_type_code = type.getTypeCode();
      return findConstant(env, type, m_enum_type_code, *m_pString, ok, m_enum_value);
    }
    case kExprListOfInteger:
      ok = kind == kListOfInteger || kind == kListOfID_D;
      return true;
    case kExprListOfIdentifier: {
      if (kind != kListOfEnumeration) {
        return true;
      }
      // A new list on each call, so that a repeated check does not append the numbers twice. It is
      // made before the test for identifiers, so that a list without any gets an empty result.
      m_pIntegers.reset(new IntegerList());
      m_enum_type_code = type.getTypeCode();
      ok = true;
      if (!m_pIdentifiers) {
        return true;
      }
      ParserListConstIterator<std::string> it = m_pIdentifiers->const_iterator();
      while (it.hasNext()) {
        const std::string identifier = it.next();
        bool exists = false;
        int32_t value = 0;
        if (!findConstant(env, type, m_enum_type_code, identifier, exists, value)) {
          return false;
        }
        // The loop goes on after a missing constant so that each one is reported. With red = 1 and
        // blue = 3, the list red, green, blue leaves 1 and 3, one message and ok false.
        if (exists) {
          m_pIntegers->append(value);
        } else {
          ok = false;
          env->m_pError->appendError("Enumeration constant " + identifier +
                                     " does not exist for the enumeration " +
                                     type.getEnumName() + ".\n");
        }
      }
      return true;
    }
    case kExprEmptyList:
      ok = kind == kListOfInteger || kind == kListOfID_D || kind == kListOfEnumeration;
      if (kind == kListOfEnumeration) {
        m_pIntegers.reset(new IntegerList());
      }
      return true;
    case kExprSetOfMonads:
      ok = kind == kSetOfMonads;
      return true;
  }
  return true;
}

// translate affects only a single enumeration constant: true gives its number, false its name.
bool Expression::toValueString(SiftExecEnv* env, std::string& out, bool translate) const {
  switch (m_kind) {
    case kExprInteger:
      out = long2string(m_integer);
      return true;
    case kExprString:
      out = *m_pString;
      return true;
    case kExprIdentifier: {
      if (!translate) {
        out = *m_pString;
        return true;
      }
      bool exists = false;
      int32_t value = 0;
      bool is_default = false;
      // Needs the type code stored by typeCompatibleWith, so a translated constant must have
      // passed that check first.
      if (!env->m_pDB->enumConstExists(*m_pString, m_enum_type_code, exists, value, is_default)) {
        return false;
      }
      out = long2string(value);
      return true;
    }
    case kExprListOfInteger:
      out = m_pIntegers ? m_pIntegers->getDelimitedString(" ") : std::string();
      return true;
    case kExprListOfIdentifier:
      if (!m_pIdentifiers) {
        out.clear();
      } else if (m_pIntegers) {
        out = m_pIntegers->getDelimitedString(" ");
      } else {
        out = m_pIdentifiers->getDelimitedString(" ");
      }
      return true;
    case kExprEmptyList:
      out.clear();
      return true;
    case kExprSetOfMonads:
      // weed creates the set, so a null one means that it has not run for this expression.
      if (!m_pSOM) {
        STRATOS_THROW(StratosException, kSource, "m_pSOM was nil");
      }
      out = m_pSOM->toString();
      return true;
  }
  return true;
}

// ---- Values of new objects ----

StrataValue makeStrataValue(const Expression& expression, const SiftType& type) {
  // Goes by the kind of the type and not of the expression, since one integer expression may serve
  // as a plain integer or as an id_d. The pair must already have passed typeCompatibleWith.
  switch (type.getKind()) {
    case kInteger:
      return StrataValue(kEVInt, expression.getInteger());
    case kString:
    case kASCII:
      return StrataValue(expression.getString());
    case kID_D:
      return StrataValue(kEVID_D, expression.getInteger());
    case kEnumeration:
      // The number of a constant is filled in only for identifier expressions, so other kinds are
      // stopped here.
      if (expression.getKind() != kExprIdentifier) {
        STRATOS_THROW(StratosException, kSource, "Type is not kExprIdentifier");
      }
      return StrataValue(kEVEnum, expression.getEnumValue());
    case kListOfInteger:
    case kListOfEnumeration:
    case kListOfID_D: {
      IntegerList* list = expression.getIntegerList();
      // Enumeration lists are stored as integer lists, their constants being numbers by now. An
      // expression without a list yields an empty one.
      return StrataValue(type.getKind() == kListOfID_D ? kEVListOfID_D : kEVListOfInteger,
                         list != nullptr ? list : new IntegerList());
    }
    case kSetOfMonads:
      return StrataValue(expression.getSetOfMonads());
  }
  STRATOS_THROW(StratosException, kSource, "Unknown type kind");
}

// In written order, so that of two assignments to one feature the later one counts.
void FeatureAssignment::makeStrataValues(const FeatureEnv& features, StrataValue* values) const {
  for (const FeatureAssignment* item : chainInWrittenOrder(this, &FeatureAssignment::m_next)) {
    const SiftType& type = *features.findSiftType(item->m_index);  // throws for a bad index
    // values needs a slot for each feature index. Slots of features without an assignment keep
    // what the caller put there.
    values[item->m_index] = makeStrataValue(*item->m_pExpression, type);
  }
}
