// stratos_run: runs a Sift script against a database from the command line, for
// tests, fixtures and the build.
//
//   stratos_run [--output xml|console|cxml|json|cjson] [--key-hex HEX] [--create]
//               DBPATH [SCRIPT]
//
// Runs SCRIPT (or standard input) on the SQLite 3 database DBPATH, opened with the
// key given in hexadecimal, with the results printed in the output kind (console
// text by default) and failing statements reported. --create first creates the
// database with the key. Before the script runs the database is opened, so that a
// file that is missing, a folder, not a database, or keyed with another key is
// reported in a line of its own. Exits 0 only when every statement compiled and
// ran, 1 when one did not, the database or script cannot be opened or the output
// cannot be written (a full disk, a pipe closed by its reader: the script still
// runs to its end), 2 for a bad command line. The key never appears in the output.
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "stratos/stratos.h"
// The check that opens the database before the script runs reads the storage
// layer's own error texts.
#include "stratos/storage/conn.h"
#include "stratos/storage/page_transform.h"
#include "stratos/storage/sqlite3stratadb.h"

namespace {

const char kUsage[] =
    "usage: stratos_run [--output xml|console|cxml|json|cjson] [--key-hex HEX] [--create] "
    "DBPATH [SCRIPT]\n";

const char kHelp[] =
    "Runs a Sift script (or standard input) against the database file DBPATH and\n"
    "prints the results; errors go to standard error.\n"
    "\n"
    "  --output KIND   console (the default), xml, cxml (compact), json, cjson (compact)\n"
    "  --key-hex HEX   the key of a keyed database, in hexadecimal (7 bytes)\n"
    "  --create        create the database (with the key, if given) first\n"
    "  --help          print this text\n"
    "\n"
    "Exit status: 0 when every statement compiled and ran, 1 when one did not, the\n"
    "database or the script cannot be opened or the output cannot be written, 2 for a\n"
    "bad command line.\n";

struct Options {
  eOutputKind output = kOKConsole;
  std::string key;
  bool create = false;
  bool help = false;
  std::string database;
  std::string script;  // empty: standard input
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool decodeHex(const std::string& hex, std::string& bytes) {
  if (hex.size() % 2 != 0) {
    return false;
  }
  bytes.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    int high = hexDigit(hex[i]);
    int low = hexDigit(hex[i + 1]);
    if (high < 0 || low < 0) {
      return false;
    }
    bytes.push_back(static_cast<char>((high << 4) | low));
  }
  return true;
}

// Fills options from the command line; false (with a message) when it is wrong.
bool parseArguments(int argc, char** argv, Options& options) {
  static const std::map<std::string, eOutputKind> kKinds = {
      {"xml", kOKXML}, {"console", kOKConsole}, {"cxml", kOKCompactXML},
      {"json", kOKJSON}, {"cjson", kOKCompactJSON}};
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if ((argument == "--output" || argument == "--key-hex") && i + 1 == argc) {
      std::cerr << "stratos_run: " << argument << " needs a value\n";
      return false;
    }
    if (argument == "--help") {
      options.help = true;
      return true;
    } else if (argument == "--output") {
      auto kind = kKinds.find(argv[++i]);
      if (kind == kKinds.end()) {
        std::cerr << "stratos_run: unknown output kind " << argv[i] << "\n";
        return false;
      }
      options.output = kind->second;
    } else if (argument == "--key-hex") {
      if (!decodeHex(argv[++i], options.key)) {
        std::cerr << "stratos_run: the key is not hexadecimal\n";
        return false;
      }
      const int length = static_cast<int>(options.key.size());
      if (length != pagecodec::kRawKeyLength && length != pagecodec::kShortKeyTextLength &&
          length != pagecodec::kScheduleTextLength) {
        std::cerr << "stratos_run: a key is 7 bytes (14 hexadecimal digits)\n";
        return false;
      }
    } else if (argument == "--create") {
      options.create = true;
    } else if (argument.size() > 1 && argument[0] == '-') {
      std::cerr << "stratos_run: unknown option " << argument << "\n";
      return false;
    } else if (positional == 0) {
      options.database = argument;
      ++positional;
    } else if (positional == 1) {
      options.script = argument;
      ++positional;
    } else {
      std::cerr << "stratos_run: too many arguments\n";
      return false;
    }
  }
  return positional >= 1;
}

