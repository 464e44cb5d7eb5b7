// IFXEnv: loading the edition's database and content document, and the picture query.
#include "quiz/ifxenv.h"

#include <atomic>
#include <exception>

#include "quiz/app_seams.h"
#include "quiz/database_key.h"
#include "stratos/stratos.h"

namespace {

// Opens an edition's database, reads its key and JSON document, and keeps both under that key,
// with an image list index for each language that allows one. Loading runs from a constructor or
// loadFromFile() through loadDatabase(), which swallows failures, so a finished object may hold no
// edition and hasEdition() tells. The getters look only under this key and answer null or an empty
// string when nothing is there. Picture queries go to the kept database, while the other content
// comes from the parsed document.
const char kEdition[] = "latin";

// Runs a query that reads one feature and gives the text of that feature of the
// first matched object of the first straw; false when the query fails or matches
// nothing.
bool firstFeature(StratosEnv& env, const std::string& query, std::string& value) {
  // On each failing path value keeps what it had.
  if (!IFXEnv::execQuery(&env, query)) {
    return false;
  }
  // The result is owned here from now on, so every return below frees it.
  std::unique_ptr<Sheaf> sheaf(env.releaseSheaf());
  if (sheaf == nullptr) {
    return false;
  }
  auto straws = sheaf->const_iterator();
  if (!straws.hasNext()) {
    return false;
  }
  auto objects = straws.next()->const_iterator();
  if (!objects.hasNext()) {
    return false;
  }
  value = objects.next()->getFeatureAsString(0);
  return true;
}

}  // namespace

IFXEnv::IFXEnv() : IFXEnv(databaseKey()) {}

IFXEnv::IFXEnv(const std::string& database_key) : m_databaseKey(database_key) {
  loadEdition();
}

// The Empty tag selects a constructor that loads nothing, so loadFromFile() does not first open
// the installed edition.
IFXEnv::IFXEnv(const std::string& database_key, Empty) : m_databaseKey(database_key) {}

std::unique_ptr<IFXEnv> IFXEnv::loadFromInstallation(const std::string& installation_folder) {
  return loadFromFile(makeDatabasePath(installation_folder, kEdition));
}

// Returns an object even when loading failed; callers have to ask hasEdition().
std::unique_ptr<IFXEnv> IFXEnv::loadFromFile(const std::string& path) {
  std::unique_ptr<IFXEnv> env(new IFXEnv(databaseKey(), Empty{}));
  env->loadDatabase(path);
  return env;
}

IFXEnv::~IFXEnv() {
  m_indices.clear();
  m_environments.clear();
  m_documents.clear();
}

void IFXEnv::loadEdition() { loadDatabase(makeDatabasePath(kEdition)); }

void IFXEnv::loadDatabase(const std::string& path) {
  // The library throws for a wrong key or a damaged file; either only means that
  // there is no edition.
  try {
    loadDatabaseOrGiveUp(path);
  } catch (const StratosException&) {
  } catch (const std::exception&) {
  }
}

// The members change only after the queries and the parse have succeeded, so a failure in those
// steps leaves an earlier edition in place.
bool IFXEnv::loadDatabaseOrGiveUp(const std::string& path) {
  auto env = std::make_unique<StratosEnv>(kOKConsole, kCSUTF8, "", "", m_databaseKey, path,
                                          kSQLite3);
  if (!env->connectionOk()) {
    return false;
  }
  std::string edition_key;
  if (!firstFeature(*env, "SELECT ALL OBJECTS WHERE [db GET dbname,editionname]GO",
                    edition_key)) {
    return false;
  }
  std::string text;
  if (!firstFeature(*env, "SELECT ALL OBJECTS WHERE [db GET json]GO", text)) {
    return false;
  }
  JSONParser parser;
  bool parsed = false;
  std::unique_ptr<JSONValue> document(parser.parse(text, parsed));
  if (!parsed || document == nullptr) {
    return false;
  }
  if (edition_key == kEdition) {
    // The counter is shared by all IFXEnv objects, so each load of this edition gets a number of
    // its own, starting at 1; 0 is not handed out.
    static std::atomic<uint64_t> s_generations{0};  // a document may load off the main thread
    m_generation = ++s_generations;
    // Indices of an earlier document must not outlive its replacement.
    m_indices.clear();
    for (const std::string& language : document->getObjectKeys()) {
      const JSONValue* image_list =
          document->getObjectValue(language)->getObjectValue("imagelist");
      if (image_list == nullptr) continue;
      std::unique_ptr<ImageListIndex> index = ImageListIndex::build(*image_list);
      // A list that build() declines leaves its language without an entry, and getImageListIndex()
      // then gives null.
      if (index != nullptr) m_indices[language] = std::move(index);
    }
  }
  // The key read from the file picks the slot: a database with another key is kept, but the
  // getters do not consult it.
  m_environments[edition_key] = std::move(env);
  m_documents[edition_key] = std::move(document);
  return true;
}

