// IFXEnv: the quiz engine's door to the language database. It opens the database of
// the edition once, reads its content document (one JSON text stored in the object
// of type db) into a JSON tree and keeps both for the whole run; stored pictures
// are fetched from the same open database on demand.
//
// Both maps are keyed by the edition key, the text of the db object's dbname; a key
// is in both or in neither. Loading never throws: a database that cannot be read
// leaves the maps empty, and every lookup then finds nothing.
#ifndef IFXENV_H_
#define IFXENV_H_

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "quiz/image_list_index.h"
#include "stratos/stratos.h"

class StratosEnv;

class IFXEnv {
 public:
  // Loads the edition with the key the language database is built with.
  IFXEnv();
  // Loads the edition with another key (a test's own).
  explicit IFXEnv(const std::string& database_key);
  // Loads the edition from the installation folder given (UTF-8, ending in "/") with
  // the key the language database is built with. Reads nothing of the application's
  // registry, so it may run on a thread of its own.
  static std::unique_ptr<IFXEnv> loadFromInstallation(const std::string& installation_folder);
  // Loads the edition from the database file at path (UTF-8) with the key the
  // language database is built with, and no other database.
  static std::unique_ptr<IFXEnv> loadFromFile(const std::string& path);
  // Closes every database and frees every document.
  ~IFXEnv();
  IFXEnv(const IFXEnv&) = delete;
  IFXEnv& operator=(const IFXEnv&) = delete;

  // Loads the database of "latin" from the installation folder.
  void loadEdition();
  // Opens the database at path (UTF-8) and reads its edition key and content
  // document; on any failure stores nothing, silently.
  void loadDatabase(const std::string& path);

  // Runs query on env; true only when it compiled and ran. False for a null env.
  static bool execQuery(StratosEnv* env, const std::string& query);

  // The stored picture text (base64 of the picture file) of the image object named
  // name in the "latin" database; "" when there is none or the name is not a
  // picture name (letters, digits and "_.@-"; such a name runs no query).
  std::string getImageData(const std::string& name);

  // document["latin"][language][member], or null. Belongs to the document.
  const JSONValue* getJSONMember(const std::string& language, const std::string& member) const;
  const JSONValue* getImageList(const std::string& language) const;
  const JSONValue* getQuizzes(const std::string& language) const;
  const JSONValue* getStrings(const std::string& language) const;
  const JSONValue* getTagStructure(const std::string& language) const;

  // The index of the language's image list, made when the document was loaded;
  // null when the document has no regular image list for the language.
  const ImageListIndex* getImageListIndex(const std::string& language) const;

  // A number that no other document loaded in this run has; 0 before the "latin"
  // document is loaded. What is read from the document may be kept under it.
  uint64_t documentGeneration() const { return m_generation; }

  // Whether the edition key is loaded (the key of both maps).
  bool hasEdition(const std::string& edition_key) const;

 private:
  struct Empty {};
  IFXEnv(const std::string& database_key, Empty);
  bool loadDatabaseOrGiveUp(const std::string& path);

  std::string m_databaseKey;  // never printed
  std::map<std::string, std::unique_ptr<StratosEnv>> m_environments;
  std::map<std::string, std::unique_ptr<JSONValue>> m_documents;
  // By language, of the "latin" document.
  std::map<std::string, std::unique_ptr<ImageListIndex>> m_indices;
  uint64_t m_generation = 0;
};

// The path of a language's database: the installation folder, "db/", the language.
std::string makeDatabasePath(const std::string& language);
std::string makeDatabasePath(const std::string& installation_folder, const std::string& language);

// The stored picture text of name from the registered IFXEnv. Throws
// StratosException when none is registered.
std::string getImageData(const std::string& name);

// Whether name may be used as a picture name: one or more ASCII letters, digits and
// "_", ".", "@", "-".
bool isPictureName(const std::string& name);

#endif  // IFXENV_H_
