#pragma once

// Takes the benchmark library's options out of the command line of a bench that measures one
// optional IMAGE. False, with the usage written to standard error, when more is left.
bool TakeImageBenchArguments(int& argc, char** argv);
