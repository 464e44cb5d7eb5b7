// The checks and storage steps of feature declarations (CREATE OBJECT TYPE and the
// ADD items of UPDATE OBJECT TYPE) and of feature updates (ADD and REMOVE): names
// that cannot be declared or removed, enumerations and default constants that must
// exist, features that must or must not exist, type codes, default values, and the
// catalogue records handed to the storage layer.
#include "sift_statement_clauses.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_chain.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/stratadb.h"

namespace {

// Checks feature declarations and feature updates and then hands them to the storage layer. The
// steps build on each other: weed tests names, the symbol steps ask the database what exists, the
// type steps work out type codes and defaults, and exec writes. Between steps the results are kept
// in the items, such as the enumeration id in the declared type and the type of a feature to be
// removed. FeatureUpdate decides by m_task and passes its ADD items to the FeatureDeclaration
// method of the same step. Where a step has both a return value and ok, false from the first means
// that it could not be carried out, and a false ok that the statement is wrong.
const char kSource[] = "sift_helper_classes";

void appendError(SiftExecEnv* env, const std::string& text) { env->m_pError->appendError(text); }

// Whether name is one of the features every object has without declaring it.
bool isComputedFeatureName(const std::string& name) {
  // FeatureInfo can tell a computed feature by its name, so a temporary one with only the name
  // filled in is enough to ask.
  return FeatureInfo(name, "", 0, "").getIsComputed();
}

}  // namespace

// ---- FeatureDeclaration ----

void FeatureDeclaration::weedNotImplicit(SiftExecEnv* env, bool& ok) const {
  ok = !isComputedFeatureName(*m_pName);
  if (!ok) {
    appendError(env, "Feature '" + *m_pName +
                         "' is implicitly declared and cannot be declared explicitly.\n");
  }
}

void FeatureDeclaration::weed(SiftExecEnv* env, bool& ok) {
  for (FeatureDeclaration* item : chainInWrittenOrder(this, &FeatureDeclaration::m_next)) {
    item->weedNotImplicit(env, ok);
    // The default is looked at only if the name passed, since both share ok. Expression::weed
    // leaves ok alone for anything but a monad set, so the true from the name check then stands.
    if (ok && item->m_pDefault) {
      item->m_pDefault->weed(env, ok);
    }
    if (!ok) {
      return;
    }
    ok = true;
  }
}

// Puts the id of each enumeration into its type as the type code. symbolDefaultEnumConstExists
// uses that id, so this must run first. The kind bits are still lacking here; SiftType::type adds
// them later.
bool FeatureDeclaration::symbolEnumerationExists(SiftExecEnv* env, bool& ok) {
  for (FeatureDeclaration* item : chainInWrittenOrder(this, &FeatureDeclaration::m_next)) {
    SiftType& type = *item->m_pType;
    // A list of constants needs its enumeration as much as a single constant does:
    // without it the feature would be stored with no enumeration to read it by.
    if (type.getKind() != kEnumeration && type.getKind() != kListOfEnumeration) {
      ok = true;
      continue;
    }
    // Begins with the present code, so that the type keeps it if the lookup delivers no id.
    id_d enum_id = type.getTypeCode();
    if (!env->m_pDB->enumExists(type.getEnumName(), ok, enum_id)) {
      return false;
    }
    type.setTypeCode(enum_id);
    if (!ok) {
      appendError(env, "Enumeration " + type.getEnumName() + " used as the type of feature " +
                           *item->m_pName + " does not exist.\n");
      return true;
    }
  }
  return true;
}

// Needs the enumeration ids left by symbolEnumerationExists. Only the existence of the constant
// matters here; its value is dropped and found again in the type check.
bool FeatureDeclaration::symbolDefaultEnumConstExists(SiftExecEnv* env, bool& ok) {
  for (FeatureDeclaration* item : chainInWrittenOrder(this, &FeatureDeclaration::m_next)) {
    ok = true;
    const SiftType& type = *item->m_pType;
    const Expression* default_value = item->m_pDefault.get();
    // Other combinations pass with ok true and are judged by typeDefaultValues. An integer default
    // on an enumeration feature, for instance, is refused there.
    if (type.getKind() != kEnumeration || default_value == nullptr ||
        default_value->getKind() != kExprIdentifier) {
      continue;
    }
    int32_t value = 0;
    bool is_default = false;
    if (!env->m_pDB->enumConstExists(default_value->getIdentifier(), type.getTypeCode(), ok, value,
                                     is_default)) {
      return false;
    }
    if (!ok) {
      appendError(env, "Enumeration constant " + default_value->getIdentifier() +
                           " does not exist in the enumeration " + type.getEnumName() +
                           " used as the type of feature " + *item->m_pName + ".\n");
      return true;
    }
  }
  return true;
}