bool IFXEnv::execQuery(StratosEnv* env, const std::string& query) {
  if (env == nullptr) {
    return false;
  }
  bool compiler_ok = false;
  bool db_ok = env->executeQuery(query, compiler_ok, false, true);
  // A query counts as done only if it both compiled and ran.
  return compiler_ok && db_ok;
}

std::string IFXEnv::getImageData(const std::string& name) {
  auto found = m_environments.find(kEdition);
  // The name is checked before it becomes part of the query text, so quotes, spaces and brackets
  // do not reach it.
  if (found == m_environments.end() || !isPictureName(name)) {
    return "";
  }
  std::string data;
  if (!firstFeature(*found->second,
                    "SELECT ALL OBJECTS WHERE [image imagename=" + siftQuoteString(name) +
                        " GET imagedata]GO",
                    data)) {
    return "";
  }
  return data;
}

const JSONValue* IFXEnv::getJSONMember(const std::string& language,
                                       const std::string& member) const {
  auto found = m_documents.find(kEdition);
  if (found == m_documents.end()) {
    return nullptr;
  }
  const JSONValue* entry = found->second->getObjectValue(language);
  // The pointer belongs to the stored document and is valid only while that document is kept.
  return entry == nullptr ? nullptr : entry->getObjectValue(member);
}

const JSONValue* IFXEnv::getImageList(const std::string& language) const {
  return getJSONMember(language, "imagelist");
}

const JSONValue* IFXEnv::getQuizzes(const std::string& language) const {
  return getJSONMember(language, "quizzes");
}

const JSONValue* IFXEnv::getStrings(const std::string& language) const {
  return getJSONMember(language, "strings");
}

const JSONValue* IFXEnv::getTagStructure(const std::string& language) const {
  return getJSONMember(language, "tag_structure");
}

const ImageListIndex* IFXEnv::getImageListIndex(const std::string& language) const {
  auto found = m_indices.find(language);
  return found == m_indices.end() ? nullptr : found->second.get();
}

bool IFXEnv::hasEdition(const std::string& edition_key) const {
  return m_environments.count(edition_key) != 0 && m_documents.count(edition_key) != 0;
}

std::string makeDatabasePath(const std::string& language) {
  return makeDatabasePath(getInstallationFolder(), language);
}

// The folder must end in a separator: "/opt/quiz/" gives "/opt/quiz/db/latin".
std::string makeDatabasePath(const std::string& installation_folder, const std::string& language) {
  return installation_folder + "db/" + language;
}

// A missing environment throws, whereas an unknown or refused name gives an empty string.
std::string getImageData(const std::string& name) {
  IFXEnv* env = getIFXEnv();
  if (env == nullptr) {
    STRATOS_THROW_AT(StratosException, "ifxenv", 379, "IFXEnv not found for filename: " + name);
  }
  return env->getImageData(name);
}

bool isPictureName(const std::string& name) {
  if (name.empty()) {
    return false;
  }
  for (char c : name) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_' && c != '.' && c != '@' && c != '-') {
      return false;
    }
  }
  return true;
}
