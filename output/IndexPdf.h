#pragma once

#include "IndexLayout.h"
#include "SafeSave.h"

#include <QString>

#include <vector>

// The printed index as a PDF file (IndexLayout's pages through PdfDocument), as a writer for saveFile.
struct IndexPdfOptions {
    IndexPaper paper;
    IndexTitlePage titlePage;
    std::string runningTitle; // Windows-1252
    bool bookmarkInitials = true;
    QString title;    // the document's own title
    QString producer; // the program that wrote it
    int year = 1970, month = 1, day = 1;
};

// The writer holds the entries by reference: they must outlive the save.
SaveWriter indexPdfWriter(const std::vector<IndexEntry>& entries, IndexPdfOptions options);
