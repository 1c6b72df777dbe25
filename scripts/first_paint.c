// Starts a program and reports the milliseconds until its window shows painted pixels: it
// polls points of the root window (on a black-rooted X server without a compositor) until
// one is no longer black. scripts/measure-window builds and runs it.
//
//   first_paint RESULT_FILE X Y [X Y ...] -- PROGRAM ARGS...
//
// RESULT_FILE receives "PID MS" (MS -1: nothing was painted, or the program ended first); the
// program is left running.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Ms(const struct timespec* a, const struct timespec* b) {
  return (b->tv_sec - a->tv_sec) * 1000.0 + (b->tv_nsec - a->tv_nsec) / 1e6;
}

int main(int argc, char** argv) {
  int sep = 0;
  for (int i = 1; i < argc; ++i)
    if (strcmp(argv[i], "--") == 0) { sep = i; break; }
  if (sep < 4 || (sep - 2) % 2 != 0 || sep + 1 >= argc) {
    fprintf(stderr, "usage: first_paint RESULT_FILE X Y [X Y ...] -- PROGRAM ARGS...\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) { fprintf(stderr, "first_paint: no display\n"); return 1; }
  const Window root = DefaultRootWindow(d);
  const int points = (sep - 2) / 2;
  // The last program's window may still be on the screen: wait for black first.
  for (int tries = 0; tries < 4000; ++tries) {
    int lit = 0;
    for (int p = 0; p < points; ++p) {
      XImage* img = XGetImage(d, root, atoi(argv[2 + 2 * p]), atoi(argv[3 + 2 * p]), 1, 1, AllPlanes, ZPixmap);
      if (img && XGetPixel(img, 0, 0) != 0) lit = 1;
      if (img) XDestroyImage(img);
    }
    if (!lit) break;
    usleep(500);
  }
  struct timespec t0, now;
  clock_gettime(CLOCK_MONOTONIC, &t0);
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[sep + 1], argv + sep + 1);
    _exit(127);
  }
  double ms = -1;
  for (;;) {
    for (int p = 0; p < points && ms < 0; ++p) {
      XImage* img = XGetImage(d, root, atoi(argv[2 + 2 * p]), atoi(argv[3 + 2 * p]), 1, 1, AllPlanes, ZPixmap);
      if (img && XGetPixel(img, 0, 0) != 0) {
        clock_gettime(CLOCK_MONOTONIC, &now);
        ms = Ms(&t0, &now);
      }
      if (img) XDestroyImage(img);
    }
    if (ms >= 0 || waitpid(pid, NULL, WNOHANG) == pid) break;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (Ms(&t0, &now) > 20000) break;
    usleep(250);
  }
  FILE* out = fopen(argv[1], "w");
  if (out) {
    fprintf(out, "%d %.0f\n", (int)pid, ms);
    fclose(out);
  }
  return ms >= 0 ? 0 : 1;
}
