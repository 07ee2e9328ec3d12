// Handle wrappers: binding a handle to its wrapper object, and temporary
// wrappers for handles that no object of the program owns (the previous
// pen of a DC, a submenu, the window under the mouse). Temporary wrappers
// live until the next idle time and never destroy their handle.
#pragma once
#include <unordered_map>

// Binds hNew to a wrapper that holds no handle yet.
template <class THandle, class TNew>
bool AfxAttachHandle(THandle& hMember, TNew hNew)
{
    if (!hNew || hMember)
        return false;
    hMember = hNew;
    return true;
}

template <class THandle>
THandle AfxDetachHandle(THandle& hMember)
{
    THandle hOld = hMember;
    hMember = nullptr;
    return hOld;
}

// The temporary wrappers of one kind; Handle is the wrapper's handle member.
template <class TObject, class THandle, auto Handle>
class AfxTempMap {
public:
    // The wrapper of h, made on first request; null for a null handle.
    static TObject* Get(THandle h)
    {
        if (!h)
            return nullptr;
        TObject*& pObject = Objects()[h];
        if (!pObject) {
            pObject = new TObject;
            pObject->*Handle = h;
        }
        return pObject;
    }

    // Unbinds each wrapper from its handle, which it leaves alone, and deletes it.
    static void Clear()
    {
        for (auto& entry : Objects()) {
            entry.second->*Handle = nullptr;
            delete entry.second;
        }
        Objects().clear();
    }

private:
    // Never destroyed: windows that go while the program exits still look here.
    static std::unordered_map<THandle, TObject*>& Objects()
    {
        static auto* objects = new std::unordered_map<THandle, TObject*>;
        return *objects;
    }
};
