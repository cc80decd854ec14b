/*
 * The main MDI parent frame: it lays out menus, toolbars, status line and panes, dispatches
 * commands through the static event table plus update-UI and close handlers bound in the
 * constructor, and serves as document host and main-frame services while registered. A selection
 * timer ticks every 300 ms; on idle it is lent to the active image window and it is taken back on
 * close or when that window is destroyed. Closing saves layout, geometry and recent files and
 * unregisters the frame; destruction also drops its plot panes from the shared refresh list.
 */
#include "app/frame/main_frame.h"

#include "app/files/image_doc_manager.h"
#include "app/frame/child_frame_icons.h"
#include "app/frame/frame_settings.h"
#include "app/frame/main_frame_texts.h"
#include "app/frame/status_line.h"
#include "app/frame/window_geometry.h"
#include "document/image_document.h"
#include "platform/settings_file.h"
#include "resources/command_ids.h"
#include "settings/calculations_settings_values.h"
#include "view/panel.h"

#include <wx/combobox.h>
#include <wx/progdlg.h>
#include <wx/textctrl.h>

#include <algorithm>

// The destructor clears it only while it still points at that frame.
CMainFrame* g_main_frame = nullptr;

wxIMPLEMENT_CLASS(CMainFrame, wxAuiMDIParentFrame);

