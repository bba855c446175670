#pragma once

#include "RecordSet.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Where the window's commands find the record sets they offer (Export as CSV, Print Preview): every
// source of records there is, under the name the question shows ("Find Results"). The browser adds
// its own (the whole register, the record on view, the print list); a window with records of its own
// adds one for as long as it exists:
//
//     browser.recordSetSources().add(this, QStringLiteral("Related Records"),
//                                    RecordSetSources::Export | RecordSetSources::Print,
//                                    [this] { return relatedRecords(); });
//
// Sources are offered in the order they were added.
class RecordSetSources {
public:
    // What a source's records can be taken for; a source may serve several (Export | Print).
    enum Use : unsigned { Export = 1u << 0, Print = 1u << 1 };
    // The source's records now, or nothing when it has none to offer now.
    using Provider = std::function<std::optional<RecordSet>()>;

    // A source as a command offers it: its name and its records now (nothing: offered, not takeable).
    struct Offer {
        QString name;
        std::optional<RecordSet> set;
    };

    // Offers the provider's records under name for the given uses until owner is destroyed, or until
    // remove(owner): an owner whose provider needs parts of it that go first (a window it deletes)
    // removes its sources at the start of its destructor.
    void add(QObject* owner, QString name, unsigned uses, Provider provider);
    void remove(const QObject* owner);
    // Every source for this use, in the order they were added, with what each has now.
    std::vector<Offer> offers(Use use) const;

private:
    struct Source {
        QPointer<QObject> owner;
        QString name;
        unsigned uses;
        Provider provider;
    };
    std::vector<Source> m_sources;
};
