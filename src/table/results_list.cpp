/*
 * Keeps the results rows in a vector and their MD5 keys in a set beside it, so Add refuses any row
 * whose numeric fields match a row already held. KeyBytes turns the fields into one byte string
 * and GetKey hashes it. Add, Erase and Clear change the set and the vector together, so both keep
 * the same size, which Size and Clear assert.
 */
#include "table/results_list.h"

#include "table/md5.h"

#include <wx/debug.h>

#include <cstring>

CResultsList g_results;

namespace
{

// Numbers as the key sees them: little-endian bytes, each number in its own width.
class KeyBytes
{
public:
    void AddBits(uint64_t bits, int width)
    {
        // Low byte first: bits 0x0102 with width 4 give the bytes 02 01 00 00.
        for (int k = 0; k < width; ++k)
            m_bytes += static_cast<char>(bits >> (8 * k));
    }
    // A negative value keeps its two's-complement bits through the modular conversion to uint32_t.
    void Add(int32_t v) { AddBits(static_cast<uint32_t>(v), 4); }
    void Add(uint32_t v) { AddBits(v, 4); }
    void Add(float v)
    {
        uint32_t bits;
        // The key takes the raw bit pattern, so 0.0 and -0.0 give different keys.
        std::memcpy(&bits, &v, 4);
        AddBits(bits, 4);
    }
    void Add(double v)
    {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        AddBits(bits, 8);
    }
    void Add(const RGBTriple& t)
    {
        Add(t.r);
        Add(t.g);
        Add(t.b);
    }
    // The comma fold calls Add left to right, so the byte order follows the argument order.
    template <class... Values>
    void AddAll(const Values&... values)
    {
        (Add(values), ...);
    }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace

std::string CResultsList::GetKey(const ResultRecord& r)
{
    KeyBytes key;
    key.AddAll(r.m_channel, r.m_left, r.m_top, r.m_box_h, r.m_box_w, r.m_dist_center, r.m_angle, r.m_ca,
               r.m_mtf_nyq, r.m_noise_sh, r.m_noise_hi, r.m_mtf50_lph, r.m_mtf50, r.m_lsf_moment, r.m_mtf50_lph_rgb,
               r.m_mtf50_rgb, r.m_mtf_level, r.m_mtfl_lph, r.m_mtfl, r.m_mtfl_lph_rgb, r.m_mtfl_rgb, r.m_freq,
               r.m_mtf_at_freq, r.m_mtf_at_freq_rgb, r.m_rise_ph, r.m_rise, r.m_rise_ph_rgb, r.m_rise_rgb,
               r.m_rise_level, r.m_urise_ph, r.m_urise, r.m_urise_ph_rgb, r.m_urise_rgb, r.m_noise_sh_rgb,
               r.m_noise_hi_rgb, r.m_mtf_nyq_rgb, r.m_hpos, r.m_vpos);
    key.AddAll(r.m_focal_length, r.m_exposure_den, r.m_f_number, r.m_iso);
    key.AddAll(r.m_width, r.m_height);
    CMD5 md5;
    md5.Update(key.Bytes().data(), key.Bytes().size());
    md5.Finalize();
    return md5.HexDigest();
}

unsigned CResultsList::Size() const
{
    wxASSERT(m_cash_set.size() == m_list.size());
    return static_cast<unsigned>(m_list.size());
}

bool CResultsList::Add(const ResultRecord& row)
{
    // insert sets .second to false when the key is already there, so a duplicate never reaches
    // m_list.
    if (!m_cash_set.insert(GetKey(row)).second)
        return false;
    m_list.push_back(row);
    return true;
}

bool CResultsList::Erase(unsigned index)
{
    wxCHECK_MSG(index < m_list.size(), false, "no such row");
    // The key is recomputed from the stored row, so it matches the entry that Add inserted for
    // that row.
    const auto iter = m_cash_set.find(GetKey(m_list[index]));
    // Against the invariant the key may be missing: the row goes all the same, no other key.
    wxASSERT(iter != m_cash_set.end());
    if (iter != m_cash_set.end())
        m_cash_set.erase(iter);
    m_list.erase(m_list.begin() + index);
    return true;
}

void CResultsList::Clear()
{
    wxASSERT(m_cash_set.size() == m_list.size());
    m_cash_set.clear();
    m_list.clear();
}
