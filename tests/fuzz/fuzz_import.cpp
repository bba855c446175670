// Feeds arbitrary bytes through the file reader, the import and a sort, as a damaged register would.
#include "Collation.h"
#include "Import.h"
#include "RegisterFile.h"
#include "SortKeys.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Collation collation("en_US");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = SplitLines(text);
    ImportResult r = LoadRecords(lines, collation);
    for (const auto& rec : r.records)
        if (rec->DeathKey.size() != 0 && rec->DeathKey.size() != 8)
            __builtin_trap();
    const int tab = size > 0 ? data[0] % TabCount : 0;
    SortRecords(r.records, tab, collation);
    return 0;
}
