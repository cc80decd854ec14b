/*
 * Wraps TinyXML nodes in ticpp objects that throw Exception instead of returning null; the message
 * carries the source position and any parse error of the document. Wrappers share a TreeAnchor
 * reached through Tree(). NodeFactory passes that anchor to every wrapper it creates, and LoadFile
 * tells it to forget every node but the document before clearing the document. Child and sibling
 * lookups go through Found, which either wraps the element, throws, or returns an empty optional,
 * and ElementIterator walks same-valued siblings on top of it.
 */
#include "tinyxml/ticpp.h"

#include "tinyxml/xml_file.h"
#include "tinyxml/xml_nesting.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace ticpp
{

void ThrowLocated(const TiXmlNode* node, const std::string& text, const char* file, int line)
{
    const char* slash = std::strrchr(file, '/');
    std::ostringstream message;
    message << text << " <" << (slash ? slash + 1 : file) << '@' << line << '>';
    const TiXmlDocument* document = node ? node->GetDocument() : nullptr;
    // Parse details are added only when the node belongs to a document that reports an error.
    if (document && document->Error())
    {
        const std::string& name = document->ValueStr();
        message << "\nDescription: " << document->ErrorDesc()
                << "\nFile: " << (name.empty() ? "<unnamed-file>" : name)
                << "\nLine: " << document->ErrorRow() << "\nColumn: " << document->ErrorCol();
    }
    throw Exception(message.str());
}

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // Falls back to the mangled name when demangling fails. The returned string is built before
    // unique_ptr frees the buffer that __cxa_demangle allocated.
    return status == 0 ? demangled.get() : type.name();
}

TiXmlBase* Base::GetBasePointer() const
{
    TiXmlBase* object = m_record->Get();
    if (!object)
        TICPP_THROW(nullptr, "Internal TiXml Pointer is NULL");
    return object;
}

std::unique_ptr<Node> Node::InsertEndChild(const Node& addThis)
{
    TiXmlNode* parent = GetTiXmlNode();
    const TiXmlNode* original = addThis.GetTiXmlNode();
    // A document cannot be a child, so it is refused before TinyXML is asked.
    if (original->Type() == TiXmlNode::TINYXML_DOCUMENT)
        TICPP_THROW(parent, "Node is a Document and can't be inserted");
    // TinyXML inserts a copy, so the returned wrapper refers to that copy in this tree, not to
    // addThis.
    TiXmlNode* copy = parent->InsertEndChild(*original);
    if (!copy)
        TICPP_THROW(parent, "Node can't be inserted");
    return NodeFactory(copy, Tree());
}

std::optional<Element> Node::FirstChildElement(const std::string& value,
                                               bool throwIfNoChildren) const
{
    return Found(GetTiXmlNode()->FirstChildElement(value), throwIfNoChildren, "contain a child", value);
}

std::optional<Element> Node::NextSiblingElement(const std::string& value,
                                                bool throwIfNoSiblings) const
{
    return Found(GetTiXmlNode()->NextSiblingElement(value), throwIfNoSiblings, "have a sibling", value);
}

std::optional<Element> Node::Found(TiXmlElement* element, bool throwIfNone, const char* relation,
                                   const std::string& value) const
{
    if (element)
        return Element(element, Tree());
    // For an element "roi" with no child "box", the message reads: Element (roi) does NOT contain
    // a child with the value of 'box'.
    if (throwIfNone)
        TICPP_THROW(GetTiXmlNode(), "Element (" + Value() + ") does NOT " + relation +
                                        " with the value of '" + value + "'");
    return std::nullopt;
}

Document::Document() : NodeImp(std::make_unique<TiXmlDocument>()) {}

