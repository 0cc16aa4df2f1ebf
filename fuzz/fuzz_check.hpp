#pragma once
// What a fuzz target asserts: a broken promise stops the run with the input that broke it.
inline void check(bool ok) {
  if (!ok) __builtin_trap();
}