wxBEGIN_EVENT_TABLE(CMainFrame, wxAuiMDIParentFrame)
    EVT_IDLE(CMainFrame::OnIdle)
    EVT_CLOSE(CMainFrame::OnClose)
    EVT_DROP_FILES(CMainFrame::OnDropFiles)
    EVT_CHAR_HOOK(CMainFrame::OnCharHook)

    // Tool fields, channel selector, ROI and results table commands
    EVT_TEXT_ENTER(ID_GAMMA_FIELD, CMainFrame::OnFieldEnter)
    EVT_TEXT_ENTER(ID_FRAME_FIELD, CMainFrame::OnFieldEnter)
    EVT_TEXT_ENTER(ID_PICTURE_HEIGHT_FIELD, CMainFrame::OnFieldEnter)
    EVT_UPDATE_UI(ID_GAMMA_FIELD, CMainFrame::OnUpdateToolField)
    EVT_UPDATE_UI(ID_FRAME_FIELD, CMainFrame::OnUpdateToolField)
    EVT_WRONG_VALUE(CMainFrame::OnWrongValue)
    EVT_COMBOBOX(ID_CHANNEL_SELECTOR, CMainFrame::OnChannel)
    EVT_MENU(ID_AUTO_DETECT_ROI, CMainFrame::OnAutoDetectROI)
    EVT_MENU(ID_NEXT_ROI, CMainFrame::OnNextROI)
    EVT_MENU(ID_PREVIOUS_ROI, CMainFrame::OnPreviousROI)
    EVT_MENU(ID_DELETE_ROI, CMainFrame::OnDeleteROI)
    EVT_MENU(ID_SHOW_BEST_MTF50, CMainFrame::OnShowBestMTF50)
    EVT_MENU(ID_SHOW_WORST_MTF50, CMainFrame::OnShowWorstMTF50)
    EVT_MENU(ID_SHOW_MEAN_DATA, CMainFrame::OnShowMeanData)
    EVT_MENU(ID_TABLE_ADD, CMainFrame::OnTableAdd)
    EVT_MENU(ID_TABLE_ADD_ALL, CMainFrame::OnTableAddAll)
    EVT_MENU(ID_TABLE_REMOVE_SELECTED, CMainFrame::OnTableRemoveSelected)
    EVT_MENU(ID_TABLE_REMOVE_ALL, CMainFrame::OnTableRemoveAll)

    // Panes and plots.
    EVT_MENU(ID_RESET_LAYOUT, CMainFrame::OnResetLayout)
    EVT_AUI_PANE_MAXIMIZE(CMainFrame::OnPaneMaximize)
    EVT_AUI_PANE_RESTORE(CMainFrame::OnPaneRestore)
    EVT_AUI_PANE_CLOSE(CMainFrame::OnPaneClose)
    EVT_MENU(ID_SHOW_NAVIGATOR, CMainFrame::OnShowPane)
    EVT_MENU(ID_SHOW_ROI_PANE, CMainFrame::OnShowPane)
    EVT_MENU(ID_SHOW_MEASUREMENTS, CMainFrame::OnShowPane)
    EVT_MENU(ID_SHOW_EXIF, CMainFrame::OnShowPane)
    EVT_MENU(ID_SHOW_TABLE, CMainFrame::OnShowPane)
    EVT_MENU(ID_SHOW_MTF, CMainFrame::OnShowPane)
    EVT_MENU(ID_SHOW_MTF_BY_DIST, CMainFrame::OnShowPane)
    EVT_UPDATE_UI(ID_SHOW_NAVIGATOR, CMainFrame::OnUpdateShowPane)
    EVT_UPDATE_UI(ID_SHOW_ROI_PANE, CMainFrame::OnUpdateShowPane)
    EVT_UPDATE_UI(ID_SHOW_MEASUREMENTS, CMainFrame::OnUpdateShowPane)
    EVT_UPDATE_UI(ID_SHOW_EXIF, CMainFrame::OnUpdateShowPane)
    EVT_UPDATE_UI(ID_SHOW_TABLE, CMainFrame::OnUpdateShowPane)
    EVT_UPDATE_UI(ID_SHOW_MTF, CMainFrame::OnUpdateShowPane)
    EVT_UPDATE_UI(ID_SHOW_MTF_BY_DIST, CMainFrame::OnUpdateShowPane)
    EVT_MENU(ID_SHOW_LSF, CMainFrame::OnShowLSF)
    EVT_MENU(ID_SHOW_ESF, CMainFrame::OnShowESF)
    EVT_UPDATE_UI(ID_SHOW_LSF, CMainFrame::OnUpdateShowLSF)
    EVT_UPDATE_UI(ID_SHOW_ESF, CMainFrame::OnUpdateShowESF)
    EVT_MENU_RANGE(ID_ANTIALIASING_OFF, ID_ANTIALIASING_4X, CMainFrame::OnAntialiasing)
    EVT_UPDATE_UI_RANGE(ID_ANTIALIASING_OFF, ID_ANTIALIASING_4X, CMainFrame::OnUpdateAntialiasing)
    EVT_MENU_RANGE(ID_FONT_TINY, ID_FONT_BIG, CMainFrame::OnFontSize)
    EVT_UPDATE_UI_RANGE(ID_FONT_TINY, ID_FONT_BIG, CMainFrame::OnUpdateFontSize)

    // Export, tools, settings and help.
    EVT_MENU(ID_EXPORT_HTML, CMainFrame::OnExportHTML)
    EVT_MENU(ID_EXPORT_EXCEL_XML, CMainFrame::OnExportExcelXML)
    EVT_MENU(ID_SAVE_MTF_IMAGE, CMainFrame::OnClickSaveGraphAsImage)
    EVT_MENU(ID_SAVE_ESF_IMAGE, CMainFrame::OnClickSaveGraphAsImage)
    EVT_MENU(ID_SAVE_MTF_TEXT, CMainFrame::OnClickSaveGraphAsText)
    EVT_MENU(ID_SAVE_ESF_TEXT, CMainFrame::OnClickSaveGraphAsText)
    EVT_MENU(ID_SAVE_LSF_TEXT, CMainFrame::OnClickSaveGraphAsText)
    EVT_MENU(ID_CREATE_TEST_CHART, CMainFrame::OnCreateTestChart)
    EVT_MENU(ID_TABLE_EXPORT_SETTINGS, CMainFrame::OnTableExportSettings)
    EVT_MENU(ID_CALCULATIONS_SETTINGS, CMainFrame::OnCalculationsSettings)
    EVT_MENU(ID_AUTO_ROI_SETTINGS, CMainFrame::OnAutoROISettings)
    EVT_MENU(ID_REFRESH_DOCUMENT, CMainFrame::OnRefreshDocument)
    EVT_MENU(ID_REFRESH_ALL_DOCUMENTS, CMainFrame::OnRefreshAllDocuments)
    EVT_MENU(wxID_ABOUT, CMainFrame::OnAbout)
    EVT_MENU(ID_WEB_SITE, CMainFrame::OnWebSite)
wxEND_EVENT_TABLE()

namespace
{

// Period of the selection timer, in milliseconds.
const int kTimerPeriodMs = 300;

} // namespace

// The close box is always added and the window menu always left out, whatever style is passed; the
// timer starts with the frame as its owner and begins ticking at once.
CMainFrame::CMainFrame(wxDocManager* manager, const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxDocParentFrameAny(manager, nullptr, wxID_ANY, title, pos, size, style | wxCLOSE_BOX | wxFRAME_NO_WINDOW_MENU,
                          "frame"),
      m_timer(this, ID_SELECTION_TIMER),
      m_shortcuts(MenuShortcuts())
{
    m_timer.Start(kTimerPeriodMs);
    m_mgr.SetFlags(wxAUI_MGR_DEFAULT);
    m_mgr.SetManagedWindow(this);
    // GTK asks the frame, the tabs' window and the tab's child frame to paint wherever an
    // image window repaints: their pane managers draw only what shows, and a background to
    // erase costs a drawing context that looks the theme up for its font and colours. The
    // frame's pane manager erases nothing anyway, the tabs' window and the child frames leave
    // the theme's background to GTK either way.
    m_covered_paint.Attach(*this);
    m_covered_tabs_paint.Attach(*GetClientWindow());
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    GetClientWindow()->SetBackgroundStyle(wxBG_STYLE_SYSTEM);
    // Each command returned by RuledCommands gets its update-UI events from OnUpdateCommand.
    for (int id : RuledCommands())
        Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this, id);
    // Bound after the document manager's close handling, so it runs before it.
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnCloseDuringComputation, this);
    // Registers this frame; Uninstall undoes each registration only while it still names this
    // frame.
    SetDocumentHost(this);
    SetMainFrameServices(this);
}

