// The general-paths switch, read once from the environment.
#include "stratos/storage/general_paths.h"

#include <cstdlib>
#include <cstring>

bool readGeneralPathsSwitch() {
  const char* value = std::getenv("STRATOS_GENERAL_PATHS");
  return value != nullptr && std::strcmp(value, "1") == 0;
}
