// The commands that move measurements into the results table and remove its rows.
#include "app/frame/main_frame.h"

#include "document/image_document.h"
#include "document/results_row.h"
#include "table/results_grid.h"
#include "table/results_list.h"

void CMainFrame::AddToTable(CImageDocument* document)
{
    if (document)
        AddResultRows(MakeResultRecords(*document), g_results, GetResultsGrid());
}

void CMainFrame::OnTableAdd(wxCommandEvent&)
{
    AddToTable(GetActiveImageDocumentToChange());
}

// Every open image and video, in the document manager's order.
void CMainFrame::OnTableAddAll(wxCommandEvent&)
{
    for (wxDocument* document : GetDocumentManager()->GetDocumentsVector())
        AddToTable(dynamic_cast<CImageDocument*>(document));
}

void CMainFrame::OnTableRemoveSelected(wxCommandEvent&)
{
    if (IResultsGrid* grid = GetResultsGrid())
        EraseSelectedResultRows(g_results, *grid);
}

// Without the table pane the rows stay: nothing would show that they went.
void CMainFrame::OnTableRemoveAll(wxCommandEvent&)
{
    if (IResultsGrid* grid = GetResultsGrid())
        ClearResultRows(g_results, *grid);
}
