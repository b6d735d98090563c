#pragma once
// What the fuzz targets share: quiet readers and a check that the fuzzer notices.
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace fuzz {

// Every input walks the readers' failure paths; their log lines would drown the fuzzer's own report and
// slow each run down.
inline void silenceDiagnostics()
{
    static const bool silenced = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return true;
    }();
    (void)silenced;
}

// Set by the corpus replay so that a broken promise fails one test case with its file name instead of
// ending the whole test program.
inline bool &throwOnFailure()
{
    static bool value = false;
    return value;
}

// A promise of the format that the reader broke: abort, which the fuzzer reports with the input.
inline void check(bool condition, const char *what)
{
    if (condition)
        return;
    if (throwOnFailure())
        throw std::logic_error(what);
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz
