#pragma once
// The default web browser, starting a process, and the debug output.

#include <string>

namespace plat {

// Finds the user's web browser: $BROWSER when set (its first entry when it is a ':'-separated
// list), else xdg-open found on PATH. `params` receives the template "%s", in which "%s" marks
// the address. Returns false (path empty) when none is found.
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
