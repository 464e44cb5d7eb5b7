// The packed-table backends: every operation that would need the backend says
// that it is not present; the rest give fixed answers.
#include "stratos/storage/pktstratadb.h"

// Answers the calls of a storage backend without opening or storing anything. Most operations go
// through one helper that adds a line to the object's local error text and fails. Id requests fail
// without a message, while locking, transactions, vacuuming and a few table and index steps
// succeed as no-ops. Arguments go unread and out-parameters unwritten, except in
// canBeDatabaseName, escapeStringForSQL and the helper itself. No call depends on an earlier one,
// so order does not matter; a caller learns of the missing backend from a false return, a null
// pointer or the error text.
PKTStrataDB::PKTStrataDB(std::string, std::string) : PackedTableStrataDB(kPKT) {}

// Differs from the constructor above only in the kind handed to the base. Both strings are dropped
// here too, so a name or key that would not work brings no complaint at this point; the first sign
// comes from a later operation such as useDatabase.
PKT2StrataDB::PKT2StrataDB(std::string, std::string) : PackedTableStrataDB(kPKT2) {}

// Returns false in every case, so that a caller can record the message and fail in a single return
// statement. The two void operations call it for the message alone and drop the result.
bool PackedTableStrataDB::notPresent(const char* operation) {
  // The operation name is a literal typed at each call, so renaming a method means changing its
  // literal as well. With "vacuumAll" as the operation and "X" from className(), the text would
  // start "X::vacuumAll: ". The closing newline keeps the messages of successive failures on
  // separate lines.
  appendLocalError(std::string(className()) + "::" + operation +
                   ": The packed-table backend is not present in this program.\n");
  return false;
}

// This and the next four id functions fail without going through notPresent, so the local error
// text gets nothing from them. The id passed in keeps its old value and must not be used after the
// false return.
bool PackedTableStrataDB::getNextObjectID_D(id_d&) { return false; }

bool PackedTableStrataDB::getNextTypeID(id_d&) { return false; }

bool PackedTableStrataDB::getNextOtherID(id_d&) { return false; }

// The proposed id is dropped: there is no counter here to raise, and the false return tells the
// caller that nothing was set.
bool PackedTableStrataDB::setNextObjectID_DIfNotHigher(id_d) { return false; }

bool PackedTableStrataDB::getNextID(int, id_d&) { return false; }

bool PackedTableStrataDB::createDatabase(const std::string&, eCharset, const std::string&) {
  return notPresent("createDatabase");
}

bool PackedTableStrataDB::initializeDatabase(const std::string&, const std::string&) {
  return notPresent("initializeDatabase");
}

bool PackedTableStrataDB::dropDatabase(const std::string&) { return notPresent("dropDatabase"); }

// Writes its out-parameter, unlike the other queries here: a caller that looks at result alone
// also gets a definite no for any name, the empty one included. No message is added.
bool PackedTableStrataDB::canBeDatabaseName(const std::string&, bool& result) {
  result = false;
  return false;
}

bool PackedTableStrataDB::useDatabase(const std::string&, const std::string&, bool) {
  return notPresent("useDatabase");
}

// False means that the question could not be answered, not that the database is uninitialized. The
// bool keeps whatever the caller had in it, so the return value has to be tested first.
bool PackedTableStrataDB::dbIsInitialized(bool&) { return notPresent("dbIsInitialized"); }

bool PackedTableStrataDB::getSchemaVersion(int32_t&) { return notPresent("getSchemaVersion"); }

bool PackedTableStrataDB::setSchemaVersion(int32_t) { return notPresent("setSchemaVersion"); }

bool PackedTableStrataDB::createSchemaVersionTable(int32_t) {
  return notPresent("createSchemaVersionTable");
}

bool PackedTableStrataDB::createObjectType(const std::string&, const std::list<FeatureInfo>&,
                                           eObjectRangeType, eMonadUniqueness, id_d&) {
  return notPresent("createObjectType");
}

bool PackedTableStrataDB::createObjectTypeOT_objects(const std::string&, eObjectRangeType,
                                                     eMonadUniqueness,
                                                     const std::list<FeatureInfo>&) {
  return notPresent("createObjectTypeOT_objects");
}

