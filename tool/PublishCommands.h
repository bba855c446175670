#pragma once

#include "Commands.h"

// mrv-tool publish --out DIR [CRITERIA] [--title TEXT]: the records (all, or those that meet the criteria)
// as a web site in DIR.
void checkPublish(const Arguments& a);
void publishSite(ToolContext& c);

// mrv-tool index --by surname|interment|place|year [CRITERIA]: the printed index as text, one entry a
// line.
void checkIndex(const Arguments& a);
void printIndex(ToolContext& c);
