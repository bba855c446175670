#include "PageFinds.h"

#include "TextRoutines.h"

std::string GoPageText(std::string_view boxText) { return text::ZeroPad(text::TextToInt(boxText), 3); }

bool PageOutOfRange(std::string_view pageText, const std::vector<std::string>& pageItems) {
    const std::string_view last = pageItems.empty() ? std::string_view() : std::string_view(pageItems.back());
    return pageText > last || pageText < std::string_view("001");
}
