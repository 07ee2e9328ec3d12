/*
 * Reads, walks, extends and writes XML through an MSXML document. The position consists of three
 * pointers: the parent whose children are searched, the current element among them, and a child of
 * the current one. Searches move forward from the current element or child, and stepping in or out
 * shifts the three by one level. New elements go in after the current one and become current
 * themselves. Names are tested by a trial parse before use, and the text is written by the code
 * here, not by MSXML.
 */
#include "Markup.h"
#include <msxml2.h>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace {

// MSXML 3's DOMDocument and the interface with setProperty: MinGW's import
// libraries do not carry these two.
const CLSID kClsidDomDocument30 = {0xf5078f32, 0xc551, 0x11d3, {0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21}};
const IID kIidDomDocument2 = {0x2933bf95, 0x7b36, 0x11d2, {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};

// A BSTR of ANSI text that frees itself.
class AnsiBstr {
public:
    // With -1 the count includes the terminator: "abc" gives 4, so 3 characters are allocated, and
    // the second call fills the terminator's place that SysAllocStringLen adds. A null pointer
    // gives an empty string.
    explicit AnsiBstr(LPCSTR psz) : m_bstr(nullptr)
    {
        if (!psz)
            psz = "";
        int length = MultiByteToWideChar(CP_ACP, 0, psz, -1, nullptr, 0);
        m_bstr = SysAllocStringLen(nullptr, length > 0 ? length - 1 : 0);
        if (m_bstr && length > 1)
            MultiByteToWideChar(CP_ACP, 0, psz, -1, m_bstr, length);
    }
    ~AnsiBstr() { SysFreeString(m_bstr); }
    // A copy would free the same string a second time.
    AnsiBstr(const AnsiBstr&) = delete;
    AnsiBstr& operator=(const AnsiBstr&) = delete;
    // The string is only lent: a temporary passed as an argument lives until the full call ends,
    // and the receiver must not free it.
    operator BSTR() const { return m_bstr; }

private:
    BSTR m_bstr;
};

CString NodeName(IXMLDOMNode* node)
{
    BSTR name = nullptr;
    node->get_nodeName(&name);
    CString text(name);
    SysFreeString(name);
    return text;
}

// An element has no node value, so the variant then holds no string and the result is empty.
CString NodeValue(IXMLDOMNode* node)
{
    VARIANT value;
    VariantInit(&value);
    node->get_nodeValue(&value);
    CString text(value.vt == VT_BSTR ? value.bstrVal : nullptr);
    VariantClear(&value);
    return text;
}

bool IsWhiteSpace(LPCSTR psz)
{
    for (; *psz; ++psz)
        if (*psz != ' ' && *psz != '\t' && *psz != '\r' && *psz != '\n')
            return false;
    return true;
}

// XML's predefined entities: element text needs <, & and > escaped, an
// attribute value in double quotes the quotes as well.
CString Escape(LPCSTR psz, bool bAttribute)
{
    CString text;
    // Each source character is looked at once, so the '&' of an entity just written is not escaped
    // again.
    for (; *psz; ++psz) {
        switch (*psz) {
        case '<': text += "&lt;"; break;
        case '&': text += "&amp;"; break;
        case '>': text += "&gt;"; break;
        case '\'': text += bAttribute ? "&apos;" : "'"; break;
        case '"': text += bAttribute ? "&quot;" : "\""; break;
        default: text += *psz; break;
        }
    }
    return text;
}

// The children of an element: its text and CDATA sections joined, and its
// child elements.
struct ElementContent {
    CString text;
    std::vector<ComPtr<IXMLDOMElement>> elements;
};

// Looks at direct children only and skips other kinds, such as comments. Without bElements only
// the text is gathered.
ElementContent ContentOf(IXMLDOMNode* node, bool bElements)
{
    ElementContent content;
    ComPtr<IXMLDOMNode> child;
    node->get_firstChild(&child);
    while (child) {
        DOMNodeType type = NODE_INVALID;
        child->get_nodeType(&type);
        if (type == NODE_TEXT || type == NODE_CDATA_SECTION) {
            content.text += NodeValue(child.Get());
        } else if (type == NODE_ELEMENT && bElements) {
            ComPtr<IXMLDOMElement> element;
            if (SUCCEEDED(child->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(element.GetAddressOf()))))
                content.elements.push_back(element);
        }
        // Taking the address of a ComPtr releases what it holds, so the sibling is fetched into a
        // second pointer while child stays alive.
        ComPtr<IXMLDOMNode> next;
        child->get_nextSibling(&next);
        child = next;
    }
    return content;
}

