// The main frame's three toolbars and the plain controls of their tool fields.
#include "app/frame/main_frame.h"
#include "app/frame/tool_field.h"

#include "document/image_document.h"
#include "engine/color_convert.h"
#include "resources/command_ids.h"
#include "resources/embedded_resources.h"
#include "resources/menu_commands.h"
#include "settings/calculations_settings_values.h"

#include <wx/aui/auibar.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>
#include <wx/valtext.h>

#include <cstdint>
#include <limits>

namespace
{

wxAuiToolBar* NewToolBar(wxWindow* frame)
{
    auto* bar =
        new wxAuiToolBar(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_OVERFLOW);
    bar->SetToolBitmapSize(wxSize(16, 16));
    return bar;
}

// A tool for a menu command: its menu text as label, its picture (or `bitmap`), and its help
// (or `short_help`) as tool tip. A missing picture leaves the tool without one.
void AddCommandTool(wxAuiToolBar& bar, int id, const char* bitmap = nullptr, const char* short_help = nullptr)
{
    const MenuCommand& command = *FindMenuCommand(id);
    const char* picture_name = bitmap ? bitmap : command.bitmap;
    const wxBitmap picture = picture_name ? LoadResourceBitmap(picture_name) : wxBitmap();
    bar.AddTool(id, command.label, picture, wxNullBitmap, command.kind, short_help ? short_help : command.help,
                command.help, nullptr);
}

// A small text field after its label, whose validator limits what can be typed; the
// tool-field handlers read and check it.
wxTextCtrl* AddField(wxAuiToolBar& bar, const char* label, int id, const char* text, const wxValidator& validator)
{
    bar.AddLabel(wxID_ANY, label);
    auto* field = new CToolField(&bar, id, text, validator);
    bar.AddControl(field);
    return field;
}

// Digits and the characters of a number in any notation: . , e E + -
wxTextValidator NumberValidator()
{
    return wxTextValidator(wxFILTER_NUMERIC);
}

// The picture height: 0 (the image's own) up to the largest value the 32-bit setting holds.
wxIntegerValidator<int32_t> PictureHeightValidator()
{
    wxIntegerValidator<int32_t> validator(&CCalculationsSettingsValues::Initial_H);
    validator.SetRange(0, std::numeric_limits<int32_t>::max());
    return validator;
}

void AddChannelSelector(wxAuiToolBar& bar)
{
    const wxString channels[] = {"R-Channel", "G-Channel", "B-Channel", "Y-Channel"};
    bar.AddControl(new wxComboBox(&bar, ID_CHANNEL_SELECTOR, channels[CImageDocument::m_channel->m_channel],
                                  wxDefaultPosition, wxDefaultSize, WXSIZEOF(channels), channels,
                                  wxCB_DROPDOWN | wxCB_READONLY, wxDefaultValidator, "comboBox"));
}

wxAuiPaneInfo ToolBarPane(const char* name, const char* caption)
{
    return wxAuiPaneInfo().Name(name).Caption(caption).ToolbarPane().Top().Layer(0).LeftDockable(false).RightDockable(
        false);
}

} // namespace

void CMainFrame::BindFieldFocus(wxTextCtrl* field)
{
    field->Bind(wxEVT_KILL_FOCUS, &CMainFrame::OnFieldKillFocus, this);
}

void CMainFrame::CreateToolBars()
{
    wxAuiToolBar* file = NewToolBar(this);
    AddCommandTool(*file, wxID_OPEN);
    AddCommandTool(*file, ID_OPEN_WITH_SAME_ROI);
    AddCommandTool(*file, wxID_SAVE);
    file->AddSeparator();
    AddCommandTool(*file, wxID_UNDO);
    AddCommandTool(*file, wxID_REDO);
    file->AddSeparator();
    BindFieldFocus(AddField(*file, "frame", ID_FRAME_FIELD, "0", NumberValidator()));
    wxAuiToolBarItemArray prepend, append;
    wxAuiToolBarItem separator;
    separator.SetKind(wxITEM_SEPARATOR);
    append.Add(separator);
    wxAuiToolBarItem restore;
    restore.SetKind(wxITEM_NORMAL);
    restore.SetId(ID_RESET_LAYOUT);
    restore.SetLabel(_("Restore default"));
    append.Add(restore);
    file->SetCustomOverflowItems(prepend, append);
    file->Realize();

    wxAuiToolBar* plot = NewToolBar(this);
    BindFieldFocus(AddField(*plot, "gamma", ID_GAMMA_FIELD, "0.00", NumberValidator()));
    plot->AddSeparator();
    wxTextCtrl* height = AddField(*plot, "H:", ID_PICTURE_HEIGHT_FIELD, "0", PictureHeightValidator());
    height->GetValidator()->TransferToWindow();
    BindFieldFocus(height);
    plot->AddSeparator();
    AddChannelSelector(*plot);
    plot->AddSeparator();
    // The plot switches have pictures on the toolbar only.
    AddCommandTool(*plot, ID_SHOW_MTF, "view_showmtf.bmp", "Show MTF(SFR) curve");
    AddCommandTool(*plot, ID_SHOW_LSF, "view_showlsf.bmp", "Show Line Spread Function(LSF)");
    AddCommandTool(*plot, ID_SHOW_ESF, "view_showlevels.bmp", "Show Edge Spread Function(ESF)");
    plot->Realize();

    wxAuiToolBar* table = NewToolBar(this);
    for (int id : {ID_TABLE_ADD, ID_TABLE_ADD_ALL, ID_TABLE_REMOVE_SELECTED, ID_TABLE_REMOVE_ALL})
        AddCommandTool(*table, id);
    table->Realize();

    m_mgr.AddPane(file, ToolBarPane("file_tb", "File"));
    m_mgr.AddPane(plot, ToolBarPane("plot_tb", "Plot"));
    m_mgr.AddPane(table, ToolBarPane("table_tb", "Table"));
}