bool PackedTableStrataDB::dropObjectType(const std::string&, id_d) {
  return notPresent("dropObjectType");
}

// Neither the existence flag nor the name, range type and uniqueness are written. A caller that
// starts the flag at false and ignores the return value would take a failed lookup for a type that
// does not exist.
bool PackedTableStrataDB::objectTypeExists(id_d, bool&, std::string&, eObjectRangeType&,
                                           eMonadUniqueness&) {
  return notPresent("objectTypeExists");
}

// Reports under the same operation name as the lookup by id above, so the message does not tell
// which overload was called. The same holds for the pairs enumExists, enumConstExists and
// createIndex.
bool PackedTableStrataDB::objectTypeExists(const std::string&, bool&, id_d&, eObjectRangeType&,
                                           eMonadUniqueness&) {
  return notPresent("objectTypeExists");
}

// The length is left unset rather than zeroed, so a false return must not be read as a largest
// length of 0.
bool PackedTableStrataDB::getLargestObjectLength(const std::string&, eObjectRangeType, int32_t&) {
  return notPresent("getLargestObjectLength");
}

bool PackedTableStrataDB::getLargestObjectLengthFromOT_objects(const std::string&, eObjectRangeType,
                                                               int32_t&) {
  return notPresent("getLargestObjectLengthFromOT_objects");
}

bool PackedTableStrataDB::setLargestObjectLength(const std::string&, int32_t, eObjectRangeType,
                                                 bool) {
  return notPresent("setLargestObjectLength");
}

bool PackedTableStrataDB::createEnum(const std::string&, id_d&) { return notPresent("createEnum"); }

bool PackedTableStrataDB::dropEnum(id_d) { return notPresent("dropEnum"); }

bool PackedTableStrataDB::enumExists(id_d, bool&, std::string&) { return notPresent("enumExists"); }

bool PackedTableStrataDB::enumExists(const std::string&, bool&, id_d&) {
  return notPresent("enumExists");
}

bool PackedTableStrataDB::getDefault(id_d, bool&, std::string&) { return notPresent("getDefault"); }

bool PackedTableStrataDB::CreateEnumConst(id_d, const std::string&, const EnumConstInfo&) {
  return notPresent("CreateEnumConst");
}

bool PackedTableStrataDB::enumConstExists(int32_t, id_d, bool&, std::string&, bool&) {
  return notPresent("enumConstExists");
}

bool PackedTableStrataDB::enumConstExists(const std::string&, id_d, bool&, int32_t&, bool&) {
  return notPresent("enumConstExists");
}

bool PackedTableStrataDB::getEnumConstNameFromValue(int32_t, const std::string&, std::string&) {
  return notPresent("getEnumConstNameFromValue");
}

bool PackedTableStrataDB::dropEnumConst(id_d, const std::string&, int32_t) {
  return notPresent("dropEnumConst");
}

bool PackedTableStrataDB::updateEnumConst(const std::string&, id_d, int32_t, int32_t) {
  return notPresent("updateEnumConst");
}

bool PackedTableStrataDB::setDefaultEnumConst(id_d, const std::string&) {
  return notPresent("setDefaultEnumConst");
}

bool PackedTableStrataDB::createFeature(const std::string&, id_d, const FeatureInfo&) {
  return notPresent("createFeature");
}

bool PackedTableStrataDB::addFeature(const std::string&, id_d, const FeatureInfo&) {
  return notPresent("addFeature");
}

bool PackedTableStrataDB::dropFeature(const std::string&, const std::string&, FEATURE_TYPE, id_d) {
  return notPresent("dropFeature");
}

bool PackedTableStrataDB::addFeatureToOT_objects(const std::string&, id_d, eObjectRangeType,
                                                 eMonadUniqueness, const FeatureInfo&) {
  return notPresent("addFeatureToOT_objects");
}

bool PackedTableStrataDB::dropFeatureFromOT_objects(const std::string&, const std::string&,
                                                    eObjectRangeType, eMonadUniqueness, id_d) {
  return notPresent("dropFeatureFromOT_objects");
}

