/*
 * Turns the record sets a command may take into one chosen set. Offers, names and enabled flags
 * are kept in step by index, so the answer to the question leads straight back to its offer. The
 * question is skipped when at most one offer carries a set.
 */
#include "RecordSetChoice.h"

#include "RecordTable.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

std::optional<RecordSet> chooseRecordSet(DialogSeam& seam, QWidget* parent, const RecordSetSources& sources,
                                         RecordSetSources::Use use, const QString& title,
                                         const QString& question) {
    std::vector<RecordSetSources::Offer> offers = sources.offers(use);
    QStringList names;
    std::vector<bool> enabled;
    std::optional<std::size_t> only;
    int takeable = 0;
    // Names and counts go through one arg() call, so a percent sign in a set's name is not taken
    // for a placeholder.
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // With how many records each holds: "Print List (3 records)".
        names << QCoreApplication::translate("RecordSetChoice", "%1 (%2)")
                     .arg(offers[i].name, offers[i].set && !offers[i].set->empty()
                                              ? recordCountText(offers[i].set->size())
                                              : QCoreApplication::translate("RecordSetChoice", "none"));
        enabled.push_back(offers[i].set.has_value());
        if (offers[i].set) {
            only = i;
            ++takeable;
        }
    }
    if (takeable == 0)
        return std::nullopt;
    // With a single takeable offer, only holds its index, whatever its place among the others.
    if (takeable == 1)
        return std::move(offers[*only].set);
    const std::optional<int> answer = seam.askChoice(parent, title, question, names, enabled);
    // A cancelled question and an index outside the offers both count as nothing chosen.
    if (!answer || *answer < 0 || *answer >= static_cast<int>(offers.size()))
        return std::nullopt;
    return std::move(offers[static_cast<std::size_t>(*answer)].set);
}
