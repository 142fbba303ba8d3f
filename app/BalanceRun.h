#pragma once
// --balance: plays every level of the campaign with N seeds under every autoplay policy and
// writes one table (Markdown and CSV) of how each policy fares on each level. Every battle is
// its own headless child process with its own data folder, started at its level with
// --start-level, so battles share nothing, run in parallel, and the same seeds give the same
// table however many run at once.
#include "AppOptions.h"

namespace App {

int RunBalance(const AppOptions& options);

} // namespace App
