// make_latin_db: builds the Latin language database from the readable sources of
// data/latin and the pictures drawn from them, through the library itself.
//
//   make_latin_db SOURCE_FOLDER PICTURE_FOLDER OUTPUT
//
// The sources are checked first (LatinBuilder): any breach stops the build with a
// message per breach and writes nothing. The database is written by Sift text
// through StratosEnv with the build's key into a temporary file beside OUTPUT,
// reopened and read back the way the program reads it, and only then renamed to
// OUTPUT, so that a failed build never leaves a half-made database in its place.
// Exits 0 on success, 1 on any failure, 2 for a bad command line. The key is
// never printed.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/init.h>

#include "latin_builder.h"
#include "quiz/database_key.h"
#include "quiz/quiz_utils.h"
#include "quiz_regex_engine.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/language/sift_scanner.h"
#include "stratos/language/stratos_environment.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/stratadb.h"

namespace {

// The edition name stored beside the content document.
const char kEditionName[] = "Latin, first edition";

bool readFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  bytes = content.str();
  return static_cast<bool>(in) || in.eof();
}

bool run(StratosEnv& env, const std::string& text) {
  bool compiler_ok = false;
  bool db_ok = env.executeQuery(text, compiler_ok, false, true);
  return db_ok && compiler_ok;
}

// The first feature of the first matched object of the last query's sheaf; false
// when there is none.
bool firstFeature(StratosEnv& env, std::string& value) {
  std::unique_ptr<Sheaf> sheaf(env.releaseSheaf());
  if (!sheaf) return false;
  auto straws = sheaf->const_iterator();
  if (!straws.hasNext()) return false;
  const Straw* straw = straws.next();
  auto objects = straw->const_iterator();
  if (!objects.hasNext()) return false;
  value = objects.next()->getFeatureAsString(0);
  return true;
}

bool writeDatabase(const std::string& path, const std::string& document,
                   const std::vector<std::pair<std::string, std::string>>& pictures) {
  {
    StratosEnv creator(kOKConsole, kCSUTF8, "", "", databaseKey(), path, kSQLite3);
    if (!run(creator, "CREATE DATABASE " + siftQuoteString(path) + " WITH KEY " +
                          siftQuoteString(databaseKey()) + " GO")) {
      std::cerr << "make_latin_db: cannot create " << path << "\n";
      return false;
    }
  }
  StratosEnv env(kOKConsole, kCSUTF8, "", "", databaseKey(), path, kSQLite3);
  std::string script =
      "CREATE OBJECT TYPE WITH SINGLE MONAD OBJECTS [db dbname : string; editionname : string; "
      "json : string;] GO\n"
      "CREATE OBJECT TYPE WITH SINGLE MONAD OBJECTS [image imagename : string WITH INDEX; "
      "imagedata : string;] GO\n"
      "CREATE OBJECT FROM MONADS = {1} [db dbname := \"latin\"; editionname := " +
      siftQuoteString(kEditionName) + "; json := " + siftQuoteString(document) + ";] GO\n";
  int monad = 2;
  for (const auto& picture : pictures) {
    script += "CREATE OBJECT FROM MONADS = {" + std::to_string(monad++) + "} [image imagename := " +
              siftQuoteString(picture.first) + "; imagedata := " + siftQuoteString(picture.second) +
              ";] GO\n";
  }
  if (!run(env, "BEGIN TRANSACTION GO\n" + script + "COMMIT TRANSACTION GO")) {
    std::cerr << "make_latin_db: writing " << path << " failed\n";
    return false;
  }
  return true;
}

// Reads the database back with the program's queries: its name and content
// document, then every picture by its name.
bool checkDatabase(const std::string& path, const std::string& document,
                   const std::vector<std::pair<std::string, std::string>>& pictures) {
  StratosEnv env(kOKConsole, kCSUTF8, "", "", databaseKey(), path, kSQLite3);
  std::string dbname;
  std::string json;
  if (!env.connectionOk() ||
      !run(env, "SELECT ALL OBJECTS WHERE [db GET dbname,editionname]GO") ||
      !firstFeature(env, dbname) || !run(env, "SELECT ALL OBJECTS WHERE [db GET json]GO") ||
      !firstFeature(env, json)) {
    std::cerr << "make_latin_db: the database cannot be read back\n";
    return false;
  }
  if (dbname != "latin" || json != document) {
    std::cerr << "make_latin_db: the database reads back otherwise than it was written\n";
    return false;
  }
  for (const auto& picture : pictures) {
    std::string data;
    if (!run(env, "SELECT ALL OBJECTS WHERE [image imagename=" + siftQuoteString(picture.first) +
                      " GET imagedata]GO") ||
        !firstFeature(env, data) || data != picture.second) {
      std::cerr << "make_latin_db: the picture " << picture.first << " reads back otherwise\n";
      return false;
    }
  }
  return true;
}

int build(const std::string& sources, const std::string& picture_folder,
          const std::string& output) {
  LatinSourceTexts texts;
  std::string error;
  if (!readLatinSourceFolder(sources, texts, error)) {
    std::cerr << "make_latin_db: " << error << "\n";
    return 1;
  }
  LatinBuilder builder(texts, quizRegexEngine());
  if (!builder.build()) {
    for (const std::string& message : builder.errors()) std::cerr << message << "\n";
    std::cerr << "make_latin_db: " << builder.errors().size()
              << " error(s) in the Latin sources; no database written\n";
    return 1;
  }
  std::vector<std::pair<std::string, std::string>> pictures;
  for (const PictureSource& picture : builder.pictures()) {
    std::string bytes;
    std::string path = picture_folder + "/" + picture.name;
    if (!readFile(path, bytes) || bytes.empty()) {
      std::cerr << "make_latin_db: cannot read the picture " << path << "\n";
      return 1;
    }
    pictures.emplace_back(picture.name,
                          base64Encode(std::vector<unsigned char>(bytes.begin(), bytes.end())));
  }
  std::string document = builder.document();
  std::string temporary = output + ".new-" + std::to_string(getpid());
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  bool ok = writeDatabase(temporary, document, pictures) &&
            checkDatabase(temporary, document, pictures);
  std::error_code code;
  if (ok) std::filesystem::rename(temporary, output, code);
  if (!ok || code) {
    if (code) std::cerr << "make_latin_db: cannot rename into " << output << ": " << code.message() << "\n";
    std::filesystem::remove(temporary, ignored);
    return 1;
  }
  std::cout << "make_latin_db: " << output << ": " << builder.formCount() << " forms, "
            << builder.lemmas().size() << " lemmas, " << builder.quizCount() << " quizzes, "
            << pictures.size() << " pictures\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char kUsage[] = "usage: make_latin_db SOURCE_FOLDER PICTURE_FOLDER OUTPUT\n";
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (argc != 4) {
    std::cerr << kUsage;
    return 2;
  }
  wxInitializer toolkit;
  if (!toolkit.IsOk()) {
    std::cerr << "make_latin_db: the toolkit cannot be initialised\n";
    return 1;
  }
  try {
    return build(argv[1], argv[2], argv[3]);
  } catch (const StratosException& e) {
    std::cerr << "make_latin_db: " << e.what() << "\n";
    return 1;
  }
}
