#pragma once

#include "document/result_record.h"

#include <set>
#include <string>
#include <vector>

// The rows of the results table in table order, each row once: a row whose numbers are
// all those of a row already there is not added again. Rows are keyed by the MD5 digest
// of their numeric fields; the file name, the second name, make and model are not covered.
class CResultsList
{
public:
    unsigned Size() const;
    // False, changing nothing, when a row with the same key is already there.
    bool Add(const ResultRecord& row);
    // Removes row index, the later rows moving down; false, changing nothing, when there
    // is no such row.
    bool Erase(unsigned index);
    void Clear();
    const std::vector<ResultRecord>& Rows() const { return m_list; }

    // 32 lower-case hex digits: the digest of the row's numbers, little-endian each in its
    // own width, from m_channel to m_vpos in declaration order, then m_focal_length,
    // m_exposure_den, m_f_number, m_iso, m_width and m_height.
    static std::string GetKey(const ResultRecord& row);

private:
    std::set<std::string> m_cash_set; // the keys of the rows
    std::vector<ResultRecord> m_list;
};

// The results table of the process.
extern CResultsList g_results;
