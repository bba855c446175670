#pragma once

#include "ProtectedFiles.h"
#include "TDeathRecord.h"
#include "Translation.h"

#include <QDate>
#include <QString>

#include <functional>
#include <span>

// Publishes records as a web site: a folder of static pages and scripts that works opened from a disk
// (file://) as from any web host, searched by the rules of the person search (see SiteData.h and
// SitePages.h for what it holds, SiteFolder.h for how it is written).
namespace publish {

struct SiteOptions {
    QString title;
    Translation language; // of the pages: English unless asked
    // Called now and then with how far the site has come; false stops it (nothing is left behind).
    std::function<bool(std::size_t done, std::size_t total)> progress;
};

struct PublishResult {
    enum class Status { Published, Cancelled, Failed };
    Status status = Status::Published;
    QString reason; // Failed: why, in the system's words where it has them
    bool ok() const { return status == Status::Published; }
};

// The day a site or a printed index names as its date ("January 4, 2027"): today, or the day
// SOURCE_DATE_EPOCH gives (as the GEDCOM export takes it); today when that is no date.
QDate publishedDay();

// recordsInNameOrder: the records to publish, in the order of the Name tab (file order sorted by name);
// they are listed in that order everywhere.
PublishResult publishSite(const QString& folder, std::span<const PDeathRecord> recordsInNameOrder,
                          const SiteOptions& options, const ProtectedFiles& protectedFiles);

} // namespace publish
