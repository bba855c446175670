// Feeds arbitrary bytes through the import and a sort, as a damaged register would: the text as the
// reader hands it over (cut at the first NUL), then the sort the viewer runs.
#include "Collation.h"
#include "Import.h"
#include "RegisterFile.h"
#include "SortKeys.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Collation collation("en_US");
    const RegisterText text(std::string(reinterpret_cast<const char*>(data), size));
    std::unique_ptr<LoadedRegister> reg = LoadRecords(text.view(), collation);
    for (PDeathRecord rec : reg->fileOrder) {
        const std::size_t key = rec->DeathKey().size();
        if (key != 0 && key != 8)
            __builtin_trap();
        for (int f = 0; f < FieldCount; ++f)
            if (rec->field(static_cast<Field>(f)).size() > FieldCapacity[static_cast<std::size_t>(f)])
                __builtin_trap();
    }
    RecordList records = reg->fileOrder;
    const int tab = size > 0 ? data[0] % TabCount : 0;
    sortRecords(records, *reg, tab, collation);
    sortRecords(records, *reg, (tab + 1) % TabCount, collation);
    return 0;
}
