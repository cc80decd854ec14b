/*
 * Registers one wxDocTemplate per file kind with a document manager, pairing each filter and
 * default extension with an image or video document class and the empty test view.
 */
#include "document_templates.h"

#include "document/image_document.h"
#include "document/video_document.h"

// Lets a template create the view from its class info at document creation.
wxIMPLEMENT_DYNAMIC_CLASS(CTestImageView, wxView);

void AddDocumentTemplates(wxDocManager& manager)
{
    const struct
    {
        const char* description;
        const char* filter;
        const char* extension;
        wxClassInfo* document;
    } kinds[] = {
        {"PNG files", "*.png", "png", wxCLASSINFO(CImageDocument)},
        {"JPEG files", "*.jpg;*.jpeg;*.jpe", "jpg", wxCLASSINFO(CImageDocument)},
        {"BMP files", "*.bmp", "bmp", wxCLASSINFO(CImageDocument)},
        {"TIFF files", "*.tiff;*.tif", "tif", wxCLASSINFO(CImageDocument)},
        {"AVI files", "*.avi", "avi", wxCLASSINFO(CVideoDocument)},
    };
    // Each template is created with new and not kept here; the manager given as its first argument
    // owns it, and the document's class name serves as the template's document type name.
    for (const auto& kind : kinds)
        new wxDocTemplate(&manager, kind.description, kind.filter, "", kind.extension, kind.document->GetClassName(),
                          "Image view", kind.document, wxCLASSINFO(CTestImageView));
}