bool PackedTableStrataDB::featureExists(const std::string&, id_d, bool&, FEATURE_TYPE&,
                                        std::string&, bool&) {
  return notPresent("featureExists");
}

// Nothing enters a cache, so a later getID_DFromStringSet or getStringSetStrings fails just as it
// would without this call.
bool PackedTableStrataDB::loadStringSetIntoCache(const std::string&, id_d, const std::string&) {
  return notPresent("loadStringSetIntoCache");
}

bool PackedTableStrataDB::getID_DFromStringSet(const std::string&, id_d, const std::string&,
                                               const std::string&, const std::string&, bool,
                                               std::string&) {
  return notPresent("getID_DFromStringSet");
}

bool PackedTableStrataDB::createStringSetTable(const std::string&, const std::string&) {
  return notPresent("createStringSetTable");
}

bool PackedTableStrataDB::dropStringSetTable(const std::string&, const std::string&) {
  return notPresent("dropStringSetTable");
}

bool PackedTableStrataDB::addStringToStringSetTable(const std::string&, const std::string&,
                                                    const std::string&, id_d&) {
  return notPresent("addStringToStringSetTable");
}

bool PackedTableStrataDB::createIndicesOnStringSetTable(const std::string&, const std::string&) {
  return notPresent("createIndicesOnStringSetTable");
}

bool PackedTableStrataDB::dropIndicesOnStringSetTable(const std::string&, const std::string&) {
  return notPresent("dropIndicesOnStringSetTable");
}

// The table pointer is not dereferenced, so a null one makes no difference here, and a table that
// already holds rows keeps them.
bool PackedTableStrataDB::getStringSetStrings(const std::string&, id_d, const std::string&,
                                              Table*) {
  return notPresent("getStringSetStrings");
}

bool PackedTableStrataDB::createMonadSetFromRange(const std::string&, monad_m, monad_m) {
  return notPresent("createMonadSetFromRange");
}

bool PackedTableStrataDB::tableExists(std::string, bool&) { return notPresent("tableExists"); }

bool PackedTableStrataDB::createMin_max_m_table() { return notPresent("createMin_max_m_table"); }

bool PackedTableStrataDB::setMin_max_m_fromObjectTypes(bool) {
  return notPresent("setMin_max_m_fromObjectTypes");
}

bool PackedTableStrataDB::setMin_max_m_fromObjectType(const std::string&, bool) {
  return notPresent("setMin_max_m_fromObjectType");
}

bool PackedTableStrataDB::setMax_m(monad_m, bool) { return notPresent("setMax_m"); }

bool PackedTableStrataDB::setMin_m(monad_m, bool) { return notPresent("setMin_m"); }

// The monad is not written on failure; a caller that goes on regardless would work with its own
// starting value as the lower bound. getMax_m behaves the same way for the upper one.
bool PackedTableStrataDB::getMin_m(monad_m&) { return notPresent("getMin_m"); }

bool PackedTableStrataDB::getMax_m(monad_m&) { return notPresent("getMax_m"); }

bool PackedTableStrataDB::getAll_m_1(SetOfMonads&) { return notPresent("getAll_m_1"); }

// The result table is not cleared either. If a caller reuses a table that holds 3 rows, it still
// holds those 3 after the failure, and they are not an answer to this query.
bool PackedTableStrataDB::getObjectsHavingMonadsIn(std::string, const SetOfMonads&,
                                                   eObjectRangeType, Table&) {
  return notPresent("getObjectsHavingMonadsIn");
}

bool PackedTableStrataDB::getObjectsHavingMonadsInMonadSet(std::string, const SetOfMonads&,
                                                           std::set<id_d>&, eObjectRangeType,
                                                           Table&) {
  return notPresent("getObjectsHavingMonadsInMonadSet");
}

bool PackedTableStrataDB::getObjectsStartingAtSm(const std::string&, monad_m, std::list<id_d>&) {
  return notPresent("getObjectsStartingAtSm");
}

bool PackedTableStrataDB::getSOMForObject(const std::string&, id_d, eObjectRangeType,
                                          SetOfMonads&) {
  return notPresent("getSOMForObject");
}

bool PackedTableStrataDB::getMonadsFromID_D(id_d, id_d, SetOfMonads&) {
  return notPresent("getMonadsFromID_D");
}

