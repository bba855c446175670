// gedcom-check: the tests' own checks of a GEDCOM file, for the scripts that run the importers.
//   gedcom-check structure FILE.ged          lines, pointers and links (see GedcomChecks.h)
//   gedcom-check round-trip FILE.ged BACK.ged what another program gave back of FILE.ged
// Prints each problem on stderr; exits 0 when there is none, 1 when there are, 2 on a usage error.
#include "GedcomChecks.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool readFile(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return static_cast<bool>(in);
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    std::vector<std::string> problems;
    std::string first;
    std::string second;
    if (mode == "structure" && argc == 3 && readFile(argv[2], first)) {
        problems = gedtest::structureProblems(first);
    } else if (mode == "round-trip" && argc == 4 && readFile(argv[2], first) && readFile(argv[3], second)) {
        problems = gedtest::roundTripProblems(gedtest::readGedcom(first), gedtest::readGedcom(second));
    } else {
        std::cerr << "usage: gedcom-check structure FILE.ged | round-trip FILE.ged BACK.ged\n";
        return 2;
    }
    for (const std::string& p : problems)
        std::cerr << p << "\n";
    return problems.empty() ? 0 : 1;
}
