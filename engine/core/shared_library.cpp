/*
 * Opens a library in the constructor and looks symbols up through its handle; both steps leave
 * their failure text in error_ instead of throwing.
 */
#include "engine/core/shared_library.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) {
  // RTLD_LOCAL: its symbols serve only the lookups made here.
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    // Reading dlerror clears it, so the one result is kept.
    const char* why = dlerror();
    error_ = std::string("cannot load ") + soname + ": " + (why ? why : "?");
  }
}

void* SharedLibrary::Address(const char* symbol) const {
  if (!handle_) return nullptr;
  void* address = dlsym(handle_, symbol);
  if (!address) error_ = std::string("no ") + symbol + " in the library";
  return address;
}

}  // namespace engine
