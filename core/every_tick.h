#pragma once
// Marks a function that runs on every tick of the clock or of the countdown. The compiler keeps
// such functions together in the program's code: a tick comes after the rest of the machine
// has pushed the program out of the processor's caches, and what it costs follows the pages of
// code it touches more than the instructions it runs.
#if defined(__GNUC__)
#define TEMA12_EVERY_TICK [[gnu::hot]]
#else
#define TEMA12_EVERY_TICK
#endif
