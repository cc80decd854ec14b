/*
 * Registers the document templates from one table, in table order. Each template is visible, uses
 * the caller's view class, and gets its description, filter, default extension and type names from
 * its row. A path takes the first template that matches. So the broad "Image files" and "Video
 * files" rows must stay before the single-format ones, and "All files" must stay last.
 */
#include "app/files/image_document_templates.h"

#include "document/image_document.h"
#include "document/video_document.h"

#include <wx/docview.h>

void AddImageDocumentTemplates(wxDocManager& manager, wxClassInfo* view_class)
{
    // document_name and view_name are the type names the toolkit pairs documents and views by; the
    // single-format rows and "All files" reuse the image document class.
    const struct
    {
        const char* description;
        const char* filter;
        const char* extension;
        const char* document_name;
        const char* view_name;
        wxClassInfo* document_class;
    } kTemplates[] = {
        {"Image files", "*.jpg;*.jpeg;*.jpe;*.tif;*.tiff;*.png;*.bmp", "*.jpg;*.tif;*.png;*.bmp", "Image Doc",
         "Image View", wxCLASSINFO(CImageDocument)},
        {"Video files", "*.avi;*.mpeg;*.mpg;*.mp4;*.wmv;*.mkv", "*.avi;*.mpeg;*.mpg;*.mp4;*.wmv;*.mkv", "Video Doc",
         "Video View", wxCLASSINFO(CVideoDocument)},
        {"JPEG files", "*.jpg;*.jpeg;*.jpe", "*.jpg;*.jpeg;*.jpe", "JPEG Doc", "JPEG View",
         wxCLASSINFO(CImageDocument)},
        {"TIFF files", "*.tif;*.tiff", "*.tif;*.tiff", "TIFF Doc", "TIFF View", wxCLASSINFO(CImageDocument)},
        {"PNG files", "*.png", "*.png", "PNG Doc", "PNG View", wxCLASSINFO(CImageDocument)},
        {"BMP files", "*.bmp", "*.bmp", "BMP Doc", "BMP View", wxCLASSINFO(CImageDocument)},
        {"All files", "*.*", "*.*", "All Doc", "All View", wxCLASSINFO(CImageDocument)},
    };
    // Created with new and not kept here: the wxDocTemplate constructor adds each to manager,
    // which deletes them.
    for (const auto& entry : kTemplates)
        new wxDocTemplate(&manager, entry.description, entry.filter, "", entry.extension, entry.document_name,
                          entry.view_name, entry.document_class, view_class, wxTEMPLATE_VISIBLE);
}
