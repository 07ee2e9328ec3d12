// CMarkup, the XML kit of the data monitor's watch lists.
//
// The document is an element tree held by MSXML 3's DOMDocument. SetDoc has
// MSXML parse a text into it; AddElem and SetAttrib grow it; GetDoc writes it
// out as lines of its own: one element a line, no indentation, CR LF after
// every line, no XML declaration. An element without children and text is
// written as an empty-element tag.
//
// Navigation works on three positions, as in a cursor over the tree:
// the parent (the document itself at the top level), the current element
// among the parent's children, and the current child element of the current
// element. FindElem moves the current element, FindChildElem the child;
// IntoElem makes the current element the parent and its current child the
// current element; OutOfElem goes back the same way.
//
// COM must be initialised on the calling thread. Text is ANSI (the system's
// code page), as everywhere in the program.
#pragma once
#include <windows.h>
#include <wrl/client.h>
#include <set>
#include <string>
#include "AfxString.h"

struct IXMLDOMDocument2;
struct IXMLDOMNode;
struct IXMLDOMElement;

class CMarkup {
public:
    CMarkup();
    ~CMarkup();
    CMarkup(const CMarkup&) = delete;
    CMarkup& operator=(const CMarkup&) = delete;

    // Replaces the document by the one the text holds and goes to its
    // start. A text that is not well-formed XML or that carries a DOCTYPE
    // is refused: false, and the kit holds an empty document. Nothing that
    // the text refers to outside itself is fetched.
    bool SetDoc(LPCSTR pszDoc);
    // The document's lines (see above); empty for an empty document.
    CString GetDoc() const;

    // Back to the top level, before the first element.
    void ResetPos();
    // The next element after the current one (the first when there is none)
    // among the parent's children, of the given name or of any name when
    // pszName is null or empty. Not found: false, the positions stay.
    bool FindElem(LPCSTR pszName = nullptr);
    // The same among the current element's children, after the current child.
    bool FindChildElem(LPCSTR pszName = nullptr);
    // Into the current element: false when there is none.
    bool IntoElem();
    // Out to the parent's level: false at the top level.
    bool OutOfElem();

    // The value of an attribute of the current element; empty when either
    // is missing. Entities are decoded.
    CString GetAttrib(LPCSTR pszName) const;
    // The text of the current child element (its text and CDATA sections,
    // in order, entities decoded); empty when there is no current child.
    CString GetChildData() const;

    // Adds an element with an optional text after the current element (at
    // the end of the parent's children when there is none) and makes it the
    // current element. The top level holds one element only. False when
    // the name is not a valid element name or MSXML cannot be reached.
    bool AddElem(LPCSTR pszName, LPCSTR pszData = nullptr);
    // Sets an attribute of the current element: false when there is none.
    bool SetAttrib(LPCSTR pszName, LPCSTR pszValue);

private:
    bool NewDocument();
    bool IsName(LPCSTR pszName);

    Microsoft::WRL::ComPtr<IXMLDOMDocument2> m_doc;
    Microsoft::WRL::ComPtr<IXMLDOMNode> m_parent;
    Microsoft::WRL::ComPtr<IXMLDOMElement> m_current;
    Microsoft::WRL::ComPtr<IXMLDOMElement> m_child;
    // Names already found valid: a writer uses a few names many times.
    std::set<std::string> m_names;
};
