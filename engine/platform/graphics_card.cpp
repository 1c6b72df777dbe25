#include "engine/platform/graphics_card.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <strings.h>

#include <cstdlib>
#include <string>

namespace engine {

bool HasGraphicsCard(SDL_Window* window) {
  if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return strcasecmp(driver, "software") != 0;
  if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::string(soft) != "0") return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  // SDL loaded the X library already; it is only looked up here, not linked.
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return true;
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
  bool direct = !query;
  // Mesa's drivers announce DRI2 or DRI3; NVIDIA's own driver renders directly through NV-GLX.
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, event = 0, error = 0;
    direct = direct || query(info.info.x11.display, extension, &opcode, &event, &error);
  }
  dlclose(x11);
  return direct;
}

}  // namespace engine
