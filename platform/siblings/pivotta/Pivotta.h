#pragma once
// Stand-in for the component centre library.
// Starts the component centre; the result says whether it started.
bool StartComponent();
