// Opening libcurl by its stable name and looking up its calls.
#include "curl_library.h"

#include <dlfcn.h>

namespace {

// The shared-object name of the libcurl the program is built with.
const char kCurlLibraryName[] = CURL_LIBRARY_SONAME;

template <typename Call>
bool lookUp(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  return call != nullptr;
}

const CurlLibrary* openCurlLibrary() {
  void* library = dlopen(kCurlLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  static CurlLibrary calls;
  const bool found = lookUp(library, "curl_global_init", calls.global_init) &&
                     lookUp(library, "curl_url", calls.url) &&
                     lookUp(library, "curl_url_set", calls.url_set) &&
                     lookUp(library, "curl_url_get", calls.url_get) &&
                     lookUp(library, "curl_url_cleanup", calls.url_cleanup) &&
                     lookUp(library, "curl_free", calls.free) &&
                     lookUp(library, "curl_easy_init", calls.easy_init) &&
                     lookUp(library, "curl_easy_setopt", calls.easy_setopt) &&
                     lookUp(library, "curl_easy_perform", calls.easy_perform) &&
                     lookUp(library, "curl_easy_getinfo", calls.easy_getinfo) &&
                     lookUp(library, "curl_easy_cleanup", calls.easy_cleanup) &&
                     lookUp(library, "curl_easy_strerror", calls.easy_strerror);
  // The library stays open for the rest of the run: its set-up cannot be undone.
  if (!found || calls.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
  return &calls;
}

}  // namespace

const CurlLibrary* curlLibrary() {
  static const CurlLibrary* const library = openCurlLibrary();
  return library;
}
