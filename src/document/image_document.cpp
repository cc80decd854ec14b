/*
 * Opens a still image into the document and attaches its EXIF record, filling the pixel size from
 * the image where the file gave none. It then tells the views that everything changed. It also
 * handles the swap of command processors and picks the sensor width from EXIF or the settings.
 */
#include "document/image_document.h"

#include "document/document_change.h"
#include "document/exif_data.h"
#include "document/image_loader.h"
#include "settings/calculations_settings_values.h"

#include <wx/cmdproc.h>
#include <wx/filename.h>

wxIMPLEMENT_DYNAMIC_CLASS(CImageDocument, wxDocument);

CImageDocument::CImageDocument() : m_desharp(CCalculationsSettingsValues::DefaultDesharp)
{
    wxDocument::SetCommandProcessor(OnCreateCommandProcessor());
}

CImageDocument::~CImageDocument() = default;

void CImageDocument::SetCommandProcessor(wxCommandProcessor* processor)
{
    // Frees the processor being replaced, unless it is the one being installed again.
    if (processor != GetCommandProcessor())
        delete GetCommandProcessor();
    wxDocument::SetCommandProcessor(processor);
}

bool CImageDocument::OnOpenDocument(const wxString& path)
{
    std::unique_ptr<wxImage> image = LoadImageFile(path);
    // A failed load returns before any member changes, so the previous image and name stay.
    if (!image)
        return false;
    mp_image = std::move(image);
    m_file_name = wxFileName(path).GetFullName();

    auto exif = std::make_shared<CExifData>();
    exif->Load(path);
    if (exif->m_pixel_x == 0)
        exif->m_pixel_x = mp_image->GetWidth();
    if (exif->m_pixel_y == 0)
        exif->m_pixel_y = mp_image->GetHeight();
    mp_exif = std::move(exif);

    NotifyChange(CDocumentChange::Everything);
    return true;
}

wxString CImageDocument::GetDisplayName() const
{
    if (m_ROI_array.empty())
        return m_file_name;
    return m_file_name + wxString::Format(" [%d ROI]", GetROINumber());
}

double CImageDocument::GetSensorWidth() const
{
    if (CCalculationsSettingsValues::mUseEXIFData && mp_exif)
    {
        const double width = mp_exif->GetSensorWidth();
        // A zero from the EXIF record means unknown, so the setting is used.
        if (width > 0)
            return width;
    }
    return CCalculationsSettingsValues::mSensorWidth;
}
