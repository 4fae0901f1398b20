#pragma once
// The default web browser, starting a process, and the debug output.

#include <string>

namespace plat {

// Finds the user's web browser as the desktop names it: $BROWSER is a ':'-separated list of
// commands, each split into words as a shell would split it (no shell runs); the first whose
// program is there is used (an entry that names a program file whole may hold blanks). `path`
// receives the program, `params` its other words as a command line in which "%s" marks the
// address; without a "%s" the address goes last. Without $BROWSER, xdg-open found on PATH.
// Returns false (path empty) when none is found.
bool FindDefaultBrowser(std::string& path, std::string& params);

// Starts a command line as a new process without waiting for it. The line is split into
// arguments as a shell would quote them, but no shell runs; the program is searched on PATH.
class TProcess {
  public:
    std::string CommandLine;
    // Throws EProcessError when the line cannot be parsed or the program cannot be started.
    void Execute();
};

// Writes one line to standard error.
void DebugLn(const std::string& text);

} // namespace plat
