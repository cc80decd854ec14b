/*
 * Runs a command line that opens no window: the batch runs while OnInit parses the command line,
 * and OnRun only hands back its exit code.
 */
#include "app/start/batch_application.h"

#include "app/batch/batch_command_line.h"
#include "app/batch/batch_run.h"
#include "app/start/command_line.h"
#include "app/start/start_up.h"

#include <wx/cmdline.h>

bool CBatchApplication::OnInit()
{
    PrepareStartUp();
    // The base OnInit parses the command line, calling the two handlers below.
    return wxAppConsole::OnInit();
}

void CBatchApplication::OnInitCmdLine(wxCmdLineParser& parser)
{
    DeclareCommandLine(parser);
}

bool CBatchApplication::OnCmdLineParsed(wxCmdLineParser& parser)
{
    // A malformed batch command line ends the start-up, and so the process, with -1.
    const std::optional<BatchRequest> request = ParseBatchCommandLine(PositionalParameters(parser));
    if (!request)
        return false;
    m_exit_code = RunBatch(*request);
    return true;
}

int CBatchApplication::OnRun()
{
    return m_exit_code;
}