bool PackedTableStrataDB::getMonadsFromID_Ds(const SetOfMonads&, const std::string&,
                                             eObjectRangeType, Table*) {
  return notPresent("getMonadsFromID_Ds");
}

// The list is neither filled nor emptied, so an empty list after this call does not mean a
// database without object types. The other functions here that hand back a list follow the same
// rule.
bool PackedTableStrataDB::getObjectTypes(std::list<std::string>&) {
  return notPresent("getObjectTypes");
}

bool PackedTableStrataDB::getFeaturesForObjectType(id_d, std::list<FeatureInfo>&) {
  return notPresent("getFeaturesForObjectType");
}

bool PackedTableStrataDB::getEnumerations(std::list<std::string>&) {
  return notPresent("getEnumerations");
}

bool PackedTableStrataDB::getEnumConstants(id_d, std::list<EnumConstInfo>&) {
  return notPresent("getEnumConstants");
}

bool PackedTableStrataDB::loadEnumConstantsIntoCache(id_d) {
  return notPresent("loadEnumConstantsIntoCache");
}

bool PackedTableStrataDB::getObjectTypesUsingEnumeration(id_d, std::list<std::string>&) {
  return notPresent("getObjectTypesUsingEnumeration");
}

bool PackedTableStrataDB::getObjectsWithinMonads(const SetOfMonads&, const std::string&,
                                                 eObjectRangeType, std::list<id_d>&) {
  return notPresent("getObjectsWithinMonads");
}

bool PackedTableStrataDB::objectID_DExistsInType(id_d, const std::string&, bool&) {
  return notPresent("objectID_DExistsInType");
}

bool PackedTableStrataDB::objectID_DExists(id_d, bool&, id_d&) {
  return notPresent("objectID_DExists");
}

bool PackedTableStrataDB::createObject(id_d, const std::string&, id_d, const SetOfMonads&,
                                       eObjectRangeType, const std::list<FeatureInfo>&) {
  return notPresent("createObject");
}

bool PackedTableStrataDB::updateObject(id_d, const std::string&, id_d,
                                       const std::list<FeatureInfo>&) {
  return notPresent("updateObject");
}

bool PackedTableStrataDB::dropObject(id_d, id_d, const std::string&, eObjectRangeType) {
  return notPresent("dropObject");
}

bool PackedTableStrataDB::dropObjectsInMonads(const SetOfMonads&, const std::string&, id_d,
                                              eObjectRangeType, std::list<id_d>&) {
  return notPresent("dropObjectsInMonads");
}

// The InstObject pointers are neither followed nor deleted, so the objects stay with whoever held
// them before the call. The count is not set to 0, so it says nothing about how many were created.
bool PackedTableStrataDB::createObjects(const std::string&, id_d, const std::list<FeatureInfo>&,
                                        const std::list<InstObject*>&, eObjectRangeType, int32_t&) {
  return notPresent("createObjects");
}

// Succeeds because there are no tables to lock. In a lock, append, flush and unlock sequence, the
// failure therefore shows up at the append and flush steps and not here.
bool PackedTableStrataDB::lockTablesForCreateObjects(const std::string&,
                                                     const std::list<FeatureInfo>&) {
  return true;
}

bool PackedTableStrataDB::unlockTablesForCreateObjects(const std::string&) { return true; }

// With no return value, the added message is the only sign of failure. The string that would
// collect the batch stays as it was, and a caller that checks return values first sees the failure
// in createObjectsFlushBatch.
void PackedTableStrataDB::createObjectsAppendObject(std::string, id_d, const InstObject*,
                                                    const SetOfMonads&,
                                                    const std::list<FeatureInfo>&, eObjectRangeType,
                                                    std::string&) {
  notPresent("createObjectsAppendObject");
}

bool PackedTableStrataDB::createObjectsFlushBatch(const std::string&, const std::string&,
                                                  eObjectRangeType, const std::list<FeatureInfo>&) {
  return notPresent("createObjectsFlushBatch");
}

// Adds a message on each call and leaves the string alone, so a loop that appends 10 separators
// leaves 10 lines in the error text.
void PackedTableStrataDB::createObjectsAppendSeparator(std::string&) {
  notPresent("createObjectsAppendSeparator");
}

