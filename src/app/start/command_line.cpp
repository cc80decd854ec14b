/*
 * Declares the program's command-line syntax and, before any application object exists, decides
 * through a trial parse that prints nothing which application object runs.
 */
#include "app/start/command_line.h"

#include "app/batch/batch_command_line.h"

#include <wx/intl.h>
#include <wx/msgout.h>

namespace
{

// Swallows every message, so the trial parse prints no usage or error text.
class DiscardedOutput : public wxMessageOutput
{
protected:
    void Output(const wxString&) override {}
};

} // namespace

void DeclareCommandLine(wxCmdLineParser& parser)
{
    parser.AddSwitch("h", "help", "displays help on the command line parameters", wxCMD_LINE_OPTION_HELP);
    parser.AddSwitch("s", "silent", "disables the GUI");
    parser.AddOption("l", "left", "set ROI left", wxCMD_LINE_VAL_NUMBER);
    parser.AddOption("t", "top", "set ROI top", wxCMD_LINE_VAL_NUMBER);
    parser.AddOption("r", "right", "set ROI right", wxCMD_LINE_VAL_NUMBER);
    parser.AddOption("b", "bottom", "set ROI bottom", wxCMD_LINE_VAL_NUMBER);
    parser.AddOption("mtf", "bottom", "set ROI bottom", wxCMD_LINE_VAL_NUMBER);
    parser.AddOption("mtf50", "bottom", "set ROI bottom", wxCMD_LINE_VAL_NUMBER);
    parser.AddParam(_("file(s)"), wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
    parser.SetSwitchChars("-");
}

std::vector<wxString> PositionalParameters(const wxCmdLineParser& parser)
{
    std::vector<wxString> parameters;
    for (size_t i = 0; i < parser.GetParamCount(); ++i)
        parameters.push_back(parser.GetParam(i));
    return parameters;
}

bool OpensMainWindow(int argc, char** argv)
{
    wxCmdLineParser parser(argc, argv);
    DeclareCommandLine(parser);
    DiscardedOutput quiet;
    wxMessageOutput* const previous = wxMessageOutput::Set(&quiet);
    // Parse(false) shows no usage; it returns 0 only on success, so the help switch or a refused
    // line selects the batch application.
    const bool parsed = parser.Parse(false) == 0;
    // The previous target is restored before quiet, a local, goes out of scope.
    wxMessageOutput::Set(previous);
    return parsed && (parser.GetParamCount() == 0 || !FindBatchCommand(parser.GetParam(0)));
}
