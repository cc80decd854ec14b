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

// Registers document templates with the manager, which owns them: image documents for PNG,
// JPEG, BMP and TIFF files and video documents for AVI files, all shown by CTestImageView.
void AddDocumentTemplates(wxDocManager& manager);