// Writes one of three shapes: "<a/>" when empty, "<a>x</a>" with text alone, or the start tag, the
// children on lines of their own and the end tag. It calls itself for each child.
void WriteElement(IXMLDOMElement* element, CString& out)
{
    CString name = NodeName(element);
    out += "<" + name;
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    long count = 0;
    // MSXML answers S_FALSE, which counts as success, when there is nothing to return; hence the
    // test for S_OK and for the pointer.
    if (element->get_attributes(&attributes) == S_OK && attributes)
        attributes->get_length(&count);
    for (long i = 0; i < count; ++i) {
        ComPtr<IXMLDOMNode> attribute;
        if (attributes->get_item(i, &attribute) == S_OK && attribute)
            out += " " + NodeName(attribute.Get()) + "=\"" + Escape(NodeValue(attribute.Get()), true) + "\"";
    }

    ElementContent content = ContentOf(element, true);
    if (content.elements.empty()) {
        if (content.text.IsEmpty())
            out += "/>\r\n";
        else
            out += ">" + Escape(content.text, false) + "</" + name + ">\r\n";
        return;
    }
    // Between child elements, white space is only the layout of a parsed text.
    out += ">";
    if (!IsWhiteSpace(content.text))
        out += Escape(content.text, false);
    out += "\r\n";
    for (const ComPtr<IXMLDOMElement>& child : content.elements)
        WriteElement(child.Get(), out);
    out += "</" + name + ">\r\n";
}

// COM must be initialized on the calling thread; otherwise the creation fails and the result is
// null.
ComPtr<IXMLDOMDocument2> CreateDocument()
{
    ComPtr<IXMLDOMDocument2> doc;
    if (FAILED(CoCreateInstance(kClsidDomDocument30, nullptr, CLSCTX_INPROC_SERVER, kIidDomDocument2,
                                reinterpret_cast<void**>(doc.GetAddressOf()))))
        return nullptr;
    doc->put_async(VARIANT_FALSE);
    doc->put_validateOnParse(VARIANT_FALSE);
    doc->put_resolveExternals(VARIANT_FALSE);
    // Keeps text made of blanks alone, as in "<a> </a>", which would otherwise be lost in parsing.
    doc->put_preserveWhiteSpace(VARIANT_TRUE);
    // MSXML builds that know this property refuse a DTD while parsing; on
    // the others SetDoc refuses the parsed document type.
    VARIANT prohibit;
    VariantInit(&prohibit);
    prohibit.vt = VT_BOOL;
    prohibit.boolVal = VARIANT_TRUE;
    doc->setProperty(AnsiBstr("ProhibitDTD"), prohibit);
    return doc;
}

// MSXML takes any text as the name of a new element or attribute, and the
// written document would not parse: a name is checked by having MSXML parse
// an element of that name.
bool IsXmlName(LPCSTR pszName)
{
    ComPtr<IXMLDOMDocument2> probe = CreateDocument();
    VARIANT_BOOL bLoaded = VARIANT_FALSE;
    if (!probe || FAILED(probe->loadXML(AnsiBstr(CString("<") + pszName + "/>"), &bLoaded)) || !bLoaded)
        return false;
    ComPtr<IXMLDOMElement> root;
    // Parsing alone is not enough: "a b='1'" gives a well-formed element, but its root is named
    // "a" and so differs from the name asked for.
    return probe->get_documentElement(&root) == S_OK && root && NodeName(root.Get()) == pszName;
}

