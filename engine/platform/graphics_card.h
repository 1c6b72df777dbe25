#pragma once
#include <SDL.h>

namespace engine {

// Whether OpenGL in this window would run on a graphics card. An X server without direct
// rendering (a virtual display, a remote desktop) gives only Mesa's software rasteriser, which
// costs more processor time and memory than drawing in software ourselves. Asked of the X
// server, so no OpenGL driver is loaded to find out.
bool HasGraphicsCard(SDL_Window* window);

}  // namespace engine