// Succeeds when the features are absent, so ok is the reverse of what the storage layer reports.
// No error text is added here; the caller has to report the clash.
bool FeatureDeclaration::symbolFeaturesDoNotExist(SiftExecEnv* env, bool& ok,
                                                  id_d object_type_id) {
  for (FeatureDeclaration* item : chainInWrittenOrder(this, &FeatureDeclaration::m_next)) {
    bool exists = false;
    FEATURE_TYPE type = 0;
    std::string default_value;
    bool computed = false;
    if (!env->m_pDB->featureExists(*item->m_pName, object_type_id, exists, type, default_value,
                                   computed)) {
      return false;
    }
    ok = !exists;
    if (!ok) {
      return true;
    }
  }
  return true;
}

// Completes the type codes. This must come before makeFeatureInfo, which stores the code as it
// stands: with the symbol step alone, an enumeration feature would be recorded by its bare id
// without its kind.
bool FeatureDeclaration::typeFeatureTypes(SiftExecEnv* env) {
  for (FeatureDeclaration* item : chainInWrittenOrder(this, &FeatureDeclaration::m_next)) {
    if (!item->m_pType->type(env)) {
      return false;
    }
  }
  return true;
}

// Gives the declaration a default that suits its kind. ok is written only in the enumeration case,
// so the caller must set it to true beforehand.
bool FeatureDeclaration::makeImplicitDefault(SiftExecEnv* env, bool& ok) {
  switch (m_pType->getKind()) {
    case kInteger:
    case kID_D:
      m_pDefault.reset(new Expression(0));
      return true;
    case kString:
    case kASCII:
      m_pDefault.reset(new Expression(new std::string(), kExprString));
      return true;
    case kEnumeration: {
      std::string name;
      if (!env->m_pDB->getDefault(m_pType->getTypeCode(), ok, name)) {
        appendError(env, "Database error: Could not find default value in enumeration for "
                         "feature " +
                             *m_pName + ".\n");
        return false;
      }
      // The default is kept as the constant's name, in the same form as a default written in the
      // statement.
      m_pDefault.reset(new Expression(new std::string(name), kExprIdentifier));
      if (!ok) {
        appendError(env, "The specified default enumeraiton constant does not exist for the "
                         "enumeration of feature " +
                             *m_pName + ".\n");
      }
      return true;
    }
    case kListOfInteger:
    case kListOfID_D:
    case kListOfEnumeration:
      m_pDefault.reset(new Expression());
      return true;
    case kSetOfMonads: {
      // The cast selects the constructor for monad sets; null means that there are no elements.
      m_pDefault.reset(new Expression(static_cast<SiftMonadSetElement*>(nullptr)));
      bool weeded = true;
      // The chain's own weed step is already over, so the new expression is weeded here. That
      // creates the empty set, without which toValueString throws. With no elements, weed never
      // touches the flag, so its result needs no test.
      m_pDefault->weed(env, weeded);
      return true;
    }
  }
  STRATOS_THROW(StratosException, kSource, "Unknown SiftType type.");
}

// Fills in missing defaults and checks the written ones, so that after success each item has a
// default for the catalogue. An implicit default is made from the type itself and needs no
// compatibility check. A written default of -1 on an id_d feature leaves two messages: one about
// the negative number and one from here.
bool FeatureDeclaration::typeDefaultValues(SiftExecEnv* env, bool& ok) {
  ok = true;
  for (FeatureDeclaration* item : chainInWrittenOrder(this, &FeatureDeclaration::m_next)) {
    if (!item->m_pDefault) {
      if (!item->makeImplicitDefault(env, ok)) {
        return false;
      }
    } else {
      if (!item->m_pDefault->typeCompatibleWith(env, *item->m_pType, ok)) {
        appendError(env, "Database error in checking type compatibility of feature default "
                         "value of " +
                             *item->m_pName + ".\n");
        return false;
      }
      if (!ok) {
        appendError(env, "Feature " + *item->m_pName +
                             " is not type-compatible with its default value.\n");
      }
    }
    if (!ok) {
      return true;
    }
  }
  return true;
}

// Appends one catalogue record to out. The default is written untranslated, so a single
// enumeration constant is stored by name, which is the form Expression::makeFromStoredDefault
// reads back as an identifier.
bool FeatureDeclaration::makeFeatureInfo(SiftExecEnv* env, std::list<FeatureInfo>& out) const {
  std::string default_text;
  if (m_pDefault && !m_pDefault->toValueString(env, default_text, false)) {
    return false;
  }
  out.push_back(FeatureInfo(*m_pName, "", m_pType->getTypeCode(), default_text));
  return true;
}

// Adds the features one at a time and stops at the first failure, by which time the earlier
// records have already been handed over.
bool FeatureDeclaration::execAddFeatures(SiftExecEnv* env, const std::string& object_type_name,
                                         id_d object_type_id) {
  for (FeatureDeclaration* item : chainInWrittenOrder(this, &FeatureDeclaration::m_next)) {
    // A fresh list for each item is needed because makeFeatureInfo appends: with a shared list,
    // front() would give the first feature's record every time.
    std::list<FeatureInfo> record;
    // The order of the two calls matters, as front() may be read only once makeFeatureInfo has put
    // a record into the list.
    if (!item->makeFeatureInfo(env, record) ||
        !env->m_pDB->addFeature(object_type_name, object_type_id, record.front())) {
      return false;
    }
  }
  return true;
}

