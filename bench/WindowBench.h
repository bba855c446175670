#pragma once

// What the benchmarks of the real window share: their command line, their output, the memory they read.

#include <QFileInfo>
#include <QString>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <optional>

namespace windowbench {

struct Arguments {
    QString registerPath;
    QString localeName;
};

// "--register PATH [--locale NAME]", and Qt's own -platform; nothing when the line is wrong or the
// register is no file (the usage is then printed, as "usage: NAME --register PATH [--locale NAME]").
inline std::optional<Arguments> parseArguments(int argc, char** argv, const char* name) {
    Arguments a;
    bool known = true;
    for (int i = 1; known && i < argc; ++i) {
        if (std::strcmp(argv[i], "--register") == 0 && i + 1 < argc)
            a.registerPath = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--locale") == 0 && i + 1 < argc)
            a.localeName = QString::fromLocal8Bit(argv[++i]);
        else
            known = std::strncmp(argv[i], "-platform", 9) == 0;
    }
    if (!known || a.registerPath.isEmpty() || !QFileInfo(a.registerPath).isFile()) {
        std::fprintf(stderr, "usage: %s --register PATH [--locale NAME]\n", name);
        return std::nullopt;
    }
    return a;
}

// One "name<TAB>value" line of the output.
inline void report(const char* name, double value) { std::printf("%s\t%.3f\n", name, value); }

inline double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace windowbench