// Reports success and adds no message, whether or not analysis is asked for, since there is no
// stored data to compact.
bool PackedTableStrataDB::vacuum(bool) { return true; }

// The five factory functions from here on return null without a message, so callers must test the
// pointer before using it. The arguments are not kept or freed, so a caller that would normally
// hand them over to the new node still has to dispose of them.
StrataFFactor* PackedTableStrataDB::newStrataFFactor(StrataComparison*) { return nullptr; }

StrataFFactor* PackedTableStrataDB::newStrataFFactor(StrataFFeatures*) { return nullptr; }

StrataFFactor* PackedTableStrataDB::newStrataFFactor(StrataFFactor*) { return nullptr; }

StrataFTerm* PackedTableStrataDB::newStrataFTerm(StrataFTerm*, StrataFFactor*) { return nullptr; }

StrataFFeatures* PackedTableStrataDB::newStrataFFeatures(StrataFFeatures*, StrataFTerm*) {
  return nullptr;
}

bool PackedTableStrataDB::insertMonadRange(monad_m, monad_m) {
  return notPresent("insertMonadRange");
}

bool PackedTableStrataDB::insertMonads(const std::string&, monad_m, monad_m) {
  return notPresent("insertMonads");
}

bool PackedTableStrataDB::selectMonadSets(std::list<std::string>&) {
  return notPresent("selectMonadSets");
}

// As with the object type lookups, false is a failed query: the flag and the set of monads both
// keep their earlier contents.
bool PackedTableStrataDB::monadSetExists(const std::string&, bool&, SetOfMonads&) {
  return notPresent("monadSetExists");
}

bool PackedTableStrataDB::createMonadSet(const std::string&, const SetOfMonads&) {
  return notPresent("createMonadSet");
}

bool PackedTableStrataDB::dropMonadSet(const std::string&) { return notPresent("dropMonadSet"); }

// No transaction state is kept, so begin, commit and abort succeed in any order and number: a
// second begin in a row, or a commit without a begin, also returns true. Success here does not
// show that a backend is present.
bool PackedTableStrataDB::beginTransaction() { return true; }

bool PackedTableStrataDB::commitTransaction() { return true; }

bool PackedTableStrataDB::abortTransaction() { return true; }

eCharset PackedTableStrataDB::getDefaultCharset() { return kCSISO_8859_1; }

// Hands back a copy of the text with nothing escaped: "it's" comes back with its single quote
// still single. No function here builds a statement from the result.
std::string PackedTableStrataDB::escapeStringForSQL(const std::string& text) { return text; }

int32_t PackedTableStrataDB::getMaxStringSetJoins() { return 0; }

bool PackedTableStrataDB::createIndex(const std::string&, const std::string&,
                                      const std::list<std::pair<std::string, uint32_t>>&) {
  return notPresent("createIndex");
}

bool PackedTableStrataDB::createIndex(const std::string&, const std::string&,
                                      const std::list<std::string>&) {
  return notPresent("createIndex");
}

bool PackedTableStrataDB::createIndicesOnOTObjects(const std::string&) {
  return notPresent("createIndicesOnOTObjects");
}

// Succeeds without making an index, whereas createIndicesOnOTObjects fails with a message. Code
// that runs both for one object type is stopped by the other call, not by this one.
bool PackedTableStrataDB::createMonadIndexOnOTObjects(const std::string&, int) { return true; }

bool PackedTableStrataDB::dropIndex(const std::string&, const std::string&) {
  return notPresent("dropIndex");
}

bool PackedTableStrataDB::dropIndicesOnOTObjects(const std::string&) {
  return notPresent("dropIndicesOnOTObjects");
}

// Mirrors createMonadIndexOnOTObjects: no index was made, so there is none to drop, and repeated
// calls succeed as well.
bool PackedTableStrataDB::dropMonadIndexOnOTObjects(const std::string&) { return true; }

// Returns true without creating anything, so success here does not mean that ids can be drawn:
// getNextObjectID_D and its siblings still return false afterwards.
bool PackedTableStrataDB::createSequenceTables() { return true; }
