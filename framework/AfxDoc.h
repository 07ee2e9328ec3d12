// Documents and document templates: a document holds the program's data and
// knows the views that show it; a template creates a document together with
// its frame and view, and names them in its document string.
#pragma once
#include "AfxWnd.h"
#include <vector>

class CDocument;
class CDocTemplate;
class CView;

// What a frame is given to create its view and bind it to the document.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    // Leaves its template; the views must be gone by now.
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    // The title also goes into the captions of the frames that show the document.
    virtual void SetTitle(LPCSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Takes the path as it is given; with bAddToMRU a path that is not empty
    // enters the application's recent-file list. The title becomes the file
    // name; an empty path leaves the title alone.
    virtual void SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    // Calls OnUpdate of every view but pSender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // The document's steps. The new and open steps empty the document first;
    // a document without storage of its own saves nothing and is then unmodified.
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCSTR lpszPathName);
    virtual void DeleteContents();
    // Asks whether a modified document is to be saved: Yes saves, No
    // discards, Cancel answers FALSE, which keeps the frame open.
    virtual BOOL SaveModified();
    // Destroys the frames that show the document, then deletes it unless
    // m_bAutoDelete was cleared.
    virtual void OnCloseDocument();

    BOOL m_bAutoDelete = TRUE;

protected:
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bModified = FALSE;

private:
    std::vector<CView*> m_views;
    friend class CDocTemplate;
};

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    // The parts of the document string, separated by '\n' in the string
    // table entry of the template's resource id.
    enum DocStringIndex {
        windowTitle,      // the frame's caption
        docName,          // the root of the names of new documents
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,    // the document type's registry name
        regFileTypeName,  // and its readable name
    };

    ~CDocTemplate() override;

    // FALSE when the string has no such part or the part is empty.
    BOOL GetDocString(CString& rString, DocStringIndex index) const;

    // A new document of the template's class, already added to the template.
    virtual CDocument* CreateNewDocument();
    // A new frame with its view for the document, from the template's
    // resources (menu, accelerators, icon, caption); null on failure.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc);
    // Activates the frame's view, gives every view its first update and shows the frame.
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // Names a new document "Untitled", or the string table's text for that.
    virtual void SetDefaultTitle(CDocument* pDocument);
    // A null path makes a new document. Null when the document's step fails
    // or the user cancels.
    virtual CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;

    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);

protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
};

// The template of a program with one document at a time: a second new or
// open reuses the document and its frame, after asking to save it.
class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                       const CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;

    CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;

private:
    CDocument* m_pOnlyDoc = nullptr;
};
