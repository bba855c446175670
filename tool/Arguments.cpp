/*
 * Turns the words of the command line into a command, an optional action and named options, and
 * converts option values to numbers or tab lists. parseArguments runs first and checks only the
 * form: an option name it does not know is stored like the others. Callers then look values up
 * with get or require and pass them to parseCount or parseOrder. Mistakes are thrown as
 * UsageError.
 */
#include "Arguments.h"

#include "Tabs.h"

#include <set>

namespace {

// Options that stand alone, without a value.
const std::set<std::string>& flagOptions() {
    // A valued option missing its "=" takes the next word, so a new flag must be listed here or it
    // would swallow the argument after it.
    static const std::set<std::string> flags = {"protect-formulas", "variants", "no-header", "day-first",
                                                "guess"};
    return flags;
}

} // namespace

std::optional<std::string> Arguments::get(const std::string& name) const {
    const auto it = options.find(name);
    return it == options.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// Only absence is an error: "--text=" passes and returns an empty string.
std::string Arguments::require(const std::string& name) const {
    auto v = get(name);
    if (!v)
        throw UsageError{"missing option --" + name};
    return *v;
}

Arguments parseArguments(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help") {
            args.help = true;
        } else if (a == "--version") {
            args.version = true;
        } else if (a.rfind("--", 0) == 0 && a.size() > 2) {
            std::string name = a.substr(2);
            std::string value;
            // Splits at the first "=", so "--text=a=b" gives the value "a=b".
            if (const auto eq = name.find('='); eq != std::string::npos) {
                value = name.substr(eq + 1);
                name.erase(eq);
                if (flagOptions().count(name))
                    throw UsageError{"option --" + name + " takes no value"};
            } else if (flagOptions().count(name)) {
                // present, with an empty value
            } else {
                if (i + 1 >= argc)
                    throw UsageError{"option --" + name + " needs a value"};
                value = argv[++i]; // a value may itself begin with "-"
            }
            // A repeated option is refused, flags included, so no value silently replaces another.
            if (args.options.count(name))
                throw UsageError{"option --" + name + " given twice"};
            args.options[name] = value;
        } else if (args.command.empty()) {
            args.command = a;
        } else if (args.action.empty()) {
            args.action = a;
        } else {
            throw UsageError{"unexpected argument " + a};
        }
    }
    return args;
}

int parseCount(const std::string& text, const std::string& option) {
    long long v = 0;
    // Ten characters is the length of 1000000000. Leading zeros count towards it: "007" gives 7,
    // but eleven zeros are refused.
    bool ok = !text.empty() && text.size() <= 10;
    for (char c : text) {
        ok = ok && c >= '0' && c <= '9';
        v = v * 10 + (c - '0');
    }
    if (!ok || v > 1000000000)
        throw UsageError{"--" + option + " needs a whole number, not '" + text + "'"};
    return static_cast<int>(v);
}

std::vector<int> parseOrder(const std::string& keyList) {
    static const std::map<std::string, int> keys = {
        {"name", TabName},     {"death", TabDeath}, {"page", TabPage},          {"father", TabFather},
        {"mother", TabMother}, {"place", TabPlace}, {"interment", TabInterment}};
    std::vector<int> tabs;
    std::size_t start = 0;
    // For "death,name" the first key ends at the comma at 5 and the next starts at 6. An empty
    // key, as in "name,", is unknown and throws; repeated keys are kept.
    for (;;) {
        const std::size_t comma = keyList.find(',', start);
        const std::string key =
            keyList.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto it = keys.find(key);
        if (it == keys.end())
            throw UsageError{"unknown order key '" + key + "'"};
        tabs.push_back(it->second);
        if (comma == std::string::npos)
            return tabs;
        start = comma + 1;
    }
}
