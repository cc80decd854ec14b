#pragma once

#include "app/files/image_doc_manager.h"
#include "support/document/recording_host.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

#include <ostream>
#include <string>
#include <vector>

class CImageDocument;

// One open image document as the tests compare it: its path (UTF-8) and its ROI rectangles.
struct OpenImage
{
    std::string path;
    std::vector<wxRect> rects;

    bool operator==(const OpenImage& other) const { return path == other.path && rects == other.rects; }
};
std::ostream& operator<<(std::ostream& out, const OpenImage& image);

// A document manager with image and video templates and no windows, a recording document host, and a
// scratch folder for the images and workspaces. The current workspace path starts and ends empty.
class WorkspaceTest : public ::testing::Test
{
protected:
    WorkspaceTest();
    ~WorkspaceTest() override;

    // The path of a file of the scratch folder.
    wxString Path(const std::string& name) const;
    // Writes the edge image (edge_document.h) as the named file; its path.
    wxString EdgeImage(const std::string& name) const;
    // Opens the file as the workspace reader does; fails the test when it does not open.
    CImageDocument* Open(const wxString& path);
    // Writes a workspace file: the declaration, then the body.
    wxString WriteWorkspace(const std::string& name, const std::string& body) const;
    // The open image documents in the manager's order.
    std::vector<OpenImage> OpenImages();

    testsupport::ScratchFolder m_folder;
    RecordingHost m_host;
    CImageDocManager m_manager;
};

// The path as the workspace writes it (UTF-8).
std::string Utf8(const wxString& path);

// A workspace's element of one ROI, and of one image with the ROI elements given.
std::string Roi(const wxRect& r);
std::string Image(const wxString& path, const std::string& rois);

// The paths as the document manager takes them.
wxArrayString Paths(std::initializer_list<wxString> paths);
