#include "Finds.h"

#include "Import.h"
#include "TextRoutines.h"

std::string goPageText(std::string_view boxText) { return text::ZeroPad(text::TextToInt(boxText), 3); }

bool pageOutOfRange(std::string_view pageText, const std::vector<std::string_view>& pageItems) {
    const std::string_view last = pageItems.empty() ? std::string_view() : pageItems.back();
    return pageText > last || pageText < std::string_view("001");
}

namespace {

bool matches(const TDeathRecord& rec, FindField field, std::string_view text) {
    switch (field) {
    case FindField::Father: return rec.Father() == text;
    case FindField::Mother: return rec.Mother() == text;
    case FindField::PlaceOfDeath: return placeOfDeathListText(rec.PlaceOfDeath()) == text;
    case FindField::PlaceOfInterment: return placeOfInterListText(rec.PlaceOfInterment()) == text;
    }
    return false;
}

} // namespace

int findFirst(const RecordList& records, FindField field, std::string_view text) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (matches(*records[i], field, text))
            return static_cast<int>(i);
    return -1;
}
