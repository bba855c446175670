#pragma once

#include "RegisterWriter.h"

#include <memory>
#include <string>
#include <vector>

namespace mrvgen {

// mrv-gen's options for scans of the pages it writes (--images DIR and what goes with it).
struct ScanOptions {
    std::string folder;         // --images DIR: empty, no scans
    bool pdf = false;           // --image-format pdf: one PDF a book instead of a PNG a page
    long pagesPerBook = 0;      // --image-pages N: only the first N pages of each book (0: all)
    std::vector<int> pageLines; // --page-lines N[,N...]: the pages' numbers of lines, in turn
};

// The options' lines of mrv-gen's usage.
extern const char* const ScanUsage;

// Takes the scan option at argv[i] with its value (i then names the value): true when it was one.
// A bad value sets error.
bool takeScanOption(int argc, char** argv, int& i, ScanOptions& options, std::string& error);

// Draws the scans while the register is written: begin() before writeRegister (it fills the options
// the writing takes), finish() after it. Each gives an error text, empty when all went well.
class ScanRun {
public:
    ScanRun();
    ~ScanRun();
    std::string begin(const ScanOptions& options, std::uint64_t seed, int argc, char** argv,
                      WriteOptions& writing);
    std::string finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace mrvgen