// The first element of the name (of any name when it is empty) after
// pAfter, or from the first child of pContainer when pAfter is null.
ComPtr<IXMLDOMElement> NextElement(IXMLDOMNode* pContainer, IXMLDOMElement* pAfter, LPCSTR pszName)
{
    ComPtr<IXMLDOMNode> node;
    if (pAfter)
        pAfter->get_nextSibling(&node);
    else
        pContainer->get_firstChild(&node);
    while (node) {
        DOMNodeType type = NODE_INVALID;
        node->get_nodeType(&type);
        if (type == NODE_ELEMENT && (!pszName || !*pszName || NodeName(node.Get()) == pszName)) {
            ComPtr<IXMLDOMElement> element;
            node->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(element.GetAddressOf()));
            return element;
        }
        ComPtr<IXMLDOMNode> next;
        node->get_nextSibling(&next);
        node = next;
    }
    return nullptr;
}

} // namespace

CMarkup::CMarkup() = default;
CMarkup::~CMarkup() = default;

bool CMarkup::NewDocument()
{
    // On failure m_doc is null, and ResetPos then leaves the parent null too, so searches find
    // nothing.
    m_doc = CreateDocument();
    ResetPos();
    return m_doc != nullptr;
}

bool CMarkup::IsName(LPCSTR pszName)
{
    if (!pszName)
        return false;
    // Only accepted names are remembered, which saves creating a probe document for each repeated
    // use.
    if (m_names.count(pszName))
        return true;
    if (!IsXmlName(pszName))
        return false;
    m_names.insert(pszName);
    return true;
}

bool CMarkup::SetDoc(LPCSTR pszDoc)
{
    if (!NewDocument())
        return false;
    // A parse error comes back as S_FALSE, which passes SUCCEEDED, so the flag must be tested as
    // well.
    VARIANT_BOOL bLoaded = VARIANT_FALSE;
    HRESULT hr = m_doc->loadXML(AnsiBstr(pszDoc), &bLoaded);
    ComPtr<IXMLDOMDocumentType> doctype;
    if (SUCCEEDED(hr) && bLoaded == VARIANT_TRUE)
        m_doc->get_doctype(&doctype);
    if (FAILED(hr) || bLoaded != VARIANT_TRUE || doctype) {
        // The earlier document is already gone; a refused text leaves a new, empty one.
        NewDocument();
        return false;
    }
    ResetPos();
    return true;
}

CString CMarkup::GetDoc() const
{
    CString out;
    if (!m_doc)
        return out;
    // Only elements are written, so an XML declaration or a comment outside the root does not
    // appear.
    for (const ComPtr<IXMLDOMElement>& element : ContentOf(m_doc.Get(), true).elements)
        WriteElement(element.Get(), out);
    return out;
}

void CMarkup::ResetPos()
{
    m_parent.Reset();
    m_current.Reset();
    m_child.Reset();
    if (m_doc)
        m_doc->QueryInterface(IID_IXMLDOMNode, reinterpret_cast<void**>(m_parent.GetAddressOf()));
}

bool CMarkup::FindElem(LPCSTR pszName)
{
    // A miss leaves the position unchanged. Repeated calls visit each match in turn; ResetPos is
    // needed to begin again.
    ComPtr<IXMLDOMElement> found = m_parent ? NextElement(m_parent.Get(), m_current.Get(), pszName) : nullptr;
    if (found) {
        m_current = found;
        m_child.Reset();
    }
    return found != nullptr;
}

