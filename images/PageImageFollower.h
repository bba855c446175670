#pragma once

#include "ImageSettings.h"
#include "LineBand.h"
#include "RegisterScans.h"
#include "TDeathRecord.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Register;
class RegisterBrowser;

// What the Page Image window shows for the record on view: where it stands, the image of its page
// (or why there is none), and the band of its line.
struct PageOnView {
    bool hasRecord = false;
    // As the register writes them: "1", "012", "3".
    QString book;
    QString page;
    QString line;
    // The same as numbers; nothing when one of them is no number.
    std::optional<PagePlace> place;
    // The highest line number of the page, and the band of the record's line between the book's guides
    // (nothing when the line cannot be placed).
    int lines = 0;
    Guides guides;
    std::optional<Band> band;
    // The image of the page, when the folder holds one.
    std::optional<PageSource> source;
    QString folder;
    bool folderExists = false;
    // The naming pattern in use (empty: none fits the folder's files) and whether it was guessed.
    QString pattern;
    bool patternGuessed = false;
    bool perBook = false;
    int pageOffset = 0;
};

// Where the follower sends what the window shows.
class PageImageDisplay {
public:
    virtual ~PageImageDisplay() = default;
    virtual void showPage(const PageOnView& page) = 0;
    // The images likely to be asked for next (the records before and after in the current order, the
    // book's next page), to be made ready in the background; the image on view is never among them.
    virtual void prepare(const std::vector<PageSource>& sources) = 0;
};

// The Page Image window's logic: while the window is open it follows the record on view (a step, a
// find, a re-sort, another register) and has the window show the scan of that record's page with its
// line marked. The folder, pattern, guides and page offsets the user sets are kept for the register by
// its content identity, in the store.
class PageImageFollower : public QObject {
public:
    // How many images are made ready beyond the one on view.
    static constexpr std::size_t PreparedPages = 3;

    PageImageFollower(RegisterBrowser& browser, PageImageDisplay& display, ImageSettingsStore& store);
    ~PageImageFollower();

    // The window opened (true) or closed (false): a closed window follows nothing.
    void setActive(bool active);

    const PageOnView& onView() const { return m_onView; }
    // The register's settings; the defaults before the window first opens.
    RegisterImageSettings settings() const;

    // The user's settings for the register on view, kept at once, then shown. An empty folder or
    // pattern goes back to the default folder, or the guessed pattern.
    void setFolder(const QString& folder);
    // False (and nothing changes) for a text that is no pattern; problem says why.
    bool setPattern(const QString& text, NamingPattern::Problem* problem = nullptr);
    // For the book on view.
    void setGuides(const Guides& guides);
    void setPageOffset(int offset);

private:
    bool isSetUp() const;
    void startRegister();
    void follow();
    void keep();
    std::optional<PageSource> sourceOf(PDeathRecord record);

    RegisterBrowser& m_browser;
    PageImageDisplay& m_display;
    ImageSettingsStore& m_store;
    bool m_active = false;
    // The register the scans were set up for (not kept alive by it).
    std::weak_ptr<const Register> m_register;
    std::unique_ptr<RegisterScans> m_scans;
    PageLines m_lines;
    PageOnView m_onView;
};
