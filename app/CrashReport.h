#pragma once
// Installs the process's top-level crash filter (first step of main).
void installCrashFilter();
