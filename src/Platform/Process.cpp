#include "Platform/Process.h"

#include <glib.h>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "Platform/Types.h"

namespace plat {

namespace {

// A word as the launcher's command line gives it back: quoted only where the shell's rules
// would change it, so that the usual template reads as the user wrote it.
std::string commandWord(const char* word) {
    const std::string_view plain = "%+,-./:=@_";
    bool quote = *word == '\0';
    for (const char* c = word; *c && !quote; ++c)
        quote = !g_ascii_isalnum(*c) && plain.find(*c) == std::string_view::npos;
    if (!quote) return word;
    gchar* quoted = g_shell_quote(word);
    std::string result = quoted;
    g_free(quoted);
    return result;
}

bool isProgramFile(const char* path) {
    return g_file_test(path, G_FILE_TEST_IS_EXECUTABLE) && !g_file_test(path, G_FILE_TEST_IS_DIR);
}

// One entry of $BROWSER: its program and the rest of its words as a template, the address
// last unless a word holds "%s". False when the entry has no words.
bool browserEntry(const char* entry, std::string& program, std::string& params) {
    gint argc = 0;
    gchar** argv = nullptr;
    if (!g_shell_parse_argv(entry, &argc, &argv, nullptr)) return false;
    program = argv[0];
    params.clear();
    bool marked = false;
    for (gint i = 1; i < argc; ++i) {
        if (!params.empty()) params += ' ';
        params += commandWord(argv[i]);
        marked = marked || std::strstr(argv[i], "%s") != nullptr;
    }
    if (!marked) params += params.empty() ? "%s" : " %s";
    g_strfreev(argv);
    return true;
}

} // namespace

bool FindDefaultBrowser(std::string& path, std::string& params) {
    path.clear();
    params = "%s";
    const char* env = g_getenv("BROWSER");
    if (env && *env) {
        // The first entry whose program is there is the one that starts; when none is, the
        // first entry is kept, so that the failed start names what the user asked for.
        std::string firstPath, firstParams;
        gchar** entries = g_strsplit(env, ":", -1);
        for (gchar** entry = entries; *entry; ++entry) {
            if (**entry == '\0') continue;
            // A program file named whole, blanks and all.
            if (std::strchr(*entry, '/') && isProgramFile(*entry)) {
                path = *entry;
                params = "%s";
                break;
            }
            std::string program, words;
            if (!browserEntry(*entry, program, words)) {
                if (firstPath.empty()) firstPath = *entry, firstParams = "%s";
                continue;
            }
            if (gchar* found = g_find_program_in_path(program.c_str())) {
                path = found;
                params = words;
                g_free(found);
                break;
            }
            if (firstPath.empty()) firstPath = program, firstParams = words;
        }
        g_strfreev(entries);
        if (path.empty()) {
            path = firstPath;
            params = firstParams;
        }
        if (!path.empty()) return true;
        params = "%s";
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
