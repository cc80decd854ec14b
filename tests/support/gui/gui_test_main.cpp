// The main function of every GUI test program: GoogleTest first, then the windowing toolkit
// started as the program's own start-up does, minus everything that could block a headless run.
#include "support/gui/toolkit_start.h"

#include <gtest/gtest.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

namespace
{

// A failed debug assertion fails the running test instead of opening a dialog; tests that
// expect one install their own handler for the time being.
void FailOnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                     const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "debug assertion in " << function << ": " << condition << " " << message;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Test discovery lists the tests at build time, where there may be no display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    if (!StartToolkitUnattended(argc, argv))
        return 1;
    wxSetAssertHandler(FailOnAssertion);
    wxInitAllImageHandlers();

    int result = 0;
    {
        // Yielding, modal dialogs and idle processing all want an active event loop.
        wxGUIEventLoop loop;
        wxEventLoopActivator activation(&loop);
        result = RUN_ALL_TESTS();
    }
    wxEntryCleanup();
    return result;
}
