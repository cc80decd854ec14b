#pragma once

#include <wx/docview.h>

// A view that shows nothing: the toolkit's document creation makes one view per document and
// fails without it. Stands in for the image view, which needs windows.
class CTestImageView : public wxView
{
public:
    void OnDraw(wxDC*) override {}

private:
    wxDECLARE_DYNAMIC_CLASS(CTestImageView);
};

// Registers image document templates for PNG, JPEG, BMP and TIFF files with the manager, which
// owns them, each showing its documents by CTestImageView.
void AddImageTemplates(wxDocManager& manager);