bool CMarkup::FindChildElem(LPCSTR pszName)
{
    ComPtr<IXMLDOMElement> found = m_current ? NextElement(m_current.Get(), m_child.Get(), pszName) : nullptr;
    if (found)
        m_child = found;
    return found != nullptr;
}

bool CMarkup::IntoElem()
{
    if (!m_current)
        return false;
    m_parent = m_current;
    // Without a chosen child the current element becomes null, and the next FindElem starts at the
    // first child.
    m_current = m_child;
    m_child.Reset();
    return true;
}

bool CMarkup::OutOfElem()
{
    if (!m_parent)
        return false;
    ComPtr<IXMLDOMElement> parentElement;
    // At the top level the parent is the document, which is no element, so the call fails before
    // the position changes.
    if (FAILED(m_parent->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(parentElement.GetAddressOf()))))
        return false;
    ComPtr<IXMLDOMNode> grandParent;
    m_parent->get_parentNode(&grandParent);
    // The old current element must be saved as the child before it is overwritten; an IntoElem
    // straight after returns to it.
    m_child = m_current;
    m_current = parentElement;
    m_parent = grandParent;
    return true;
}

CString CMarkup::GetAttrib(LPCSTR pszName) const
{
    if (!m_current || !pszName)
        return CString();
    VARIANT value;
    VariantInit(&value);
    // A missing attribute yields no string, so it reads the same as an empty one.
    m_current->getAttribute(AnsiBstr(pszName), &value);
    CString text(value.vt == VT_BSTR ? value.bstrVal : nullptr);
    VariantClear(&value);
    return text;
}

CString CMarkup::GetChildData() const
{
    if (!m_child)
        return CString();
    return ContentOf(m_child.Get(), false).text;
}

bool CMarkup::AddElem(LPCSTR pszName, LPCSTR pszData)
{
    if (!IsName(pszName))
        return false;
    // The first element added to an unused object creates the document, which also sets m_parent.
    if (!m_doc && !NewDocument())
        return false;
    DOMNodeType parentType = NODE_INVALID;
    m_parent->get_nodeType(&parentType);
    ComPtr<IXMLDOMElement> root;
    // A document can hold only one root element, so a second is refused.
    if (parentType == NODE_DOCUMENT && m_doc->get_documentElement(&root) == S_OK && root)
        return false;

    ComPtr<IXMLDOMElement> element;
    if (FAILED(m_doc->createElement(AnsiBstr(pszName), &element)) || !element)
        return false;
    // The text is attached before the element enters the tree, so a failure here leaves the
    // document unchanged.
    if (pszData && *pszData) {
        ComPtr<IXMLDOMText> text;
        if (FAILED(m_doc->createTextNode(AnsiBstr(pszData), &text)) || FAILED(element->appendChild(text.Get(), nullptr)))
            return false;
    }

    // With children a and c and a current, adding b gives a, b, c. Without a current element the
    // new one goes last.
    ComPtr<IXMLDOMNode> next;
    if (m_current)
        m_current->get_nextSibling(&next);
    HRESULT hr;
    if (next) {
        VARIANT before;
        VariantInit(&before);
        before.vt = VT_UNKNOWN;
        // The variant borrows the pointer that next owns; clearing it would release that reference
        // twice.
        before.punkVal = next.Get();
        hr = m_parent->insertBefore(element.Get(), before, nullptr);
    } else {
        hr = m_parent->appendChild(element.Get(), nullptr);
    }
    if (FAILED(hr))
        return false;
    m_current = element;
    m_child.Reset();
    return true;
}

bool CMarkup::SetAttrib(LPCSTR pszName, LPCSTR pszValue)
{
    if (!m_current || !IsName(pszName))
        return false;
    AnsiBstr text(pszValue);
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    // The variant borrows the string, which text frees on return, so it is not cleared. A null
    // value sets an empty attribute.
    value.bstrVal = text;
    return SUCCEEDED(m_current->setAttribute(AnsiBstr(pszName), value));
}
