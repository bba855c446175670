#pragma once

#include "Commands.h"

// mrv-tool publish --out DIR [CRITERIA] [--title TEXT]: the records (all, or those that meet the criteria)
// as a web site in DIR.
void checkPublish(const Arguments& a);
void publishSite(ToolContext& c);
