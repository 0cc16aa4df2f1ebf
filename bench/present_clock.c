/* Preloaded into the-brunt by scripts/bench-frames.sh: notes the time of every present of a
 * frame to the window, in microseconds from the program's start, one a line, in the file
 * named by BRUNT_PRESENT_LOG. It measures an old build and a new one the same way, from
 * outside, without an option either of them must have. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static struct timespec programStart;
static FILE *presentLog;

__attribute__((constructor)) static void startClock(void) {
  clock_gettime(CLOCK_MONOTONIC, &programStart);
  const char *file = getenv("BRUNT_PRESENT_LOG");
  if (file != NULL) presentLog = fopen(file, "w");
}

void SDL_RenderPresent(void *renderer) {
  static void (*realPresent)(void *);
  if (realPresent == NULL) *(void **)&realPresent = dlsym(RTLD_NEXT, "SDL_RenderPresent");
  realPresent(renderer);
  if (presentLog == NULL) return;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long long us = (long long)(now.tv_sec - programStart.tv_sec) * 1000000LL +
                       (now.tv_nsec - programStart.tv_nsec) / 1000;
  fprintf(presentLog, "%lld\n", us);
  fflush(presentLog);
}
