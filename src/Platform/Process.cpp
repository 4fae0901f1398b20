#include "Platform/Process.h"

#include <glib.h>

#include <cstdio>

#include "Platform/Types.h"

namespace plat {

bool FindDefaultBrowser(std::string& path, std::string& params) {
    path.clear();
    params = "%s";
    const char* env = g_getenv("BROWSER");
    std::string candidate;
    if (env && *env) {
        candidate = env;
        // $BROWSER may list several browsers separated by ':'.
        candidate = candidate.substr(0, candidate.find(':'));
    }
    if (!candidate.empty()) {
        gchar* found = g_find_program_in_path(candidate.c_str());
        path = found ? found : candidate;
        g_free(found);
        return true;
    }
    gchar* found = g_find_program_in_path("xdg-open");
    if (!found) return false;
    path = found;
    g_free(found);
    return true;
}

void TProcess::Execute() {
    gint argc = 0;
    gchar** argv = nullptr;
    GError* error = nullptr;
    if (!g_shell_parse_argv(CommandLine.c_str(), &argc, &argv, &error)) {
        std::string msg = "Cannot start \"" + CommandLine + "\": " + error->message;
        g_error_free(error);
        throw EProcessError(msg);
    }
    // No shell runs: the arguments go to the program as they are.
    gboolean ok = g_spawn_async(nullptr, argv, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                                nullptr, &error);
    g_strfreev(argv);
    if (!ok) {
        std::string msg = "Cannot start \"" + CommandLine + "\": " + error->message;
        g_error_free(error);
        throw EProcessError(msg);
    }
}

void DebugLn(const std::string& text) {
    std::fputs(text.c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace plat
