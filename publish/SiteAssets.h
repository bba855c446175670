#pragma once

#include <span>
#include <string_view>

// The files every site holds as they are: the search script, the record pages' script and the style sheet
// (publish/site/ in the source tree, compiled in).
namespace publish {

struct SiteAsset {
    const char* name; // its path in the site
    std::string_view bytes;
};

std::span<const SiteAsset> siteAssets();

} // namespace publish
