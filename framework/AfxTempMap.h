// Temporary wrapper objects for handles that no object of the program owns
// (the previous pen of a DC, a submenu, the window under the mouse). They
// live until the next idle time and never destroy their handle.
#pragma once
#include <unordered_map>

template <class TObject, class THandle>
class AfxTempMap {
public:
    AfxTempMap() = default;
    AfxTempMap(const AfxTempMap&) = delete;
    AfxTempMap& operator=(const AfxTempMap&) = delete;

    // The wrapper of h, made and bound by bind(object, h) on first request.
    template <class TBind>
    TObject* Get(THandle h, TBind bind)
    {
        TObject*& pObject = m_objects[h];
        if (!pObject) {
            pObject = new TObject;
            bind(pObject, h);
        }
        return pObject;
    }

    // Unbinds each wrapper with unbind(object), so that it leaves its
    // handle alone, and deletes it.
    template <class TUnbind>
    void Clear(TUnbind unbind)
    {
        for (auto& entry : m_objects) {
            unbind(entry.second);
            delete entry.second;
        }
        m_objects.clear();
    }

private:
    std::unordered_map<THandle, TObject*> m_objects;
};