CMainFrame::~CMainFrame()
{
    // The document manager outlives the frame and must not fill a menu that is gone.
    if (mp_file_menu)
        GetDocumentManager()->FileHistoryRemoveMenu(mp_file_menu);
    // Unregistering comes before the pane manager is shut down, and the history menu is detached
    // first so the document manager never touches it again.
    Uninstall();
    // The plot panes go with the frame, docked or floating (a floating pane's parent is the
    // pane manager's frame); panels of other windows stay listed.
    g_refresh_list.erase(std::remove_if(g_refresh_list.begin(), g_refresh_list.end(),
                                        [this](const CPanel* panel) {
                                            return std::find(m_plot_panes.begin(), m_plot_panes.end(), panel) !=
                                                   m_plot_panes.end();
                                        }),
                         g_refresh_list.end());
    // Detaches the pane manager from the frame last, after the refresh list no longer names the
    // plot panes.
    m_mgr.UnInit();
    if (g_main_frame == this)
        g_main_frame = nullptr;
}

void CMainFrame::Uninstall()
{
    // Runs from both OnClose and the destructor; the second call finds another host, or none, and
    // leaves it as it is.
    if (&GetDocumentHost() == this)
        SetDocumentHost(nullptr);
    if (GetMainFrameServices() == this)
        SetMainFrameServices(nullptr);
}

void CMainFrame::CreateLayout()
{
    // The panes and the file history come after the menus and status line, and m_mgr.Update comes
    // last so every pane added is laid out in one pass.
    CreateMenuAndToolbars();
    DragAcceptFiles(true);
    mp_status_line = new CStatusLine(this);
    SetStatusBar(mp_status_line);
    CreatePanes();
    if (wxFileHistory* history = GetDocumentManager()->GetFileHistory())
        LoadFileHistory(SettingsFile(), *history);
    m_mgr.Update();
}

void CMainFrame::CreateMenuAndToolbars()
{
    // The menu bar is built first but attached only after the toolbars exist.
    wxMenuBar* bar = CreateMenuBar();
    CreateToolBars();
    SetMenuBar(bar);
}

CDocChildFrame* CMainFrame::CreateChildFrame(wxDocument* doc, wxView* view, bool video)
{
    // The frame starts with a placeholder title until something sets the document's title.
    auto* frame = new CDocChildFrame(doc, view, this, wxID_ANY, "Loading image...", wxDefaultPosition, wxDefaultSize,
                                     wxDEFAULT_FRAME_STYLE, "frame");
    frame->SetBackgroundStyle(wxBG_STYLE_SYSTEM);
    const wxIcon icon = video ? VideoChildIcon() : ImageChildIcon();
    frame->SetIcon(icon);
    // The tab would take the icon of the system's small-icon size, which GTK does not report.
    wxBitmap picture;
    picture.CopyFromIcon(icon);
    // The tab is found by the frame's page index and gets the bitmap made from the 16 x 16 icon.
    GetNotebook()->SetPageBitmap(GetNotebook()->GetPageIndex(frame), picture);
    return frame;
}

void CMainFrame::ShowPixelColor(const wxColour& colour)
{
    // Before CreateLayout there is no status line, and the colour is not shown.
    if (!mp_status_line)
        return;
    mp_status_line->ShowSwatch(colour);
    // Field 3 gets the colour as text computed with the default gamma, not with the gamma of any
    // document.
    mp_status_line->SetStatusText(PixelColorText(colour, CCalculationsSettingsValues::DefaultGamma), 3);
}

void CMainFrame::SetStatusField(int field, const wxString& text)
{
    if (mp_status_line)
        mp_status_line->SetStatusText(text, field);
}

CDocChildFrame* CMainFrame::GetActiveDocChild() const
{
    // Null when no child is active or the active child is not a CDocChildFrame.
    return dynamic_cast<CDocChildFrame*>(GetActiveChild());
}

const CImageDocument* CMainFrame::GetActiveImageDocument() const
{
    // Same lookup as the changing variant, returned as const.
    return GetActiveImageDocumentToChange();
}

