#pragma once

#include <wx/cmdline.h>
#include <wx/string.h>

#include <vector>

// Declares the program's switches, options and positional parameters to the parser. Only
// the positional parameters mean anything: the switches and options are accepted and
// ignored, except the help switch, which makes the parser show the usage text.
void DeclareCommandLine(wxCmdLineParser& parser);

// The positional parameters of a parsed command line, in order.
std::vector<wxString> PositionalParameters(const wxCmdLineParser& parser);

// True when the command line starts the main window: it parses cleanly and its first
// positional parameter, if any, is no batch command. Reports nothing; the application
// object's own parse does that.
bool OpensMainWindow(int argc, char** argv);
