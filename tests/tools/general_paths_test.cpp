// The engine's results are the same byte for byte with and without
// STRATOS_GENERAL_PATHS=1: the queries of the general-paths fixture, which has a
// query of each shape the retrieval, the printers and the scanner treat in a way of
// their own, run through stratos_run both ways in every output kind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "temp_folder.h"

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// The fixture run by stratos_run on a new database in folder, with the switch set to
// value.
Outcome runFixture(const TempFolder& folder, const std::string& kind, const char* value) {
  const std::string name = kind + "." + value;
  const std::string command = "STRATOS_GENERAL_PATHS=" + std::string(value) + " '" STRATOS_RUN
                              "' --output " + kind + " --create '" + folder.file(name + ".db") +
                              "' '" FIXTURE_DIR "/general_paths.sift' > '" +
                              folder.file(name + ".out") + "' 2> '" + folder.file(name + ".err") +
                              "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFileBytes(folder.file(name + ".out")),
          readFileBytes(folder.file(name + ".err"))};
}

TEST(GeneralPaths, EveryQueryShapePrintsTheSameBytesBothWays) {
  TempFolder folder;
  for (const char* kind : {"console", "xml", "cxml", "json", "cjson"}) {
    SCOPED_TRACE(std::string("output kind ") + kind);
    const Outcome fast = runFixture(folder, kind, "0");
    const Outcome general = runFixture(folder, kind, "1");
    EXPECT_EQ(fast.status, 0) << fast.err;
    EXPECT_EQ(general.status, 0) << general.err;
    EXPECT_EQ(fast.err, general.err);
    // The documents are long; the first difference is what tells.
    const size_t differs = static_cast<size_t>(
        std::mismatch(fast.out.begin(), fast.out.end(), general.out.begin(), general.out.end())
            .first -
        fast.out.begin());
    if (differs < fast.out.size() || differs < general.out.size()) {
      const size_t from = differs < 200 ? 0 : differs - 200;
      ADD_FAILURE() << "the outputs part at byte " << differs << "\nwithout the switch:\n"
                    << fast.out.substr(from, 400) << "\nwith it:\n"
                    << general.out.substr(from, 400);
    }
  }
}

}  // namespace