// ---- FeatureUpdate ----

void FeatureUpdate::weed(SiftExecEnv* env, bool& ok) {
  for (FeatureUpdate* item : chainInWrittenOrder(this, &FeatureUpdate::m_next)) {
    switch (item->m_task) {
      case kAddFeature:
        item->m_pDeclaration->weed(env, ok);
        break;
      case kRemoveFeature:
        // A computed feature is never declared, so there is no declaration that a removal could
        // undo.
        ok = !isComputedFeatureName(*item->m_pName);
        if (!ok) {
          appendError(env, "Cannot remove feature '" + *item->m_pName + "'.\n");
        }
        break;
      default:
        STRATOS_THROW(StratosException, kSource, "Kind unknown");
    }
    if (!ok) {
      return;
    }
  }
}

// ok has opposite grounds for the two tasks: ADD needs the feature to be absent, REMOVE needs it
// to be present.
bool FeatureUpdate::symbolFeatureExistence(SiftExecEnv* env, bool& ok, id_d object_type_id) {
  for (FeatureUpdate* item : chainInWrittenOrder(this, &FeatureUpdate::m_next)) {
    switch (item->m_task) {
      case kAddFeature: {
        const std::string& name = item->m_pDeclaration->getName();
        if (!item->m_pDeclaration->symbolFeaturesDoNotExist(env, ok, object_type_id)) {
          appendError(env, "Database error while checking whether feature " + name +
                               " exists.\n");
          return false;
        }
        if (!ok) {
          appendError(env, "Feature " + name + " exists already.  Cannot add again.\n");
        }
        break;
      }
      case kRemoveFeature: {
        const std::string& name = *item->m_pName;
        std::string default_value;
        bool computed = false;
        // Existence goes straight into ok. The type found is kept in the item because exec has to
        // pass it to dropFeature.
        if (!env->m_pDB->featureExists(name, object_type_id, ok, item->m_removed_type,
                                       default_value, computed)) {
          appendError(env, "Database error while checking whether feature " + name +
                               " exists.\n");
          return false;
        }
        if (!ok) {
          appendError(env, "Feature " + name + " does not exist for removal.\n");
        }
        break;
      }
      default:
        STRATOS_THROW(StratosException, kSource, "Unknown kind");
    }
    if (!ok) {
      return true;
    }
  }
  return true;
}

// Applies only to ADD items, and checks the enumeration before the default constant that is looked
// up in it.
bool FeatureUpdate::symbolEnumerations(SiftExecEnv* env, bool& ok) {
  for (FeatureUpdate* item : chainInWrittenOrder(this, &FeatureUpdate::m_next)) {
    switch (item->m_task) {
      case kAddFeature:
        if (!item->m_pDeclaration->symbolEnumerationExists(env, ok)) {
          return false;
        }
        // The test of ok is essential: symbolDefaultEnumConstExists begins by setting ok to true
        // and would hide a missing enumeration.
        if (ok && !item->m_pDeclaration->symbolDefaultEnumConstExists(env, ok)) {
          return false;
        }
        break;
      case kRemoveFeature:
        // A removal has nothing to check here, but ok is read after the switch and must not keep
        // an old value.
        ok = true;
        break;
      default:
        STRATOS_THROW(StratosException, kSource, "Unknown task");
    }
    if (!ok) {
      return true;
    }
  }
  return true;
}

// REMOVE items are passed over, since their type came from the database in symbolFeatureExistence.
bool FeatureUpdate::typeFeatureTypes(SiftExecEnv* env) {
  for (FeatureUpdate* item : chainInWrittenOrder(this, &FeatureUpdate::m_next)) {
    if (item->m_task == kAddFeature && !item->m_pDeclaration->typeFeatureTypes(env)) {
      return false;
    }
  }
  return true;
}

bool FeatureUpdate::typeDefaultValues(SiftExecEnv* env, bool& ok) {
  // Set before the loop so that a chain made up only of removals passes.
  ok = true;
  for (FeatureUpdate* item : chainInWrittenOrder(this, &FeatureUpdate::m_next)) {
    if (item->m_task != kAddFeature) {
      continue;
    }
    if (!item->m_pDeclaration->typeDefaultValues(env, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  return true;
}

// Changes the storage in written order and stops at the first failure. It relies on
// symbolFeatureExistence for m_removed_type and on the type steps for the codes and defaults of
// added features.
bool FeatureUpdate::exec(SiftExecEnv* env, const std::string& object_type_name,
                         id_d object_type_id) {
  for (FeatureUpdate* item : chainInWrittenOrder(this, &FeatureUpdate::m_next)) {
    bool done = false;
    switch (item->m_task) {
      case kAddFeature:
        done = item->m_pDeclaration->execAddFeatures(env, object_type_name, object_type_id);
        break;
      case kRemoveFeature:
        done = env->m_pDB->dropFeature(object_type_name, *item->m_pName, item->m_removed_type,
                                       object_type_id);
        break;
      default:
        STRATOS_THROW(StratosException, kSource, "Unknown task");
    }
    if (!done) {
      return false;
    }
  }
  return true;
}
