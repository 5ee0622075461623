/*
 * Checks that showHelp records each request, but calls the viewer and returns true only when the
 * help file set exists at that moment.
 */
#include "platform/system/help.h"
#include "program_folder_fixture.h"

#include <QFile>

using HelpTest = ProgramFolderTest;

TEST_F(HelpTest, EveryRequestIsRecordedButOnlyAnExistingFileIsShown) {
    sys::HelpService help;
    QList<sys::HelpRequest> shown;
    help.setViewer([&](const sys::HelpRequest& r) { shown.append(r); });

    help.setHelpFile(path("Druvel.hlp"));
    EXPECT_FALSE(help.showHelp(60001));

    // Opening for writing creates the file; empty is enough, and setHelpFile need not be called
    // again.
    QFile file(path("Druvel.hlp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(help.showHelp(60002));

    const QList<sys::HelpRequest> expected{{path("Druvel.hlp"), 60001}, {path("Druvel.hlp"), 60002}};
    EXPECT_EQ(help.requests(), expected);
    // 60001 was asked before the file existed, so the viewer got 60002 alone.
    EXPECT_EQ(shown, QList<sys::HelpRequest>{expected.last()});
}

TEST_F(HelpTest, NoHelpFileSetShowsNothing) {
    sys::HelpService help;
    int shown = 0;
    help.setViewer([&](const sys::HelpRequest&) { ++shown; });
    EXPECT_FALSE(help.showHelp(1));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(help.requests().size(), 1);
}
