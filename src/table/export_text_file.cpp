#include "table/export_text_file.h"

#include <cstdio>

namespace
{

constexpr size_t kDrainSize = 1 << 16;

} // namespace

ExportTextFile::ExportTextFile(const wxString& path) : m_replacement(path)
{
    // Our own buffer is the only one, so a failed write shows at the write that failed.
    if (IsOpen())
        std::setvbuf(m_replacement.Get(), nullptr, _IONBF, 0);
    m_buffer.reserve(kDrainSize + 4096);
}

void ExportTextFile::Put(std::string_view text)
{
    m_buffer.append(text);
    if (m_buffer.size() >= kDrainSize)
        Drain();
}

void ExportTextFile::PutLine(std::string_view text)
{
    Put(text);
    EndLine();
}

bool ExportTextFile::Drain()
{
    if (!IsOpen())
        m_failed = true;
    else if (!m_failed && !m_buffer.empty())
        m_failed = std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_replacement.Get()) != m_buffer.size();
    m_buffer.clear();
    return !m_failed;
}

bool ExportTextFile::Commit()
{
    return Drain() && m_replacement.Commit();
}
