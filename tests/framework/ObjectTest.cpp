// Run-time class records: kinds along the base chain and dynamic creation.
#include "Afx.h"
#include <gtest/gtest.h>

namespace {

// Has a class record but no creation support, which the last test depends on.
class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};

class CCircle : public CShape {
    DECLARE_DYNCREATE(CCircle)
public:
    int m_nRadius = 5;
};

IMPLEMENT_DYNAMIC(CShape, CObject)
IMPLEMENT_DYNCREATE(CCircle, CShape)

}

TEST(RuntimeClass, KindsFollowTheBaseChain)
{
    CCircle circle;
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObject)));
    // CWnd also derives from CObject but is not on CCircle's own base chain, so a shared ancestor
    // is not enough.
    EXPECT_FALSE(circle.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_STREQ(circle.GetRuntimeClass()->m_lpszClassName, "CCircle");

    CTreeCtrl tree;
    // No window is created: the class record belongs to the C++ object, not to a window handle.
    EXPECT_TRUE(tree.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(tree.IsKindOf(RUNTIME_CLASS(CCmdTarget)));
}

TEST(RuntimeClass, CreatesOnlyDynamicallyCreatableClasses)
{
    // The object comes back on the heap as a CObject pointer, and the caller must delete it.
    CObject* pObject = RUNTIME_CLASS(CCircle)->CreateObject();
    ASSERT_NE(pObject, nullptr);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_EQ(static_cast<CCircle*>(pObject)->m_nRadius, 5);
    delete pObject;

    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
}
