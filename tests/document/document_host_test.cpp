// The host the documents talk to before the main frame installs its own.
#include "document/document_host.h"

#include "support/document/recording_host.h"

#include <gtest/gtest.h>

#include <stdexcept>

// With no host installed, ShowMessage returns the button the style makes the default. That is OK
// when it stands alone, YES unless wxNO_DEFAULT picks NO, and CANCEL when wxCANCEL_DEFAULT is
// given.
TEST(DocumentHost, TheSilentHostAnswersWithTheDefaultButton)
{
    IDocumentHost& host = GetDocumentHost();
    EXPECT_EQ(host.ShowMessage("text", "Error", wxOK | wxICON_ERROR), wxOK);
    EXPECT_EQ(host.ShowMessage("Continue?", "Error", wxYES_NO | wxICON_ERROR), wxYES);
    EXPECT_EQ(host.ShowMessage("Continue?", "Error", wxYES_NO | wxNO_DEFAULT), wxNO);
    EXPECT_EQ(host.ShowMessage("Go on?", "Open error", wxOK | wxCANCEL | wxCANCEL_DEFAULT), wxCANCEL);
}

TEST(DocumentHost, AnInstalledHostServesUntilItGoes)
{
    IDocumentHost* const silent = &GetDocumentHost();
    {
        // Constructing the RecordingHost installs it. When it is destroyed at the end of this
        // block, the silent host serves again, as the last check shows.
        RecordingHost host;
        EXPECT_EQ(&GetDocumentHost(), &host);
        host.answer = wxNO;
        EXPECT_EQ(GetDocumentHost().ShowMessage("Continue?", "Error", wxYES_NO), wxNO);
        try
        {
            // The scope raises the host's busy depth by one, and its destructor lowers it again
            // while the exception unwinds.
            const CBusyCursorScope busy;
            EXPECT_EQ(host.busy_depth, 1);
            throw std::runtime_error("measurement failed");
        }
        catch (const std::runtime_error&)
        {
        }
        EXPECT_EQ(host.busy_depth, 0); // ended on the way out
    }
    EXPECT_EQ(&GetDocumentHost(), silent);
}

TEST(DocumentHost, ProgressDialogScopeEndsItsDialogAlsoWhenLeftEarly)
{
    // The temporary scope is made, updated and ended within this one statement.
    EXPECT_TRUE(CProgressDialogScope("Opening workspace", "Opening workspace", 3).Update(1, "a.png"))
        << "the silent host is never aborted";

    RecordingHost host;
    // The host refuses from the second update on, so inner's Update(1) returns false. The
    // unwinding exception still records one "end" for each of the two scopes.
    host.updates_before_abort = 2;
    try
    {
        CProgressDialogScope outer("Opening group of files", "Opening group of files", 200);
        CProgressDialogScope inner("Opening workspace", "Opening workspace", 2);
        EXPECT_TRUE(inner.Update(0, "a.png"));
        EXPECT_FALSE(inner.Update(1, "b.png"));
        throw std::runtime_error("reading failed");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(host.dialog, (std::vector<std::string>{"begin 200 Opening group of files|Opening group of files",
                                                     "begin 2 Opening workspace|Opening workspace", "0 a.png",
                                                     "1 b.png", "end", "end"}));
}
