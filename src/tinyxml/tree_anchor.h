#pragma once

#include <tinyxml.h>

#include <memory>
#include <unordered_map>

namespace ticpp
{

class TreeAnchor;

// The count record of one wrapped TinyXML object, shared by every wrapper of it.
// It keeps the object's tree alive and is emptied when the layer lets TinyXML
// delete the object, so that a stale wrapper finds nothing instead of freed memory.
class ObjectRecord
{
public:
    ObjectRecord(std::shared_ptr<TreeAnchor> tree, TiXmlBase* object);
    ~ObjectRecord();
    ObjectRecord(const ObjectRecord&) = delete;
    ObjectRecord& operator=(const ObjectRecord&) = delete;

    TiXmlBase* Get() const { return mp_object; }
    const std::shared_ptr<TreeAnchor>& Tree() const { return m_tree; }

private:
    friend class TreeAnchor;

    std::shared_ptr<TreeAnchor> m_tree;
    TiXmlBase* mp_object;
};

// Owns the root of one TinyXML tree and, beside the nodes, the records of the
// objects that wrappers hold. TinyXML's user data cannot carry the records: a
// clone copies it into the new tree.
class TreeAnchor : public std::enable_shared_from_this<TreeAnchor>
{
public:
    // Starts a tree owned by the layer; the result is the record of its root.
    static std::shared_ptr<ObjectRecord> Adopt(std::unique_ptr<TiXmlNode> root);

    explicit TreeAnchor(std::unique_ptr<TiXmlNode> root);
    TreeAnchor(const TreeAnchor&) = delete;
    TreeAnchor& operator=(const TreeAnchor&) = delete;

    // The one record of an object of this tree, made on first request.
    std::shared_ptr<ObjectRecord> Record(TiXmlBase* object);
    // Empties the records of every object but one, right before TinyXML deletes
    // all of them (a document that loads anew clears its whole tree).
    void ForgetAllBut(const TiXmlBase* kept);

private:
    friend class ObjectRecord;

    std::unique_ptr<TiXmlNode> mp_root;
    std::unordered_map<const TiXmlBase*, std::weak_ptr<ObjectRecord>> m_records;
};

}  // namespace ticpp