void Document::LoadFile(const wxString& path)
{
    TiXmlDocument* document = GetTiXmlPointer();
    XmlFile file(path);
    std::string text;
    // The whole file is read before the tree is touched, so a failed read leaves the old tree in
    // place.
    if (!ReadXmlText(file.Get(), &text))
        TICPP_THROW(nullptr, "Couldn't load file");
    // The tree is cleared before it is read again: no wrapper may keep a node of it.
    Tree()->ForgetAllBut(document);
    document->Clear();
    document->ClearError();
    // The document's value holds its path, which ThrowLocated prints on the File line.
    document->SetValue(path.utf8_str().data());
    // TinyXML would overflow the stack on such a file before it could refuse it.
    if (!NestsWithin(text, kMaxElementNesting))
        TICPP_THROW(document, "Couldn't load file: elements nested more than " +
                                  std::to_string(kMaxElementNesting) + " levels deep");
    document->Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    // The exception carries the document, so the message includes TinyXML's description, row and
    // column.
    if (document->Error())
        TICPP_THROW(document, "Couldn't load file");
}

void Document::SaveFile(const wxString& path) const
{
    const TiXmlDocument* document = GetTiXmlPointer();
    std::string text;
    if (!PrintWithCrLf(*document, &text))
        TICPP_THROW(document, "Couldn't save file");
    // Both printing with CR LF line ends and replacing the file can fail; both failures give the
    // same message.
    if (!ReplaceFileWith(path, text))
        TICPP_THROW(document, "Couldn't save file");
}

Element::Element(const std::string& value) : NodeImp(std::make_unique<TiXmlElement>(value)) {}

std::string Element::GetAttribute(const std::string& name) const
{
    const std::string* text = GetTiXmlPointer()->Attribute(name);
    // A missing attribute and an empty one both give an empty string.
    return text ? *text : std::string();
}

void Element::GetAttributeOrDefault(const std::string& name, int* value, int defaultValue) const
{
    const std::string* text = GetTiXmlPointer()->Attribute(name);
    // An attribute that is present goes through FromString even when it is empty; only a missing
    // one gives defaultValue.
    if (text)
        FromString(*text, value);
    else
        *value = defaultValue;
}

Declaration::Declaration(const std::string& version, const std::string& encoding,
                         const std::string& standalone)
    : NodeImp(std::make_unique<TiXmlDeclaration>(version, encoding, standalone))
{
}

Text::Text(const std::string& value) : NodeImp(std::make_unique<TiXmlText>(value)) {}

Comment::Comment(const std::string& value) : NodeImp(std::make_unique<TiXmlComment>(value.c_str()))
{
}

std::unique_ptr<Node> NodeFactory(TiXmlNode* node, const std::shared_ptr<TreeAnchor>& tree)
{
    if (!node)
        TICPP_THROW(nullptr, "tiXmlNode is NULL");
    // Picks the wrapper class by the node's type; every wrapper shares the same tree anchor.
    switch (node->Type())
    {
    case TiXmlNode::TINYXML_DOCUMENT:
        return std::make_unique<Document>(node->ToDocument(), tree);
    case TiXmlNode::TINYXML_ELEMENT:
        return std::make_unique<Element>(node->ToElement(), tree);
    case TiXmlNode::TINYXML_DECLARATION:
        return std::make_unique<Declaration>(node->ToDeclaration(), tree);
    case TiXmlNode::TINYXML_TEXT:
        return std::make_unique<Text>(node->ToText(), tree);
    case TiXmlNode::TINYXML_COMMENT:
        return std::make_unique<Comment>(node->ToComment(), tree);
    // Any other node type, such as TinyXML's unknown nodes, throws instead of getting a wrapper.
    default:
        TICPP_THROW(node, "Type is unsupported");
    }
}

// An empty m_current, as when no child matches, is the past-the-end state.
ElementIterator::ElementIterator(const Node& parent, std::string value)
    : m_current(parent.FirstChildElement(value, false)), m_value(std::move(value))
{
}

ElementIterator& ElementIterator::operator++()
{
    // Dereferences m_current, so it must not be called once the iterator is past the end.
    m_current = m_current->NextSiblingElement(m_value, false);
    return *this;
}

bool ElementIterator::operator==(const ElementIterator& other) const
{
    // Two empty iterators compare equal, and an empty one never equals a full one; two full ones
    // are left to IsSameObject.
    if (!m_current || !other.m_current)
        return !m_current && !other.m_current;
    return m_current->IsSameObject(*other.m_current);
}

}  // namespace ticpp
