/*
 * Keeps one record per wrapped object of a tree. Record makes it on first request and reuses it
 * while any wrapper holds it; a record's destructor drops its own map entry; ForgetAllBut empties
 * records before TinyXML deletes their objects.
 */
#include "tinyxml/tree_anchor.h"

namespace ticpp
{

ObjectRecord::ObjectRecord(std::shared_ptr<TreeAnchor> tree, TiXmlBase* object)
    : m_tree(std::move(tree)), mp_object(object)
{
}

ObjectRecord::~ObjectRecord()
{
    // ForgetAllBut has already erased the entry of an emptied record, so only a live record
    // removes its own.
    if (mp_object)
        m_tree->m_records.erase(mp_object);
}

std::shared_ptr<ObjectRecord> TreeAnchor::Adopt(std::unique_ptr<TiXmlNode> root)
{
    TiXmlNode* node = root.get();
    return std::make_shared<TreeAnchor>(std::move(root))->Record(node);
}

TreeAnchor::TreeAnchor(std::unique_ptr<TiXmlNode> root) : mp_root(std::move(root)) {}

std::shared_ptr<ObjectRecord> TreeAnchor::Record(TiXmlBase* object)
{
    std::weak_ptr<ObjectRecord>& slot = m_records[object];
    std::shared_ptr<ObjectRecord> record = slot.lock();
    if (!record)
    {
        // shared_from_this needs the anchor to be owned by a shared_ptr, as Adopt makes it; each
        // record keeps the anchor, and so the tree, alive.
        record = std::make_shared<ObjectRecord>(shared_from_this(), object);
        slot = record;
    }
    return record;
}

void TreeAnchor::ForgetAllBut(const TiXmlBase* kept)
{
    for (auto it = m_records.begin(); it != m_records.end();)
    {
        if (it->first == kept)
        {
            ++it;
            continue;
        }
        if (std::shared_ptr<ObjectRecord> record = it->second.lock())
            record->mp_object = nullptr;
        it = m_records.erase(it);
    }
}

}  // namespace ticpp
