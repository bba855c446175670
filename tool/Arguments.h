#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// A mistake in how mrv-tool was called: the message goes to stderr with the usage, and the exit code is 2.
struct UsageError {
    std::string message;
};

// The command line: a subcommand (one word, or two as in "marks list") and its options (--name value or
// --name=value; a value may begin with "-"; the flags --protect-formulas, --variants,
// --no-header, --day-first and --guess have no value),
// or a request for help or the version.
struct Arguments {
    std::string command;
    std::string action; // the second word, when there is one
    std::map<std::string, std::string> options;
    bool help = false;
    bool version = false;

    bool has(const std::string& name) const { return options.count(name) != 0; }
    std::optional<std::string> get(const std::string& name) const;
    std::string require(const std::string& name) const;
};

Arguments parseArguments(int argc, char** argv);

// A whole decimal number from 0 to 1,000,000,000.
int parseCount(const std::string& text, const std::string& option);
// The tabs named by --order, in order.
std::vector<int> parseOrder(const std::string& keyList);
