/*
 * Registers one document template per image kind with the manager, each pairing CImageDocument
 * with the drawing-free CTestImageView so that tests can create image documents without windows.
 */
#include "image_templates.h"

#include "document/image_document.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTestImageView, wxView);

void AddImageTemplates(wxDocManager& manager)
{
    const struct
    {
        const char* description;
        const char* filter;
        const char* extension;
    } kinds[] = {
        {"PNG files", "*.png", "png"},
        {"JPEG files", "*.jpg;*.jpeg;*.jpe", "jpg"},
        {"BMP files", "*.bmp", "bmp"},
        {"TIFF files", "*.tiff;*.tif", "tif"},
    };
    // The result of new is not kept because each template hands itself to the manager in its
    // constructor.
    for (const auto& kind : kinds)
        new wxDocTemplate(&manager, kind.description, kind.filter, "", kind.extension, "Image document", "Image view",
                          wxCLASSINFO(CImageDocument), wxCLASSINFO(CTestImageView));
}
