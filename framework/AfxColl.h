// The array and map shapes the program's code is written against, held in
// the standard library's containers.
#pragma once
#include <windows.h>
#include <map>
#include <vector>

// An iteration position of a map; null once the end is passed.
struct __POSITION;
typedef __POSITION* POSITION;

// A resizable array kept in a std::vector. Element access goes through at(), so an index outside 0
// to GetUpperBound() throws std::out_of_range instead of touching foreign memory.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    // An empty array gives -1, so a loop that runs up to and including this bound does not start.
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_items.empty(); }
    // A negative size counts as 0. Growing adds value-initialized elements, shrinking drops the
    // tail.
    void SetSize(INT_PTR nNewSize) { m_items.resize(nNewSize > 0 ? nNewSize : 0); }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_items.at(nIndex); }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_items.at(nIndex) = newElement; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_items.at(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return m_items.at(nIndex); }
    const TYPE& operator[](INT_PTR nIndex) const { return m_items.at(nIndex); }
    // The pointer holds only until a call that grows or reorders the storage, such as Add or
    // InsertAt.
    TYPE* GetData() { return m_items.data(); }
    const TYPE* GetData() const { return m_items.data(); }

    INT_PTR Add(ARG_TYPE newElement) { m_items.push_back(newElement); return GetUpperBound(); }
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1)
    {
        // An index past the end first pads the gap: with 2 elements, InsertAt(5, x) resizes to 5,
        // puts x at index 5 and leaves 6 elements.
        if (nIndex > GetSize())
            m_items.resize(nIndex);
        m_items.insert(m_items.begin() + nIndex, nCount, newElement);
    }
    // Unlike GetAt, no bounds are checked here: nIndex to nIndex + nCount must lie within the
    // array.
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        m_items.erase(m_items.begin() + nIndex, m_items.begin() + nIndex + nCount);
    }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<TYPE> m_items;
};

class CPtrArray : public CArray<void*, void*> {
};

// A map sorted by key, so KEY needs an ordering that std::map can use.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap {
public:
    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_items.empty(); }

    // On a miss rValue keeps what the caller had in it.
    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        auto it = m_items.find(key);
        if (it == m_items.end())
            return FALSE;
        rValue = it->second;
        return TRUE;
    }
    // A missing key is inserted with a value-initialized VALUE, so test for presence with Lookup.
    VALUE& operator[](ARG_KEY key) { return m_items[key]; }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { m_items[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key) { return m_items.erase(key) != 0; }
    void RemoveAll() { m_items.clear(); }

    // Iteration in key order: the position is the entry itself.
    POSITION GetStartPosition() const { return ToPosition(m_items.begin()); }
    // Needs a non-null position whose entry is still in the map. The next position is found before
    // returning, so the entry just handed out may be removed, but the following one may not.
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        const auto* entry = reinterpret_cast<const typename Map::value_type*>(rNextPosition);
        rKey = entry->first;
        rValue = entry->second;
        rNextPosition = ToPosition(++m_items.find(entry->first));
    }

private:
    typedef std::map<KEY, VALUE> Map;
    POSITION ToPosition(typename Map::const_iterator it) const
    {
        return it == m_items.end() ? nullptr
                                   : reinterpret_cast<POSITION>(const_cast<typename Map::value_type*>(&*it));
    }

    Map m_items;
};