CImageDocument* CMainFrame::GetActiveImageDocumentToChange() const
{
    const CDocChildFrame* child = GetActiveDocChild();
    // Null when there is no document child or its document is not an image document.
    return child ? dynamic_cast<CImageDocument*>(child->GetDocument()) : nullptr;
}

IActiveImageView* CMainFrame::GetActiveImageViewSide() const
{
    const CDocChildFrame* child = GetActiveDocChild();
    // Null unless the child's view implements IActiveImageView.
    return child ? dynamic_cast<IActiveImageView*>(child->GetView()) : nullptr;
}

wxView* CMainFrame::GetActiveImageView() const
{
    // The same view as a wxView, returned only when it is an image view.
    return GetActiveImageViewSide() ? GetActiveDocChild()->GetView() : nullptr;
}

void CMainFrame::LendTimer(wxWindow& window)
{
    // Taking the timer back first removes the previous borrower's destroy binding, so at most one
    // window borrows at a time; the timer keeps its ID, so its events reach the window under
    // ID_SELECTION_TIMER.
    TakeTimerBack();
    m_timer.SetOwner(&window, ID_SELECTION_TIMER);
    mp_timer_borrower = &window;
    window.Bind(wxEVT_DESTROY, &CMainFrame::OnTimerOwnerDestroyed, this);
}

void CMainFrame::TakeTimerBack()
{
    if (mp_timer_borrower)
    {
        mp_timer_borrower->Unbind(wxEVT_DESTROY, &CMainFrame::OnTimerOwnerDestroyed, this);
        mp_timer_borrower = nullptr;
    }
    // The owner is reset only when it is not already the frame.
    if (m_timer.GetOwner() != this)
        m_timer.SetOwner(this, ID_SELECTION_TIMER);
}

// A borrower destroyed without giving the timer back would leave the timer ticking into a
// window that is gone.
void CMainFrame::OnTimerOwnerDestroyed(wxWindowDestroyEvent& event)
{
    // Skip lets other handlers see the destroy; comparing the event object keeps destroy events of
    // any other window from taking the timer back.
    event.Skip();
    if (event.GetEventObject() == mp_timer_borrower)
        TakeTimerBack();
}

void CMainFrame::OnIdle(wxIdleEvent& event)
{
    // Skipped so that other idle handlers still run.
    event.Skip();
    const CDocChildFrame* child = GetActiveDocChild();
    IActiveImageView* view = GetActiveImageViewSide();
    // The child's title enters the main title only while the active child shows an image view.
    const wxString child_title = view ? child->GetTitle() : wxString();
    const wxString title = MainFrameTitle(view ? &child_title : nullptr);
    // The timer follows the active image window: after a tab switch the next idle lends it to the
    // new one.
    if (view && view->GetImageWindow() && m_timer.GetOwner() != view->GetImageWindow())
        LendTimer(*view->GetImageWindow());
    AdjustESFSwitches();

    if (mp_status_line)
    {
        // Any progress shown in the status line is hidden on every idle.
        mp_status_line->HideProgress();
        // Text and tooltip are written only when the summary has changed, not on every idle.
        if (mp_status_line->GetStatusText(CStatusLine::kSummaryField) != CCalculationsSettingsValues::settings_summary)
        {
            mp_status_line->SetStatusText(CCalculationsSettingsValues::settings_summary, CStatusLine::kSummaryField);
            mp_status_line->SetToolTip(CCalculationsSettingsValues::settings_block);
        }
    }
    // The title is set only when it differs, so idle events do not rename the frame over and over.
    if (GetTitle() != title)
        SetTitle(title);
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    // The timer comes back before anything else; Skip lets the close go on to the other close
    // handling, then the state is saved and the frame unregistered.
    TakeTimerBack();
    event.Skip();
    SaveWindowState();
    Uninstall();
}

void CMainFrame::SaveWindowState()
{
    SettingsFile file;
    // A maximised pane is a passing state; the layout under it is the user's.
    WriteLayout(file, m_before_maximising ? m_before_maximising->perspective : m_mgr.SavePerspective());
    // Stores the frame's rectangle along with whether it is maximised.
    WriteWindowGeometry(file, GetRect(), IsMaximized());
    if (wxFileHistory* history = GetDocumentManager()->GetFileHistory())
        SaveFileHistory(file, *history);
    // Everything written above reaches the user's file only with this flush.
    file.Flush();
}

void CMainFrame::OnDropFiles(wxDropFilesEvent& event)
{
    wxArrayString paths;
    // Collects every dropped path, then opens them all in one call to OpenFilesSilently.
    for (int i = 0; i < event.GetNumberOfFiles(); ++i)
        paths.Add(event.GetFiles()[i]);
    OpenFilesSilently(*GetDocumentManager(), paths);
}