bool isFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Opens the script for reading (nothing to open for standard input, an empty
// path); what is wrong with its path, or "" when it opens. The script is read as
// its statements run, never held whole.
std::string openScript(const std::string& path, std::ifstream& file) {
  if (path.empty()) {
    return "";
  }
  if (isFolder(path)) {
    return path + " is a folder, not a script";
  }
  file.open(path, std::ios::binary);
  if (!file) {
    return "cannot read " + path;
  }
  return "";
}

// The database backend with its connection's own error text in reach: the texts of
// SQLite and of the keyed file layer, without the layers' report around them.
class OpeningDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;
  std::string connectionError() const {
    const std::string text = m_pConn ? m_pConn->getErrorMessage() : std::string();
    return text.substr(0, text.find('\n'));
  }
};

// Opens the database as the script will; what stands in the way, or "" when
// nothing does.
std::string openProblem(const Options& options) {
  const std::string& path = options.database;
  if (isFolder(path)) {
    return path + " is a folder, not a database file";
  }
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    return "there is no database file " + path + " (--create creates one)";
  }
  if (info.st_size == 0) {
    return path + " is empty, not a database file (--create creates one in it)";
  }
  // "strata" stands for no database file: the one open is the one below.
  OpeningDB db("strata", options.key);
  std::string cause;
  if (!db.useDatabase(path, options.key, false)) {
    cause = db.connectionError();
    if (cause.empty()) cause = "it cannot be opened";
  }
  bool initialized = false;
  if (cause.empty() && !db.dbIsInitialized(initialized)) {
    cause = db.connectionError();
    if (cause.empty()) cause = "it cannot be read";
  }
  if (!cause.empty()) {
    return "cannot open " + path + ": " + cause;
  }
  if (!initialized) {
    return path + " is not a Stratos database (it has no catalogue)";
  }
  return "";
}

// Creates the database with the key through a front door of its own, which reports
// errors as console text and prints nothing on the standard output stream.
bool createDatabase(const Options& options) {
  StratosEnv creator(kOKConsole, kCSUTF8, "", "", options.key, options.database, kSQLite3);
  std::string text = "CREATE DATABASE " + siftQuoteString(options.database) + " WITH KEY " +
                     siftQuoteString(options.key) + " GO";
  bool compiler_ok = false;
  bool db_ok = creator.executeQuery(text, compiler_ok, false, true);
  return db_ok && compiler_ok;
}

// Whether what was written on the standard output stream failed to reach its file
// (a full disk, a closed pipe); says so when it did.
bool outputFailed() {
  if (std::cout.flush()) {
    return false;
  }
  std::cerr << "stratos_run: the output could not be written\n";
  return true;
}

int run(const Options& options) {
  std::ifstream file;
  std::string problem = openScript(options.script, file);
  if (problem.empty() && options.create && !isFolder(options.database) &&
      !createDatabase(options)) {
    return 1;
  }
  if (problem.empty()) {
    problem = openProblem(options);
  }
  if (!problem.empty()) {
    std::cerr << "stratos_run: " << problem << "\n";
    return 1;
  }
  StratosEnv env(options.output, kCSUTF8, "", "", options.key, options.database, kSQLite3);
  bool compiler_ok = false;
  std::istream& script = options.script.empty() ? std::cin : file;
  bool db_ok = env.executeStream(script, compiler_ok, true, true);
  if (outputFailed()) {
    return 1;
  }
  return db_ok && compiler_ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A pipe whose reader has gone is output that cannot be written, as a full disk
  // is: the writes fail, the script runs on, and the exit status says so.
  std::signal(SIGPIPE, SIG_IGN);
  Options options;
  if (!parseArguments(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  if (options.help) {
    std::cout << kUsage << "\n" << kHelp;
    return outputFailed() ? 1 : 0;
  }
  try {
    return run(options);
  } catch (const StratosException& e) {
    std::cout.flush();
    std::cerr << "stratos_run: " << e.what() << "\n";
    return 1;
  }
}
