#pragma once

#include "tinyxml/tree_anchor.h"

#include <tinyxml.h>
#include <wx/string.h>

#include <exception>
#include <locale>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <typeinfo>

// A thin object layer over TinyXML: wrappers that share the nodes by reference
// counting, report every failure as ticpp::Exception, and convert attribute values.
namespace ticpp
{

class Exception : public std::exception
{
public:
    explicit Exception(std::string details) : m_details(std::move(details)) {}
    const char* what() const noexcept override { return m_details.c_str(); }

private:
    std::string m_details;
};

// Throws the text followed by " <file@line>" and, when the node's document holds
// a TinyXML error, that error's description, file name, line and column.
[[noreturn]] void ThrowLocated(const TiXmlNode* node, const std::string& text, const char* file,
                               int line);

#define TICPP_THROW(node, text) ::ticpp::ThrowLocated((node), (text), __FILE__, __LINE__)

// The readable name of a TinyXML class, for the messages that name one.
std::string TypeName(const std::type_info& type);

class Element;

class Base
{
public:
    virtual ~Base() = default;

    // The wrapped object; throws when the layer has let TinyXML delete it.
    TiXmlBase* GetBasePointer() const;

protected:
    explicit Base(std::shared_ptr<ObjectRecord> record) : m_record(std::move(record)) {}

    const std::shared_ptr<ObjectRecord>& Record() const { return m_record; }

private:
    std::shared_ptr<ObjectRecord> m_record;
};

class Node : public Base
{
public:
    TiXmlNode* GetTiXmlNode() const { return static_cast<TiXmlNode*>(GetBasePointer()); }
    std::string Value() const { return GetTiXmlNode()->ValueStr(); }

    // Puts a copy of the node, with all its children, after the last child of this
    // one; the copy belongs to this tree and the result wraps it.
    std::unique_ptr<Node> InsertEndChild(const Node& addThis);

    // The first child element with this value; none gives an exception or, when
    // not asked to throw, nothing.
    std::optional<Element> FirstChildElement(const std::string& value,
                                             bool throwIfNoChildren = true) const;
    // The next following sibling element with this value, likewise.
    std::optional<Element> NextSiblingElement(const std::string& value,
                                              bool throwIfNoSiblings = true) const;

    // True when both wrap the same object.
    bool IsSameObject(const Node& other) const { return Record() == other.Record(); }

protected:
    using Base::Base;
    const std::shared_ptr<TreeAnchor>& Tree() const { return Record()->Tree(); }

    // A wrapper of the element that a search found; none throws "Element (this
    // value) does NOT <relation> with the value of '<value>'" when asked to.
    std::optional<Element> Found(TiXmlElement* element, bool throwIfNone, const char* relation,
                                 const std::string& value) const;

    template <class T>
    std::string ToString(const T& value) const
    {
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        stream << value;
        if (stream.fail())
            TICPP_THROW(GetTiXmlNode(), "Could not convert value to text");
        return stream.str();
    }

    template <class T>
    void FromString(const std::string& text, T* value) const
    {
        std::istringstream stream(text);
        stream.imbue(std::locale::classic());
        T read;
        stream >> read;
        if (stream.fail())
            TICPP_THROW(GetTiXmlNode(), "Could not convert \"" + text + "\" to target type");
        *value = read;
    }
};

// A wrapper of one TinyXML class: either of a new object, which starts a tree
// of its own, or of an object in an existing tree.
template <class T>
class NodeImp : public Node
{
public:
    // Wraps an object that belongs to the given tree.
    NodeImp(T* existing, const std::shared_ptr<TreeAnchor>& tree) : Node(RecordOf(existing, tree)) {}

    T* GetTiXmlPointer() const { return static_cast<T*>(GetTiXmlNode()); }

protected:
    explicit NodeImp(std::unique_ptr<T> created) : Node(TreeAnchor::Adopt(std::move(created))) {}

private:
    static std::shared_ptr<ObjectRecord> RecordOf(T* existing, const std::shared_ptr<TreeAnchor>& tree)
    {
        if (!existing)
            TICPP_THROW(nullptr, "Can not create a " + TypeName(typeid(T)));
        return tree->Record(existing);
    }
};

class Document : public NodeImp<TiXmlDocument>
{
public:
    Document();
    using NodeImp::NodeImp;

    // Elements of a file nested deeper than this are refused before they are parsed: far
    // more than any workspace holds, far less than what overflows the parser's stack.
    static constexpr unsigned kMaxElementNesting = 256;

    // Replaces the tree by the file's contents; the path is opened in its UTF-8 form.
    void LoadFile(const wxString& path);
    // Writes the tree with CR LF line ends. Throws unless every byte was written
    // and the file closed without error; the file is replaced only then, so a
    // failed save leaves the previous one as it was.
    void SaveFile(const wxString& path) const;
};

class Element : public NodeImp<TiXmlElement>
{
public:
    explicit Element(const std::string& value);
    using NodeImp::NodeImp;

    template <class T>
    void SetAttribute(const std::string& name, const T& value)
    {
        GetTiXmlPointer()->SetAttribute(name, ToString(value));
    }
    // The attribute's text, or empty when there is none.
    std::string GetAttribute(const std::string& name) const;
    // The attribute read as an integer (text after a leading integer is ignored),
    // or the default when there is no such attribute.
    void GetAttributeOrDefault(const std::string& name, int* value, int defaultValue) const;
};

class Declaration : public NodeImp<TiXmlDeclaration>
{
public:
    Declaration(const std::string& version, const std::string& encoding,
                const std::string& standalone);
    using NodeImp::NodeImp;
};

class Text : public NodeImp<TiXmlText>
{
public:
    explicit Text(const std::string& value);
    using NodeImp::NodeImp;
};

class Comment : public NodeImp<TiXmlComment>
{
public:
    explicit Comment(const std::string& value);
    using NodeImp::NodeImp;
};

// Makes the wrapper that fits a node of the tree by the node's type.
std::unique_ptr<Node> NodeFactory(TiXmlNode* node, const std::shared_ptr<TreeAnchor>& tree);

// Walks the child elements of one value: begins at the parent's first one and
// stops (equal to a default-made iterator) after the last.
class ElementIterator
{
public:
    ElementIterator() = default;
    ElementIterator(const Node& parent, std::string value);

    Element& operator*() { return *m_current; }
    Element* operator->() { return &*m_current; }
    ElementIterator& operator++();

    bool operator==(const ElementIterator& other) const;
    bool operator!=(const ElementIterator& other) const { return !(*this == other); }

private:
    std::optional<Element> m_current;
    std::string m_value;
};

}  // namespace ticpp
