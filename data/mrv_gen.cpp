// mrv-gen: writes an invented Tolvane County death register in the layout
// the viewer reads from Obitra.mrv.
//
//   mrv-gen [--records N] [--seed S] [--out PATH] [--images DIR ...]
//
// Every person, place, cause and note is made up from the tables in Origins.cpp
// and Tables.cpp. The generator carries its own random number generator
// (splitmix64) and uses integer arithmetic only, so the same arguments always
// give the same bytes. It shares no code with the viewer: a fault in the
// import must not be able to hide itself in the test data.

#include "RegisterWriter.h"
#include "ScanOptions.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr std::uint64_t kDefaultSeed = 18921915;
constexpr long kDefaultRecords = 3000;
constexpr long kMaxRecords = 50000000;

void usage(std::FILE* to) {
    std::fputs("usage: mrv-gen [--records N] [--seed S] [--out PATH] [--images DIR ...]\n"
               "Writes an invented Tolvane County death register (Windows-1252, CRLF lines).\n"
               "  --records N   number of entries (default 3000)\n"
               "  --seed S      random seed, decimal or 0x hex (default 18921915)\n"
               "  --out PATH    file to write (default: standard output)\n",
               to);
    std::fputs(mrvgen::ScanUsage, to);
}

bool parseUnsigned(std::string_view text, std::uint64_t& value) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty())
        return false;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

struct Options {
    long records = kDefaultRecords;
    std::uint64_t seed = kDefaultSeed;
    const char* outPath = nullptr;
    std::optional<int> exitCode; // set when the program stops here: help shown or a bad argument
    mrvgen::ScanOptions scans;
};

Options parseOptions(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            usage(stdout);
            opt.exitCode = 0;
            return opt;
        }
        if ((arg == "--records" || arg == "--seed" || arg == "--out") && i + 1 < argc) {
            const char* value = argv[++i];
            if (arg == "--out") {
                opt.outPath = value;
                continue;
            }
            std::uint64_t v = 0;
            if (!parseUnsigned(value, v) ||
                (arg == "--records" && v > static_cast<std::uint64_t>(kMaxRecords))) {
                std::fprintf(stderr, "mrv-gen: bad value for %s: %s\n", argv[i - 1], value);
                opt.exitCode = 2;
                return opt;
            }
            if (arg == "--records")
                opt.records = static_cast<long>(v);
            else
                opt.seed = v;
            continue;
        }
        std::string error;
        if (mrvgen::takeScanOption(argc, argv, i, opt.scans, error)) {
            if (!error.empty()) {
                std::fprintf(stderr, "mrv-gen: %s\n", error.c_str());
                opt.exitCode = 2;
                return opt;
            }
            continue;
        }
        std::fprintf(stderr, "mrv-gen: unexpected argument: %s\n", argv[i]);
        usage(stderr);
        opt.exitCode = 2;
        return opt;
    }
    return opt;
}

} // namespace

int main(int argc, char** argv) {
    const Options opt = parseOptions(argc, argv);
    if (opt.exitCode)
        return *opt.exitCode;

    std::FILE* out = stdout;
    if (opt.outPath) {
        out = std::fopen(opt.outPath, "wb");
        if (!out) {
            std::perror(opt.outPath);
            return 1;
        }
    } else {
#ifdef _WIN32
        _setmode(_fileno(stdout), _O_BINARY);
#endif
    }

    mrvgen::ScanRun scans;
    mrvgen::WriteOptions writing;
    std::string scanError = scans.begin(opt.scans, opt.seed, argc, argv, writing);
    bool ok = scanError.empty() && mrvgen::writeRegister(out, opt.records, opt.seed, writing);
    if (scanError.empty())
        scanError = scans.finish();
    if (!scanError.empty()) {
        std::fprintf(stderr, "mrv-gen: %s\n", scanError.c_str());
        if (opt.outPath)
            std::fclose(out);
        return 1;
    }
    if (std::fflush(out) != 0)
        ok = false;
    if (opt.outPath && std::fclose(out) != 0)
        ok = false;
    if (!ok) {
        std::perror(opt.outPath ? opt.outPath : "mrv-gen");
        return 1;
    }
    return 0;
}
