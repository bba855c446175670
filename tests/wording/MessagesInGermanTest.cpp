// The window's messages in another language: the numbers in them are written as that language
// writes them, not with English commas inside German words.
#include "MarkProblem.h"
#include "Messages.h"
#include "Translation.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

TEST(MessagesInGerman, GroupTheirNumbersAsGermanDoes) {
    int argc = 1;
    char name[] = "test_wording_de";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    Translation::install(app, *Translation::of(QStringLiteral("de")));

    MarkProblem note;
    note.what = MarkProblem::What::NoteTooLong;
    EXPECT_EQ(messages::markProblem(note).plain(),
              QString::fromUtf8("Die Notiz ist länger als 1.000.000 Zeichen; sie wurde nicht gespeichert."));

    MarkFileProblem line;
    line.what = MarkFileProblem::What::NoteTooLong;
    line.line = 2;
    EXPECT_EQ(messages::markFileProblem(line).plain(),
              QString::fromUtf8("Zeile 2: die Notiz ist länger als 1.000.000 Zeichen"));
}

} // namespace
