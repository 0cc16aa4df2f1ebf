#pragma once
// The generators make their files on a few threads: every file is seeded on its own, so
// the result is the same for any number of them.
#include <cstddef>
#include <functional>

namespace brunt::tools {

// Calls work(i) once for every i in [0, count), on `jobs` threads at most (the calling
// thread is one of them), each taking the next index as it comes free.
void runParallel(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work);

}  // namespace brunt::tools
