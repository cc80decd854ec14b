// The main frame's commands that export the results table, the plots and the curves.
#include "app/frame/main_frame.h"

#include "dialogs/file_dialog.h"
#include "dialogs/image_file_types.h"
#include "dialogs/image_file_writer.h"
#include "document/curve_text_files.h"
#include "document/image_document.h"
#include "document/vltx_exception.h"
#include "resources/command_ids.h"
#include "table/excel_xml_export.h"
#include "table/html_export.h"
#include "table/results_list.h"
#include "table/table_export_error.h"
#include "view/plots/plot_bar.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

namespace
{

const char kHtmlWildcard[] = "HTML files (*.html;*.htm)|*.html;*.htm|All files (*.*)|*.*||";
const char kExcelXmlWildcard[] = "XML files (*.xml)|*.xml;|All files (*.*)|*.*||";
const char kTextWildcard[] = "Text files (*.txt)|*.txt;|All files (*.*)|*.*||";

// The save dialog of these commands: no folder or name proposed, no question before a file
// is replaced.
FileDialogAnswer AskSavePath(wxWindow* parent, const wxString& title, const char* wildcard)
{
    return ShowFileDialog(parent, title, "", "", wildcard, wxFD_SAVE);
}

void ShowExportError(wxWindow* parent, const wxString& message)
{
    wxMessageBox(message, "Export error", wxOK | wxICON_ERROR, parent);
}

// The chosen path, with the extension of the first file type added when that type was chosen
// and the name has none; "All files" keeps the name as typed.
wxString ChosenSavePath(const FileDialogAnswer& answer, const wxString& extension)
{
    return answer.filter_index == 0 ? PathWithExtension(answer.paths[0], extension) : answer.paths[0];
}

void ExportTable(wxWindow* parent, TableExporter exporter, const wxString& title, const char* wildcard,
                 const wxString& extension)
{
    const FileDialogAnswer answer = AskSavePath(parent, title, wildcard);
    if (answer.Cancelled())
        return;
    // A file not written whole is reported as a file that did not open is.
    if (const int code = RunTableExport(exporter, ChosenSavePath(answer, extension), g_results))
        ShowExportError(parent, ExportErrorMessage(code));
}

using CurveWriter = void (*)(const wchar_t*, wxFile::OpenMode, const std::shared_ptr<const CChromaticData>&);

CurveWriter CurveWriterOf(int id)
{
    switch (id)
    {
    case ID_SAVE_ESF_TEXT: return SaveESFAsText;
    case ID_SAVE_LSF_TEXT: return SaveLSFAsText;
    default: return SaveMTFAsText;
    }
}

} // namespace

void CMainFrame::OnExportHTML(wxCommandEvent&)
{
    ExportTable(this, ExportHTML, "Export HTML", kHtmlWildcard, ".html");
}

void CMainFrame::OnExportExcelXML(wxCommandEvent&)
{
    ExportTable(this, ExportExcelXML, "Export Excel XML", kExcelXmlWildcard, ".xml");
}

void CMainFrame::OnClickSaveGraphAsImage(wxCommandEvent& event)
{
    const CImageDocument* doc = GetActiveImageDocument();
    // Without a ROI the plot would be a white picture.
    if (!doc || doc->GetROINumber() == 0)
        return;
    const int kind = event.GetId() == ID_SAVE_MTF_IMAGE ? CPlotBar::kMTF : CPlotBar::kESF;
    const wxImage image = CPlotBar::RenderToImage(doc, kind);
    const FileDialogAnswer answer = AskSavePath(this, "Export graph", kImageFileWildcard);
    if (answer.Cancelled())
        return;
    const wxString path = ImageSavePath(answer.paths[0], answer.filter_index);
    if (!SaveImageFile(image, path))
        ShowExportError(this, wxString::Format("Can't save image %s", path));
}

void CMainFrame::OnClickSaveGraphAsText(wxCommandEvent& event)
{
    const CImageDocument* doc = GetActiveImageDocument();
    if (!doc || doc->GetROINumber() == 0)
        return;
    // The mean of all ROIs in mean-data mode.
    const std::shared_ptr<const CChromaticData> curves = doc->GetCurrentROI().mp_chromatic;
    const FileDialogAnswer answer = AskSavePath(this, "Export graph to text file", kTextWildcard);
    if (answer.Cancelled())
        return;
    try
    {
        CurveWriterOf(event.GetId())(ChosenSavePath(answer, ".txt").wc_str(), wxFile::write, curves);
    }
    catch (const _VLTX_EXCEPTION& error)
    {
        ShowExportError(this, error.m_message);
    }
}
