#pragma once
// Whether the process was told to end (a termination signal): a flag every room may ask without
// pulling in the prompts. Long work stops at once; the prompts answer every question as Escape
// would from then on.

// Safe to call from a signal handler.
void Prompts_SetEnding(bool Ending = true);
bool Prompts_Ending();
