// The toolkit's non-GUI part for every test program that opens documents: image readers
// registered, debug traces dropped as at start-up, and a failed debug assertion reported as a
// test failure unless a test counts the assertions it expects.
#include "document/image_loader.h"

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

namespace
{

void FailOnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                     const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "debug assertion in " << function << ": " << condition << " " << message;
}

class ToolkitEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(wxInitialize());
        wxLog::SetLogLevel(wxLOG_Info);
        wxSetAssertHandler(FailOnAssertion);
        AddImageHandlers();
    }

    void TearDown() override { wxUninitialize(); }
};

[[maybe_unused]] testing::Environment* const g_toolkit = testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

} // namespace
