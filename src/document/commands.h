#pragma once

#include "document/roi_data.h"

#include <wx/cmdproc.h>

#include <vector>

class CImageDocument;

// An undoable change of a document's ROI list. Do and Undo never fail; each ends by marking
// the document modified and updating its views. A broken precondition only reaches the
// toolkit's debug assertion, and a list index outside the list changes nothing.
class CDocCommand : public wxCommand
{
public:
    CDocCommand(CImageDocument* doc, const wxString& name);

protected:
    // Puts back a list saved before Do, with its mean ROI and field curves.
    void RestoreList(const std::vector<ROIData>& list);
    // The end of every Do and Undo.
    bool Finish();

    CImageDocument* mp_doc; // not owned
};

// Adds one ROI (m_old_rect empty) or deletes one (m_new_rect empty).
class CROICommand : public CDocCommand
{
public:
    // num: the index the added ROI gets (the count before the add), or that of the deleted ROI.
    CROICommand(CImageDocument* doc, const wxString& name, const ROIData& old_rect, const ROIData& new_rect, int num);

    bool Do() override;
    bool Undo() override;

private:
    ROIData m_old_rect;
    ROIData m_new_rect;
    int m_num;
};

// Replaces the whole list by one ROI.
class CEraseAllAndSetCommand : public CDocCommand
{
public:
    CEraseAllAndSetCommand(CImageDocument* doc, const wxString& name, const std::vector<ROIData>& old_array,
                           const ROIData& new_rect);

    bool Do() override;
    bool Undo() override;

private:
    std::vector<ROIData> m_old_array;
    ROIData m_new_rect;
};

// Replaces the whole list by another; an empty new list leaves the document unchanged.
class CSetNewROIArrayCommand : public CDocCommand
{
public:
    CSetNewROIArrayCommand(CImageDocument* doc, const wxString& name, const std::vector<ROIData>& old_array,
                           const std::vector<ROIData>& new_array);

    bool Do() override;
    bool Undo() override;

private:
    std::vector<ROIData> m_old_array;
    std::vector<ROIData> m_new_array;
};

// Removes every ROI. The mean ROI and the field curves are left as they were: nothing reads
// them while the list is empty, and the next change rebuilds them.
class CEraseAllCommand : public CDocCommand
{
public:
    CEraseAllCommand(CImageDocument* doc, const wxString& name, const std::vector<ROIData>& old_array);

    bool Do() override;
    bool Undo() override;

private:
    std::vector<ROIData> m_old_array;
};
