/*
 * One volatile sig_atomic_t flag, which a signal handler may write.
 */
#include "ground/ending.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t s_ending = 0;
} // namespace

void Prompts_SetEnding(bool Ending) { s_ending = Ending ? 1 : 0; }
bool Prompts_Ending() { return s_ending != 0; }
