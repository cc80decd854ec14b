#pragma once

#include "dialogs/file_dialog.h"

#include <wx/string.h>

#include <string>
#include <vector>

// Answers every file dialog with one path and filter, and keeps what each one was asked.
class FileDialogAnswers
{
public:
    explicit FileDialogAnswers(const std::string& path, int filter_index = 0)
        : m_replacement([this, path, filter_index](const FileDialogRequest& request) {
              requests.push_back(request);
              FileDialogAnswer answer;
              answer.paths.Add(wxString::FromUTF8(path));
              answer.filter_index = filter_index;
              return answer;
          })
    {
    }

    std::vector<FileDialogRequest> requests;

private:
    CFileDialogReplacement m_replacement;
};
